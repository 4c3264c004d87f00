// didactics lesson check FILE: a lesson file read and checked as the menu
// opens it, with no window; the message is the one the menu would show.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "app/commands.h"
#include "app/lesson.h"
#include "common/errors.h"
#include "shell/language.h"

namespace app {

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation; Said turns it into the text shown when
// the help is printed.
constexpr char kLessonHelp[] = QT_TRANSLATE_NOOP(
    "app::Commands",
    "Usage: didactics lesson check FILE\n"
    "\n"
    "Reads a lesson file (.didactics) and checks every entry as the program does\n"
    "when it opens the lesson, without opening a window.\n"
    "\n"
    "Exit status: 0 the lesson is sound, 1 it is not (the message names the file\n"
    "and the field), 2 wrong words.\n");

}  // namespace

int RunLesson(std::span<const std::string> words) {
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
        std::fputs(Said(kLessonHelp).c_str(), stdout);
        return 0;
    }
    if (words.size() != 2 || words[0] != "check") {
        std::fprintf(stderr, "%s\n",
                     Said(QT_TRANSLATE_NOOP("app::Commands",
                                            "didactics lesson: 'check FILE' is "
                                            "expected (see didactics lesson --help)"))
                         .c_str());
        return kExitUsage;
    }
    // Qt names a fault of the JSON through its own catalogue, which needs an
    // application object; the messages keep the command line's point.
    int argc = 1;
    char name[] = "didactics";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    shell::InstallTranslations(shell::ProgramLanguage());
    shell::InstallMessageStyle(shell::ProgramLanguage(), shell::MessageNumbers::Point);
    try {
        const Lesson lesson =
            ReadLesson(QFile::decodeName(words[1].c_str()),
                       shell::LanguageCode(shell::ProgramLanguage()).toStdString());
        // Sound, but worth a look: a text missing in one of the languages.
        for (const std::string& warning : lesson.Warnings) {
            std::fprintf(stderr, "%s\n",
                         shell::CatalogueText("app::Commands", "%1: warning: %2")
                             .arg(QString::fromStdString(words[1]), QString::fromStdString(warning))
                             .toStdString()
                             .c_str());
        }
        std::printf("%s\n",
                    shell::CatalogueText("app::Commands", "%1: a sound lesson, \"%2\"")
                        .arg(QString::fromStdString(words[1]), QString::fromStdString(lesson.Title))
                        .toStdString()
                        .c_str());
    } catch (const didactics::Error& e) {
        std::fprintf(stderr, "%s\n", didactics::ShownText(e).c_str());
        return kExitFailed;
    }
    return 0;
}

}  // namespace app
