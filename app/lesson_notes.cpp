#include "app/lesson_notes.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace app {

namespace {

// "3. text" or "3) text": the question's text.
const QRegularExpression& NumberedLine() {
    static const QRegularExpression line(R"(^\s*\d{1,3}[.)]\s+(.*\S)\s*$)");
    return line;
}

// The notes as blocks of text: each with whether it is a numbered item.
struct Block {
    QString Text;
    bool Numbered = false;
};

QList<Block> BlocksOf(const QString& notes) {
    QList<Block> blocks;
    const QString html = Qt::mightBeRichText(notes) ? notes : NotesFromPlainText(notes);
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().simplified();
        if (text.isEmpty()) continue;
        const QTextList* list = block.textList();
        const bool numbered = list && list->format().style() != QTextListFormat::ListDisc &&
                              list->format().style() != QTextListFormat::ListCircle &&
                              list->format().style() != QTextListFormat::ListSquare;
        blocks.append({text, numbered});
    }
    return blocks;
}

}  // namespace

QString NotesFromPlainText(const QString& plain) {
    QString html;
    QStringList paragraph;
    bool inList = false;
    const auto endParagraph = [&] {
        if (!paragraph.isEmpty()) html += "<p>" + paragraph.join(' ').toHtmlEscaped() + "</p>";
        paragraph.clear();
    };
    const auto endList = [&] {
        if (inList) html += "</ol>";
        inList = false;
    };
    for (const QString& line : plain.split('\n')) {
        const QRegularExpressionMatch numbered = NumberedLine().match(line);
        if (numbered.hasMatch()) {
            endParagraph();
            if (!inList) html += "<ol>";
            inList = true;
            html += "<li>" + numbered.captured(1).toHtmlEscaped() + "</li>";
        } else if (line.trimmed().isEmpty()) {
            endParagraph();
            endList();
        } else {
            endList();
            paragraph << line.trimmed();
        }
    }
    endParagraph();
    endList();
    return html;
}

QString NotesPlainText(const QString& notes) {
    if (!Qt::mightBeRichText(notes)) return notes;
    QString text;
    int number = 0;
    bool lastNumbered = false;
    for (const Block& block : BlocksOf(notes)) {
        if (block.Numbered) {
            if (!text.isEmpty()) text += lastNumbered ? "\n" : "\n\n";
            text += QString::number(++number) + ". " + block.Text;
        } else {
            if (!text.isEmpty()) text += "\n\n";
            text += block.Text;
        }
        lastNumbered = block.Numbered;
    }
    return text;
}

NotesParts SplitNotes(const QString& notes) {
    NotesParts parts;
    for (const Block& block : BlocksOf(notes)) {
        (block.Numbered ? parts.Questions : parts.Paragraphs) << block.Text;
    }
    return parts;
}

}  // namespace app
