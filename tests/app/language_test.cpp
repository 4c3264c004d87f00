// The program in each of its languages: every window walked widget by widget,
// each text a person reads checked against the catalogue; the Language
// choice remembered for the next start; the help pages chosen by language.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <QXmlStreamReader>
#include <vector>

#include "app/menu_window.h"
#include "geom/geom_window.h"
#include "hdr/hdr_window.h"
#include "hdr/relief_data_dialog.h"
#include "plot/plot_editor_window.h"
#include "plot/string_grid.h"
#include "shell/file_chooser.h"
#include "shell/help_window.h"
#include "shell/language.h"
#include "tests/support/gui_test_support.h"
#include "view/view_editor_window.h"

namespace {

using shell::Language;

// One entry of a catalogue whose translation differs from its source text.
struct Entry {
    QString Source;
    QString Translation;
};

std::vector<Entry> ChangedEntries(const char* catalogue) {
    QFile file(QString(DIDACTICS_SOURCE_DIR "/translations/") + catalogue);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << catalogue;
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"source") entry.Source = xml.readElementText();
        if (xml.name() == u"translation") {
            entry.Translation = xml.readElementText();
            if (entry.Translation != entry.Source) entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << catalogue;
    return entries;
}

// A catalogue text as a pattern of what a window shows: its %1 … %9 stand
// for any text, a table's cells for filter pairs stand as they are.
QRegularExpression Pattern(const QString& text) {
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(R"(%\d)"), ".*");
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// What a person reads on a widget: captions, titles, items, tips.
void AddTexts(QWidget* widget, QStringList& texts) {
    if (!widget->windowTitle().isEmpty()) texts << widget->windowTitle();
    if (!widget->toolTip().isEmpty()) texts << widget->toolTip();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) texts << box->title();
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        texts << combo->currentText();
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    }
    if (auto* table = qobject_cast<QTableView*>(widget); table && table->model()) {
        // The headings and the first rows of values.
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            texts << table->model()->headerData(column, Qt::Horizontal).toString();
        }
        for (int row = 0; row < std::min(2, table->model()->rowCount()); ++row) {
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                texts << table->model()->index(row, column).data().toString();
            }
        }
    }
    if (auto* bar = qobject_cast<QStatusBar*>(widget)) texts << bar->currentMessage();
    const std::function<void(QMenu*)> addMenu = [&](QMenu* menu) {
        texts << menu->title();
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                addMenu(action->menu());
            } else if (!action->isSeparator()) {
                texts << action->text().section('\t', 0, 0);
            }
        }
    };
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        for (QAction* action : bar->actions()) {
            if (action->menu()) addMenu(action->menu());
        }
    }
}

QStringList WindowTexts(QWidget* window) {
    QStringList texts;
    AddTexts(window, texts);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisibleTo(window) || qobject_cast<QMenuBar*>(child)) AddTexts(child, texts);
    }
    for (QString& text : texts) text.remove('&');
    texts.removeAll(QString());
    return texts;
}

// The menu, the four tools and the help window, open as a person opens them
// (the HDR tool on the examples of the build), and the dialog of new relief
// data sets.
struct Program {
    TForm1 menu;
    std::unique_ptr<ReliefDataDialog> reliefDialog;
    Program() {
        menu.StartDir = DIDACTICS_SOURCE_DIR;
        menu.HdrWindow = new Tform_hdr(nullptr);
        menu.HdrWindow->ExampleFolder = HDR_EXAMPLE_DIR;
        menu.show();
        for (const char* link :
             {"didactics:geometric?a=1", "didactics:view?c=0.2",
              "didactics:plot?example=2&isolines=3", "didactics:hdr?zenith=40"}) {
            menu.FollowToolLink(QUrl(link));
        }
        menu.PlotEditorWindow->PageControl1->setCurrentIndex(0);
        menu.ViewEditorWindow->ShowHelp();
        reliefDialog = std::make_unique<ReliefDataDialog>(menu.HdrWindow);
        reliefDialog->show();
        QTest::qWait(50);
    }
    std::vector<QWidget*> Windows() const {
        return {const_cast<TForm1*>(&menu), menu.GeometricWindow,  menu.HdrWindow,
                menu.ViewEditorWindow,      menu.PlotEditorWindow, menu.HelpWindow,
                reliefDialog.get()};
    }
};

class Languages : public ::testing::Test {
protected:
    void TearDown() override {
        shell::InstallTranslations(Language::English);
        QSettings().remove(shell::kLanguageKey);
    }
};

TEST_F(Languages, PolishWindowsShowNoEnglishTextThatHasATranslation) {
    shell::InstallTranslations(Language::Polish);
    const std::vector<Entry> polish = ChangedEntries("didactics_pl.ts");
    ASSERT_GT(polish.size(), 100u);
    const Program program;
    int checked = 0;
    for (QWidget* window : program.Windows()) {
        ASSERT_NE(window, nullptr);
        for (const QString& text : WindowTexts(window)) {
            ++checked;
            for (const Entry& entry : polish) {
                EXPECT_FALSE(Pattern(entry.Source).match(text).hasMatch() &&
                             !Pattern(entry.Translation).match(text).hasMatch())
                    << window->objectName().toStdString() << ": '" << text.toStdString()
                    << "' is shown untranslated";
            }
        }
    }
    EXPECT_GT(checked, 100);
    // A few texts as a Polish reader sees them, and the Polish help page.
    EXPECT_EQ(program.menu.windowTitle(), "Menu programu Didactics");
    EXPECT_EQ(program.menu.GeometricWindow->windowTitle(),
              QString::fromUtf8("Kierunkowość geometryczna"));
    EXPECT_TRUE(
        program.menu.HelpWindow->Brows->source().toLocalFile().endsWith("/Helps/pl/V_ed.htm"));
    EXPECT_TRUE(
        program.menu.HelpWindow->Brows->toPlainText().contains(QString::fromUtf8("Wypróbuj")));
    EXPECT_EQ(program.menu.PlotEditorWindow->StringGrid1->model()
                  ->headerData(0, Qt::Horizontal)
                  .toString(),
              "Czas");
}

TEST_F(Languages, EnglishWindowsShowNoPolishTextButTheFilesWords) {
    shell::InstallTranslations(Language::English);
    const std::vector<Entry> english = ChangedEntries("didactics_en.ts");
    const std::vector<Entry> polish = ChangedEntries("didactics_pl.ts");
    // Words of the measurement file, shown as the file has them, and the
    // Language menu's name of Polish in Polish.
    const QStringList fileWords = {"Z dnia", "Pomiar Polowy", "Rozdzelczosc", "pozycjapionowa",
                                   "Polski"};
    static const QRegularExpression polishLetters(QString::fromUtf8("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    const Program program;
    for (QWidget* window : program.Windows()) {
        QStringList texts = WindowTexts(window);
        if (auto* help = qobject_cast<TAbout*>(window)) texts << help->Brows->toPlainText();
        for (const QString& text : texts) {
            QString rest = text;
            for (const QString& word : fileWords) rest.remove(word);
            EXPECT_FALSE(rest.contains(polishLetters))
                << window->objectName().toStdString() << ": '" << text.toStdString() << "'";
            // The Polish source texts shown in English, the Polish
            // translations nowhere.
            for (const Entry& entry : english) {
                EXPECT_FALSE(Pattern(entry.Source).match(rest).hasMatch()) << text.toStdString();
            }
            for (const Entry& entry : polish) {
                EXPECT_FALSE(Pattern(entry.Translation).match(rest).hasMatch() &&
                             entry.Translation != entry.Source)
                    << text.toStdString();
            }
        }
    }
    EXPECT_EQ(program.menu.PlotEditorWindow->StringGrid1->model()
                  ->headerData(0, Qt::Horizontal)
                  .toString(),
              "Time");
    EXPECT_TRUE(program.menu.HelpWindow->Brows->source().toLocalFile().endsWith("/Helps/V_ed.htm"));
}

TEST_F(Languages, TheChoiceIsRememberedAndOutranksTheLocale) {
    QSettings().remove(shell::kLanguageKey);
    EXPECT_EQ(shell::RememberedLanguage(), std::nullopt);
    EXPECT_EQ(shell::ProgramLanguage(), shell::LocaleLanguage(QLocale::system()));
    TForm1 menu;
    QStringList notices;
    menu.LanguageNotice = [&](const QString& text) { notices << text; };
    EXPECT_TRUE(menu.EnglishItem->isChecked());  // the language installed
    menu.PolishItem->trigger();
    EXPECT_EQ(shell::RememberedLanguage(), Language::Polish);
    EXPECT_EQ(shell::ProgramLanguage(), Language::Polish);
    EXPECT_EQ(QSettings().value(shell::kLanguageKey).toString(), "pl");
    // Told in the windows' language and in the one chosen.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains("next start")) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QString::fromUtf8("następnego uruchomienia")))
        << notices[0].toStdString();
    // Choosing what is already chosen tells nothing again.
    menu.PolishItem->trigger();
    EXPECT_EQ(notices.size(), 1);
    menu.EnglishItem->trigger();
    EXPECT_EQ(shell::RememberedLanguage(), Language::English);
    EXPECT_EQ(shell::ProgramLanguage(), Language::English);
    // An unknown word in the settings counts as no choice.
    QSettings().setValue(shell::kLanguageKey, "xx");
    EXPECT_EQ(shell::RememberedLanguage(), std::nullopt);
}

TEST_F(Languages, LocaleAndHelpPages) {
    EXPECT_EQ(shell::LocaleLanguage(QLocale(QLocale::Polish, QLocale::Poland)), Language::Polish);
    EXPECT_EQ(shell::LocaleLanguage(QLocale(QLocale::English)), Language::English);
    EXPECT_EQ(shell::LocaleLanguage(QLocale(QLocale::German)), Language::English);
    EXPECT_EQ(shell::LocaleLanguage(QLocale::c()), Language::English);
    const QString dir = DIDACTICS_SOURCE_DIR;
    shell::InstallTranslations(Language::Polish);
    EXPECT_EQ(shell::LocalisedHelpPage(dir, "/Helps/G_dir.htm"), "/Helps/pl/G_dir.htm");
    // A page without its translation is shown in English.
    EXPECT_EQ(shell::LocalisedHelpPage(dir, "/Helps/none.htm"), "/Helps/none.htm");
    EXPECT_EQ(shell::LocalisedHelpPage("/nowhere", "/Helps/G_dir.htm"), "/Helps/G_dir.htm");
    // Qt's own texts (a dialog's buttons) in Polish too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
    shell::InstallTranslations(Language::English);
    EXPECT_EQ(shell::LocalisedHelpPage(dir, "/Helps/G_dir.htm"), "/Helps/G_dir.htm");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// The open dialog as the person sees it: its title ours, its buttons and
// labels Qt's, all in Polish.
TEST_F(Languages, FileDialogSpeaksPolish) {
    shell::InstallTranslations(Language::Polish);
    QStringList texts;
    QString title;
    testing_support::WhenModalShows([&](QWidget* dialog) {
        title = dialog->windowTitle();
        texts = WindowTexts(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    FileChooser chooser;
    EXPECT_TRUE(chooser.OpenFileName(nullptr, "Pliki tekstowe|*.txt").isEmpty());
    EXPECT_EQ(title, QString::fromUtf8("Otwórz"));
    EXPECT_TRUE(texts.contains("Anuluj")) << texts.join(" | ").toStdString();
}

}  // namespace
