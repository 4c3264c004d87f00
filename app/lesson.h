// Lessons: a teacher sets the tools up once and saves them in a lesson file;
// every student opens the file and sees the same tools, set the same way.
//
// A lesson file (".didactics") is one JSON object:
//
//   {"version": 1, "title": "Ridges", "notes": "<p>Watch the ring.</p>",
//    "open": ["geometric"], "geometric": {"a": 1.25, "azimuth": 30}}
//
// "title" and "notes" may each be one text for every student, or an object
// with a text per language of the program, {"en": "Ridges", "pl": "Grzbiety"}:
// the lesson opens in the program's language, and in the other one where the
// file has no text in it. A language missing (or one text for both) is a
// warning, not a fault: the lesson opens.
//
// "open" lists the tools that open with the lesson; an object per tool
// ("geometric", "view", "plot", "hdr") holds its settings under the figure
// command's option names (the tools' field tables), numbers as JSON numbers,
// switches as true/false, choices and names as strings. A name left out keeps
// the tool's start value. A relative "hdr.folder" or "plot.file" is taken from
// the lesson file's folder; an empty HDR folder is the program's example.
//
// Help pages drive the tools with links of the same names:
// "didactics:geometric?a=1.25&azimuth=30" sets those fields of the tool and
// keeps the others as they are.
//
// Everything is read and checked before anything is used: a lesson or a link
// that does not fit raises one Error naming the file (or the link) and the
// field ("lesson.didactics: geometric.a: 7 is outside 0..2").
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/geom_settings.h"
#include "hdr/hdr_settings.h"
#include "plot/plot_settings.h"
#include "view/view_settings.h"

namespace app {

inline constexpr int kLessonVersion = 1;
inline constexpr char kLessonSuffix[] = "didactics";
// The chooser's filter for lesson files.
inline constexpr char kLessonFilter[] = QT_TRANSLATE_NOOP("TForm1", "Didactics lesson|*.didactics");
// The sub-folder of the data folder with the example lessons.
inline constexpr char kLessonFolder[] = "Lessons";

enum class Tool { Geometric, View, Plot, Hdr };
inline constexpr std::array<std::string_view, 4> kToolNames = {"geometric", "view", "plot", "hdr"};
inline constexpr std::array<Tool, 4> kTools = {Tool::Geometric, Tool::View, Tool::Plot, Tool::Hdr};
std::string_view ToolName(Tool tool);
std::optional<Tool> ToolNamed(std::string_view name);

// Every tool's settings, as a lesson carries them.
struct ToolSettings {
    didactics::GeometricSettings Geometric;
    didactics::ViewSettings View;
    didactics::PlotEditorSettings Plot;
    didactics::HdrSettings Hdr;
    bool operator==(const ToolSettings&) const = default;
};

// A lesson's text in the program's two languages, as its file gives them.
struct LessonText {
    std::string English;
    std::string Polish;
    bool operator==(const LessonText&) const = default;
    bool Empty() const { return English.empty() && Polish.empty(); }
    // The text in "en" or "pl", else the other language's.
    const std::string& In(std::string_view language) const;
};

// The languages a lesson's texts may come in, as the file names them.
inline constexpr std::array<std::string_view, 2> kLessonLanguages = {"en", "pl"};

struct Lesson {
    // In the language the lesson was read for (or the other where it has no
    // text in it).
    std::string Title;
    std::string Notes;
    // Both languages, where the file gives its text per language (empty for
    // one plain text); a saved lesson writes them back.
    LessonText Titles;
    LessonText NotesTexts;
    // What is sound but worth a look: a language with no text.
    std::vector<std::string> Warnings;
    // The folder of the file the lesson was read from (ReadLesson), where its
    // notes' images and pages lie; empty for a lesson from no file.
    std::string Folder;
    std::vector<Tool> Open;  // in the file's order, each tool once
    ToolSettings Settings;   // start values where the file names nothing
    // The tools whose object the file holds (a saved lesson writes only these).
    std::array<bool, 4> Given{};
    bool Opens(Tool tool) const;
};

// Reads a lesson from the file's bytes; fileName only names the file in
// messages. Raises didactics::Error "FILE: WHAT" with the field when one is at
// fault. Names of files and folders are kept as written.
// language ("en" or "pl") picks the texts of a lesson given in both.
Lesson ParseLesson(const QByteArray& bytes, const std::string& fileName,
                   std::string_view language = "en");

// Reads a lesson file: ParseLesson, then a relative HDR folder or Plot file is
// taken from the lesson's folder and must be there ("FILE: hdr.folder: ...").
// An unreadable file raises "Cannot read file FILE".
Lesson ReadLesson(const QString& path, std::string_view language = "en");

// The lesson as its file holds it: the given tools' settings, every field.
QByteArray LessonJson(const Lesson& lesson);

// Writes the lesson through the safe writer.
void WriteLesson(const QString& path, const Lesson& lesson);

// The files and folders the tool's settings name (hdr.folder, plot.file), as
// lessons and links both check them: the HDR folder holds a data set's index
// (a regular file), the Plot Editor's file is a measurement; a pipe, a device or a
// folder where a file belongs is refused at once. Raises Error
// "WHERE: TOOL.NAME: WHAT".
void CheckNamedFiles(const ToolSettings& settings, Tool tool, const std::string& where);

// A help page's link to a tool: the tool and its name=value pairs, in order.
struct ToolLink {
    Tool Target = Tool::Geometric;
    std::vector<std::pair<std::string, std::string>> Values;
};

// Reads "didactics:TOOL?name=value&..." (values percent-encoded as URLs
// are). Raises Error naming the link when it is no such link or names no tool.
ToolLink ParseToolLink(const std::string& link);

// The settings with the link's values set on its tool's, each read through the
// field table (a point as the decimal separator) and the whole checked by the
// tool's validation. Raises Error "LINK: TOOL.NAME: WHAT"; the settings given
// are not changed.
ToolSettings WithLink(const ToolSettings& settings, const ToolLink& link,
                      const std::string& linkText);

}  // namespace app
