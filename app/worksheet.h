// Worksheets: a lesson printed for the class as a PDF.
//
// The first page carries the lesson's title and notes (its paragraphs, then
// its numbered questions, each with ruled lines to answer on); a lesson
// without steps shows its tools' pictures there too. The first step follows
// the notes on the first page where its heading and first picture fit there;
// every later step starts a page of its own: "Step 2 of 5: title", the
// picture of each tool the step opens with a caption for students (the
// quantities by name, with their values and units, in the reader's number
// format), the step's notes and its questions with room to answer. What does not fit goes on to a further page.
//
// The pictures are the tools' own (as the figure command draws them), so a
// GL context must be current or shared (a window's, or gl/headless.h's).
#pragma once

#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <vector>

#include "app/lesson.h"

namespace app {

// A4, or Letter for English where the locale measures in inches (the United
// States' usage).
QPageSize WorksheetPageSize(const QLocale& locale);

// One picture of a step with the caption a student reads under it.
struct WorksheetFigure {
    QImage Picture;
    QString Caption;
};

// The caption of a tool's picture for these settings: sentences naming the
// quantities with their values and units ("The ridges' amplitude A is 1.25,
// ..."), numbers in locale's format.
QString StudentCaption(Tool tool, const ToolSettings& settings, const QLocale& locale);

// The pictures of the tools open in the step (step past the last: the
// lesson's own tools), each with its caption. Raises Error when a picture
// cannot be drawn.
std::vector<WorksheetFigure> WorksheetFigures(const Lesson& lesson, size_t step,
                                              const QLocale& locale);

// Writes the lesson's worksheet into the PDF file at path through the safe
// writer. Raises Error naming the file when it cannot be written.
void WriteWorksheet(const Lesson& lesson, const QString& path, const QPageSize& pageSize,
                    const QLocale& locale);

}  // namespace app
