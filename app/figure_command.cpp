// didactics figure: a tool's picture drawn with no display. The options fill
// the tool's settings through its table of fields, the settings are checked
// by the tool's own validation, and the picture comes from the tool's picture
// operation, the one its window's save item draws with, so the file equals
// what the window exports for those settings.
#include <QApplication>
#include <QFileInfo>
#include <array>
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/lesson.h"
#include "app/tool_options.h"
#include "app/worksheet.h"
#include "common/command_line.h"
#include "common/data_folder.h"
#include "common/errors.h"
#include "common/settings_options.h"
#include "geom/geom_tables.h"
#include "geom/geom_window.h"
#include "gl/headless.h"
#include "hdr/hdr_tables.h"
#include "hdr/hdr_window.h"
#include "imageio/caption_strip.h"
#include "imageio/picture_file.h"
#include "plot/plot_editor_window.h"
#include "plot/plot_tables.h"
#include "shell/language.h"
#include "view/view_picture.h"
#include "view/view_tables.h"

namespace app {

namespace {

namespace cli = didactics::cli;
using didactics::FieldKind;

constexpr cli::KnownOption kCommandOptions[] = {{"output"},      {"lesson"}, {"caption", false},
                                                {"help", false}, {"ring"},   {"section", false}};
constexpr std::string_view kCommandOptionNames[] = {"output", "lesson", "caption",
                                                    "help",   "ring",   "section"};
// --ring: the Geometric ring as at the start (none) or after a full turn.
constexpr std::string_view kRingChoices[] = {"none", "full"};

// What the figure command knows of each tool: its picture and how it is
// introduced in --help.
struct ToolFigure {
    std::string_view Tool;
    std::string_view Heading;
    // The picture; with notes given, the caption's notes for it too.
    QImage (*Picture)(const cli::Words& words, const app::ToolSettings& start,
                      imageio::CaptionNotes* notes);
};

// The caption of a tool's picture: the worksheet's sentences for students,
// as the tools opened from the menu write them under their saved pictures.
imageio::CaptionNotes SentencesOf(app::Tool tool, const app::ToolSettings& settings) {
    return {{std::string(), app::StudentCaption(tool, settings, QLocale()).toStdString()}};
}

// The start settings (a lesson's, or the tool's start values) with the
// options set over them.
template <class Settings>
Settings SettingsOf(const cli::Words& words, std::span<const didactics::Field<Settings>> fields,
                    std::string_view tool, Settings settings) {
    return SettingsFromOptions(words, fields, kCommandOptionNames, tool, std::move(settings));
}

QImage GeometricFigure(const cli::Words& words, const app::ToolSettings& start,
                       imageio::CaptionNotes* notes) {
    const auto settings =
        SettingsOf(words, didactics::GeometricFields(), "geometric", start.Geometric);
    const bool fullRing = words.Has("ring") &&
                          cli::Choice("ring", words.Value("ring").value_or(""), kRingChoices) == 1;
    if (notes) {
        app::ToolSettings all = start;
        all.Geometric = settings;
        *notes = SentencesOf(app::Tool::Geometric, all);
    }
    return GeometricPicture(settings, QSize(TKier_geom::kClientWidth, TKier_geom::kClientHeight),
                            fullRing);
}

QImage ViewFigure(const cli::Words& words, const app::ToolSettings& start,
                  imageio::CaptionNotes* notes) {
    const auto settings = SettingsOf(words, didactics::ViewFields(), "view", start.View);
    didactics::TViewRender renderer;
    QImage picture = didactics::RenderViewPicture(settings, renderer).Picture;
    if (notes) {
        app::ToolSettings all = start;
        all.View = settings;
        *notes = SentencesOf(app::Tool::View, all);
    }
    return picture;
}

QImage PlotFigure(const cli::Words& words, const app::ToolSettings& start,
                  imageio::CaptionNotes* notes) {
    if (words.Has("file") && words.Has("example")) {
        throw cli::UsageError(
            shell::CatalogueText("app::Commands", "--example and --file exclude each other")
                .toStdString());
    }
    didactics::PlotEditorSettings lesson = start.Plot;
    // An example chosen on the command line replaces the lesson's file.
    if (words.Has("example")) lesson.File.clear();
    auto settings = SettingsOf(words, didactics::PlotEditorFields(), "plot", lesson);
    if (!settings.File.empty()) {
        settings.File = QFile::encodeName(
                            QFileInfo(QFile::decodeName(settings.File.c_str())).absoluteFilePath())
                            .toStdString();
    }
    if (notes) {
        app::ToolSettings all = start;
        all.Plot = settings;
        *notes = SentencesOf(app::Tool::Plot, all);
    }
    return PlotPicture(settings);
}

QImage HdrFigure(const cli::Words& words, const app::ToolSettings& start,
                 imageio::CaptionNotes* notes) {
    auto settings = SettingsOf(words, didactics::HdrFields(), "hdr", start.Hdr);
    if (!settings.DataFolder.empty()) {
        const QFileInfo folder(QFile::decodeName(settings.DataFolder.c_str()));
        if (!folder.isDir())
            throw didactics::Error(
                didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot open folder {folder}"))
                    .Text("folder", settings.DataFolder));
        settings.DataFolder = QFile::encodeName(folder.absoluteFilePath()).toStdString();
    }
    if (notes) {
        app::ToolSettings all = start;
        all.Hdr = settings;
        *notes = SentencesOf(app::Tool::Hdr, all);
    }
    return HdrPicture(settings, QSize(Tform_hdr::kClientWidth, Tform_hdr::kClientHeight),
                      words.Has("section"));
}

const ToolFigure kFigures[] = {
    {"geometric", QT_TRANSLATE_NOOP("app::Commands", "the Geometric Directivity scene, 800 x 581"),
     GeometricFigure},
    {"view", QT_TRANSLATE_NOOP("app::Commands", "the View Editor's rendered picture, 512 x 512"),
     ViewFigure},
    {"plot", QT_TRANSLATE_NOOP("app::Commands", "the Plot Editor's 1024 x 1024 picture"),
     PlotFigure},
    {"hdr", QT_TRANSLATE_NOOP("app::Commands", "the HDR Directivity picture, 800 x 581"),
     HdrFigure},
};

const ToolFigure& FigureOf(std::string_view tool) {
    for (const ToolFigure& figure : kFigures) {
        if (figure.Tool == tool) return figure;
    }
    return kFigures[0];
}

std::string HelpText(const ToolFigure* only) {
    std::string text =
        shell::CatalogueText(
            "app::Commands",
            "Usage: didactics figure TOOL [--lesson FILE] [OPTIONS] [--caption] --output FILE\n"
            "\n"
            "Draws a tool's picture into FILE, PNG for .png and JPEG for .jpg or .jpeg,\n"
            "with no display needed (over ssh, in CI). The picture equals the one the\n"
            "tool's window saves for the same settings. Numbers use a point as the\n"
            "decimal separator; angles are in degrees. An option left out keeps the\n"
            "tool's start value, or the lesson's value with --lesson FILE (a lesson\n"
            "file, .didactics): the options given override the lesson's values.\n"
            "--caption adds a strip of text under the picture: sentences naming the\n"
            "quantities shown with their values and units. For geometric, --ring full\n"
            "draws the ring as the window shows it after the cut has made a full turn\n"
            "(--ring none, as at the start, is the default). For hdr, --section adds the\n"
            "section chart in the plane of incidence at the picture's right.\n")
            .toStdString();
    for (const ToolFigure& figure : kFigures) {
        if (only && only != &figure) continue;
        text += "\n" + std::string(figure.Tool) + ": " + Said(figure.Heading) + "\n" +
                ToolOptionsHelp(figure.Tool);
    }
    text += "\n" + shell::CatalogueText(
                       "app::Commands",
                       "Exit status: 0 written, 1 the picture could not be drawn or written,\n"
                       "2 wrong options.\n")
                       .toStdString();
    return text;
}

}  // namespace

int RunFigure(int argc, char** argv, std::span<const std::string> words) {
    cli::Words parsed;
    const ToolFigure* figure = nullptr;
    app::ToolSettings start;
    QString output;
    try {
        cli::KnownOptions known(kCommandOptions);
        known.AddFields(didactics::GeometricFields());
        known.AddFields(didactics::ViewFields());
        known.AddFields(didactics::PlotEditorFields());
        known.AddFields(didactics::HdrFields());
        parsed = cli::Parse(words, known.List());
        if (!parsed.Others.empty()) {
            const size_t tool =
                cli::Choice(shell::CatalogueText("app::Commands", "tool").toStdString(),
                            parsed.Others[0], app::kToolNames);
            figure = &FigureOf(app::kToolNames[tool]);
        }
        if (parsed.Has("help")) {
            std::fputs(HelpText(figure).c_str(), stdout);
            return 0;
        }
        if (!figure)
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "which tool? geometric, view, plot or hdr")
                    .toStdString());
        if (parsed.Has("ring") && figure->Tool != "geometric") {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--ring is an option of geometric only")
                    .toStdString());
        }
        if (parsed.Has("section") && figure->Tool != "hdr") {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--section is an option of hdr only")
                    .toStdString());
        }
        if (parsed.Others.size() > 1) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "unexpected word '%1'")
                    .arg(QString::fromStdString(didactics::Printable(parsed.Others[1])))
                    .toStdString());
        }
        const auto file = parsed.Value("output");
        if (!file || file->empty())
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--output FILE is required").toStdString());
        output = QFileInfo(QFile::decodeName(file->c_str())).absoluteFilePath();
        if (const auto lesson = parsed.Value("lesson")) {
            if (lesson->empty())
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands", "--lesson: which file?").toStdString());
            try {
                start = app::ReadLesson(QFile::decodeName(lesson->c_str())).Settings;
            } catch (const didactics::Error& e) {
                std::fprintf(stderr, "didactics figure: %s\n", didactics::ShownText(e).c_str());
                return kExitFailed;
            }
        }
        const QString suffix = QFileInfo(output).suffix().toLower();
        if (suffix != "png" && suffix != "jpg" && suffix != "jpeg") {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands",
                                     "--output: '%1' ends neither in .png nor in .jpg")
                    .arg(QString::fromStdString(*file))
                    .toStdString());
        }
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "didactics figure: %s %s\n", didactics::ShownText(e).c_str(),
                     shell::CatalogueText("app::Commands", "(see didactics figure --help)")
                         .toStdString()
                         .c_str());
        return kExitUsage;
    }

    // The platform's notes on the missing screen and the software rasteriser
    // say nothing the person can act on.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    gl::PrepareHeadlessApplication();
    QApplication application(argc, argv);
    // The picture's words in the windows' language; the messages keep the
    // command line's point.
    shell::InstallTranslations(shell::ProgramLanguage());
    shell::InstallMessageStyle(shell::ProgramLanguage(), shell::MessageNumbers::Point);
    const std::string problem = gl::StartHeadlessContext();
    if (!problem.empty()) {
        std::fprintf(stderr, "didactics figure: %s\n",
                     shell::CatalogueText("app::Commands", "cannot draw: %1")
                         .arg(QString::fromStdString(problem))
                         .toStdString()
                         .c_str());
        return kExitFailed;
    }
    try {
        imageio::CaptionNotes notes;
        const bool caption = parsed.Has("caption");
        QImage picture = figure->Picture(parsed, start, caption ? &notes : nullptr);
        if (picture.isNull())
            throw didactics::Error(
                shell::CatalogueText("app::Commands", "the picture could not be drawn")
                    .toStdString());
        if (caption) picture = imageio::WithCaptionStrip(picture, notes);
        imageio::SavePicture(picture, output);
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "didactics figure: %s %s\n", didactics::ShownText(e).c_str(),
                     shell::CatalogueText("app::Commands", "(see didactics figure --help)")
                         .toStdString()
                         .c_str());
        return kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics figure: %s\n", didactics::ShownText(e).c_str());
        return kExitFailed;
    }
    return 0;
}

}  // namespace app
