// The analytic models on the command line: a model as a data set
// (didactics hdr-data --model NAME --PARAMETER VALUE ...) and a model fitted
// to a data folder (didactics fit FOLDER --model NAME).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_words.h"
#include "app/commands.h"
#include "common/command_line.h"
#include "common/errors.h"
#include "hdr/hdr_state.h"
#include "hdr/model_data_set.h"
#include "reflectance/model_fit.h"
#include "shell/language.h"

namespace app {

namespace cli = didactics::cli;
namespace reflectance = didactics::reflectance;

std::vector<std::string> ModelParameterNames() {
    std::vector<std::string> names;
    for (const reflectance::ModelInfo& info : reflectance::Models()) {
        for (const reflectance::ModelParameter& parameter : info.Parameters) {
            const std::string name(parameter.Field.Name);
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

std::vector<std::pair<std::string, std::string>> ModelParameterWords(const cli::Words& parsed) {
    std::vector<std::pair<std::string, std::string>> values;
    const std::vector<std::string> names = ModelParameterNames();
    for (const cli::Option& option : parsed.Options) {
        if (std::find(names.begin(), names.end(), option.Name) != names.end()) {
            values.emplace_back(option.Name, option.Value);
        }
    }
    return values;
}

std::string ModelsHelp() {
    std::string text;
    for (const reflectance::ModelInfo& info : reflectance::Models()) {
        text += "  ";
        text += info.Name;
        text += ':';
        for (const reflectance::ModelParameter& parameter : info.Parameters) {
            text += " --";
            text += parameter.Field.Name;
            text += ' ';
            text += didactics::ShortestText(parameter.Field.Min);
            text += "..";
            text += didactics::ShortestText(parameter.Field.Max);
            if (!parameter.Unit.empty()) {
                // The unit in the command line's language.
                text += ' ';
                text += parameter.Unit == "degrees"
                            ? shell::CatalogueText("app::Commands", "degrees").toStdString()
                            : parameter.Unit;
            }
            text += " (";
            text += didactics::ShortestText(parameter.Default);
            text += ')';
        }
        text += "\n";
    }
    return text;
}

namespace {

const char kFitHelp[] = QT_TRANSLATE_NOOP(
    "app::Commands",
    "Usage: didactics fit FOLDER --model NAME [--set first|second] [--PARAMETER START ...]\n"
    "\n"
    "Fits an analytic reflectance model to a data set of the HDR Directivity tool\n"
    "(the folder it opens) by non-linear least squares: every illumination and\n"
    "viewing pair above the horizon weighs cos(illumination zenith) x cos(viewing\n"
    "zenith). Prints the fitted parameters, the weighted RMS residual of the\n"
    "reflectance factor and the model in the form --model takes. The fit starts\n"
    "from the parameters given, the others at their defaults. Status 1 when the\n"
    "fit does not converge.\n"
    "\n"
    "Models and their parameters (range, default):\n");

}  // namespace

int RunFit(std::span<const std::string> words) {
    std::vector<cli::KnownOption> known = {{"model"}, {"set"}, {"help", false}};
    const std::vector<std::string> names = ModelParameterNames();
    for (const std::string& name : names) known.push_back({name});
    std::string folder;
    bool second = false;
    std::optional<reflectance::AnalyticModel> start;
    try {
        const cli::Words parsed = cli::Parse(words, known);
        if (parsed.Has("help")) {
            std::fputs((Said(kFitHelp) + ModelsHelp()).c_str(), stdout);
            return 0;
        }
        if (parsed.Others.size() != 1) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "one data folder is needed").toStdString());
        }
        folder = parsed.Others[0];
        const auto model = parsed.Value("model");
        if (!model) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--model NAME is required").toStdString());
        }
        if (const auto set = parsed.Value("set")) {
            static constexpr std::string_view kSets[] = {"first", "second"};
            second = cli::Choice("--set", *set, kSets) == 1;
        }
        start = reflectance::ModelFromWords(*model, ModelParameterWords(parsed));
    } catch (const didactics::Error& e) {
        return WrongWords("fit", e.what(),
                          QT_TRANSLATE_NOOP("app::Commands", "(see didactics fit --help)"));
    }
    try {
        didactics::HdrState state;
        state.LoadDataSets(folder);
        const didactics::TDatas& data = second ? *state.DataSet2 : *state.DataSet1;
        const reflectance::FitResult fit =
            reflectance::FitModel(didactics::DataSetSamples(data), *start);
        std::printf("%s\n", didactics::Printable(data.Title).c_str());
        std::printf("%s\n", didactics::FitReport(fit).c_str());
        if (!fit.Converged) return kExitFailed;
        std::printf("--model %s\n", reflectance::Rounded(fit.Model, 4).Text().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics fit: %s\n", e.what());
        return kExitFailed;
    }
    return 0;
}

}  // namespace app
