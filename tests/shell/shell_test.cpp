/*
 * Drives file dialogs, simple controls and a panel's mouse handling with simulated input, and
 * compares what the handlers recorded in local variables. A modal dialog blocks its caller, so the
 * answer is set up before the call that opens it. Errors thrown by handlers are expected to end up
 * in an ErrorRecorder, which therefore has to exist before the input is sent.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <stdexcept>

#include "shell/controls.h"
#include "shell/file_chooser.h"
#include "shell/panel_mouse.h"
#include "tests/support/gui_test_support.h"

namespace {

using testing_support::ErrorRecorder;

TEST(FileChooser, FiltersExtensionsAndTypedNames) {
    // A filter text is a row of description and pattern pairs, with a bar between all parts; two
    // pairs give two entries in both lists.
    const QString two = "obraz JPG|*.jpg|obraz PNG|*.png";
    EXPECT_EQ(FileChooser::QtFilters(two), QStringList({"obraz JPG (*.jpg)", "obraz PNG (*.png)"}));
    EXPECT_EQ(FileChooser::FilterExtensions(two), QStringList({"jpg", "png"}));
    EXPECT_EQ(FileChooser::QtFilters("Example File|*.Example"),
              QStringList({"Example File (*.Example)"}));
    struct Case {
        const char* typed;
        const char* filter;
        const char* chosen;
    };
    // A typed extension stays even when the filter has another one. Otherwise the first filter's
    // extension is added, *.* adds nothing, and an empty name stays empty instead of turning into
    // a bare extension.
    const Case cases[] = {
        {"/tmp/a", "obraz PNG|*.png", "/tmp/a.png"},
        {"/tmp/a.jpg", "obraz PNG|*.png", "/tmp/a.jpg"},
        {"/tmp/a", "obraz JPG|*.jpg|obraz PNG|*.png", "/tmp/a.jpg"},
        {"/tmp/unit", "Plik jednostki podstawowej|*.j_p", "/tmp/unit.j_p"},
        {"/tmp/any", "Everything|*.*", "/tmp/any"},
        {"", "obraz PNG|*.png", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileChooser::WithFilterExtension(c.typed, c.filter), c.chosen) << c.typed;
    }
}

// Answers the next modal file dialog: picks the filter with the given index,
// types the name and accepts.
void AnswerDialog(int filterIndex, const QString& name, QStringList* offered = nullptr) {
    // Captured by value, because the lambda runs after this function has returned. What offered
    // points to must live until the dialog has closed.
    testing_support::WhenModalShows([=](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        if (offered) *offered = dialog->nameFilters();
        // value() gives an empty string for an index out of range, where operator[] would not be
        // allowed.
        const QString filter = dialog->nameFilters().value(filterIndex);
        dialog->selectNameFilter(filter);
        // Sent by hand, so that code listening for a user's choice of filter hears this one too.
        emit dialog->filterSelected(filter);
        // Typed, as a person would: the dialog's own selection may still be
        // replaced by its folder listing, which loads in the background.
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(name);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(FileChooser, SaveDialogGivesTheChosenFiltersExtension) {
    QTemporaryDir dir;
    FileChooser chooser;
    chooser.Folder = dir.path();
    QStringList offered;
    // Index 1 is the PNG filter, so the bare name must come back as picture.png. The second round
    // uses the same chooser with index 0 and expects .jpg, so the earlier choice must not stick.
    AnswerDialog(1, "picture", &offered);
    const QString png = chooser.SaveFileName(nullptr, "obraz JPG|*.jpg|obraz PNG|*.png");
    EXPECT_EQ(offered, QStringList({"obraz JPG (*.jpg)", "obraz PNG (*.png)"}));
    EXPECT_EQ(png, dir.filePath("picture.png"));
    AnswerDialog(0, "picture", nullptr);
    EXPECT_EQ(chooser.SaveFileName(nullptr, "obraz JPG|*.jpg|obraz PNG|*.png"),
              dir.filePath("picture.jpg"));
}

TEST(FileChooser, OpenDialogStartsOnTheFirstMatchingFileOfItsFolder) {
    QTemporaryDir dir;
    // b is created before a, so the expected a.Example is first by name and not by age. a.txt
    // would sort in between but does not match the filter.
    for (const char* name : {"b.Example", "a.Example", "a.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileChooser chooser;
    chooser.Folder = dir.path();
    testing_support::WhenModalShows([](QWidget* dialog) {
        ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
        // Nothing is typed: Return alone can give a name only if the dialog has already filled one
        // in.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(chooser.OpenFileName(nullptr, "Example File|*.Example"), dir.filePath("a.Example"));
}

TEST(Controls, HandlersRunGuardedAndReportTheirErrors) {
    QWidget parent;
    auto* button = new QPushButton("go", &parent);
    QButtonGroup* buttons = nullptr;
    // The new group is handed back through buttons, so this call must come before OnChoice and the
    // button lookups below.
    shell::AddRadioGroup(&parent, "Kind", {"One", "Two"}, buttons, QRect(0, 30, 120, 80));
    QSlider* slider = shell::AddTrackBar(&parent, QRect(0, 120, 100, 25), -90, 90, 10, 45);
    int clicks = 0, choices = 0, slides = 0;
    shell::OnClick(button, &parent, [&] {
        ++clicks;
        // The count goes up before the throw, so it proves that the handler ran even though it
        // failed. The slider's handler does the same with a standard exception, to cover both
        // error types.
        throw didactics::Error("button failed");
    });
    shell::OnChoice(buttons, &parent, [&] { ++choices; });
    shell::OnSlide(slider, &parent, [&] {
        ++slides;
        throw std::runtime_error("slider failed");
    });
    ErrorRecorder errors;
    button->click();
    // The id 1 belongs to the second button, "Two". One choice must give one call, however many
    // buttons change their state.
    buttons->button(1)->click();
    // QSlider signals a change only when the value differs, so the new value must not be the one
    // already set.
    slider->setValue(-30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(slides, 1);
    EXPECT_EQ(errors.messages, std::vector<std::string>({"button failed", "slider failed"}));
    EXPECT_EQ(buttons->checkedId(), 1);
    EXPECT_EQ(slider->minimum(), -90);
    EXPECT_EQ(slider->maximum(), 90);
    EXPECT_EQ(slider->tickInterval(), 10);
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
}

TEST(PanelMouse, RoutesButtonsMovesAndWholeWheelNotches) {
    QWidget panel;
    panel.resize(200, 100);
    auto* mouse = new PanelMouse(&panel);
    std::vector<std::string> seen;
    mouse->Press = [&](Qt::MouseButton b, int x, int y) {
        // The button is written as its enum number: 1 for left, 2 for right.
        seen.push_back("press " + std::to_string(b) + " " + std::to_string(x) + "," +
                       std::to_string(y));
    };
    mouse->Release = [&](Qt::MouseButton b, int, int) {
        seen.push_back("release " + std::to_string(b));
    };
    mouse->Move = [&](int x, int y) {
        seen.push_back("move " + std::to_string(x) + "," + std::to_string(y));
        // The move is recorded before the throw, so the one at x = 160 appears both in seen and as
        // an error. The release after it shows that one failing handler does not stop later
        // events.
        if (x > 150) throw didactics::Error("too far");
    };
    int up = 0, down = 0;
    mouse->WheelUp = [&] { ++up; };
    mouse->WheelDown = [&] { ++down; };
    panel.show();
    // Simulated input needs a window that is really on the screen, so the test stops here if it
    // does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    ErrorRecorder errors;
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(&panel, QPoint(30, 40));
    QTest::mouseMove(&panel, QPoint(160, 40));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(160, 40));
    // The second press of a double click arrives as a double click.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 6),
                            panel.mapToGlobal(QPointF(5, 6)), Qt::RightButton, Qt::RightButton,
                            Qt::NoModifier);
    // Sent directly, so no ordinary press comes with it; the expected "press 2 5,6" can come from
    // the double click alone.
    QApplication::sendEvent(&panel, &doubleClick);
    EXPECT_EQ(seen, std::vector<std::string>({"press 1 10,20", "move 30,40", "move 160,40",
                                              "release 1", "press 2 5,6"}));
    EXPECT_EQ(errors.messages, std::vector<std::string>({"too far"}));

    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), panel.mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and does not take ownership, so an event on the stack is
        // fine.
        QApplication::sendEvent(&panel, &event);
    };
    wheel(60);  // half a notch: nothing yet
    EXPECT_EQ(up, 0);
    wheel(60);
    EXPECT_EQ(up, 1);
    // A notch is 120 units. The two halves above were used up as one notch, so -360 gives exactly
    // three steps down, and 240 afterwards brings up from 1 to 3.
    wheel(-360);
    EXPECT_EQ(down, 3);
    wheel(240);
    EXPECT_EQ(up, 3);
}

}  // namespace
