#include "plot/isoline_key.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSwatch = 12;
constexpr int kColourRole = Qt::UserRole + 1;

QColor ColourOf(const didactics::IsolineStyle& style) {
    return QColor::fromRgbF(style.Red, style.Green, style.Blue);
}

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

TIsolineKey::TIsolineKey(QWidget* parent) : QListWidget(parent) {
    // Entries flow in rows, as many to a row as fit, so a few isolines need
    // no scrolling. Each is as wide as its own level: sized like the first,
    // a longer level further on would be cut short.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(kSwatch, kSwatch));
    setSpacing(1);
    SetIsolines({});
}

QString TIsolineKey::LevelText(float level) {
    return QLocale().toString(static_cast<double>(level), 'g', 4);
}

void TIsolineKey::SetIsolines(const std::vector<didactics::IsolineStyle>& isolines) {
    clear();
    if (isolines.empty()) {
        addItem(tr("None"));
        return;
    }
    for (const didactics::IsolineStyle& style : isolines) {
        auto* item = new QListWidgetItem(Swatch(ColourOf(style)), LevelText(style.Level));
        item->setData(kColourRole, ColourOf(style));
        addItem(item);
    }
}

QStringList TIsolineKey::LevelTexts() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(kColourRole).isValid()) texts << item(i)->text();
    }
    return texts;
}

std::vector<QColor> TIsolineKey::Colours() const {
    std::vector<QColor> colours;
    for (int i = 0; i < count(); ++i) {
        const QVariant colour = item(i)->data(kColourRole);
        if (colour.isValid()) colours.push_back(colour.value<QColor>());
    }
    return colours;
}
