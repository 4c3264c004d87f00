#include "tests/support/gui_test_support.h"

#include <QCoreApplication>

namespace testing_support {

ErrorRecorder::ErrorRecorder() {
    previous_ =
        didactics::SetErrorReporter([this](const std::string& m) { messages.push_back(m); });
}

ErrorRecorder::~ErrorRecorder() {
    didactics::SetErrorReporter(previous_);
}

bool WaitUntil(const std::function<bool()>& condition, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

}  // namespace testing_support
