// Helpers shared by the window tests.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/errors.h"

namespace testing_support {

// Replaces the error reporter for the life of the object and keeps every
// message, so a test can check what the person would have been shown.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    std::vector<std::string> messages;

private:
    didactics::ErrorReporter previous_;
};

// Processes events until condition holds or the time limit passes (a limit
// for hangs, not a speed check). Returns the condition's last value.
bool WaitUntil(const std::function<bool()>& condition, int limitMs = 10000);

}  // namespace testing_support
