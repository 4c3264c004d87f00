// What the commands that draw or write a tool's work share: the tool their
// first word names, the words past the expected ones refused, and the Qt
// application that draws with no display.
#pragma once

#include <QApplication>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/tool_list.h"
#include "common/command_line.h"

namespace app {

// The tool the first word names, none without words; a word that names no
// tool is a UsageError listing the tools.
std::optional<Tool> ToolOfFirstWord(const didactics::cli::Words& parsed);

// The tool, or the UsageError "which tool? geometric, view, plot or hdr".
Tool RequireTool(std::optional<Tool> tool);

// The UsageError "unexpected word 'WORD'" for the first word past count.
void RefuseWordsPast(const didactics::cli::Words& parsed, size_t count);

// "didactics COMMAND: WHAT SEE-HELP" on standard error, seeHelp the
// command's "(see didactics COMMAND --help)" as the catalogue holds it
// (context "app::Commands"); returns the status of wrong words.
int WrongWords(std::string_view command, const std::string& what, const char* seeHelp);

// A Qt application that draws off screen with no display. The platform's
// notes on the missing screen and the software rasteriser say nothing the
// person can act on, so only critical messages are shown.
class HeadlessDrawing {
public:
    HeadlessDrawing(int& argc, char** argv);
    // Makes the off-screen context current; false, after "didactics COMMAND:
    // cannot draw: WHY" on standard error, where there is none.
    bool Start(std::string_view command);

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace app
