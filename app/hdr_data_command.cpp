// didactics hdr-data: the generator of the HDR example data as a command.
#include <unistd.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "app/command_words.h"
#include "app/commands.h"
#include "common/command_line.h"
#include "common/errors.h"
#include "hdr/data_set_writer.h"
#include "hdr/hdr_images.h"
#include "hdr/hdr_state.h"
#include "hdr/measured_import.h"
#include "hdr/merl_export.h"
#include "hdr/model_data_set.h"
#include "hdr/reflectance_generator.h"
#include "shell/language.h"

namespace app {

namespace {

namespace cli = didactics::cli;
namespace examples = didactics::examples;

// The work grows with the product of the lists: eight reliefs and eight bumps already make 2 x 8 x
// 8 = 128 reliefs to compute over the two data sets.
constexpr size_t kMaxNodes = 8;  // values per parameter dimension

constexpr cli::KnownOption kKnownOptions[] = {
    {"output"},  {"relief"},      {"bumps"},    {"shininess"}, {"wavebands"},    {"samples"},
    {"bounces"}, {"shape"},       {"threads"},  {"from"},      {"quiet", false}, {"help", false},
    {"model"},   {"output-merl"}, {"data-set"}, {"set"}};

// The relief's options, which neither --from nor --model takes.
constexpr const char* kReliefOptions[] = {"relief",  "bumps",   "shininess", "wavebands",
                                          "samples", "bounces", "shape",     "threads"};

// A relief's option given with --from or --model: refused, with text
// ("--%1 does not go with ...", context "app::Commands") naming it.
void RefuseReliefOptions(const cli::Words& parsed, const char* text) {
    for (const char* other : kReliefOptions) {
        if (parsed.Has(other)) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", text).arg(other).toStdString());
        }
    }
}

const char kHelp[] = QT_TRANSLATE_NOOP(
    "app::Commands",
    "Usage: didactics hdr-data [OPTIONS] --output FOLDER\n"
    "       didactics hdr-data --from FILE --output FOLDER\n"
    "\n"
    "Computes the reflectance of the HDR Directivity tool's ridged and crossed\n"
    "relief for every combination of the chosen parameters and writes both data\n"
    "sets with the tool's three images into FOLDER (made when missing), ready to\n"
    "open in the tool. No display is needed. The folder is written whole: an\n"
    "earlier data folder there is replaced only once the new one is complete, and\n"
    "a folder holding other files is refused.\n"
    "\n"
    "  --output FOLDER       where the data sets go (required)\n"
    "  --relief LIST         relief amplitudes, 0..2, up to 8 (default 0.5,1)\n"
    "  --bumps LIST          bump amplitudes, 0..2, up to 8 (default 0.25,0.5)\n"
    "  --shininess LIST      gloss exponents, 1..1000, up to 8 (default 20,60,180)\n"
    "  --wavebands B,G,R     the three wavebands as NM:DIFFUSE:SPECULAR, wavelength\n"
    "                        300..2500 nm, diffuse and specular albedo 0..1 with a\n"
    "                        sum of at most 1 (default 450:0.35:0.02,550:0.45:0.02,\n"
    "                        650:0.55:0.02)\n"
    "  --samples N           sample points per side of the relief, 2..200 (default\n"
    "                        80; the time grows with its square)\n"
    "  --shape SHAPE         ridges (default: the ridged and the crossed relief) or\n"
    "                        v-grooves (long V-grooves along and across, of the\n"
    "                        ridges' period, --relief giving their height)\n"
    "  --bounces N           how many times the light may be reflected on its way\n"
    "                        from the source to the viewer, 1..64 (default 64, all\n"
    "                        of it; 1: reflected once, without the light that one\n"
    "                        slope sends onto another)\n"
    "  --threads N           threads, 1..64 (default: the processor's cores; the\n"
    "                        values are the same for every count)\n"
    "  --quiet               no progress display\n"
    "\n"
    "Lists are separated by commas and use a point as the decimal separator.\n"
    "Amplitudes must differ in their hundredths (they name the sample folders).\n"
    "\n"
    "With --from, FILE is a measured reflectance instead: a MERL BRDF file\n"
    "(90 x 90 x 180 samples) or a table with one measurement per line:\n"
    "illumination zenith, illumination azimuth, viewing zenith, viewing azimuth\n"
    "in degrees, then one to three BRDF values (wavebands), separated by commas\n"
    "or blanks, '#' starting a comment. It is resampled onto the tool's\n"
    "directions as one data set (stored as pi x BRDF) and written to FOLDER,\n"
    "which must be new, empty or an earlier import; directions the input does\n"
    "not cover are filled from measured neighbours and counted in its title.\n"
    "Open Measured.Example there. No other option goes with --from.\n");

const char kMerlHelp[] = QT_TRANSLATE_NOOP(
    "app::Commands",
    "\n"
    "With --output-merl FILE the data set of --model or --from is also (or, without\n"
    "--output, only) written as a MERL BRDF file, as is the data set a data folder\n"
    "shows with --data-set FOLDER [--set first|second]: values towards the format's\n"
    "cell centres, interpolated as the tool does, the illumination in the data set's\n"
    "plane of azimuth 0; cells below the horizon or beyond the data set's\n"
    "illuminations are marked as not measured.\n");

const char kModelHelp[] =
    QT_TRANSLATE_NOOP("app::Commands",
                      "\n"
                      "With --model NAME the data set is an analytic model's reflectance factor\n"
                      "(pi x BRDF) towards the tool's directions, written as an import is; each\n"
                      "parameter is given as --PARAMETER VALUE, the others keep their defaults.\n"
                      "Models and their parameters (range, default):\n");

std::vector<float> Amplitudes(const char* what, const std::string& text) {
    const std::vector<double> values = cli::NumberList(what, text, 0.0, 2.0, kMaxNodes);
    std::set<long> names;
    std::vector<float> amplitudes;
    for (double value : values) {
        const float amplitude = static_cast<float>(value);
        if (!names.insert(std::lround(amplitude * 100.0f)).second) {
            throw cli::UsageError(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message", "{option}: two values with the same hundredths"))
                    .Text("option", what));
        }
        amplitudes.push_back(amplitude);
    }
    return amplitudes;
}

examples::Wavebands ReadWavebands(const std::string& text) {
    examples::Wavebands bands{};
    size_t start = 0;
    for (size_t c = 0; c < bands.size(); ++c) {
        const size_t comma = text.find(',', start);
        if ((c + 1 < bands.size()) == (comma == std::string::npos)) {
            throw cli::UsageError(didactics::Message(
                DIDACTICS_TR_NOOP("Message", "--wavebands: three wavebands, separated by commas")));
        }
        const std::string band = text.substr(start, comma - start);
        start = comma + 1;
        const size_t first = band.find(':');
        const size_t second = first == std::string::npos ? first : band.find(':', first + 1);
        if (second == std::string::npos) {
            throw cli::UsageError(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message",
                                      "--wavebands: '{band}' is not NM:DIFFUSE:SPECULAR"))
                    .Text("band", band));
        }
        bands[c].Nanometres = cli::Integer("--wavebands", band.substr(0, first), 300, 2500);
        bands[c].Diffuse =
            cli::Number("--wavebands", band.substr(first + 1, second - first - 1), 0.0, 1.0);
        bands[c].Specular = cli::Number("--wavebands", band.substr(second + 1), 0.0, 1.0);
        if (bands[c].Diffuse + bands[c].Specular > 1.0) {
            throw cli::UsageError(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message",
                                      "--wavebands: '{band}' reflects more light than it receives"))
                    .Text("band", band));
        }
    }
    return bands;
}

void TellMerl(const didactics::MerlExport& written, const std::string& merlFile) {
    std::fprintf(stderr, "MERL BRDF written to %s (%zu of %zu cells with a value)\n",
                 merlFile.c_str(), written.Measured, didactics::MerlBrdf::kSamples);
}

// A data set made in memory written as a data folder, a MERL BRDF or both.
void WriteSet(const didactics::MeasuredDataSet& data, const std::string& folder,
              const std::string& merlFile, bool quiet) {
    if (!folder.empty()) didactics::WriteMeasuredDataSet(data, folder);
    const didactics::MerlExport written =
        merlFile.empty() ? didactics::MerlExport{} : didactics::WriteMerlFile(data, merlFile);
    if (quiet) return;
    std::fprintf(stderr, "%s\n", data.Title.c_str());
    if (!folder.empty()) {
        std::fprintf(stderr, "Data set written to %s (open %s there)\n", folder.c_str(),
                     didactics::kMeasuredMarker);
    }
    if (!merlFile.empty()) TellMerl(written, merlFile);
}

// --data-set: a data folder's set, as the window shows it, as a MERL BRDF.
int ExportShown(const std::string& folder, bool secondSet, const std::string& merlFile,
                bool quiet) {
    try {
        didactics::HdrState state;
        state.LoadDataSets(folder);
        const didactics::MerlExport written =
            didactics::WriteMerlFile(secondSet ? *state.DataSet2 : *state.DataSet1, merlFile);
        if (!quiet) TellMerl(written, merlFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics hdr-data: %s\n", e.what());
        return kExitFailed;
    }
    return 0;
}

// --from: a measured reflectance resampled into one data set.
int ImportMeasured(const std::string& file, const std::string& folder, const std::string& merlFile,
                   bool quiet) {
    const bool terminal = !quiet && isatty(STDERR_FILENO);
    const auto progress = [&](int done, int total) {
        if (!terminal) return;
        constexpr int kWidth = 30;
        const int filled = done * kWidth / total;
        std::fprintf(stderr, "\r[%s%s] resampling", std::string(filled, '#').c_str(),
                     std::string(kWidth - filled, ' ').c_str());
        if (done == total) std::fputc('\n', stderr);
        std::fflush(stderr);
    };
    try {
        if (terminal) std::fprintf(stderr, "Reading %s\n", file.c_str());
        const didactics::MeasuredDataSet data = didactics::ImportMeasuredFile(file, progress);
        WriteSet(data, folder, merlFile, quiet);
    } catch (const std::exception& e) {
        if (terminal) std::fputc('\n', stderr);
        std::fprintf(stderr, "didactics hdr-data: %s\n", didactics::ShownText(e).c_str());
        return kExitFailed;
    }
    return 0;
}

// --model: an analytic model sampled into one data set.
int WriteModel(const didactics::reflectance::AnalyticModel& model, const std::string& folder,
               const std::string& merlFile, bool quiet) {
    try {
        WriteSet(didactics::SampleModelDataSet(model), folder, merlFile, quiet);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics hdr-data: %s\n", e.what());
        return kExitFailed;
    }
    return 0;
}

}  // namespace

int RunHdrData(std::span<const std::string> words) {
    examples::DataFolderPlan plan;
    std::string folder;
    std::string measured;  // --from: the measured reflectance to import
    std::optional<didactics::reflectance::AnalyticModel> model;  // --model
    std::string merlFile;                                        // --output-merl
    std::string shownFolder;  // --data-set: a data folder exported as it is shown
    bool secondSet = false;
    bool quiet = false;
    try {
        std::vector<cli::KnownOption> known(std::begin(kKnownOptions), std::end(kKnownOptions));
        const std::vector<std::string> parameterNames = ModelParameterNames();
        for (const std::string& name : parameterNames) known.push_back({name});
        const cli::Words parsed = cli::Parse(words, known);
        if (parsed.Has("help")) {
            std::fputs((Said(kHelp) + Said(kMerlHelp) + Said(kModelHelp) + ModelsHelp()).c_str(),
                       stdout);
            return 0;
        }
        RefuseWordsPast(parsed, 0);
        const auto output = parsed.Value("output");
        if (const auto merl = parsed.Value("output-merl")) {
            if (merl->empty())
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands", "--output-merl needs a file name")
                        .toStdString());
            merlFile = *merl;
            if (!parsed.Has("model") && !parsed.Has("from") && !parsed.Has("data-set"))
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands",
                                         "--output-merl needs --model, --from or --data-set")
                        .toStdString());
        } else if (!output || output->empty()) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--output FOLDER is required").toStdString());
        }
        if (output) folder = *output;
        if (const auto set = parsed.Value("data-set")) {
            if (merlFile.empty() || output || parsed.Has("model") || parsed.Has("from"))
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands",
                                         "--data-set goes with --output-merl and --set only")
                        .toStdString());
            shownFolder = *set;
            if (const auto which = parsed.Value("set")) {
                static constexpr std::string_view kSets[] = {"first", "second"};
                secondSet = cli::Choice("--set", *which, kSets) == 1;
            }
        } else if (parsed.Has("set")) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--set goes with --data-set").toStdString());
        }
        if (const auto from = parsed.Value("from")) {
            if (from->empty())
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands", "--from needs a file name")
                        .toStdString());
            RefuseReliefOptions(parsed,
                                QT_TRANSLATE_NOOP("app::Commands", "--%1 does not go with --from"));
            measured = *from;
        }
        const auto parameters = ModelParameterWords(parsed);
        if (const auto name = parsed.Value("model")) {
            RefuseReliefOptions(
                parsed, QT_TRANSLATE_NOOP("app::Commands", "--%1 does not go with --model"));
            if (parsed.Has("from")) {
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands", "--%1 does not go with --model")
                        .arg("from")
                        .toStdString());
            }
            model = didactics::reflectance::ModelFromWords(*name, parameters);
        } else if (!parameters.empty()) {
            throw cli::UsageError(shell::CatalogueText("app::Commands", "--%1 needs --model")
                                      .arg(QString::fromStdString(parameters.front().first))
                                      .toStdString());
        }
        if (auto v = parsed.Value("relief")) plan.ReliefAmplitudes = Amplitudes("--relief", *v);
        if (auto v = parsed.Value("bumps")) plan.BumpAmplitudes = Amplitudes("--bumps", *v);
        if (auto v = parsed.Value("shininess")) {
            plan.Shininess = cli::IntegerList("--shininess", *v, 1, 1000, kMaxNodes);
            std::vector<int> sorted = plan.Shininess;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands", "--shininess: a value given twice")
                        .toStdString());
            }
        }
        if (auto v = parsed.Value("wavebands")) plan.Bands = ReadWavebands(*v);
        if (auto v = parsed.Value("samples"))
            plan.SamplesPerSide = cli::Integer("--samples", *v, 2, 200);
        if (auto v = parsed.Value("shape")) {
            if (*v == "v-grooves") {
                plan.VGrooves = true;
            } else if (*v != "ridges") {
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands", "--shape: ridges or v-grooves, not '%1'")
                        .arg(QString::fromStdString(didactics::Printable(*v)))
                        .toStdString());
            }
        }
        if (auto v = parsed.Value("bounces"))
            plan.Bounces = cli::Integer("--bounces", *v, 1, didactics::reflectance::kAllBounces);
        plan.Threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 64);
        if (auto v = parsed.Value("threads")) plan.Threads = cli::Integer("--threads", *v, 1, 64);
        quiet = parsed.Has("quiet");
    } catch (const didactics::Error& e) {
        // Usage errors and model parameters outside their ranges alike.
        return WrongWords("hdr-data", didactics::ShownText(e),
                          QT_TRANSLATE_NOOP("app::Commands", "(see didactics hdr-data --help)"));
    }

    if (!shownFolder.empty()) return ExportShown(shownFolder, secondSet, merlFile, quiet);
    std::error_code error;
    if (!folder.empty() && std::filesystem::exists(folder, error) &&
        !std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "didactics hdr-data: %s\n",
                     shell::CatalogueText("app::Commands", "%1 is a file, not a folder")
                         .arg(QString::fromStdString(folder))
                         .toStdString()
                         .c_str());
        return kExitFailed;
    }
    // A bar that rewrites itself on a terminal; nothing in a log.
    const bool terminal = !quiet && isatty(STDERR_FILENO);
    const auto progress = [&](int done, int total) {
        if (!terminal) return;
        constexpr int kWidth = 30;
        const int filled = done * kWidth / total;
        std::fprintf(stderr, "\r[%s%s] %d of %d reliefs", std::string(filled, '#').c_str(),
                     std::string(kWidth - filled, ' ').c_str(), done, total);
        if (done == total) std::fputc('\n', stderr);
        std::fflush(stderr);
    };
    if (!measured.empty()) return ImportMeasured(measured, folder, merlFile, quiet);
    if (model) return WriteModel(*model, folder, merlFile, quiet);
    try {
        // The window reads its three images from the folder it opens; they are
        // drawn with the program's font, which needs a Qt application but no
        // display. They go into the folder with the data sets, all at once.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int argc = 1;
        char name[] = "didactics";
        char* argv[] = {name, nullptr};
        const QGuiApplication application(argc, argv);
        const std::vector<didactics::DataFolderFile> images = examples::HdrImageFiles();
        progress(0,
                 static_cast<int>(2 * plan.ReliefAmplitudes.size() * plan.BumpAmplitudes.size()));
        examples::WriteDataFolder(folder, plan, progress, images);
    } catch (const std::exception& e) {
        if (terminal) std::fputc('\n', stderr);
        std::fprintf(stderr, "didactics hdr-data: %s\n", didactics::ShownText(e).c_str());
        return kExitFailed;
    }
    if (!quiet)
        std::fprintf(stderr, "%s\n",
                     shell::CatalogueText("app::Commands",
                                          "Data sets written to %1 (open HDR.Example there)")
                         .arg(QString::fromStdString(folder))
                         .toStdString()
                         .c_str());
    return 0;
}

}  // namespace app
