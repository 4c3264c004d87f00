// didactics figure: a tool's picture drawn with no display. The tool's own
// window is built without being shown, the settings go in through its own
// controls and state, and the picture comes from the same function its save
// item uses, so the file equals what the window exports for those settings.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/commands.h"
#include "common/command_line.h"
#include "common/errors.h"
#include "common/random.h"
#include "geom/geom_window.h"
#include "gl/headless.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "imageio/picture_file.h"
#include "plot/examples.h"
#include "plot/plot_editor_window.h"
#include "shell/file_chooser.h"
#include "view/view_editor_window.h"

namespace app {

namespace {

namespace cli = didactics::cli;

constexpr std::array<std::string_view, 4> kTools = {"geometric", "view", "plot", "hdr"};

constexpr cli::KnownOption kKnownOptions[] = {
    {"output"},     {"help", false},                                // every tool
    {"a"},          {"b"},           {"c"},           {"azimuth"},  // geometric (a, b, c: view too)
    {"sun-zenith"}, {"sun-azimuth"}, {"view-zenith"}, {"view-azimuth"}, {"no-caption", false},
    {"example"},    {"file"},        {"type"},        {"channel"},      {"measurement"},
    {"isolines"},   {"maximum"},     {"minimum"},     {"turn"},         {"tilt"},  // plot
    {"folder"},     {"set"},         {"zenith"},  // hdr (and its illumination's --azimuth)
};

const char kHelp[] =
    "Usage: didactics figure TOOL [OPTIONS] --output FILE\n"
    "\n"
    "Draws a tool's picture into FILE, PNG for .png and JPEG for .jpg or .jpeg,\n"
    "with no display needed (over ssh, in CI). The picture equals the one the\n"
    "tool's window saves for the same settings. Numbers use a point as the\n"
    "decimal separator; angles are in degrees.\n"
    "\n"
    "geometric   the Geometric Directivity scene, 800 x 581\n"
    "  --a X --b X --c X    ridges 0..1.5 (1), mounds 0..1 (0), bumps 0.0625..1 (0.25)\n"
    "  --azimuth DEG        azimuth of the cut, -360..360 (0)\n"
    "view        the View Editor's rendered picture, 512 x 512\n"
    "  --a X --b X --c X    the shape parameters a, b, c, -10..10 (0.1 each)\n"
    "  --sun-zenith DEG     -90..90 (45)       --sun-azimuth DEG   0..360 (45)\n"
    "  --view-zenith DEG    -90..90 (45)       --view-azimuth DEG  0..360 (45)\n"
    "  --no-caption         without the settings written on the picture\n"
    "plot        the Plot Editor's 1024 x 1024 picture\n"
    "  --example N          example measurement 1..4, as listed in the tool (1)\n"
    "  --file FILE          a measurement file instead of an example\n"
    "  --type normal|spherical (normal)       --channel 450|550|650|1650 (450)\n"
    "  --measurement 1|2 (1)                  --isolines N  0..100 (0)\n"
    "  --maximum X --minimum X   the plot's bounds (1 and 0)\n"
    "  --turn DEG           horizontal rotation -360..360 (-45)\n"
    "  --tilt DEG           vertical rotation -90..90 (-45)\n"
    "hdr         the HDR Directivity picture, 800 x 581\n"
    "  --folder DIR         a data-set folder (the program's example folder)\n"
    "  --set first|second   which data set, as Space switches them (first)\n"
    "  --zenith DEG         the illumination's zenith, 20..70 in steps of 2 (70)\n"
    "  --azimuth DEG        the illumination's azimuth, 0..90 in steps of 3 (0)\n"
    "                       as the window's keys step them from its start: Space for\n"
    "                       the second set, then Up to the zenith, Right to the azimuth\n"
    "\n"
    "Exit status: 0 written, 1 the picture could not be drawn or written,\n"
    "2 wrong options.\n";

// Which options belong to which tool (besides --output and --help); any
// other is refused.
bool OptionFits(std::string_view tool, std::string_view option) {
    struct ToolOptions {
        std::string_view tool;
        std::array<std::string_view, 10> options;  // unused places stay empty
    };
    static constexpr ToolOptions kOptions[] = {
        {"geometric", {"a", "b", "c", "azimuth"}},
        {"view",
         {"a", "b", "c", "sun-zenith", "sun-azimuth", "view-zenith", "view-azimuth", "no-caption"}},
        {"plot",
         {"example", "file", "type", "channel", "measurement", "isolines", "maximum", "minimum",
          "turn", "tilt"}},
        {"hdr", {"folder", "set", "zenith", "azimuth"}},
    };
    if (option == "output" || option == "help") return true;
    for (const ToolOptions& entry : kOptions) {
        if (entry.tool != tool) continue;
        return std::find(entry.options.begin(), entry.options.end(), option) != entry.options.end();
    }
    return false;
}

// A number as the window's text fields take it, with the given separator.
QString FieldText(double value, char separator) {
    return QString::number(value, 'g', 17).replace('.', QChar(separator));
}

// What a window's guarded handler reported, if anything.
struct ErrorCatcher {
    std::optional<std::string> message;
    didactics::ErrorReporter previous;
    ErrorCatcher() {
        previous = didactics::SetErrorReporter([this](const std::string& text) {
            if (!message) message = text;
        });
    }
    ~ErrorCatcher() { didactics::SetErrorReporter(previous); }
};

QImage GeometricPicture(const cli::Words& words) {
    TKier_geom window;
    if (auto v = words.Value("a"))
        window.Model.ParamA = static_cast<float>(cli::Number("--a", *v, 0, 1.5));
    if (auto v = words.Value("b"))
        window.Model.ParamB = static_cast<float>(cli::Number("--b", *v, 0, 1));
    if (auto v = words.Value("c")) {
        window.Model.ParamC = static_cast<float>(cli::Number("--c", *v, 0.0625, 1));
    }
    if (auto v = words.Value("azimuth")) {
        window.Azimuth = static_cast<float>(cli::Number("--azimuth", *v, -360, 360));
    }
    window.RebuildSurface();
    window.OGLPanel1->resize(TKier_geom::kClientWidth, TKier_geom::kClientHeight);
    window.AdvanceFrame();
    return window.RenderPicture();
}

QImage ViewPicture(const cli::Words& words) {
    TView_Ed window;
    const std::pair<const char*, QLineEdit*> edits[] = {
        {"a", window.Edit1}, {"b", window.Edit2}, {"c", window.Edit3}};
    for (const auto& [name, edit] : edits) {
        if (auto v = words.Value(name)) {
            edit->setText(FieldText(cli::Number(std::string("--") + name, *v, -10, 10), '.'));
        }
    }
    const std::tuple<const char*, QSlider*, int, int> sliders[] = {
        {"sun-zenith", window.TrackBar3, -90, 90},
        {"sun-azimuth", window.TrackBar4, 0, 360},
        {"view-zenith", window.TrackBar2, -90, 90},
        {"view-azimuth", window.TrackBar1, 0, 360}};
    for (const auto& [name, slider, low, high] : sliders) {
        if (auto v = words.Value(name)) {
            slider->setValue(cli::Integer(std::string("--") + name, *v, low, high));
        }
    }
    window.CheckBox1->setChecked(!words.Has("no-caption"));
    window.BitBtn1Click();
    return window.Picture;
}

QImage PlotPicture(const cli::Words& words) {
    TPlot_ed window;
    const auto file = words.Value("file");
    if (file && words.Has("example"))
        throw cli::UsageError("--example and --file exclude each other");
    int example = 1;
    if (auto v = words.Value("example"))
        example = cli::Integer("--example", *v, 1, didactics::kExampleCount);
    constexpr std::array<std::string_view, 2> types = {"normal", "spherical"};
    constexpr std::array<std::string_view, 4> channels = {"450", "550", "650", "1650"};
    constexpr std::array<std::string_view, 2> measurements = {"1", "2"};
    const auto choose = [&](const char* name, QButtonGroup* group, auto choices) {
        if (auto v = words.Value(name)) {
            group->button(static_cast<int>(cli::Choice(std::string("--") + name, *v, choices)))
                ->setChecked(true);
        }
    };
    choose("type", window.RadioButtons1, types);
    choose("channel", window.RadioButtons2, channels);
    choose("measurement", window.RadioButtons3, measurements);
    const char separator = TableDecimalSeparator();
    if (auto v = words.Value("maximum")) {
        window.Edit1->setText(FieldText(cli::Number("--maximum", *v, -1e30, 1e30), separator));
    }
    if (auto v = words.Value("minimum")) {
        window.Edit2->setText(FieldText(cli::Number("--minimum", *v, -1e30, 1e30), separator));
    }
    if (auto v = words.Value("turn"))
        window.TrackBar2->setValue(cli::Integer("--turn", *v, -360, 360));
    if (auto v = words.Value("tilt"))
        window.TrackBar3->setValue(cli::Integer("--tilt", *v, -90, 90));
    const int isolines =
        words.Value("isolines") ? cli::Integer("--isolines", *words.Value("isolines"), 0, 100) : 0;

    ErrorCatcher errors;
    if (file) {
        const QString name = QFile::decodeName(file->c_str());
        window.Chooser =
            std::make_unique<ScriptedFileChooser>([name](const QString&) { return name; });
        window.Button1Click();
    } else {
        window.ComboBox1->setCurrentIndex(example - 1);
        window.ComboBox1Change();
    }
    if (errors.message) throw didactics::Error(*errors.message);
    if (!window.Data->Loaded)
        throw didactics::Error("Invalid Data: " + (file ? *file : std::string("example")));
    window.TrackBar1->setValue(isolines);
    window.Button2Click();
    if (errors.message) throw didactics::Error(*errors.message);
    window.RenderPicture();
    return window.ExportBitmap;
}

// An illumination angle the window's arrow keys reach from their start-up
// value: how many presses it takes.
int KeyPresses(const char* name, std::string_view text, int low, int high, int step, int start) {
    const int value = cli::Integer(name, text, low, high);
    if ((value - start) % step != 0) {
        throw cli::UsageError(std::string(name) + ": '" + std::string(text) +
                              "' is not one of the window's steps (" + std::to_string(low) + ", " +
                              std::to_string(low + step) + ", ... " + std::to_string(high) + ")");
    }
    return std::abs(value - start) / step;
}

QImage HdrPicture(const cli::Words& words) {
    constexpr std::array<std::string_view, 2> sets = {"first", "second"};
    const bool second = words.Value("set") && cli::Choice("--set", *words.Value("set"), sets) == 1;
    using didactics::HdrState;
    const auto zenith = words.Value("zenith");
    const auto azimuth = words.Value("azimuth");
    // Start-up lights the relief from 70 degrees and azimuth 0; Up lowers the
    // zenith, Right raises the azimuth.
    const int ups = zenith ? KeyPresses("--zenith", *zenith, 20, 70, 2, 70) : 0;
    const int rights = azimuth ? KeyPresses("--azimuth", *azimuth, 0, 90, 3, 0) : 0;

    Tform_hdr window;
    // The file the start-up dialog would be answered with: the folder's
    // "*.Example" file; start-up reads everything from the folder it is in.
    QString chosen = QDir(window.ExampleFolder).filePath("HDR.Example");
    if (auto v = words.Value("folder")) {
        const QFileInfo folder(QFile::decodeName(v->c_str()));
        if (!folder.isDir()) throw didactics::Error("Cannot open folder " + *v);
        const QStringList examples =
            QDir(folder.absoluteFilePath()).entryList({"*.Example"}, QDir::Files, QDir::Name);
        chosen = QDir(folder.absoluteFilePath())
                     .filePath(examples.isEmpty() ? QString("HDR.Example") : examples.front());
    }
    window.Chooser =
        std::make_unique<ScriptedFileChooser>([chosen](const QString&) { return chosen; });
    window.OGLPanel1->resize(Tform_hdr::kClientWidth, Tform_hdr::kClientHeight);
    // The relief's bumps come from the shared generator as in a program whose
    // first opened tool is this one.
    didactics::SharedRandom().SetSeed(0);
    ErrorCatcher errors;
    if (!window.start_aplikacji()) {
        throw didactics::Error(errors.message.value_or("the data could not be loaded") +
                               " (data folder " + QFileInfo(chosen).absolutePath().toStdString() +
                               ")");
    }
    if (second) window.nacisnieto_p(Qt::Key_Space);
    for (int n = 0; n < ups; ++n) window.nacisnieto_p(Qt::Key_Up);
    for (int n = 0; n < rights; ++n) window.nacisnieto_p(Qt::Key_Right);
    if (errors.message) throw didactics::Error(*errors.message);
    return window.RenderPicture();
}

}  // namespace

int RunFigure(int argc, char** argv, std::span<const std::string> words) {
    cli::Words parsed;
    std::string tool;
    QString output;
    try {
        parsed = cli::Parse(words, kKnownOptions);
        if (parsed.Has("help")) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (parsed.Others.empty()) {
            throw cli::UsageError("which tool? geometric, view, plot or hdr");
        }
        if (parsed.Others.size() > 1) {
            throw cli::UsageError("unexpected word '" + didactics::Printable(parsed.Others[1]) +
                                  "'");
        }
        tool = std::string(kTools[cli::Choice("tool", parsed.Others[0], kTools)]);
        for (const cli::Option& option : parsed.Options) {
            if (!OptionFits(tool, option.Name)) {
                throw cli::UsageError("option --" + option.Name + " is not one of " + tool + "'s");
            }
        }
        const auto file = parsed.Value("output");
        if (!file || file->empty()) throw cli::UsageError("--output FILE is required");
        // Absolute: the HDR window's start-up moves into its data folder.
        output = QFileInfo(QFile::decodeName(file->c_str())).absoluteFilePath();
        const QString suffix = QFileInfo(output).suffix().toLower();
        if (suffix != "png" && suffix != "jpg" && suffix != "jpeg") {
            throw cli::UsageError("--output: '" + *file + "' ends neither in .png nor in .jpg");
        }
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "didactics figure: %s (see didactics figure --help)\n", e.what());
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
    const std::string problem = gl::StartHeadlessContext();
    if (!problem.empty()) {
        std::fprintf(stderr, "didactics figure: cannot draw: %s\n", problem.c_str());
        return kExitFailed;
    }
    try {
        QImage picture;
        if (tool == "geometric") picture = GeometricPicture(parsed);
        if (tool == "view") picture = ViewPicture(parsed);
        if (tool == "plot") picture = PlotPicture(parsed);
        if (tool == "hdr") picture = HdrPicture(parsed);
        if (picture.isNull()) throw didactics::Error("the picture could not be drawn");
        imageio::SavePicture(picture, output);
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "didactics figure: %s (see didactics figure --help)\n", e.what());
        return kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics figure: %s\n", e.what());
        return kExitFailed;
    }
    return 0;
}

}  // namespace app
