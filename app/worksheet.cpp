#include "app/worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <span>

#include "app/lesson_notes.h"
#include "app/tool_parts.h"
#include "common/errors.h"
#include "common/safe_file.h"
#include "shell/language.h"

namespace app {

namespace {

// In the program's language: the window's, or the command line's.
QString Tr(const char* text) {
    return shell::CatalogueText("app::Worksheet", text);
}

// Lays text and pictures out down the pages.
class Flow {
public:
    Flow(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {
        page_ = QRectF(painter.viewport());
        y_ = page_.top();
    }

    double Points(double points) const { return points * writer_.resolution() / 72.0; }

    void NewPage() {
        writer_.newPage();
        y_ = page_.top();
    }
    // Starts a new page unless height fits below.
    void Room(double height) {
        if (y_ > page_.top() && y_ + height > page_.bottom()) NewPage();
    }
    void Space(double points) { y_ += Points(points); }

    // The height text takes across the page, less an indent at the left.
    double TextHeight(const QString& text, const QFont& font, double indent = 0.0) {
        painter_.setFont(font);
        return painter_.boundingRect(TextRoom(indent), Qt::TextWordWrap, text).height();
    }

    void Text(const QString& text, const QFont& font, double indent = 0.0) {
        const double height = TextHeight(text, font, indent);
        Room(height);
        const QRectF room = TextRoom(indent);
        painter_.drawText(QRectF(room.left(), y_, room.width(), height), Qt::TextWordWrap, text);
        y_ += height;
    }

    // The picture's size: as wide as the page allows, at most maxShare of
    // its height.
    QSizeF PictureSize(const QImage& picture, double maxShare) const {
        if (picture.isNull()) return {};
        const double scale =
            std::min(page_.width() / picture.width(), page_.height() * maxShare / picture.height());
        return {picture.width() * scale, picture.height() * scale};
    }

    void Picture(const QImage& picture, double maxShare) {
        if (picture.isNull()) return;
        const QSizeF size = PictureSize(picture, maxShare);
        Room(size.height());
        const QRectF target(page_.left() + (page_.width() - size.width()) / 2, y_, size.width(),
                            size.height());
        painter_.drawImage(target, picture);
        painter_.setPen(QPen(Qt::lightGray, Points(0.5)));
        painter_.drawRect(target);
        painter_.setPen(Qt::black);
        y_ += size.height();
    }

    // Ruled lines to answer on, and the height they take.
    double AnswerLinesHeight(int count) const {
        return Points(kAnswerGap) * count + Points(kAfterAnswers);
    }
    void AnswerLines(int count) {
        const double gap = Points(kAnswerGap);
        Room(gap * count);
        painter_.setPen(QPen(QColor(150, 150, 150), Points(0.5)));
        for (int i = 0; i < count; ++i) {
            y_ += gap;
            painter_.drawLine(QPointF(page_.left() + Points(18), y_), QPointF(page_.right(), y_));
        }
        painter_.setPen(Qt::black);
        y_ += Points(kAfterAnswers);
    }

private:
    // Points between answer lines, and below the last.
    static constexpr double kAnswerGap = 22.0, kAfterAnswers = 6.0;

    QRectF TextRoom(double indent) const {
        return {page_.left() + indent, 0, page_.width() - indent, page_.height()};
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    QRectF page_;
    double y_ = 0.0;
};

QFont FontOf(double points, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void NotesAndQuestions(Flow& flow, const std::string& notes, int& question) {
    const NotesParts parts = SplitNotes(QString::fromStdString(notes));
    for (const QString& paragraph : parts.Paragraphs) {
        flow.Text(paragraph, FontOf(11));
        flow.Space(6);
    }
    for (const QString& text : parts.Questions) {
        flow.Space(4);
        const QString line = QString::number(++question) + ". " + text;
        // A question stays on the page of its answer lines.
        flow.Room(flow.TextHeight(line, FontOf(11, true)) + flow.AnswerLinesHeight(3));
        flow.Text(line, FontOf(11, true));
        flow.AnswerLines(3);
    }
}

// Two pictures share a page; one alone may take more of it.
double PictureShare(const std::vector<WorksheetFigure>& figures) {
    return figures.size() > 1 ? 0.33 : 0.45;
}

void FiguresOf(Flow& flow, const std::vector<WorksheetFigure>& figures) {
    const double share = PictureShare(figures);
    for (const WorksheetFigure& figure : figures) {
        flow.Picture(figure.Picture, share);
        flow.Space(3);
        flow.Text(figure.Caption, FontOf(9.5, false, true));
        flow.Space(10);
    }
}

}  // namespace

QPageSize WorksheetPageSize(const QLocale& locale) {
    const bool letter = locale.language() != QLocale::Polish &&
                        locale.measurementSystem() == QLocale::ImperialUSSystem;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QString StudentCaption(Tool tool, const ToolSettings& settings, const QLocale& locale) {
    QString caption;
    WithToolParts(tool, [&](const auto& parts) {
        caption = parts.Caption(parts.Record.Of(settings), locale);
    });
    return caption;
}

std::vector<WorksheetFigure> WorksheetFigures(const Lesson& lesson, size_t step,
                                              const QLocale& locale) {
    const bool ofStep = step < lesson.Steps.size();
    const ToolSettings& settings = ofStep ? lesson.Steps[step].Settings : lesson.Settings;
    const std::vector<Tool> tools = ofStep ? lesson.OpenInStep(step) : lesson.Open;
    std::vector<WorksheetFigure> figures;
    for (Tool tool : tools) {
        WithToolParts(tool, [&](const auto& parts) {
            const auto& toolSettings = parts.Record.Of(settings);
            // The ring as after a full turn, which the caption's D_R speaks of.
            WorksheetFigure figure;
            figure.Picture = parts.Picture(toolSettings, {.FullRing = true});
            if (figure.Picture.isNull()) {
                throw didactics::Error(
                    Tr(QT_TRANSLATE_NOOP("app::Worksheet", "The picture of %1 could not be drawn"))
                        .arg(QString::fromUtf8(parts.Record.Name.data(), parts.Record.Name.size()))
                        .toStdString());
            }
            figure.Caption = parts.Caption(toolSettings, locale);
            figures.push_back(std::move(figure));
        });
    }
    return figures;
}

void WriteWorksheet(const Lesson& lesson, const QString& path, const QPageSize& pageSize,
                    const QLocale& locale) {
    // Every picture is drawn before the file is begun: one that fails leaves
    // no half worksheet.
    std::vector<std::vector<WorksheetFigure>> figures;
    if (lesson.Steps.empty()) {
        figures.push_back(WorksheetFigures(lesson, lesson.Steps.size(), locale));
    } else {
        for (size_t i = 0; i < lesson.Steps.size(); ++i) {
            figures.push_back(WorksheetFigures(lesson, i, locale));
        }
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(lesson.Title));
        writer.setCreator(QStringLiteral("Didactics"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Flow flow(writer, painter);
        int question = 0;
        flow.Text(QString::fromStdString(lesson.Title), FontOf(18, true));
        flow.Space(4);
        flow.Text(Tr(QT_TRANSLATE_NOOP("app::Worksheet",
                                       "Name: ______________________    Date: ____________")),
                  FontOf(10));
        flow.Space(10);
        NotesAndQuestions(flow, lesson.Notes, question);
        if (lesson.Steps.empty()) {
            flow.Space(6);
            FiguresOf(flow, figures.front());
        }
        for (size_t i = 0; i < lesson.Steps.size(); ++i) {
            const LessonStep& step = lesson.Steps[i];
            QString heading = Tr(QT_TRANSLATE_NOOP("app::Worksheet", "Step %1 of %2"))
                                  .arg(i + 1)
                                  .arg(lesson.Steps.size());
            if (!step.Title.empty()) heading += ": " + QString::fromStdString(step.Title);
            if (i == 0) {
                // The first step goes on under the notes, so the first page
                // is not left mostly empty; only where its heading and first
                // picture do not fit there does it start the next page.
                double lead = flow.TextHeight(heading, FontOf(14, true)) + flow.Points(8);
                if (!figures[i].empty()) {
                    lead += flow.PictureSize(figures[i].front().Picture, PictureShare(figures[i]))
                                .height();
                }
                flow.Space(14);
                flow.Room(lead);
            } else {
                flow.NewPage();
            }
            flow.Text(heading, FontOf(14, true));
            flow.Space(8);
            FiguresOf(flow, figures[i]);
            NotesAndQuestions(flow, step.Notes, question);
        }
        if (!painter.end()) {
            throw didactics::Error(
                didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot write file {file}"))
                    .Text("file", QFile::encodeName(path).toStdString()));
        }
    }
    const QByteArray& bytes = buffer.data();
    didactics::WriteFileSafely(QFile::encodeName(path).toStdString(),
                               std::as_bytes(std::span(bytes.constData(), bytes.size())));
}

}  // namespace app
