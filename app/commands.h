// The program's command line. Without words the program opens its windows;
// otherwise it answers and ends without opening any:
//
//   didactics --help | -h       what the program and its commands take
//   didactics --version         the program's name and version
//   didactics figure TOOL ...   a tool's picture into a file, with no display
//   didactics data TOOL ...     a tool's data as CSV tables, with no display
//   didactics hdr-data ...      an HDR Directivity data folder
//   didactics lesson check FILE a lesson file checked
//
// Exit status: 0 done, 1 the work failed (a picture or a file could not be
// made or written), 2 the words were wrong (the message names the word).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/command_line.h"

namespace app {

inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the command the words name (argv without the program's name). argc and
// argv are handed to the application object of the commands that need one.
int RunCommand(int argc, char** argv);

// The text of --help, as all the commands' texts in the language the
// program speaks (shell/language.h: the locale's, or the menu's choice).
std::string HelpText();

// A text of the commands' catalogue kept as data (marked where it is
// written with QT_TRANSLATE_NOOP and the context "app::Commands"), in the
// program's language.
std::string Said(std::string_view text);
// The options of one tool ("geometric", "view", "plot", "hdr"): a line per
// field of its settings, with its help in the program's language. The figure
// and data commands take the same options.
std::string ToolOptionsHelp(std::string_view tool);

// The data-set command, on its words (after "hdr-data"). Progress goes to
// standard error when it is a terminal.
int RunHdrData(std::span<const std::string> words);

// The fit command, on its words (after "fit"): an analytic model fitted to
// a data folder.
int RunFit(std::span<const std::string> words);
// The model parameters' option names (every model's, once each), the
// (name, value) pairs of those given, and a line per model with its
// parameters for a command's --help.
std::vector<std::string> ModelParameterNames();
std::vector<std::pair<std::string, std::string>> ModelParameterWords(
    const didactics::cli::Words& parsed);
std::string ModelsHelp();

// The data command, on its words (after "data"): a tool's tables as CSV.
int RunData(std::span<const std::string> words);
// The lesson command, on its words (after "lesson").
int RunLesson(std::span<const std::string> words);

// Whether the program's only word is a lesson file to open (FILE.didactics).
bool IsLessonFileWord(int argc, char** argv);

// The figure command, on its words (after "figure").
int RunFigure(int argc, char** argv, std::span<const std::string> words);

}  // namespace app
