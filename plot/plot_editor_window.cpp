#include "plot/plot_editor_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTabWidget>

#include "common/convert.h"
#include "common/data_folder.h"
#include "common/errors.h"
#include "gl/gl_util.h"
#include "gl/ogl_panel.h"
#include "imageio/picture_file.h"
#include "plot/examples.h"
#include "plot/isoline_key.h"
#include "plot/label_image.h"
#include "plot/plot_accessible.h"
#include "plot/plot_draw.h"
#include "plot/plot_stand.h"
#include "plot/plot_tables.h"
#include "plot/string_grid.h"
#include "shell/controls.h"
#include "shell/language.h"
#include "shell/panel_mouse.h"

using shell::FontPx;

namespace {

// A whole number as a caption shows it: in Polish with the minus sign (the
// English captions keep the hyphen they have always shown).
QString SignedNumber(int value) {
    QString text = QString::number(value);
    if (shell::CurrentLanguage() == shell::Language::Polish) text.replace('-', QChar(0x2212));
    return text;
}

// The channels' buttons, and how a reference names its channel.
const QStringList kChannelNames = {"450", "550", "650", "1650"};

constexpr int kClientHeight = 382;  // the pages (374) and a margin below them
constexpr int kPageHeight = 374;
constexpr int kPagesWidth = 481;
constexpr int kClientWidth = 751;
constexpr int kPanelLeft = 484;
constexpr int kPagesGap = kPanelLeft - kPagesWidth;  // between the pages and the panel
constexpr int kPanelTop = 49;
constexpr int kPanelSide = didactics::kPlotPanelSidePx;  // the design size, and the least
constexpr int kRightMargin = kClientWidth - kPanelLeft - kPanelSide;
constexpr int kKeyHeight = kClientHeight - kPanelTop - kPanelSide;  // below the panel

QFont SerifPx(int pixels) {
    return FontPx(shell::kSerif, pixels);
}
QFont SansPx(int pixels) {
    return FontPx(shell::kTableSans, pixels);
}

// Characters 0x80 to 0xFF of the Central European Windows code page.
constexpr char16_t kCp1250High[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

}  // namespace

// The table and the number boxes work with a single char, so a locale whose decimal point is
// longer or not ASCII falls back to a full stop. Bounds are written and read with this same
// separator, which is what lets a displayed bound be read back.
char TableDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return static_cast<char>(point[0].unicode());
    return '.';
}

QString MeasurementText(const std::string& bytes) {
    // Stateless makes a sequence cut off at the end of the text count as an error instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded =
        utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // One invalid sequence sends the whole text to the single-byte table, so the two encodings are
    // never mixed in one result. Plain ASCII comes out the same either way.
    if (!utf8.hasError()) return decoded;
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The table starts at byte 0x80, so byte 0xB9 reads entry 0x39; bytes below 0x80 are their
        // own character codes.
        text += byte < 0x80 ? QChar(byte) : QChar(kCp1250High[byte - 0x80]);
    }
    return text;
}

namespace {

// A bound as the boxes show it: the shortest text that reads back as the same
// float, with the table's decimal separator.
QString BoundText(float value) {
    // RadioGroup1Click reads the boxes with this separator, so the full stop has to be replaced:
    // where the locale uses a comma, 0.25 is shown as 0,25.
    return QString::fromStdString(didactics::ShortestText(static_cast<double>(value)))
        .replace('.', QChar(TableDecimalSeparator()));
}

}  // namespace

TPlot_ed::TPlot_ed(QWidget* parent)
    : TToolWindow(tr("About Plot Editor"), "/Helps/P_ed.htm", parent) {
    setWindowTitle(tr("Plot Editor"));
    FileStem = QStringLiteral("plot");
    // The open dialog starts among the example measurements shipped with the
    // program.
    Chooser->Folder = ProgramDataFolder(didactics::kPlotExampleFolder);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    OGLPanel1 = new TOGLPanel(client);
    PanelHooks hooks;
    hooks.SetUp = [this](TOGLPanel* sender) { OGLPanel1UstawienieRC(sender); };
    hooks.Redraw = [this](TOGLPanel* sender) { OGLPanel1Odrysowanie(sender); };
    hooks.FreeSharedGl = [this] { PanelGl.FreeAll(); };
    auto* mouse = AttachPanel(OGLPanel1, std::move(hooks));
    BuildControls(client);
    // "APPLY" is the window's default button: Enter presses it wherever the
    // focus is, unless the focused control used the key itself.
    KeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        // Ctrl+arrows move the keys' reading point over the plot (the
        // pointer's readout); no control of the window uses them first.
        if (readingPoint_.Move(key, modifiers, OGLPanel1->size())) {
            ShowPointUnderCursor(readingPoint_.At().x(), readingPoint_.At().y());
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        Button2Click();
        return true;
    };
    // The point under the cursor is told in the status line.
    OGLPanel1->setMouseTracking(true);
    mouse->Move = [this](int x, int y) { ShowPointUnderCursor(x, y); };
    mouse->Leave = [this] { ShowStatus(QString()); };
    statusBar()->setSizeGripEnabled(false);
    FormCreate();
    AddResetItem([this] { Apply(didactics::PlotEditorSettings{}); });
    // The design size by default; larger (for a projector) the plot grows
    // with the window; smaller (a small screen shared with the other tools)
    // the plot shrinks and the pages scroll.
    const int frameHeight = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    resize(kClientWidth, frameHeight + kClientHeight);
    setMinimumWidth(kClientWidth / 2);
    setMinimumHeight(frameHeight + 58 + 120);
    AddExportDataItem([this] {
        if (!Data->Loaded)
            throw didactics::Error(
                tr("Cannot export data: no measurement is loaded").toStdString());
        auto tables = didactics::MakePlotTables(Settings(), *Data);
        return std::vector<ExportTable>{{{}, std::move(tables.Measurement)},
                                        {"grid", std::move(tables.Grid)}};
    });
    AddCaptionItem([this] {
        if (!Data->Loaded) return imageio::CaptionNotes{};
        auto notes = didactics::PlotCaptionNotes(Settings(), *Data);
        if (Reference) notes.emplace_back("reference", ReferenceText().toStdString());
        return notes;
    });
    AddReferenceItems([this] { KeepReference(); }, [this] { ClearReference(); });
    ReferenceKept = [this] { return Reference.has_value(); };
    SetUpPlotAccessibility(*this);
}

// The hooks given to AttachPanel capture this and use members such as PlotList and LabelTexture,
// so the panel must be released here, while those members still exist.
TPlot_ed::~TPlot_ed() {
    FreePanel();
}

void TPlot_ed::FormCreate() {
    OGLPanel1->WriteME = true;
    Data = std::make_unique<didactics::TMDatas>();
    ExportBitmap = QImage(kPictureSide, kPictureSide, QImage::Format_RGB32);
    ExportBitmap.fill(Qt::white);
    // The stand alone until a measurement is loaded; the label texture is
    // made with it, before the panel is ever shown.
    Scene = didactics::MakePlotScene(settings_, *Data, Reference, OGLPanel1->width(),
                                     OGLPanel1->height());
    plot_draw::CompilePlotScene(Scene, PanelGl);
}

void TPlot_ed::BuildControls(QWidget* client) {
    PageControl1 = new QTabWidget(client);
    PageControl1->setFont(SerifPx(21));
    PageControl1->setGeometry(0, 0, kPagesWidth, kPageHeight);
    Pages = new shell::ShrinkingArea(PageControl1, client);
    Pages->setWidgetResizable(false);
    Pages->setGeometry(PageControl1->geometry());
    BuildDataPage();
    BuildPlotsPage();
    PageControl1->setCurrentIndex(0);

    OGLPanel1->SetDesignSize({kPanelSide, kPanelSide});
    OGLPanel1->setGeometry(kPanelLeft, kPanelTop, kPanelSide, kPanelSide);

    UnitCaption =
        new QLabel(tr("Values in %1").arg(QString::fromUtf8(didactics::kCalibratedUnit)), client);
    UnitCaption->setFont(SansPx(13));
    KeyCaption = new QLabel(tr("Isoline levels"), client);
    KeyCaption->setFont(SansPx(12));
    IsolineKey = new TIsolineKey(client);
    IsolineKey->setFont(SansPx(12));
    LayOutPlotColumn();
}

void TPlot_ed::LayOutPlotColumn() {
    // The panel stays square (the plot's box is square) and takes what the
    // window gives beyond its design size, leaving the key its design height.
    const QWidget* client = centralWidget();
    const int clientWidth = client ? client->width() : kClientWidth;
    const int clientHeight0 = client ? client->height() : kClientHeight;
    int side = std::max(kPanelSide, std::min(clientWidth - kPanelLeft - kRightMargin,
                                             clientHeight0 - kPanelTop - kKeyHeight));
    // A window lower or narrower than the design: the panel as the height
    // allows, the pages beside it in what is left, scrolling.
    // Not shown yet, the window is laid out at its design size.
    const bool smaller =
        isVisible() && (clientHeight0 < kClientHeight || clientWidth < kClientWidth);
    if (smaller) {
        side = std::clamp(clientHeight0 - kPanelTop - kKeyHeight, OGLPanel1->minimumWidth(),
                          kPanelSide);
    }
    const int pagesWidth = smaller ? std::clamp(clientWidth - side - kPagesGap - kRightMargin,
                                                OGLPanel1->minimumWidth(), kPagesWidth)
                                   : kPagesWidth;
    Pages->setGeometry(0, 0, pagesWidth, Pages->height());
    OGLPanel1->setGeometry(pagesWidth + kPagesGap, kPanelTop, side, side);
    UpdateCameras();
    const QRect panel = OGLPanel1->geometry();
    UnitCaption->setGeometry(panel.x(), panel.y() - 20, panel.width(), 18);
    KeyCaption->setGeometry(panel.x(), panel.bottom() + 3, panel.width(), 15);
    const int keyTop = KeyCaption->geometry().bottom() + 1;
    const int clientHeight = centralWidget() ? centralWidget()->height() : kClientHeight;
    IsolineKey->setGeometry(panel.x(), keyTop, panel.width(),
                            std::max(24, clientHeight - keyTop - 2));
}

void TPlot_ed::ShowIsolineKey() {
    IsolineKey->SetIsolines(Scene.Key);
}

void TPlot_ed::UpdateCameras() {
    const int width = OGLPanel1 ? OGLPanel1->width() : kPanelSide;
    const int height = OGLPanel1 ? OGLPanel1->height() : kPanelSide;
    Scene.Panel =
        didactics::PlotPanelCamera(settings_.TurnDegrees, settings_.TiltDegrees, width, height);
    Scene.Picture = didactics::PlotPictureCamera(settings_.TurnDegrees, settings_.TiltDegrees);
}

void TPlot_ed::ShowRotations() {
    Label5->setText(tr("Horizontal rotation: %1").arg(SignedNumber(settings_.TurnDegrees)));
    Label5->adjustSize();
    Label6->setText(tr("Vertical rotation: %1").arg(SignedNumber(settings_.TiltDegrees)));
    Label6->adjustSize();
}

void TPlot_ed::BuildDataPage() {
    TabSheet1 = new QWidget;
    PageControl1->addTab(TabSheet1, tr("Data"));
    Button1 = new QPushButton(tr("-OPEN-"), TabSheet1);
    // The design's width, or the caption's where a translation is longer.
    Button1->setGeometry(8, 8, std::max(81, Button1->sizeHint().width()), 25);
    Label7 = shell::AddCaption(TabSheet1, tr("or load example:"),
                               std::max(104, Button1->geometry().right() + 12), 8);
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(260, 4, 201, 29);
    for (int i = 0; i < didactics::kExampleCount; ++i) {
        const std::string_view item = didactics::ExampleItemText(i);
        // The model's names are the catalogue's texts (and end in NUL).
        ComboBox1->addItem(tr(item.data()));
    }
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(ComboBox1->itemText(kFirstExample));
    Label1 = new QLabel(tr("No Data"), TabSheet1);
    Label1->setFont(SansPx(13));
    Label1->setGeometry(8, 40, 460, 16);
    StringGrid1 = new TStringGrid(TabSheet1);
    StringGrid1->setFont(SansPx(13));
    StringGrid1->horizontalHeader()->setFont(SansPx(13));
    StringGrid1->setGeometry(0, 58, 473, 278);

    shell::OnClick(Button1, this, [this] { Button1Click(); });
    // A chosen item, and text typed into the box, both count as a change.
    shell::OnSignal(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    shell::OnSignal(ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
                    [this] { ComboBox1Change(); });
}

void TPlot_ed::BuildPlotsPage() {
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet2, tr("Plots"));
    RadioGroup1 = shell::AddRadioGroup(TabSheet2, tr("Plot type"), {tr("Normal"), tr("Spherical")},
                                       RadioButtons1, QRect(16, 16, 137, 73));
    RadioGroup2 = shell::AddRadioGroup(TabSheet2, tr("Channel (nm)"), kChannelNames, RadioButtons2,
                                       QRect(16, 96, 137, 129));
    RadioGroup3 = shell::AddRadioGroup(TabSheet2, tr("Measurement"), {tr("First"), tr("Second")},
                                       RadioButtons3, QRect(16, 240, 137, 81));
    Label2 =
        shell::AddCaption(TabSheet2, tr("Number of isolines: %1").arg(settings_.Isolines), 168, 8);
    TrackBar1 = shell::AddTrackBar(TabSheet2, QRect(176, 32, 289, 28), 0, didactics::kMaxIsolines,
                                   10, settings_.Isolines);
    Label3 = shell::AddCaption(TabSheet2, tr("Maximum"), 192, 64);
    Edit1 = new QLineEdit(BoundText(settings_.Maximum), TabSheet2);
    Edit1->setGeometry(288, 64, 97, 29);
    Label4 = shell::AddCaption(TabSheet2, tr("Minimum"), 196, 104);
    Edit2 = new QLineEdit(BoundText(settings_.Minimum), TabSheet2);
    Edit2->setGeometry(288, 104, 97, 29);
    Button2 = new QPushButton(tr("APPLY"), TabSheet2);
    Button2->setFont(SerifPx(13));
    // As wide as its word in the window's language ("ZASTOSUJ" is longer
    // than "APPLY"), never narrower than the design's button.
    Button2->setGeometry(
        392, 64,
        std::max(65, QFontMetrics(Button2->font()).horizontalAdvance(Button2->text()) + 12), 25);
    Button2->setDefault(true);
    FitHeightToData = new QCheckBox(tr("Fit height to data"), TabSheet2);
    FitHeightToData->setGeometry(176, 140, 289, 28);
    FitHeightToData->setChecked(settings_.FitHeight);
    Label5 = shell::AddCaption(
        TabSheet2, tr("Horizontal rotation: %1").arg(SignedNumber(settings_.TurnDegrees)), 176,
        176);
    TrackBar2 =
        shell::AddTrackBar(TabSheet2, QRect(176, 200, 249, 28), -didactics::kTurnLimitDegrees,
                           didactics::kTurnLimitDegrees, 30, settings_.TurnDegrees);
    Label6 = shell::AddCaption(
        TabSheet2, tr("Vertical rotation: %1").arg(SignedNumber(settings_.TiltDegrees)), 176, 232);
    TrackBar3 =
        shell::AddTrackBar(TabSheet2, QRect(176, 256, 249, 28), -didactics::kTiltLimitDegrees,
                           didactics::kTiltLimitDegrees, 10, settings_.TiltDegrees);
    Button3 = new QPushButton(tr("-SAVE-"), TabSheet2);
    Button3->setGeometry(176, 296, 89, 25);

    // A button checked, by a person or by code, is the setting; a person's
    // click also rebuilds the plot.
    const std::pair<QButtonGroup*, int didactics::PlotEditorSettings::*> choices[] = {
        {RadioButtons1, &didactics::PlotEditorSettings::PlotType},
        {RadioButtons2, &didactics::PlotEditorSettings::Channel},
        {RadioButtons3, &didactics::PlotEditorSettings::Measurement}};
    for (const auto& choice : choices) {
        // Named copies: clang cannot capture a structured binding.
        QButtonGroup* const group = choice.first;
        int didactics::PlotEditorSettings::*const field = choice.second;
        group->button(settings_.*field)->setChecked(true);
        QObject::connect(group, &QButtonGroup::idToggled, this,
                         [this, field](int id, bool checked) {
                             if (checked) settings_.*field = id;
                         });
        shell::OnChoice(group, this, [this] { RadioGroup1Click(); });
    }
    QObject::connect(FitHeightToData, &QCheckBox::toggled, this,
                     [this](bool checked) { settings_.FitHeight = checked; });
    shell::OnClick(Button2, this, [this] { Button2Click(); });
    shell::OnClick(Button3, this, [this] { Button3Click(); });
    shell::OnClick(FitHeightToData, this, [this] { FitHeightToDataClick(); });
    shell::OnSlide(TrackBar1, this, [this] { TrackBar1Change(); });
    shell::OnSlide(TrackBar2, this, [this] { TrackBar2Change(); });
    shell::OnSlide(TrackBar3, this, [this] { TrackBar3Change(); });
}

void TPlot_ed::resizeEvent(QResizeEvent* event) {
    TToolWindow::resizeEvent(event);
    // The pages follow the window's height; the table fills its page.
    if (!centralWidget()) return;
    const int pageHeight = std::max(120, centralWidget()->height() - (kClientHeight - kPageHeight));
    // Lower than the design, the pages keep their controls' height and scroll.
    Pages->resize(Pages->width(), pageHeight);
    PageControl1->resize(kPagesWidth, std::max(pageHeight, kPageHeight));
    const int gridHeight = std::max(40, TabSheet1->height() - 58);
    StringGrid1->setGeometry(0, TabSheet1->height() - gridHeight, TabSheet1->width() - 2,
                             gridHeight);
    LayOutPlotColumn();
}

void TPlot_ed::showEvent(QShowEvent* event) {
    TToolWindow::showEvent(event);
    // Only the first showing loads the example. Apply sets the same flag, so a window given its
    // settings before it opens keeps them.
    if (opened_) return;
    opened_ = true;
    // A newcomer sees a plot at once: the example the box names.
    if (!Data->Loaded) {
        didactics::Guarded([this] {
            // Selecting an item from code does not emit activated, so the change handler has to be
            // called by hand.
            ComboBox1->setCurrentIndex(kFirstExample);
            ComboBox1Change();
        });
        if (StateChanged) StateChanged();
    }
}

// Gives -1 when no button of the group is checked; the callers count on one always being checked.
int TPlot_ed::RadioIndex(const QButtonGroup* group) const {
    return group->checkedId();
}

void TPlot_ed::OGLPanel1UstawienieRC(TOGLPanel*) {
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
}

void TPlot_ed::OGLPanel1Odrysowanie(TOGLPanel*) {
    const float labelPx =
        FlatPanelLabels ? static_cast<float>(kPanelLabelPx * OGLPanel1->devicePixelRatioF()) : 0.0f;
    plot_draw::DrawPlotPanel(Scene, PanelGl, labelPx,
                             kPanelLabelEveryDeg[Scene.Plot.PlotType == 1 ? 1 : 0]);
    DIDACTICS_GL_CHECK();
}

void TPlot_ed::KeepReference() {
    if (!Data->Loaded)
        throw didactics::Error(tr("Nothing to keep: no measurement is loaded").toStdString());
    Reference = didactics::PlotReference{settings_.Channel, settings_.Measurement};
    Wykres();
    ShowStatus(ReferenceText());
}

void TPlot_ed::ClearReference() {
    Reference.reset();
    // The plot stays as it is; only the reference's wire goes.
    Scene.Reference.reset();
    Scene.ReferenceWire.Clear();
    PanelGl.Free(plot_draw::kReferenceList);
    ShowStatus(QString());
}

QString TPlot_ed::ReferenceText() const {
    if (!Reference) return {};
    return tr("Reference (dashed light blue wire): channel %1 nm, %2 measurement")
        .arg(kChannelNames.value(Reference->Channel),
             Reference->Measurement == 0 ? tr("first") : tr("second"));
}

void TPlot_ed::Podstawka() {
    plot_draw::DrawStand(Scene, PanelGl.Texture(plot_draw::kLabelTexture));
}

void TPlot_ed::ShowLoadResult() {
    // A reference is another channel of the same measurement.
    Reference.reset();
    if (Data->Loaded) {
        std::vector<std::string> cells = Data->TableCells(TableDecimalSeparator());
        // The headings (row 0) in the window's language.
        for (size_t column = 0;
             column < std::min<size_t>(cells.size(), didactics::TMDatas::kTableColumns); ++column) {
            cells[column] = tr(cells[column].c_str()).toStdString();
        }
        StringGrid1->Cells()->SetCells(std::move(cells), Data->TableRowCount());
        std::vector<bool> saturated;
        saturated.reserve(static_cast<size_t>(Data->TableRowCount()) *
                          didactics::TMDatas::kTableColumns);
        for (int row = 0; row < Data->TableRowCount(); ++row) {
            for (int column = 0; column < didactics::TMDatas::kTableColumns; ++column) {
                saturated.push_back(Data->CellSaturated(column, row));
            }
        }
        StringGrid1->Cells()->SetSaturated(std::move(saturated));
        // The file's "Z dnia : <date>" as the window's language writes it.
        Label1->setText(Data->DateIsLabelled() ? tr("Date: %1").arg(MeasurementText(Data->Date()))
                                               : MeasurementText(Data->DateText));
        Wykres();
    } else {
        StringGrid1->Cells()->SetRowCount(1);
        Label1->setText(tr("Invalid Data"));
        Wykres();  // nothing to plot: the stand alone
    }
}

void TPlot_ed::Button1Click() {
    const QString fileName = Chooser->OpenFileName(this, tr(kOpenFilter));
    if (fileName.isEmpty()) return;
    // The box names an example only while that example is what is loaded.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    exampleNamed_ = false;
    settings_.Example = didactics::PlotEditorSettings{}.Example;
    settings_.File = QFile::encodeName(fileName).toStdString();
    Data->LoadFromFile(settings_.File);
    ShowLoadResult();
    // A file that opens but is no measurement is named, as the other tools
    // name a file they cannot read.
    if (!Data->Loaded) {
        throw didactics::Error(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "Invalid Data: {file}"))
                .Text("file", QFile::encodeName(fileName).toStdString()));
    }
}

int TPlot_ed::ComboItemIndex() const {
    // Typing into the box leaves no item selected, unless the text is an item's.
    const int index = ComboBox1->currentIndex();
    // After an item is picked and a letter is added to it, the combo box can still report the old
    // index. Comparing the texts catches this and gives -1.
    if (index < 0 || ComboBox1->currentText() != ComboBox1->itemText(index)) return -1;
    return index;
}

void TPlot_ed::ComboBox1Change() {
    const int index = ComboItemIndex();
    settings_.File.clear();
    exampleNamed_ = index >= 0 && index < didactics::kExampleCount;
    // Typed text names no example: the settings keep their start example.
    settings_.Example = exampleNamed_ ? index + 1 : didactics::PlotEditorSettings{}.Example;
    if (exampleNamed_) Data->LoadFromLines(didactics::ExampleMeasurement(index));
    ShowLoadResult();
}

void TPlot_ed::Wykres() {
    Scene = didactics::MakePlotScene(settings_, *Data, Reference, OGLPanel1->width(),
                                     OGLPanel1->height());
    // Nothing loaded: the stand of the chosen type alone, for the picture.
    if (!Scene.Loaded) return;
    ShowIsolineKey();
    if (!plot_draw::CompilePlotScene(Scene, PanelGl)) return;
    emit PlotRebuilt();
}

void TPlot_ed::ShowPointUnderCursor(int x, int y) {
    std::optional<didactics::PickedPoint> point;
    if (Data->Loaded && Scene.Loaded)
        point = didactics::PickPoint(*Data, Scene.Plot, Scene.Panel, x, y);
    ShowStatus(point ? PointText(*point) : QString());
}

QString TPlot_ed::PointText(const didactics::PickedPoint& point) {
    const QLocale locale;
    const QString text = tr("Azimuth %1°, zenith angle %2°: %3 %4")
                             .arg(locale.toString(point.AzimuthDeg, 'f', 1))
                             .arg(locale.toString(point.ZenithDeg, 'f', 1))
                             .arg(locale.toString(static_cast<double>(point.Value), 'g', 4))
                             .arg(QString::fromUtf8(didactics::kCalibratedUnit));
    // A saturated reading is only a lower bound of the sky's brightness.
    if (point.Saturated) return tr("%1, saturated (at the top of the range)").arg(text);
    return text;
}

void TPlot_ed::RadioGroup1Click() {
    // The bounds as typed take effect here. A bad bound stops: a bad Edit1
    // changes nothing, a bad Edit2 keeps the new Maximum; the plot is not
    // rebuilt.
    const char separator = TableDecimalSeparator();
    settings_.Maximum =
        static_cast<float>(didactics::StrToFloat(Edit1->text().toStdString(), separator));
    Data->Maximum = settings_.Maximum;
    settings_.Minimum =
        static_cast<float>(didactics::StrToFloat(Edit2->text().toStdString(), separator));
    Data->Minimum = settings_.Minimum;
    Wykres();
}

void TPlot_ed::Button2Click() {
    RadioGroup1Click();
}

void TPlot_ed::TrackBar1Change() {
    settings_.Isolines = TrackBar1->value();
    const int position = settings_.Isolines;
    Label2->setText(position == 0 ? tr("Number of isolines: None")
                                  : tr("Number of isolines: %1").arg(position));
    Label2->adjustSize();
    Button2Click();
}

// The turns change the cameras alone: the next frame shows them.
void TPlot_ed::TrackBar2Change() {
    settings_.TurnDegrees = TrackBar2->value();
    UpdateCameras();
    ShowRotations();
}

void TPlot_ed::TrackBar3Change() {
    settings_.TiltDegrees = TrackBar3->value();
    UpdateCameras();
    ShowRotations();
}

float TPlot_ed::HeightScale() const {
    return Scene.Plot.HeightScale;
}

void TPlot_ed::FitHeightToDataClick() {
    Wykres();
}

void TPlot_ed::Button3Click() {
    Pikczer();
}

void TPlot_ed::RenderPicture() {
    const QImage picture =
        plot_draw::RenderPlotPicture(Scene, PanelGl, {PictureFlatLabels, PictureKey});
    if (!picture.isNull()) ExportBitmap = picture;
}

void TPlot_ed::Pikczer() {
    // Rendering before the dialog opens fixes the picture as the window stood when the button was
    // pressed; cancelling afterwards merely leaves it unsaved.
    RenderPicture();
    // The tools' one way of asking: the folder last saved to (the pictures
    // folder at first), the filter's extension added by the chooser.
    const QString fileName = AskSaveFileName(tr(kSaveFilter));
    if (fileName.isEmpty()) return;
    SavePicture(fileName);
}

void TPlot_ed::SavePicture(const QString& fileName) {
    imageio::SavePicture(PictureToSave(ExportBitmap), fileName);
}

didactics::PlotEditorSettings TPlot_ed::Settings() const {
    return settings_;
}

void TPlot_ed::Apply(const didactics::PlotEditorSettings& settings) {
    if (auto error = didactics::Validate(settings)) throw *error;
    const bool fileChanged = !settings.File.empty() && settings.File != settings_.File;
    const bool exampleChanged =
        settings.File.empty() && (!Data->Loaded || !settings_.File.empty() || !exampleNamed_ ||
                                  settings_.Example != settings.Example);
    if (fileChanged) {
        // Read apart first: a file that is not a measurement leaves the
        // window as it was.
        didactics::TMDatas probe;
        probe.LoadFromFile(settings.File);
        if (!probe.Loaded) {
            throw didactics::Error(
                didactics::Message(DIDACTICS_TR_NOOP("Message", "Invalid Data: {file}"))
                    .Text("file", settings.File));
        }
    }
    settings_ = settings;
    // A file shown names no example.
    if (!settings_.File.empty()) settings_.Example = didactics::PlotEditorSettings{}.Example;
    {
        // One rebuild at the end, not one per control.
        const QSignalBlocker blockers[] = {
            QSignalBlocker(RadioButtons1),   QSignalBlocker(RadioButtons2),
            QSignalBlocker(RadioButtons3),   QSignalBlocker(TrackBar1),
            QSignalBlocker(FitHeightToData), QSignalBlocker(TrackBar2),
            QSignalBlocker(TrackBar3)};
        RadioButtons1->button(settings.PlotType)->setChecked(true);
        RadioButtons2->button(settings.Channel)->setChecked(true);
        RadioButtons3->button(settings.Measurement)->setChecked(true);
        TrackBar1->setValue(settings.Isolines);
        FitHeightToData->setChecked(settings.FitHeight);
        TrackBar2->setValue(settings.TurnDegrees);
        TrackBar3->setValue(settings.TiltDegrees);
    }
    ShowRotations();
    UpdateCameras();
    Edit1->setText(BoundText(settings.Maximum));
    Edit2->setText(BoundText(settings.Minimum));
    const int isolines = settings.Isolines;
    Label2->setText(isolines == 0 ? tr("Number of isolines: None")
                                  : tr("Number of isolines: %1").arg(isolines));
    Label2->adjustSize();
    Data->Maximum = settings.Maximum;
    Data->Minimum = settings.Minimum;
    if (fileChanged) {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText(QString());
        exampleNamed_ = false;
        Data->LoadFromFile(settings.File);
        ShowLoadResult();
    } else if (exampleChanged) {
        ComboBox1->setCurrentIndex(settings.Example - 1);
        exampleNamed_ = true;
        Data->LoadFromLines(didactics::ExampleMeasurement(settings.Example - 1));
        ShowLoadResult();
    } else {
        Wykres();
    }
    opened_ = true;  // what Apply loaded is what the window shows when it opens
    if (StateChanged) StateChanged();
}

QImage PlotPicture(const didactics::PlotEditorSettings& settings) {
    if (auto error = didactics::Validate(settings)) throw *error;
    didactics::TMDatas data;
    didactics::LoadPlotMeasurement(data, settings);
    const didactics::PlotScene scene = didactics::MakePlotScene(settings, data);
    gl::GlOwner owner;
    if (!plot_draw::CompilePlotScene(scene, owner)) return {};
    QImage picture = plot_draw::RenderPlotPicture(scene, owner);
    owner.FreeAll();
    return picture;
}
