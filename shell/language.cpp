#include "shell/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "common/errors.h"

namespace {

// Where the build puts the program's catalogues (shell/CMakeLists.txt).
constexpr char kCatalogueFolder[] = ":/i18n";

// The settings store the windows use. The command line asks before an
// application object names it, so the program's names are given here too.
std::unique_ptr<QSettings> ProgramSettings() {
    if (!QCoreApplication::organizationName().isEmpty()) return std::make_unique<QSettings>();
    return std::make_unique<QSettings>("Didactics", "Didactics");
}

struct Installed {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
    shell::Language Language = shell::Language::English;
    bool Done = false;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

std::unique_ptr<QTranslator> ProgramCatalogue(shell::Language language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load("didactics_" + shell::LanguageCode(language), kCatalogueFolder)) {
        return nullptr;
    }
    return translator;
}

}  // namespace

namespace shell {

QString LanguageCode(Language language) {
    return language == Language::Polish ? "pl" : "en";
}

std::optional<Language> LanguageOfCode(const QString& code) {
    if (code == "pl") return Language::Polish;
    if (code == "en") return Language::English;
    return std::nullopt;
}

Language LocaleLanguage(const QLocale& locale) {
    // The first language the person reads (LANGUAGE, then LC_MESSAGES for the
    // system locale), not the one numbers follow.
    const QString first = locale.uiLanguages().value(0);
    return first == "pl" || first.startsWith("pl-") || first.startsWith("pl_") ? Language::Polish
                                                                               : Language::English;
}

std::optional<Language> RememberedLanguage() {
    return LanguageOfCode(ProgramSettings()->value(kLanguageKey).toString());
}

void RememberLanguage(Language language) {
    ProgramSettings()->setValue(kLanguageKey, LanguageCode(language));
}

Language ProgramLanguage() {
    return RememberedLanguage().value_or(LocaleLanguage(QLocale::system()));
}

void InstallTranslations(Language language) {
    Installed& installed = Current();
    if (installed.Program) QCoreApplication::removeTranslator(installed.Program.get());
    if (installed.Qt) QCoreApplication::removeTranslator(installed.Qt.get());
    installed.Program = ProgramCatalogue(language);
    installed.Qt.reset();
    if (language == Language::Polish) {
        // Qt's own texts are English at the source; only Polish needs them.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(QLocale::Polish), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            installed.Qt = std::move(qt);
        }
    }
    if (installed.Qt) QCoreApplication::installTranslator(installed.Qt.get());
    if (installed.Program) QCoreApplication::installTranslator(installed.Program.get());
    installed.Language = language;
    installed.Done = true;
    InstallMessageStyle(language);
}

void InstallMessageStyle(Language language, MessageNumbers numbers) {
    didactics::MessageStyle style;
    if (language != Language::English) {
        // One catalogue read for every message, shared by the style's copies.
        std::shared_ptr<QTranslator> catalogue = ProgramCatalogue(language);
        style.Translate = [catalogue](const std::string& sentence) {
            const QString text =
                catalogue ? catalogue->translate("Message", sentence.c_str()) : QString();
            return text.isEmpty() ? sentence : text.toStdString();
        };
    }
    const QString point = QLocale().decimalPoint();
    if (numbers == MessageNumbers::PersonsSeparator && point.size() == 1 &&
        point.at(0).unicode() < 0x80) {
        style.Decimal = point.at(0).toLatin1();
    }
    if (style.Decimal == ',') style.ListSeparator = "; ";
    didactics::SetMessageStyle(std::move(style));
}

Language CurrentLanguage() {
    return Current().Language;
}

QString CatalogueText(const char* context, const char* sourceText) {
    if (Current().Done) return QCoreApplication::translate(context, sourceText);
    // Before (or without) an application: the catalogue read on its own.
    return CatalogueTextIn(ProgramLanguage(), context, sourceText);
}

QString CatalogueTextIn(Language language, const char* context, const char* sourceText) {
    const std::unique_ptr<QTranslator> catalogue = ProgramCatalogue(language);
    const QString text = catalogue ? catalogue->translate(context, sourceText) : QString();
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

QString LocalisedHelpPage(const QString& startDir, const QString& page) {
    if (CurrentLanguage() != Language::Polish) return page;
    const int slash = page.lastIndexOf('/');
    const QString localised = page.left(slash + 1) + "pl/" + page.mid(slash + 1);
    return QFileInfo::exists(startDir + localised) ? localised : page;
}

}  // namespace shell
