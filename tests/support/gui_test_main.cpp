// main() of the window and OpenGL tests: one application object per process,
// prepared exactly as the program prepares its own.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <cfenv>

#include "gl/ogl_panel.h"

int main(int argc, char** argv) {
    fedisableexcept(FE_ALL_EXCEPT);
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale::c());
    TOGLPanel::PrepareApplication();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
