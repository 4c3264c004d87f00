// TIsolineKey: the key of the Plot Editor's isolines, a list beside the plot
// of each isoline's level (in the person's number format) with a swatch of
// its colour, in drawing order (blue at Minimum first). It lies outside the
// OpenGL panel, so the plot's picture is the same with or without it.
#pragma once

#include <QListWidget>
#include <vector>

#include "plot/plot_geometry.h"

class TIsolineKey : public QListWidget {
    Q_OBJECT
public:
    explicit TIsolineKey(QWidget* parent = nullptr);

    // Replaces the list; an empty key shows "None".
    void SetIsolines(const std::vector<didactics::IsolineStyle>& isolines);

    // What the list shows, for tests: the levels' texts and swatch colours.
    QStringList LevelTexts() const;
    std::vector<QColor> Colours() const;

    // The text of a level: general format, 4 significant digits, the
    // person's decimal separator.
    static QString LevelText(float level);
};
