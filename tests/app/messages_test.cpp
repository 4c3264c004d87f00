// Messages as a person reads them in each language: the models raise a
// sentence with its parts, the program shows it whole from the catalogue with
// the person's decimal separator. The Polish catalogue keeps every part of
// every sentence; the new-relief dialog reads the numbers as the person
// writes them.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <functional>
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
#include "hdr/reflectance_table.h"
#include "hdr/relief_data_dialog.h"
#include "imageio/caption_strip.h"
#include "shell/language.h"
#include "tests/support/gui_test_support.h"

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
             didactics::cli::Choice("tool", "xyz", kTools);
         },
         "tool: 'xyz' is not one of geometric, view",
         "tool: 'xyz' nie jest żadną z wartości: geometric, view"},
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

}  // namespace
