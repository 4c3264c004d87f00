// Lesson files and tool links. Any bytes either raise an error or give a
// lesson that, written again, reads back the same; any text either is refused
// as a link or sets fields the tool's own checks accept.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/lesson.h"
#include "common/errors.h"

namespace {

// In either language the lesson's texts come back as they were read, both
// languages of them too.
void CheckLesson(const QByteArray& bytes, const char* language) {
    app::Lesson lesson;
    try {
        lesson = app::ParseLesson(bytes, "fuzz.didactics", language);
    } catch (const didactics::Error&) {
        return;
    }
    const app::Lesson again =
        app::ParseLesson(app::LessonJson(lesson), "again.didactics", language);
    if (again.Title != lesson.Title || again.Notes != lesson.Notes ||
        again.Titles != lesson.Titles || again.NotesTexts != lesson.NotesTexts ||
        again.Open != lesson.Open || again.Given != lesson.Given ||
        !(again.Settings == lesson.Settings)) {
        std::abort();
    }
}

void CheckLink(const std::string& text) {
    try {
        const app::ToolLink link = app::ParseToolLink(text);
        (void)app::WithLink(app::ToolSettings{}, link, text);
    } catch (const didactics::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    const QByteArray bytes(text, static_cast<qsizetype>(size));
    CheckLesson(bytes, "en");
    CheckLesson(bytes, "pl");
    CheckLink(std::string(text, size));
    return 0;
}
