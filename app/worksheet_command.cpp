// didactics worksheet LESSON --output sheet.pdf: the lesson's worksheet
// (app/worksheet.h) written with no display, the pictures drawn as the figure
// command draws them.
#include <QFileInfo>
#include <cstdio>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/lesson.h"
#include "app/worksheet.h"
#include "common/command_line.h"
#include "common/errors.h"
#include "shell/language.h"

namespace app {

namespace {

namespace cli = didactics::cli;

constexpr cli::KnownOption kOptions[] = {{"output"}, {"paper"}, {"help", false}};
constexpr std::string_view kPapers[] = {"a4", "letter"};

constexpr char kWorksheetHelp[] =
    QT_TRANSLATE_NOOP("app::Commands",
                      "Usage: didactics worksheet LESSON [--paper a4|letter] --output FILE.pdf\n"
                      "\n"
                      "Writes the lesson's worksheet as a PDF, with no display needed: the title\n"
                      "and the notes, then a page for every step with the tools' pictures, a\n"
                      "caption naming the quantities with their values and units, and the step's\n"
                      "questions with lines to answer on. The paper is A4, or Letter where the\n"
                      "locale measures in inches (English in the United States); --paper chooses.\n"
                      "\n"
                      "Exit status: 0 written, 1 the lesson could not be read or the worksheet\n"
                      "written, 2 wrong options.\n");

}  // namespace

int RunWorksheet(int argc, char** argv, std::span<const std::string> words) {
    cli::Words parsed;
    QString lessonPath, output;
    QPageSize paper = WorksheetPageSize(QLocale::system());
    try {
        parsed = cli::Parse(words, kOptions);
        if (parsed.Has("help")) {
            std::fputs(Said(kWorksheetHelp).c_str(), stdout);
            return 0;
        }
        if (parsed.Others.empty())
            throw cli::UsageError(Said(QT_TRANSLATE_NOOP("app::Commands", "which lesson?")));
        RefuseWordsPast(parsed, 1);
        lessonPath = QFile::decodeName(parsed.Others[0].c_str());
        const auto file = parsed.Value("output");
        if (!file || file->empty())
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--output FILE is required").toStdString());
        output = QFileInfo(QFile::decodeName(file->c_str())).absoluteFilePath();
        if (QFileInfo(output).suffix().toLower() != "pdf") {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--output: '%1' does not end in .pdf")
                    .arg(QString::fromStdString(*file))
                    .toStdString());
        }
        if (const auto chosen = parsed.Value("paper")) {
            paper = QPageSize(cli::Choice("paper", *chosen, kPapers) == 0 ? QPageSize::A4
                                                                          : QPageSize::Letter);
        }
    } catch (const cli::UsageError& e) {
        return WrongWords("worksheet", e.what(),
                          QT_TRANSLATE_NOOP("app::Commands", "(see didactics worksheet --help)"));
    }
    Lesson lesson;
    try {
        // In the language the command speaks, as the windows open it.
        lesson =
            ReadLesson(lessonPath, shell::LanguageCode(shell::ProgramLanguage()).toStdString());
    } catch (const didactics::Error& e) {
        std::fprintf(stderr, "didactics worksheet: %s\n", e.what());
        return kExitFailed;
    }
    HeadlessDrawing drawing(argc, argv);
    if (!drawing.Start("worksheet")) return kExitFailed;
    try {
        WriteWorksheet(lesson, output, paper, QLocale::system());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics worksheet: %s\n", e.what());
        return kExitFailed;
    }
    return 0;
}

}  // namespace app
