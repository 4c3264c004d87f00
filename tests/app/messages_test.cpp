// Messages as a person reads them in each language: the models raise a
// sentence with its parts, the program shows it whole from the catalogue with
// the person's decimal separator. The Polish catalogue keeps every part of
// every sentence; the new-relief dialog reads the numbers as the person
// writes them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/lesson.h"
#include "common/command_line.h"
#include "common/convert.h"
#include "common/errors.h"
#include "common/settings_fields.h"
#include "geom/geom_settings.h"
#include "hdr/directivity_data.h"
#include "hdr/relief_data_dialog.h"
#include "imageio/caption_strip.h"
#include "plot/plot_editor_window.h"
#include "reflectance/reflectance_table.h"
#include "shell/file_chooser.h"
#include "shell/language.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_test_support.h"
#include "view/view_editor_window.h"

namespace {

using shell::Language;

// The program's language and number format for one test, put back after.
class InLanguage {
public:
    InLanguage(Language language, const QLocale& numbers) : before_(QLocale()) {
        QLocale::setDefault(numbers);
        shell::InstallTranslations(language);
    }
    ~InLanguage() {
        QLocale::setDefault(before_);
        shell::InstallTranslations(Language::English);
    }

private:
    QLocale before_;
};

// What a model raised, as the person is shown it.
std::string Shown(const std::function<void()>& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        return didactics::ShownText(e);
    }
    return "(nothing raised)";
}

struct Case {
    const char* Name;
    std::function<void()> Raise;
    std::string English;
    std::string Polish;
};

// The messages the issue found English, each raised once by the code that
// raises it in the windows and commands.
std::vector<Case> Cases() {
    const auto lesson = [](const char* json) {
        return [json] { app::ParseLesson(QByteArray(json), "lesson.didactics"); };
    };
    return {
        {"field range", [] { didactics::CheckFieldValue(didactics::GeometricFields()[0], 7.0); },
         "a: 7 is outside 0..1.5", "a: 7 leży poza zakresem 0..1,5"},
        {"bad lesson field", lesson(R"({"version": 1, "title": "t", "geometric": {"a": 7}})"),
         "lesson.didactics: geometric.a: 7 is outside 0..1.5",
         "lesson.didactics: geometric.a: 7 leży poza zakresem 0..1,5"},
        {"lesson without title", lesson(R"({"version": 1})"), "lesson.didactics: title: missing",
         "lesson.didactics: title: brak"},
        // Qt names the fault in the JSON, in its own Polish catalogue.
        {"broken lesson", lesson(R"({"version": 1,)"),
         "lesson.didactics: not a lesson: the JSON is broken at byte 14 (unterminated object)",
         "lesson.didactics: to nie jest lekcja: JSON jest uszkodzony w bajcie 14 "
         "(niezakończony obiekt)"},
        {"measured table",
         [] { didactics::ReflectanceTable::Parse("hello 10 20 30 0.5\n", "/d/m.txt"); },
         "/d/m.txt, line 1: 'hello' is not a number",
         "/d/m.txt, wiersz 1: 'hello' nie jest liczbą"},
        {"index count",
         [] { didactics::TDatas().ParseIndex("title\n1 2\n", "/d/Inter_dat.ttxt.txt"); },
         "/d/Inter_dat.ttxt.txt, line 2: the third count is missing",
         "/d/Inter_dat.ttxt.txt, wiersz 2: brakuje trzeciej liczby"},
        {"index field",
         [] { didactics::TDatas().ParseIndex("title\n1 x 2\n", "/d/Inter_dat.ttxt.txt"); },
         "/d/Inter_dat.ttxt.txt, line 2, the second count: 'x' is not a valid integer value",
         "/d/Inter_dat.ttxt.txt, wiersz 2, druga liczba: 'x' nie jest poprawną liczbą całkowitą"},
        {"missing file", [] { didactics::ThrowCannotOpen("/d/Inter_dat.ttxt.txt"); },
         "Cannot open file /d/Inter_dat.ttxt.txt",
         "Nie można otworzyć pliku /d/Inter_dat.ttxt.txt"},
        {"typed maximum", [] { didactics::StrToFloat("abc", ','); },
         "'abc' is not a valid floating point value", "'abc' nie jest poprawną liczbą"},
        {"option range", [] { didactics::cli::Number("--zenith", "99", 20, 70.5); },
         "--zenith: '99' is outside 20..70.5", "--zenith: '99' leży poza zakresem 20..70,5"},
        {"option choice",
         [] {
             static constexpr std::string_view kTools[] = {"geometric", "view"};
             didactics::cli::Choice("--set", "xyz", kTools);
         },
         "--set: 'xyz' is not one of geometric, view",
         "--set: 'xyz' nie jest żadną z wartości: geometric, view"},
    };
}

TEST(Messages, ShownWholeInTheProgramsLanguage) {
    for (const Case& c : Cases()) {
        {
            const InLanguage polish(Language::Polish, QLocale(QLocale::Polish, QLocale::Poland));
            EXPECT_EQ(Shown(c.Raise), c.Polish) << c.Name;
        }
        {
            // English with the person's comma: the sentence English, the
            // numbers as the person writes them.
            const InLanguage english(Language::English, QLocale(QLocale::Polish, QLocale::Poland));
            std::string comma = c.English;
            if (std::string_view(c.Name) == "field range" ||
                std::string_view(c.Name) == "bad lesson field") {
                comma.replace(comma.find("1.5"), 3, "1,5");
            }
            if (std::string_view(c.Name) == "option range") {
                comma.replace(comma.find("70.5"), 4, "70,5");
            }
            EXPECT_EQ(Shown(c.Raise), comma) << c.Name;
        }
        const InLanguage english(Language::English, QLocale::c());
        EXPECT_EQ(Shown(c.Raise), c.English) << c.Name;
    }
}

// The holes of a sentence ("{file}") in the order they stand.
std::multiset<QString> Holes(const QString& sentence) {
    static const QRegularExpression hole(R"(\{[a-z]+\})");
    std::multiset<QString> holes;
    for (auto it = hole.globalMatch(sentence); it.hasNext();) holes.insert(it.next().captured());
    return holes;
}

// A translation that lost or renamed a hole would show a message without its
// file or value: every sentence keeps its holes, and none is left unfinished.
TEST(Messages, EveryTranslationKeepsTheSentencesParts) {
    for (const char* catalogue : {"didactics_pl.ts", "didactics_en.ts"}) {
        QFile file(QString(DIDACTICS_SOURCE_DIR "/translations/") + catalogue);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << catalogue;
        QXmlStreamReader xml(&file);
        QString context, source;
        int sentences = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == u"name") context = xml.readElementText();
            if (xml.name() == u"source") source = xml.readElementText();
            if (xml.name() == u"translation" && context == "Message") {
                const bool unfinished = xml.attributes().value("type") == u"unfinished";
                const QString translation = xml.readElementText();
                EXPECT_FALSE(unfinished || translation.isEmpty()) << source.toStdString();
                EXPECT_EQ(Holes(translation), Holes(source))
                    << catalogue << ": " << source.toStdString();
                ++sentences;
            }
        }
        EXPECT_GT(sentences, 100) << catalogue;
    }
}

// Under a comma locale the dialog shows and reads "0,5; 1"; a point is taken
// too. Its messages name the box in the window's language.
TEST(Messages, TheNewReliefDialogReadsTheNumbersAsThePersonWritesThem) {
    {
        const InLanguage polish(Language::Polish, QLocale(QLocale::Polish, QLocale::Poland));
        ReliefDataDialog dialog;
        EXPECT_EQ(dialog.Relief->text(), "0,5; 1");
        EXPECT_EQ(dialog.Bumps->text(), "0,25; 0,5");
        EXPECT_EQ(dialog.Shininess->text(), "20; 60; 180");
        dialog.Relief->setText(" 0,75 ;1.5 ");
        dialog.Shininess->setText("30; 90");
        const auto plan = dialog.Plan();
        EXPECT_EQ(plan.ReliefAmplitudes, (std::vector<float>{0.75f, 1.5f}));
        EXPECT_EQ(plan.Shininess, (std::vector<int>{30, 90}));
        // The point form is read as well: points, commas between the items.
        dialog.Relief->setText("0.25,0.75");
        EXPECT_EQ(dialog.Plan().ReliefAmplitudes, (std::vector<float>{0.25f, 0.75f}));
        dialog.Relief->setText("0,75; 3");
        EXPECT_EQ(Shown([&] { dialog.Plan(); }), "Amplitudy reliefu: '3' leży poza zakresem 0..2");
        dialog.Relief->setText("0,5; 0,501");
        EXPECT_EQ(Shown([&] { dialog.Plan(); }),
                  "Amplitudy reliefu: dwie wartości o tych samych setnych");
        EXPECT_TRUE(dialog.Folder->text().endsWith(QString::fromUtf8("/Dane reliefów HDR")))
            << dialog.Folder->text().toStdString();
    }
    const InLanguage english(Language::English, QLocale::c());
    ReliefDataDialog dialog;
    EXPECT_EQ(dialog.Relief->text(), "0.5,1");
    dialog.Relief->setText("0.75, 3");
    EXPECT_EQ(Shown([&] { dialog.Plan(); }), "Relief amplitudes: '3' is outside 0..2");
    EXPECT_TRUE(dialog.Folder->text().endsWith("/HDR relief data"));
}

// The caption strip under a saved picture in the program's language: the
// names and the word values translated, numbers with the language's decimal
// separator, names of files and free text as they are.
TEST(Messages, TheCaptionStripSpeaksTheProgramsLanguage) {
    const imageio::CaptionNotes notes = {{"a", "0.1"},
                                         {"split", "false"},
                                         {"sun-zenith", "45"},
                                         {"unit", "grey level, 0 black .. 255 white"},
                                         {"file", "/d/sky.1.txt"},
                                         {"date", "2004-03-31"}};
    {
        const InLanguage polish(Language::Polish, QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(
            imageio::CaptionItems(notes),
            QStringList({"a = 0,1", QString::fromUtf8("rozsunięcie = nie"), "KZS = 45",
                         QString::fromUtf8("jednostka = poziom szarości, 0 czerń .. 255 biel"),
                         "plik = /d/sky.1.txt", "data = 2004-03-31"}));
    }
    // In English the notes as the data files write them, whatever the locale.
    const InLanguage english(Language::English, QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(imageio::CaptionItems(notes),
              QStringList({"a = 0.1", "split = false", "sun-zenith = 45",
                           "unit = grey level, 0 black .. 255 white", "file = /d/sky.1.txt",
                           "date = 2004-03-31"}));
}

// The Polish catalogue keeps to translations/glossary-pl.md: one term per
// thing, lists of decimal numbers between semicolons, no space before a
// colon. Each entry here is a form the glossary replaced.
TEST(Messages, ThePolishCatalogueKeepsToItsGlossary) {
    struct Avoided {
        const char* Pattern;
        const char* Instead;
    };
    const Avoided avoided[] = {
        {"katalog", "folder"},
        {R"(\blini[aięę])", "wiersz"},
        {R"(\bzestaw(?!ieni))", "zbiór (danych)"},
        {R"(Zachowaj jako(?! odniesienie))", "Zapisz"},
        {R"(\bJPG\b)", "JPEG"},
        {R"(\bczarn|\bbiał)", "czerń, biel"},
        {R"(\d+nm\b)", "a space before nm"},
        {R"(\w :)", "no space before a colon"},
        {R"(%\d, [a-zA-Z]+ = %)", "\"; \" between the items of a list of numbers"},
        {R"(%\d°?, \w[^%\n]{0,30}%\d)", "\"; \" between the items of a list of numbers"},
        {R"(błędne słowa)", "błędne opcje"},
        {R"(^-\p{Lu}|\p{Lu}-$)", "a button caption without dashes"},
    };
    QFile file(DIDACTICS_SOURCE_DIR "/translations/didactics_pl.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int translations = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"translation") continue;
        const QString text = xml.readElementText();
        ++translations;
        for (const Avoided& a : avoided) {
            EXPECT_FALSE(QRegularExpression(QString::fromUtf8(a.Pattern),
                                            QRegularExpression::MultilineOption)
                             .match(text)
                             .hasMatch())
                << "'" << text.toStdString() << "': " << a.Instead;
        }
    }
    EXPECT_GT(translations, 300);
}

// --- The walk: every message of the tables above, a window's message box and
// the commands' answers to wrong words, read word by word. Under Polish no
// word may be one that only the English texts use; under C no word one that
// only the Polish texts use. What the person typed (quoted), names of files
// and options, and the words below are not the language's but the file
// formats' and the command line's.

// Words of the formats, as typed on the command line and in lesson files, and
// the reason each stays as it is.
const std::map<QString, const char*> kFormatWords = {
    {"geometric", "a tool's name on the command line and in lessons"},
    {"view", "a tool's name on the command line and in lessons"},
    {"plot", "a tool's name on the command line and in lessons"},
    {"hdr", "a tool's name on the command line and in lessons"},
    {"normal", "a value of --type"},
    {"spherical", "a value of --type"},
    {"first", "a value of --set"},
    {"second", "a value of --set"},
    {"true", "a switch's value in lessons and links"},
    {"false", "a switch's value in lessons and links"},
    {"version", "a lesson entry"},
    {"title", "a lesson entry"},
    {"notes", "a lesson entry"},
    {"open", "a lesson entry"},
    {"check", "the lesson command's word"},
    {"diffuse", "NM:DIFFUSE:SPECULAR names the parts of --wavebands"},
    {"specular", "NM:DIFFUSE:SPECULAR names the parts of --wavebands"},
    {"example", "the data folder's HDR.Example and Measured.Example files"},
    {"measured", "the data folder's HDR.Example and Measured.Example files"},
    {"didactics", "the program's name"},
    {"lambert", "part of a model's name on the command line (--model)"},
    {"oren", "part of a model's name on the command line (--model)"},
    {"nayar", "part of a model's name on the command line (--model)"},
    {"qualitative", "part of a model's name on the command line (--model)"},
    {"phong", "part of a model's name on the command line (--model)"},
    {"blinn", "part of a model's name on the command line (--model)"},
    {"ward", "part of a model's name on the command line (--model)"},
    {"cook", "part of a model's name on the command line (--model)"},
    {"torrance", "part of a model's name on the command line (--model)"},
    {"beckmann", "part of a model's name on the command line (--model)"},
    {"ggx", "part of a model's name on the command line (--model)"},
    {"minnaert", "part of a model's name on the command line (--model)"},
};

// The words of a catalogue's sources or translations, lower case, letters
// only, three letters or more.
std::set<QString> CatalogueWords(const char* catalogue, bool translations) {
    QFile file(QString(DIDACTICS_SOURCE_DIR "/translations/") + catalogue);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << catalogue;
    QXmlStreamReader xml(&file);
    static const QRegularExpression word(R"(\p{L}{3,})");
    static const QRegularExpression markup(R"(<[^>]*>|&\w+;|%\d|\{\w+\})");
    std::set<QString> words;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() != (translations ? u"translation" : u"source")) continue;
        QString text = xml.readElementText();
        text.remove(markup);
        for (auto it = word.globalMatch(text); it.hasNext();)
            words.insert(it.next().captured().toLower());
    }
    return words;
}

// Words only the one language uses: the first set without the second.
std::set<QString> Only(const std::set<QString>& words, const std::set<QString>& others) {
    std::set<QString> only;
    for (const QString& w : words) {
        if (!others.count(w) && !kFormatWords.count(w)) only.insert(w);
    }
    return only;
}

// The words of a text a person reads, without what they typed ('…'), names
// of files and folders, options (--name) and hole-like words in capitals
// (PLIK, FILE, NM).
QStringList ReadWords(QString text) {
    static const QRegularExpression quoted(R"('[^'\n]*')");
    static const QRegularExpression path(R"((?:\S*/\S*))");
    static const QRegularExpression option(R"(--[\w-]+)");
    static const QRegularExpression capitals(R"(\b\p{Lu}[\p{Lu}_.]+\b)");
    static const QRegularExpression word(R"(\p{L}{3,})");
    text.remove(quoted).remove(path).remove(option).remove(capitals);
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured().toLower();
    return words;
}

// Each text's words that belong to the other language only.
void ExpectNoWordOf(const std::set<QString>& foreign, const QStringList& texts, const char* where) {
    for (const QString& text : texts) {
        for (const QString& w : ReadWords(text)) {
            EXPECT_FALSE(foreign.count(w))
                << where << ": '" << w.toStdString() << "' in '" << text.toStdString() << "'";
        }
    }
}

// The program run as a person runs it, with standard error.
QString Run(const std::string& environment, const std::string& words) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " '" +
                                DIDACTICS_PROGRAM + "' " + words + " 2>&1";
    QString output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t got = 0;
        std::string bytes;
        while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            bytes.append(buffer.data(), got);
        pclose(pipe);
        output = QString::fromUtf8(bytes);
    }
    return output;
}

// The commands' answers to wrong words and their help, each raised once.
QStringList CommandOutputs(const std::string& environment, const std::string& folder) {
    const std::string out = " --output '" + folder + "/x.png'";
    const std::string lesson = folder + "/bad.didactics";
    if (FILE* f = std::fopen(lesson.c_str(), "w")) {
        std::fputs(R"({"version": 1, "title": "t", "geometric": {"a": 7, "split": 2}})", f);
        std::fclose(f);
    }
    const std::string words[] = {
        "--help",
        "--data",
        "nonsense",
        "--wrong",
        "figure --help",
        "figure",
        "figure xyz" + out,
        "figure geometric --wrong" + out,
        "figure geometric --a abc" + out,
        "figure geometric --a 7" + out,
        "figure geometric --type x" + out,
        "figure plot --type x" + out,
        "figure hdr --set third" + out,
        "figure plot --file /etc/passwd" + out,
        "figure geometric --output x.gif",
        "figure geometric --lesson '" + lesson + "'" + out,
        "data --help",
        "data geometric --output x.png",
        "data",
        "hdr-data --help",
        "hdr-data --output /etc",
        "hdr-data --output '" + folder + "/d' --relief 0.5,0.501",
        "hdr-data --output '" + folder + "/d' --wavebands 1",
        "hdr-data --from /etc/passwd --output '" + folder + "/m'",
        "lesson --help",
        "lesson",
        "lesson check '" + lesson + "'",
        "lesson check /etc/passwd",
    };
    QStringList outputs;
    // Qt's note on a missing runtime folder is the platform's, not ours.
    for (const std::string& w : words) {
        outputs << Run(
            environment + " XDG_CONFIG_HOME='" + folder + "' XDG_RUNTIME_DIR='" + folder + "'", w);
    }
    return outputs;
}

// The message boxes of a window: the Plot Editor's typed maximum and a file
// that is no measurement.
QStringList WindowMessages(const std::string& folder) {
    testing_support::ErrorRecorder errors;
    TPlot_ed window;
    window.Edit1->setText("abc");
    window.Button2->click();
    const QString notes = QString::fromStdString(folder + "/notes.txt");
    if (FILE* f = std::fopen(notes.toStdString().c_str(), "w")) {
        std::fputs("shopping list\nmilk\n", f);
        std::fclose(f);
    }
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return notes; });
    window.Button1->click();
    QStringList texts;
    for (const std::string& m : errors.messages) texts << QString::fromStdString(m);
    EXPECT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    return texts;
}

TEST(Messages, WalkedInPolishNoEnglishIsLeft) {
    const std::set<QString> english =
        Only(CatalogueWords("didactics_pl.ts", false), CatalogueWords("didactics_pl.ts", true));
    ASSERT_GT(english.size(), 200u);
    test_support::ScratchFolder folder("app_messages_test");
    QStringList messages;
    {
        const InLanguage polish(Language::Polish, QLocale(QLocale::Polish, QLocale::Poland));
        for (const Case& c : Cases()) messages << QString::fromStdString(Shown(c.Raise));
        messages << WindowMessages(folder.Path().string());
    }
    ExpectNoWordOf(english, messages, "message box");
    const QStringList outputs =
        CommandOutputs("LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8", folder.Path().string());
    ExpectNoWordOf(english, outputs, "command");
    EXPECT_GT(outputs.join("").size(), 5000);
}

TEST(Messages, WalkedInEnglishNoPolishIsLeft) {
    const std::set<QString> polish =
        Only(CatalogueWords("didactics_pl.ts", true), CatalogueWords("didactics_pl.ts", false));
    ASSERT_GT(polish.size(), 200u);
    test_support::ScratchFolder folder("app_messages_test");
    QStringList messages;
    {
        const InLanguage english(Language::English, QLocale::c());
        for (const Case& c : Cases()) messages << QString::fromStdString(Shown(c.Raise));
        messages << WindowMessages(folder.Path().string());
    }
    ExpectNoWordOf(polish, messages, "message box");
    ExpectNoWordOf(polish, CommandOutputs("LANG=C LC_ALL=C", folder.Path().string()), "command");
}

// The View Editor's angle names in Polish are the ones its Polish help page
// spells out, and the Plot Editor's examples use the same one for the sun.
TEST(Messages, ThePolishAngleNamesAreTheOnesTheHelpPageDefines) {
    const InLanguage polish(Language::Polish, QLocale(QLocale::Polish, QLocale::Poland));
    TView_Ed window;
    QFile page(DIDACTICS_SOURCE_DIR "/Helps/pl/V_ed.htm");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(page.readAll());
    const std::pair<QLabel*, const char*> angles[] = {{window.StaticText3, "KZS"},
                                                      {window.StaticText4, "KPS"},
                                                      {window.StaticText1, "KZO"},
                                                      {window.StaticText2, "KPO"}};
    for (const auto& [label, name] : angles) {
        EXPECT_EQ(label->text(), QString(name) + QString::fromUtf8(" = 45°"));
        EXPECT_TRUE(help.contains(QString("<b>%1</b> (k").arg(name))) << name;
    }
    TPlot_ed plot;
    EXPECT_EQ(plot.ComboBox1->currentText(), QString::fromUtf8("Pogodne: KZS=50°"));
}

}  // namespace
