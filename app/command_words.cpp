#include "app/command_words.h"

#include <cstdio>
#include <string>

#include "app/commands.h"
#include "common/errors.h"
#include "gl/headless.h"
#include "shell/language.h"

namespace app {

namespace cli = didactics::cli;

std::optional<Tool> ToolOfFirstWord(const cli::Words& parsed) {
    if (parsed.Others.empty()) return std::nullopt;
    return kTools[cli::Choice(shell::CatalogueText("app::Commands", "tool").toStdString(),
                              parsed.Others[0], kToolNames)];
}

Tool RequireTool(std::optional<Tool> tool) {
    if (!tool)
        throw cli::UsageError(
            shell::CatalogueText("app::Commands", "which tool? geometric, view, plot or hdr")
                .toStdString());
    return *tool;
}

void RefuseWordsPast(const cli::Words& parsed, size_t count) {
    if (parsed.Others.size() <= count) return;
    throw cli::UsageError(
        shell::CatalogueText("app::Commands", "unexpected word '%1'")
            .arg(QString::fromStdString(didactics::Printable(parsed.Others[count])))
            .toStdString());
}

int WrongWords(std::string_view command, const std::string& what, const char* seeHelp) {
    std::fprintf(stderr, "didactics %s: %s %s\n", std::string(command).c_str(), what.c_str(),
                 shell::CatalogueText("app::Commands", seeHelp).toStdString().c_str());
    return kExitUsage;
}

HeadlessDrawing::HeadlessDrawing(int& argc, char** argv) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    gl::PrepareHeadlessApplication();
    application_ = std::make_unique<QApplication>(argc, argv);
}

bool HeadlessDrawing::Start(std::string_view command) {
    const std::string problem = gl::StartHeadlessContext();
    if (problem.empty()) return true;
    std::fprintf(stderr, "didactics %s: %s\n", std::string(command).c_str(),
                 shell::CatalogueText("app::Commands", "cannot draw: %1")
                     .arg(QString::fromStdString(problem))
                     .toStdString()
                     .c_str());
    return false;
}

}  // namespace app
