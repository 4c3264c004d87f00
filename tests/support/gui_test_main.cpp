// main() of the window and OpenGL tests: one application object per process,
// prepared exactly as the program prepares its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <cfenv>

#include "gl/ogl_panel.h"

namespace {

QtMessageHandler gPreviousHandler = nullptr;

// An OpenGL error found by a check (builds with checks on) fails the test that
// was running; every message is still printed as usual.
void FailOnOpenGlErrors(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith("OpenGL error")) {
        ADD_FAILURE() << text.toStdString();
    }
    if (gPreviousHandler) gPreviousHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    fedisableexcept(FE_ALL_EXCEPT);
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale::c());
    TOGLPanel::PrepareApplication();
    QApplication application(argc, argv);
    // Windows remember their places in a settings store of the tests' own,
    // empty at the start of every test program.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName("DidacticsTests");
    QSettings().clear();
    gPreviousHandler = qInstallMessageHandler(FailOnOpenGlErrors);
    return RUN_ALL_TESTS();
}
