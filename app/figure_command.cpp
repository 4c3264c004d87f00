// didactics figure: a tool's picture drawn with no display. The options fill
// the tool's settings through its table of fields, the settings are checked
// by the tool's own validation, and the picture comes from the tool's picture
// operation, the one its window's save item draws with, so the file equals
// what the window exports for those settings.
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/lesson.h"
#include "app/tool_options.h"
#include "app/tool_parts.h"
#include "common/command_line.h"
#include "common/errors.h"
#include "common/settings_options.h"
#include "imageio/caption_strip.h"
#include "imageio/picture_file.h"
#include "shell/language.h"

namespace app {

namespace {

namespace cli = didactics::cli;
using didactics::FieldKind;

constexpr cli::KnownOption kCommandOptions[] = {{"output"},      {"lesson"}, {"caption", false},
                                                {"help", false}, {"ring"},   {"section", false}};
// Their names: options of the command, not fields of a tool.
constexpr auto kCommandOptionNames = [] {
    std::array<std::string_view, std::size(kCommandOptions)> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = kCommandOptions[i].Name;
    return names;
}();
// --ring: the Geometric ring as at the start (none) or after a full turn.
constexpr std::string_view kRingChoices[] = {"none", "full"};
// The command's names less --ring, which also reaches the Geometric field of
// that name (what the ring records).
constexpr auto kNamesBesideTheRingField = [] {
    std::array<std::string_view, std::size(kCommandOptions) - 1> names{};
    size_t at = 0;
    for (const cli::KnownOption& option : kCommandOptions) {
        if (option.Name != "ring") names[at++] = option.Name;
    }
    return names;
}();

// --ring takes how much of the ring is drawn (none or full), what the ring
// records (a value of the Geometric field "ring": f, Ra, …) or both, comma
// between ("full,Rz"). Returns the words with --ring holding only the
// field's value, or without it when none was given.
cli::Words SplitRingOption(const cli::Words& words, bool& fullRing) {
    cli::Words fieldWords = words;
    fullRing = false;
    auto& options = fieldWords.Options;
    const auto ring = std::find_if(options.begin(), options.end(),
                                   [](const cli::Option& option) { return option.Name == "ring"; });
    if (ring == options.end()) return fieldWords;
    std::optional<std::string> drawn, quantity;
    std::string_view rest = ring->Value;
    do {
        const size_t comma = rest.find(',');
        const std::string part(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const bool isDrawn = std::find(std::begin(kRingChoices), std::end(kRingChoices), part) !=
                             std::end(kRingChoices);
        std::optional<std::string>& slot = isDrawn ? drawn : quantity;
        if (slot) {
            throw cli::UsageError(
                didactics::Message(
                    DIDACTICS_TR_NOOP(
                        "Message", "--ring: '{text}' gives none or full, or the quantity, twice"))
                    .Text("text", ring->Value));
        }
        slot = part;
        if (comma == std::string_view::npos) break;
    } while (true);
    fullRing = drawn && cli::Choice("ring", *drawn, kRingChoices) == 1;
    if (quantity) {
        ring->Value = *quantity;
    } else {
        options.erase(ring);
    }
    return fieldWords;
}

std::string QtAbsolute(const std::string& name) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(name.c_str())).absoluteFilePath())
        .toStdString();
}

// The tool's picture for the options over the start settings (a lesson's,
// or the tool's start values); with notes given, the caption's notes for it
// too: the worksheet's sentences for students, as the tools opened from the
// menu write them under their saved pictures.
template <class Parts>
QImage FigureOf(const Parts& parts, const cli::Words& words, const app::ToolSettings& start,
                imageio::CaptionNotes* notes) {
    PictureChoices choices;
    const cli::Words fieldWords = SplitRingOption(words, choices.FullRing);
    const auto settings = ToolSettingsFromOptions(
        fieldWords, parts.Record, kNamesBesideTheRingField, parts.Record.Of(start), QtAbsolute);
    choices.Section = words.Has("section");
    if (notes) *notes = {{std::string(), parts.Caption(settings, QLocale()).toStdString()}};
    return parts.Picture(settings, choices);
}

std::string HelpText(std::optional<Tool> only) {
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
            "(--ring none, as at the start, is the default); --ring also takes what the\n"
            "ring records, alone or after a comma (--ring full,Rz). For hdr, --section\n"
            "adds the section chart in the plane of incidence at the picture's right.\n")
            .toStdString();
    ForEachToolParts([&](const auto& parts) {
        if (only && *only != parts.Record.Id) return;
        text += "\n" + std::string(parts.Record.Name) + ": " + Said(parts.FigureHeading) + "\n" +
                ToolOptionsHelp(parts.Record.Name);
    });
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
    std::optional<Tool> tool;
    app::ToolSettings start;
    QString output;
    try {
        cli::KnownOptions known(kCommandOptions);
        AddToolFields(known);
        parsed = cli::Parse(words, known.List());
        tool = ToolOfFirstWord(parsed);
        if (parsed.Has("help")) {
            std::fputs(HelpText(tool).c_str(), stdout);
            return 0;
        }
        RequireTool(tool);
        if (parsed.Has("ring") && *tool != Tool::Geometric) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--ring is an option of geometric only")
                    .toStdString());
        }
        if (parsed.Has("section") && *tool != Tool::Hdr) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--section is an option of hdr only")
                    .toStdString());
        }
        RefuseWordsPast(parsed, 1);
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
        return WrongWords("figure", didactics::ShownText(e),
                          QT_TRANSLATE_NOOP("app::Commands", "(see didactics figure --help)"));
    }

    HeadlessDrawing drawing(argc, argv);
    // The picture's words in the windows' language; the messages keep the
    // command line's point.
    shell::InstallTranslations(shell::ProgramLanguage());
    shell::InstallMessageStyle(shell::ProgramLanguage(), shell::MessageNumbers::Point);
    if (!drawing.Start("figure")) return kExitFailed;
    try {
        imageio::CaptionNotes notes;
        const bool caption = parsed.Has("caption");
        QImage picture;
        WithToolParts(*tool, [&](const auto& parts) {
            picture = FigureOf(parts, parsed, start, caption ? &notes : nullptr);
        });
        if (picture.isNull())
            throw didactics::Error(
                shell::CatalogueText("app::Commands", "the picture could not be drawn")
                    .toStdString());
        if (caption) picture = imageio::WithCaptionStrip(picture, notes);
        imageio::SavePicture(picture, output);
    } catch (const cli::UsageError& e) {
        return WrongWords("figure", didactics::ShownText(e),
                          QT_TRANSLATE_NOOP("app::Commands", "(see didactics figure --help)"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics figure: %s\n", didactics::ShownText(e).c_str());
        return kExitFailed;
    }
    return 0;
}

}  // namespace app
