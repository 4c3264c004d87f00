#include "view/view_editor_window.h"

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/errors.h"
#include "imageio/jpeg_export.h"
#include "shell/controls.h"
#include "view/typed_number.h"
#include "view/view_accessible.h"
#include "view/view_picture.h"
#include "view/view_tables.h"

namespace {

using didactics::kPictureSize;
// The filters are only marked here, under the context TView_Ed; the translation is looked up by
// tr() when a save dialog is opened.
constexpr char kJpegFilter[] = QT_TRANSLATE_NOOP("TView_Ed", "obraz JPG|*.jpg");
constexpr char kBasicUnitFilter[] =
    QT_TRANSLATE_NOOP("TView_Ed", "Plik jednostki podstawowej|*.j_p");

QFont SansPx(int pixels) {
    return shell::FontPx(shell::kSans, pixels);
}
QFont SerifPx(int pixels, bool italic = false) {
    return shell::FontPx(shell::kSerif, pixels, italic);
}

// A number as the boxes show it: the shortest text that reads back as the
// same value, with the person's decimal separator.
QString BoxText(double value) {
    // With a decimal comma 0.5 becomes "0,5", which ReadTypedNumber accepts in any locale.
    return QString::fromStdString(didactics::ShortestText(value))
        .replace('.', QLocale().decimalPoint());
}

// Both the red frame and the rendered value come from this one reading, so a box is marked exactly
// when its text is replaced by 0.
didactics::ShapeParameter ShapeParameterOf(const QLineEdit* edit) {
    return didactics::ReadShapeParameter(edit->text().toStdString(),
                                         didactics::kShapeParameterLimit);
}

// The angle's abbreviation is the window's language's (SZA, in Polish KZS:
// the help page spells each one out).
QString AngleLabel(const QString& name, int degrees) {
    return QString("%1 = %2°").arg(name).arg(degrees);
}

}  // namespace

// Applies no limit, unlike ShapeParameterOf: 1e300 comes back as it is, and text that does not
// read gives 0.
double ParseNumber(const QString& text) {
    return didactics::TypedNumberOrZero(text.toStdString());
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawing into rect() stretches the image to the widget, so the smaller preview fills the same
    // area as the full picture.
    painter.drawImage(rect(), Preview ? *Preview : *picture_);
    // Sent after the image is drawn but before the foot note and the band, while the painter is
    // still open on this widget.
    emit Painted();
    if (!FootNote.isEmpty()) {
        const QRect foot(0, height() - 24, width(), 24);
        painter.fillRect(foot, QColor(255, 255, 255, 215));
        painter.setPen(Qt::black);
        painter.drawText(foot, Qt::AlignCenter, FootNote);
    }
    if (!OutOfDate) return;
    // Below the caption's two top lines, in front of the picture.
    const QRect band(0, 44, width(), 28);
    painter.fillRect(band, QColor(255, 236, 160, 225));
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, OutOfDateNote);
}

// A click counts only when the left button is released inside the label, so dragging off it before
// letting go cancels.
void TClickableText::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

TView_Ed::TView_Ed(QWidget* parent)
    : TToolWindow(tr("About View Editor"), "/Helps/V_ed.htm", parent) {
    setWindowTitle(tr("View Editor"));
    FileStem = QStringLiteral("view");
    setFont(SansPx(11));
    auto* panel = new QWidget(this);
    setCentralWidget(panel);
    ShowStatus({});  // the status line is there from the start: the window keeps its size
    SetClientWidth(kClientWidth);
    FormCreate();
    BuildControls(panel);
    // The table is rendered afresh from the fields, so it holds what RENDER
    // would show for them.
    AddExportDataItem([this] {
        return std::vector<ExportTable>{{{}, didactics::RenderViewTable(Settings())}};
    });
    // The picture as RENDER drew it (rendered first if it never was).
    AddSavePictureItem([this] {
        if (!renderedSettings_) RenderPicture();
        return Picture;
    });
    AddCaptionItem([this] {
        const auto rendered = RenderedSettings();
        if (!rendered) return imageio::CaptionNotes{};
        return didactics::ViewCaptionNotes(*rendered, *Renderer);
    });
    AddResetItem([this] { Apply(didactics::ViewSettings{}); });
    AddReferenceItems([this] { KeepReference(); }, [this] { ClearReference(); });
    ReferenceKept = [this] { return ReferenceSettings.has_value(); };
    SetUpViewAccessibility(*this);
}

std::optional<didactics::ViewSettings> TView_Ed::RenderedSettings() const {
    if (!renderedSettings_) return std::nullopt;
    return didactics::ViewSettings{*renderedSettings_, renderedWithInformation_};
}

void TView_Ed::KeepReference() {
    if (!renderedSettings_) RenderPicture();
    ReferenceImage = Picture;
    ReferenceSettings = RenderedSettings();
    const didactics::TRenderSettings& r = ReferenceSettings->Render;
    ReferencePicture->FootNote =
        tr("Reference: a = %1, b = %2, c = %3, SZA %4°, SHA %5°, VZA %6°, VHA %7°")
            .arg(didactics::General5(r.a), didactics::General5(r.b), didactics::General5(r.c))
            .arg(r.sunZenithDeg)
            .arg(r.sunAzimuthDeg)
            .arg(r.viewZenithDeg)
            .arg(r.viewAzimuthDeg);
    if (ReferencePicture->isHidden()) {
        ReferencePicture->show();
        SetClientWidth(kClientWidth + kReferenceWidth);
    }
    ReferencePicture->update();
}

void TView_Ed::ClearReference() {
    ReferenceSettings.reset();
    ReferenceImage = QImage();
    if (!ReferencePicture->isHidden()) {
        ReferencePicture->hide();
        SetClientWidth(kClientWidth);
    }
}

TView_Ed::~TView_Ed() = default;

void TView_Ed::SetClientWidth(int width) {
    // Resizable, down to half the design without the reference picture.
    SetClientSize(width, kClientHeight, true, QSize(kClientWidth, kClientHeight) / 2);
}

void TView_Ed::resizeEvent(QResizeEvent* event) {
    TToolWindow::resizeEvent(event);
    LayOutClient();
}

void TView_Ed::LayOutClient() {
    if (!Controls || !centralWidget()) return;
    const QSize client = centralWidget()->size();
    const QSize design = kControlsSize;
    const int bar =
        client.height() < design.height() ? Controls->verticalScrollBar()->sizeHint().width() : 0;
    Controls->setGeometry(0, 0, design.width() + bar, std::min(client.height(), design.height()));
    // The pictures keep their shape; two stand 2 px apart.
    const int left = design.width() + 2 + bar;
    const int pictures = ReferencePicture->isHidden() ? 1 : 2;
    const int room = client.width() - left - (pictures - 1) * (kReferenceWidth - 512);
    const int width =
        std::clamp(std::min(room / pictures, (client.height() - 2) * 512 / 508), 16, 512);
    const int height = width == 512 ? 508 : width * 508 / 512;
    Image1->setGeometry(left, 0, width, height);
    ReferencePicture->setGeometry(left + width + 2, 0, width, height);
}

void TView_Ed::FormCreate() {
    // A fresh picture is white until the first render.
    Picture = QImage(kPictureSize, kPictureSize, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    Renderer = std::make_unique<didactics::TViewRender>();
    PreviewRenderer = std::make_unique<didactics::TViewRender>(kPreviewSizeExp);
    PreviewPicture = QImage(1 << kPreviewSizeExp, 1 << kPreviewSizeExp, QImage::Format_RGB32);
    previewTimer_ = new QTimer(this);
    // Starting a running timer again restarts its wait, so a burst of changes ends in one timeout.
    previewTimer_->setSingleShot(true);
    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    // These three point into Renderer and own nothing: replacing Renderer would leave them
    // dangling unless they are set again.
    BaseUnit = &Renderer->BaseUnit;
    Composite = &Renderer->Composite;
    Calc = &Renderer->Calc;
}

void TView_Ed::BuildControls(QWidget* panel) {
    auto* left = new QWidget(panel);
    left->setGeometry(QRect(QPoint(0, 0), kControlsSize));
    left->setMinimumSize(left->size());
    Controls = new shell::ShrinkingArea(left, panel);
    Controls->setGeometry(left->geometry());

    GroupBox1 = new QGroupBox(tr("Parameters"), left);
    GroupBox1->setFont(SerifPx(21));
    GroupBox1->setGeometry(8, 0, 169, 110);
    QLabel** names[] = {&StaticText5, &StaticText6, &StaticText7};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    double didactics::TRenderSettings::*const fields[] = {&didactics::TRenderSettings::a,
                                                          &didactics::TRenderSettings::b,
                                                          &didactics::TRenderSettings::c};
    const char* captions[] = {"a =", "b =", "c ="};
    // The heading's large serif runs taller here than the rows' places
    // allow for: the rows move down below it, as far as the box has room.
    // (The style draws the heading a pixel or two below the box's top.)
    const int headingBottom = GroupBox1->fontMetrics().height() + 4;
    const int rowsTop = std::clamp(headingBottom, 24, 110 - 2 - 22 - 48);
    for (int i = 0; i < 3; ++i) {
        *names[i] = new QLabel(captions[i], GroupBox1);
        (*names[i])->setFont(SerifPx(16, true));
        (*names[i])->move(8, rowsTop + 24 * i);
        (*names[i])->adjustSize();
        // The start value in the person's own number format.
        QLineEdit* edit = new QLineEdit(BoxText(settings_.Render.*fields[i]), GroupBox1);
        *edits[i] = edit;
        edit->setFont(SerifPx(11));
        edit->setGeometry(40, rowsTop + 24 * i, 121, 22);
        // The text as typed is the setting (read as 0 where it is no number
        // the surface can take).
        QObject::connect(edit, &QLineEdit::textChanged, this, [this, edit, field = fields[i]] {
            settings_.Render.*field = ShapeParameterOf(edit).Value;
        });
        shell::OnSignal(edit, &QLineEdit::textChanged, this,
                        [this, edit] { MarkUnreadableNumber(edit); });
        shell::OnSignal(edit, &QLineEdit::returnPressed, this, [this] { BitBtn1Click(); });
    }

    auto heading = [left](const QString& text, int x, int y, int w, int h) {
        auto* label = new QLabel(text, left);
        label->setFont(SerifPx(21));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Never narrower than its text: the stand-in serif runs wider.
        label->setGeometry(x, y, std::max(w, label->sizeHint().width() + 4), h);
        return label;
    };
    auto angleText = [left](int x, int y) {
        auto* label = new QLabel(left);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setGeometry(x, y, 153, 17);
        return label;
    };
    auto slider = [left](int x, int y, int minimum, int maximum, int position) {
        return shell::AddTrackBar(left, QRect(x, y, 169, 25), minimum, maximum, 10, position);
    };

    using didactics::kAzimuthMaxDegrees, didactics::kAzimuthMinDegrees;
    using didactics::kZenithMaxDegrees, didactics::kZenithMinDegrees;
    const didactics::TRenderSettings& start = settings_.Render;
    StaticText8 = heading(tr("Illumination"), 8, 117, 107, 27);
    StaticText3 = angleText(16, 152);
    TrackBar3 = slider(8, 176, kZenithMinDegrees, kZenithMaxDegrees, start.sunZenithDeg);
    StaticText4 = angleText(16, 208);
    TrackBar4 = slider(7, 232, kAzimuthMinDegrees, kAzimuthMaxDegrees, start.sunAzimuthDeg);
    StaticText9 = heading(tr("View"), 8, 277, 49, 27);
    StaticText1 = angleText(16, 312);
    TrackBar2 = slider(8, 336, kZenithMinDegrees, kZenithMaxDegrees, start.viewZenithDeg);
    StaticText2 = angleText(16, 368);
    TrackBar1 = slider(8, 392, kAzimuthMinDegrees, kAzimuthMaxDegrees, start.viewAzimuthDeg);
    TrackBar1Change();
    TrackBar2Change();
    TrackBar3Change();
    TrackBar4Change();
    shell::OnSlide(TrackBar1, this, [this] { TrackBar1Change(); });
    shell::OnSlide(TrackBar2, this, [this] { TrackBar2Change(); });
    shell::OnSlide(TrackBar3, this, [this] { TrackBar3Change(); });
    shell::OnSlide(TrackBar4, this, [this] { TrackBar4Change(); });

    BitBtn1 = new QPushButton(tr("RENDER"), left);
    BitBtn1->setGeometry(11, 424, 166, 22);
    BitBtn2 = new QPushButton(tr("SAVE"), left);
    BitBtn2->setGeometry(10, 448, 166, 22);
    shell::OnClick(BitBtn1, this, [this] { BitBtn1Click(); });
    shell::OnClick(BitBtn2, this, [this] { BitBtn2Click(); });

    CheckBox1 = new QCheckBox(tr("include information"), left);
    CheckBox1->setChecked(settings_.Caption);
    CheckBox1->setGeometry(40, 477, 113, 17);

    StaticText10 = new TClickableText("    ", left);
    StaticText10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText10->setGeometry(8, 485, 16, 17);
    StaticText10->setToolTip(
        tr("Save the basic unit: the 10 x 10 blobs of the current a, b and c that the surface is "
           "tiled from, as a .j_p file"));
    StaticText10->setCursor(Qt::PointingHandCursor);
    shell::OnSignal(StaticText10, &TClickableText::clicked, this, [this] { StaticText10Click(); });

    Image1 = new TImage(panel, &Picture);
    Image1->setGeometry(186, 0, 512, 508);
    ReferencePicture = new TImage(panel, &ReferenceImage);
    ReferencePicture->setGeometry(kClientWidth + kReferenceWidth - 512 - 2, 0, 512, 508);
    ReferencePicture->hide();
    for (QSlider* bar : {TrackBar1, TrackBar2, TrackBar3, TrackBar4}) {
        shell::OnSlide(bar, this, [this] { SettingsChanged(); });
    }
    for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
        shell::OnSignal(edit, &QLineEdit::textChanged, this, [this] { SettingsChanged(); });
    }
    QObject::connect(CheckBox1, &QCheckBox::toggled, this,
                     [this](bool checked) { settings_.Caption = checked; });
    shell::OnSignal(CheckBox1, &QCheckBox::toggled, this, [this] { SettingsChanged(); });
    for (QSlider* bar : {TrackBar1, TrackBar2, TrackBar3, TrackBar4}) {
        shell::OnSignal(bar, &QSlider::sliderReleased, this, [this] { SettingWasLetGo(); });
    }
    shell::OnSignal(previewTimer_, &QTimer::timeout, this, [this] { DrawPreview(); });
    shell::OnSignal(settleTimer_, &QTimer::timeout, this, [this] { SettingWasLetGo(); });
    ShowWhetherCurrent();
}

void TView_Ed::TrackBar1Change() {
    settings_.Render.viewAzimuthDeg = TrackBar1->value();
    StaticText2->setText(AngleLabel(tr("VHA"), settings_.Render.viewAzimuthDeg));
}
void TView_Ed::TrackBar2Change() {
    settings_.Render.viewZenithDeg = TrackBar2->value();
    StaticText1->setText(AngleLabel(tr("VZA"), settings_.Render.viewZenithDeg));
}
void TView_Ed::TrackBar3Change() {
    settings_.Render.sunZenithDeg = TrackBar3->value();
    StaticText3->setText(AngleLabel(tr("SZA"), settings_.Render.sunZenithDeg));
}
void TView_Ed::TrackBar4Change() {
    settings_.Render.sunAzimuthDeg = TrackBar4->value();
    StaticText4->setText(AngleLabel(tr("SHA"), settings_.Render.sunAzimuthDeg));
}

void TView_Ed::MarkUnreadableNumber(QLineEdit* edit) {
    // Such a text renders as 0, as one that is no number always has; the
    // frame, the tip and the status line say so.
    const didactics::TypedNumberProblem problem = ShapeParameterOf(edit).Problem;
    const bool good = problem == didactics::TypedNumberProblem::None;
    edit->setStyleSheet(good ? QString() : QString("QLineEdit { border: 2px solid red; }"));
    // The tip also serves as the record of the problem: ShowStatusLine lists the boxes whose tip
    // is not empty. It must therefore be set before the call below.
    edit->setToolTip(good                                                   ? QString()
                     : problem == didactics::TypedNumberProblem::NotANumber ? tr(kNotANumberTip)
                                                                            : tr(kOutOfRangeTip));
    ShowStatusLine();
}

void TView_Ed::ShowStatusLine() {
    QStringList parts;
    const std::pair<const char*, QLineEdit*> boxes[] = {{"a", Edit1}, {"b", Edit2}, {"c", Edit3}};
    for (const auto& [name, edit] : boxes) {
        if (edit && !edit->toolTip().isEmpty())
            parts << QString("%1: %2").arg(name, edit->toolTip());
    }
    // The means are set by RenderPicture alone, and a negative one is not shown. While a preview
    // is up they still belong to the last full picture, which the other wording says.
    if (MeanBrightness >= 0.0) {
        const QString line =
            Image1->Preview
                ? tr("Mean brightness of the previous picture: picture %1, surface alone %2 (0 "
                     "black, 255 white)")
                : tr("Mean brightness: picture %1, surface alone %2 (0 black, 255 white)");
        parts << line.arg(QLocale().toString(MeanBrightness, 'f', 1),
                          QLocale().toString(meanSurfaceBrightness_, 'f', 1));
    }
    ShowStatus(parts.join("   "));
}

void TView_Ed::BitBtn1Click() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out, also when RenderPicture throws.
    struct RestoreCursor {
        ~RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    RenderPicture();
}

void TView_Ed::RenderPicture() {
    // Pending timeouts are dropped first, since this render already covers the changes that
    // started them.
    settleTimer_->stop();
    previewTimer_->stop();
    Image1->Preview = nullptr;
    // Read once, so that the picture and the record made of it below come from the same values.
    const didactics::ViewSettings settings = Settings();
    didactics::ViewPicture rendered = didactics::RenderViewPicture(settings, *Renderer);
    Picture = std::move(rendered.Picture);
    InfoTexts = rendered.Caption;
    // Recorded only after the render has returned: if it throws, the old picture keeps its old
    // record and still counts as out of date for the new settings.
    renderedSettings_ = settings.Render;
    renderedWithInformation_ = settings.Caption;
    MeanBrightness = rendered.MeanGrey;
    meanSurfaceBrightness_ = rendered.MeanSurfaceGrey;
    ShowWhetherCurrent();
}

didactics::ViewSettings TView_Ed::Settings() const {
    return settings_;
}

void TView_Ed::Apply(const didactics::ViewSettings& settings) {
    if (auto error = didactics::Validate(settings)) throw *error;
    const didactics::TRenderSettings& render = settings.Render;
    const std::pair<QLineEdit*, double> boxes[] = {
        {Edit1, render.a}, {Edit2, render.b}, {Edit3, render.c}};
    for (const auto& [edit, value] : boxes) {
        // A box whose text already reads as the value keeps it as typed.
        const auto typed = didactics::ReadTypedNumber(edit->text().toStdString());
        if (!typed || *typed != value) edit->setText(BoxText(value));
    }
    TrackBar3->setValue(render.sunZenithDeg);
    TrackBar4->setValue(render.sunAzimuthDeg);
    TrackBar2->setValue(render.viewZenithDeg);
    TrackBar1->setValue(render.viewAzimuthDeg);
    CheckBox1->setChecked(settings.Caption);
    settings_ = settings;
    // Set by code, the picture shows the settings at once, as RENDER would.
    if (!PictureIsCurrent()) RenderPicture();
}

bool TView_Ed::PictureIsCurrent() const {
    return renderedSettings_ && *renderedSettings_ == settings_.Render &&
           renderedWithInformation_ == settings_.Caption;
}

// Has to be called after any change to the controls, the preview pointer or the render record,
// since the band is not worked out while painting. The note is set even for a current picture, but
// painted only when OutOfDate is true. A preview's note goes before the other two.
void TView_Ed::ShowWhetherCurrent() {
    Image1->OutOfDate = !PictureIsCurrent();
    Image1->OutOfDateNote =
        Image1->Preview     ? tr("Preview: the picture is drawn when the setting rests")
        : renderedSettings_ ? tr("Settings changed since the picture was rendered: press RENDER")
                            : tr("Press RENDER to draw the picture");
    Image1->update();
    ShowStatusLine();
}

void TView_Ed::SettingsChanged() {
    ShowWhetherCurrent();
    if (PictureIsCurrent()) return;
    // Several changes in one pass of the event loop make one preview.
    previewTimer_->start(0);
    const bool sliding = TrackBar1->isSliderDown() || TrackBar2->isSliderDown() ||
                         TrackBar3->isSliderDown() || TrackBar4->isSliderDown();
    // Typing, keys on a slider and the checkbox have no release to wait for, so the full render
    // follows once nothing has changed for kSettleMs; each further change restarts the wait.
    if (!sliding) settleTimer_->start(kSettleMs);
}

void TView_Ed::DrawPreview() {
    // Asked again because the settings may have been rendered or changed back between starting the
    // timer and its timeout.
    if (PictureIsCurrent()) return;
    // The preview has its own renderer, so Renderer keeps the surface and the unit of the full
    // picture for the caption notes and the basic unit file. Prepare and Run must come before
    // PaintFromCells, which reads the view they leave behind. renderedSettings_ is not touched, so
    // the picture still counts as out of date.
    PreviewRenderer->Prepare(ReadRenderSettings());
    PreviewRenderer->Run();
    didactics::PaintFromCells(*PreviewRenderer->Calc.View, PreviewPicture);
    Image1->Preview = &PreviewPicture;
    ShowWhetherCurrent();
}

// Reached from both the slider's release and the settle timer; whichever comes second finds the
// picture current and does nothing.
void TView_Ed::SettingWasLetGo() {
    if (!PictureIsCurrent()) RenderPicture();
}

void TView_Ed::BitBtn2Click() {
    // Asked before anything is rendered, so cancelling, which gives an empty name, costs no work.
    const QString fileName = AskSaveFileName(tr(kJpegFilter));
    if (fileName.isEmpty()) return;
    // Before the first render the picture is blank: render it first, so the
    // file holds what RENDER shows.
    if (!renderedSettings_) BitBtn1Click();
    // Saying nothing when the picture was not written would let the student
    // believe it was.
    QImage saved = PictureToSave(Picture);
    if (!SaveBitmapAsJpeg(saved, fileName)) {
        didactics::ThrowWriteFailed(fileName.toStdString());
    }
}

void TView_Ed::StaticText10Click() {
    const QString fileName = AskSaveFileName(tr(kBasicUnitFilter));
    if (fileName.isEmpty()) return;
    // Before the first render there is no placed unit yet; make it from the
    // parameters as typed, so the file always holds the whole unit.
    if (BaseUnit->Placed.empty()) Renderer->BuildSurface(ReadRenderSettings());
    Composite->SaveToFile(fileName.toLocal8Bit().toStdString());
}
