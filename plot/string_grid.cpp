#include "plot/string_grid.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPalette>

int TStringGridModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent reports 0.
    return parent.isValid() ? 0 : std::max(0, rowCount_ - 1);
}

int TStringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QString TStringGridModel::Cell(int column, int row) const {
    // Column 1 of row 2 is entry 13. A negative argument makes k meaningless, but the checks below
    // return before it is used.
    const size_t k = static_cast<size_t>(row) * kColumns + static_cast<size_t>(column);
    if (column < 0 || column >= kColumns || row < 0 || row >= rowCount_ || k >= cells_.size()) {
        return {};
    }
    return QString::fromUtf8(cells_[k]);
}

bool TStringGridModel::Saturated(int column, int row) const {
    const size_t k = static_cast<size_t>(row) * kColumns + static_cast<size_t>(column);
    return column >= 0 && column < kColumns && row >= 0 && row < rowCount_ &&
           k < saturated_.size() && saturated_[k];
}

void TStringGridModel::SetSaturated(std::vector<bool> saturated) {
    saturated_ = std::move(saturated);
    if (rowCount_ > 1) emit dataChanged(index(0, 0), index(rowCount_ - 2, kColumns - 1));
}

QVariant TStringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return Cell(index.column(), index.row() + 1);
    if (Saturated(index.column(), index.row() + 1)) {
        // Red on pink: none of the table's own colours.
        if (role == Qt::ForegroundRole) return QBrush(QColor(170, 0, 0));
        if (role == Qt::BackgroundRole) return QBrush(QColor(255, 220, 220));
        if (role == Qt::ToolTipRole) {
            return QCoreApplication::translate(
                "TPlot_ed",
                "Saturated: the reading is at the top of the instrument's range, so "
                "the true brightness may be higher");
        }
    }
    if (role == Qt::BackgroundRole && index.column() < kFixedColumns) {
        return QApplication::palette().button();
    }
    return {};
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return Cell(section, 0);
    return {};
}

void TStringGridModel::SetRowCount(int rows) {
    beginResetModel();
    rowCount_ = std::max(1, rows);
    // The block only grows here: texts past a lowered row count stay and show again when the count
    // rises.
    if (cells_.size() < static_cast<size_t>(rowCount_) * kColumns) {
        cells_.resize(static_cast<size_t>(rowCount_) * kColumns);
    }
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

void TStringGridModel::SetCells(std::vector<std::string> cells, int rows) {
    beginResetModel();
    cells_ = std::move(cells);
    saturated_.clear();
    rowCount_ = std::max(1, rows);
    if (cells_.size() < static_cast<size_t>(rowCount_) * kColumns) {
        cells_.resize(static_cast<size_t>(rowCount_) * kColumns);
    }
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new TStringGridModel(this)) {
    setModel(model_);
    horizontalHeader()->setDefaultSectionSize(84);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
}
