#include "app/tool_parts.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

#include "common/data_folder.h"
#include "common/errors.h"
#include "geom/geom_tables.h"
#include "geom/geom_window.h"
#include "hdr/hdr_tables.h"
#include "hdr/hdr_window.h"
#include "plot/measurements.h"
#include "plot/plot_editor_window.h"
#include "plot/plot_tables.h"
#include "shell/language.h"
#include "view/view_picture.h"
#include "view/view_tables.h"

namespace app {

namespace {

// In the program's language: the window's, or the command line's.
QString Tr(const char* text) {
    return shell::CatalogueText("app::Worksheet", text);
}

// A number as the reader writes it: four significant digits, no grouping.
QString Number(const QLocale& locale, double value) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 4);
}

// A note's number (the tables write them with a point), or NaN.
double NoteNumber(const imageio::CaptionNotes& notes, const std::string& name) {
    for (const auto& [key, text] : notes) {
        if (key != name) continue;
        double value = NAN;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc()) return value;
    }
    return NAN;
}

std::string NoteText(const imageio::CaptionNotes& notes, const std::string& name) {
    for (const auto& [key, text] : notes) {
        if (key == name) return text;
    }
    return {};
}

constexpr const char* kChannels[] = {"450", "550", "650", "1650"};

QString GeometricCaption(const didactics::GeometricSettings& s, const QLocale& locale) {
    const imageio::CaptionNotes notes = didactics::GeometricCaptionNotes(s);
    const auto n = [&](double value) { return Number(locale, value); };
    return Tr(QT_TRANSLATE_NOOP("app::Worksheet",
                                "The surface has ridges of amplitude A = %1, ridges broken into "
                                "mounds B = %2 and "
                                "bumps of amplitude C = %3. The cut stands at an azimuth of %4°. "
                                "Along the cut the "
                                "mean value d_R is %5 and the mean square f̃ is %6 (in scene units; "
                                "the patch is 10 "
                                "units across); the directivity factor D_R of the ring is %7."))
        .arg(n(s.A), n(s.B), n(s.C), n(s.CutAzimuthDegrees), n(NoteNumber(notes, "mean_value_d_R")),
             n(NoteNumber(notes, "mean_square_f")), n(NoteNumber(notes, "directivity_factor_D_R")));
}

QString ViewCaption(const didactics::ViewSettings& s, const QLocale& locale) {
    const auto n = [&](double value) { return Number(locale, value); };
    const didactics::TRenderSettings& r = s.Render;
    return Tr(QT_TRANSLATE_NOOP("app::Worksheet",
                                "A surface of blobs with the shape a = %1, b = %2, c = %3. The sun "
                                "stands %4° from "
                                "the zenith at an azimuth of %5°; the surface is seen from %6° off "
                                "the zenith at an "
                                "azimuth of %7°."))
        .arg(n(r.a), n(r.b), n(r.c), n(r.sunZenithDeg), n(r.sunAzimuthDeg), n(r.viewZenithDeg),
             n(r.viewAzimuthDeg));
}

QString PlotCaption(const didactics::PlotEditorSettings& s, const QLocale& locale) {
    const auto n = [&](double value) { return Number(locale, value); };
    const QString source =
        s.File.empty()
            ? Tr(QT_TRANSLATE_NOOP("app::Worksheet", "example measurement %1")).arg(s.Example)
            : Tr(QT_TRANSLATE_NOOP("app::Worksheet", "the measurement %1"))
                  .arg(QFileInfo(QFile::decodeName(s.File.c_str())).fileName());
    const QString type =
        s.PlotType == 1 ? Tr(QT_TRANSLATE_NOOP("app::Worksheet", "a spherical plot"))
                        : Tr(QT_TRANSLATE_NOOP("app::Worksheet", "a plot over the sky's grid"));
    QString text =
        Tr(QT_TRANSLATE_NOOP(
               "app::Worksheet",
               "The sky radiance of %1 (measurement %2) in the %3 nm channel, drawn as %4"))
            .arg(source)
            .arg(s.Measurement + 1)
            .arg(kChannels[std::clamp(s.Channel, 0, 3)], type);
    text +=
        s.Isolines > 0
            ? Tr(QT_TRANSLATE_NOOP("app::Worksheet", " with %1 isolines from %2 to %3 %4."))
                  .arg(s.Isolines)
                  .arg(n(s.Minimum), n(s.Maximum), QString::fromUtf8(didactics::kCalibratedUnit))
            : Tr(QT_TRANSLATE_NOOP("app::Worksheet", ", in %1."))
                  .arg(QString::fromUtf8(didactics::kCalibratedUnit));
    return text;
}

QString HdrCaption(const didactics::HdrSettings& s, const QLocale& locale) {
    const auto n = [&](double value) { return Number(locale, value); };
    QString title;
    try {
        const std::string folder =
            s.DataFolder.empty() ? (didactics::DataFolder() / didactics::kHdrExampleFolder).string()
                                 : s.DataFolder;
        didactics::HdrState state;
        didactics::PrepareHdrState(state, s, folder);
        title = QString::fromStdString(NoteText(didactics::HdrCaptionNotes(s, state), "title"));
    } catch (const didactics::Error&) {
        // The caption goes without the data set's title.
    }
    QString text = Tr(QT_TRANSLATE_NOOP("app::Worksheet", "Data set %1")).arg(s.SecondSet ? 2 : 1);
    if (!title.isEmpty()) text += " (" + title + ")";
    return text + Tr(QT_TRANSLATE_NOOP(
                         "app::Worksheet",
                         ": the light falls from %1° off the zenith at an azimuth of %2°; the plot "
                         "shows the relative reflectance (1 towards the zenith)."))
                      .arg(n(s.IllumZenithDegrees), n(s.IllumAzimuthDegrees));
}

QImage GeometricPictureOf(const didactics::GeometricSettings& s, const PictureChoices& choices) {
    return GeometricPicture(s, QSize(TKier_geom::kClientWidth, TKier_geom::kClientHeight),
                            choices.FullRing);
}

QImage ViewPictureOf(const didactics::ViewSettings& s, const PictureChoices&) {
    didactics::TViewRender renderer;
    return didactics::RenderViewPicture(s, renderer).Picture;
}

QImage PlotPictureOf(const didactics::PlotEditorSettings& s, const PictureChoices&) {
    return PlotPicture(s);
}

QImage HdrPictureOf(const didactics::HdrSettings& s, const PictureChoices& choices) {
    return HdrPicture(s, QSize(Tform_hdr::kClientWidth, Tform_hdr::kClientHeight), choices.Section);
}

ToolTables GeometricTables(const didactics::GeometricSettings& s) {
    auto tables = didactics::MakeGeometricTables(s);
    return {std::move(tables.Ring), std::move(tables.Profile)};
}

ToolTables ViewTables(const didactics::ViewSettings& s) {
    return {didactics::RenderViewTable(s), std::nullopt};
}

ToolTables PlotTables(const didactics::PlotEditorSettings& s) {
    didactics::TMDatas data;
    didactics::LoadPlotMeasurement(data, s);
    auto tables = didactics::MakePlotTables(s, data);
    return {std::move(tables.Measurement), std::move(tables.Grid)};
}

ToolTables HdrTables(const didactics::HdrSettings& s) {
    const std::filesystem::path folder =
        s.DataFolder.empty() ? didactics::DataFolder() / didactics::kHdrExampleFolder
                             : std::filesystem::path(s.DataFolder);
    didactics::HdrState state;
    didactics::PrepareHdrState(state, s, folder.string());
    auto tables = didactics::MakeHdrTables(s, state);
    return {std::move(tables.Grid), std::move(tables.Section)};
}

constexpr ToolPartsList kToolParts{
    {std::get<0>(kToolRecords), GeometricPictureOf, GeometricCaption, GeometricTables,
     QT_TRANSLATE_NOOP("app::Commands", "the Geometric Directivity scene, 800 x 581"),
     QT_TRANSLATE_NOOP("app::Commands", "the ring: cut azimuth, mean square f~ and mean value d_R"),
     "profile",
     QT_TRANSLATE_NOOP("app::Commands",
                       "the profile along the cut: position, height, mean value d_R")},
    {std::get<1>(kToolRecords), ViewPictureOf, ViewCaption, ViewTables,
     QT_TRANSLATE_NOOP("app::Commands", "the View Editor's rendered picture, 512 x 512"),
     QT_TRANSLATE_NOOP("app::Commands",
                       "the brightness histogram, the settings and mean greys as notes"),
     "", ""},
    {std::get<2>(kToolRecords), PlotPictureOf, PlotCaption, PlotTables,
     QT_TRANSLATE_NOOP("app::Commands", "the Plot Editor's 1024 x 1024 picture"),
     QT_TRANSLATE_NOOP("app::Commands",
                       "the measurement: time, sweep azimuth, zenith, four calibrated channels"),
     "grid", QT_TRANSLATE_NOOP("app::Commands", "the plotted channel's grid")},
    {std::get<3>(kToolRecords), HdrPictureOf, HdrCaption, HdrTables,
     QT_TRANSLATE_NOOP("app::Commands", "the HDR Directivity picture, 800 x 581"),
     QT_TRANSLATE_NOOP("app::Commands",
                       "the plotted grid: viewing zenith and azimuth, relative reflectance"),
     "section", QT_TRANSLATE_NOOP("app::Commands", "the section in the plane of incidence")},
};

// Each tool's parts stand where its record does, built on that record.
template <size_t... I>
constexpr bool PartsFollowRecords(std::index_sequence<I...>) {
    return ((&std::get<I>(kToolParts).Record == &std::get<I>(kToolRecords)) && ...);
}
static_assert(PartsFollowRecords(std::make_index_sequence<kToolCount>()));

}  // namespace

const ToolPartsList& AllToolParts() {
    return kToolParts;
}

}  // namespace app
