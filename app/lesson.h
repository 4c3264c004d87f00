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
// A lesson may lead a class step by step: "steps" is a list of objects, each
// with a "title", "notes" and tool objects as above, set over the lesson's
// own settings (a name the step leaves out keeps the lesson's value), and an
// "open" of tools the step opens besides the lesson's:
//
//   "steps": [{"title": "Across the ridges", "notes": "<ol><li>How high?</li></ol>",
//              "geometric": {"azimuth": 0}},
//             {"title": "Along them", "geometric": {"azimuth": 90}}]
//
// A saved lesson names a data folder or a measurement that lies beside the
// lesson file or below its folder relative to that folder, so the lesson and
// its data move together.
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

#include "app/tool_list.h"

namespace app {

inline constexpr int kLessonVersion = 1;
inline constexpr char kLessonSuffix[] = "didactics";
// The chooser's filter for lesson files.
inline constexpr char kLessonFilter[] = QT_TRANSLATE_NOOP("TForm1", "Didactics lesson|*.didactics");
// The sub-folder of the data folder with the example lessons.
inline constexpr char kLessonFolder[] = "Lessons";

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

// The most steps a lesson holds: more is no lesson for one class.
inline constexpr size_t kLessonStepsMax = 100;

// One step of a guided lesson.
struct LessonStep {
    std::string Title;  // in the language the lesson was read for
    std::string Notes;
    LessonText Titles;  // both languages, where the file gives them
    LessonText NotesTexts;
    std::vector<Tool> Open;                // tools the step opens besides the lesson's
    ToolSettings Settings;                 // the lesson's settings with the step's set over them
    std::array<bool, kToolCount> Given{};  // the tools the step names settings of
    bool operator==(const LessonStep&) const = default;
};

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
    std::array<bool, kToolCount> Given{};
    std::vector<LessonStep> Steps;
    bool Opens(Tool tool) const;
    // The tools a step opens: the lesson's, then the step's own.
    std::vector<Tool> OpenInStep(size_t step) const;
    // Every data folder (HDR) and measurement file (Plot) the lesson and its
    // steps name, each once, as written.
    std::vector<std::string> HdrFolders() const;
    std::vector<std::string> PlotFiles() const;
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

// The lesson as its file holds it: the given tools' settings, every field;
// each step's fields where they differ from the lesson's.
QByteArray LessonJson(const Lesson& lesson);

// Writes the lesson through the safe writer. A data folder or measurement
// beside the file or below its folder is written relative to that folder.
void WriteLesson(const QString& path, const Lesson& lesson);

// name relative to the folder of the lesson at lessonPath when it lies in
// that folder or below it; otherwise name as it is.
std::string RelativeToLesson(const QString& lessonPath, const std::string& name);

// Writes the lesson and every data folder and measurement it names into one
// new folder, whole or not at all (common/whole_folder.h): folder/NAME.didactics
// (NAME the folder's own name), each HDR data folder under "data/" and each
// measurement under "data/", the lesson naming them there. The folder opens
// as it is on another machine. Raises Error naming what cannot be read or
// written. Returns the lesson file's path.
QString WriteLessonWithData(const QString& folder, const Lesson& lesson);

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
