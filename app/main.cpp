// Didactics: a desktop teaching tool about how rough surfaces send light back
// in different directions.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cfenv>

#include "app/commands.h"
#include "app/menu_window.h"
#include "common/errors.h"
#include "gl/ogl_panel.h"
#include "shell/language.h"

int main(int argc, char* argv[]) {
    // Invalid operations and divisions by zero give NaN or infinity; the plot
    // and sphere geometry rely on that and must never trap.
    fedisableexcept(FE_ALL_EXCEPT);

    // Any word but a lesson file makes it a command, which answers without
    // opening a window.
    const bool lesson = app::IsLessonFileWord(argc, argv);
    if (argc > 1 && !lesson) return app::RunCommand(argc, argv);

    TOGLPanel::PrepareApplication();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Didactics");
    QApplication::setOrganizationName("Didactics");
    // The person's choice in the menu, else the locale's language.
    shell::InstallTranslations(shell::ProgramLanguage());

    didactics::SetErrorReporter([](const std::string& message) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                              QString::fromStdString(message));
    });

    int result = 0;
    {
        TForm1 menu;
        menu.show();
        // The lesson's tools open beside the menu, so they wait until the
        // window manager has put its frame round the menu (a desktop without
        // one never does: then after half a second). A lesson that cannot be
        // opened is reported; the menu stays.
        QTimer framed;
        int waitedTicks = 0;
        if (lesson) {
            const QString path = QFile::decodeName(argv[1]);
            QObject::connect(&framed, &QTimer::timeout, &menu, [&, path] {
                const bool hasFrame = menu.frameGeometry() != menu.geometry();
                if (!hasFrame && ++waitedTicks < 25) return;
                framed.stop();
                didactics::Guarded([&] { menu.OpenLesson(path); });
            });
            framed.start(20);
        }
        result = application.exec();
    }
    didactics::SetErrorReporter(nullptr);
    return result;
}
