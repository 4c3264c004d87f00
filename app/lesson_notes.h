// A lesson's notes as a teacher writes them in the program and as a
// worksheet prints them.
//
// The program's notes editor takes plain text: paragraphs separated by an
// empty line, and questions as numbered lines ("1. Why two lobes?"). The
// lesson file keeps the notes as HTML (paragraphs and one numbered list per
// run of questions), the form notes written by hand take too; the editor
// shows such notes again as plain text of the same form.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Plain text as notes: "<p>…</p>" per paragraph, "<ol><li>…</li></ol>" per run
// of numbered lines (the numbers are the list's own, from 1). Text is escaped.
QString NotesFromPlainText(const QString& plain);

// Notes as the editor shows them: each paragraph, then a blank line; each
// numbered item "N. text" on a line of its own. Plain notes are kept as they
// are.
QString NotesPlainText(const QString& notes);

// What a worksheet prints of the notes: the paragraphs (lists of bullets
// among them, one item each) and the numbered items, the questions.
struct NotesParts {
    QStringList Paragraphs;
    QStringList Questions;
};
NotesParts SplitNotes(const QString& notes);

}  // namespace app
