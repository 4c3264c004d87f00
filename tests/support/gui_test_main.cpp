// main() of the window and OpenGL tests: one application object per process,
// prepared exactly as the program prepares its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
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
    // Windows remember their places in a settings store of this test
    // program's own, empty at its start (test programs may run side by side).
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QApplication::setOrganizationName("DidacticsTests");
    QSettings().clear();
    gPreviousHandler = qInstallMessageHandler(FailOnOpenGlErrors);
    return RUN_ALL_TESTS();
}
