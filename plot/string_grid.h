// TStringGrid: the Plot Editor's table of samples, a grid of text cells.
//
// Row 0 holds the headings and stays in view as the grid's header; the first
// two columns (time and position) are fixed columns, shaded like headers. The
// cells are kept as one block of texts, so listing 721 rows is one copy.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <string>
#include <vector>

class TStringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 6;
    static constexpr int kFixedColumns = 2;

    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    // Takes cells row by row (rows x kColumns texts) and sets the row count.
    void SetCells(std::vector<std::string> cells, int rows);
    QString Cell(int column, int row) const;
    // Marks the cells holding a saturated reading (row by row, as the cells;
    // row 0 the headings): they are drawn in red with a tip that says why.
    void SetSaturated(std::vector<bool> saturated);
    bool Saturated(int column, int row) const;

private:
    std::vector<std::string> cells_ = std::vector<std::string>(2 * kColumns);
    std::vector<bool> saturated_;
    int rowCount_ = 2;
};

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent);
    TStringGridModel* Cells() const { return model_; }
    int RowCount() const { return model_->RowCount(); }

private:
    TStringGridModel* model_;
};
