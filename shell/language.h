// The language the program speaks: English or Polish.
//
// Every text a person reads goes through Qt's translation system with the
// program's English texts as the source strings. The catalogues
// (translations/didactics_pl.ts and didactics_en.ts) are built to .qm files
// and carried in the program as resources under ":/i18n". The English
// catalogue holds only the few source texts that are Polish (dialog filters
// and table headings the windows have always shown in Polish), so that an
// English run reads English throughout.
//
// Which language: the one chosen in the menu's Language menu, remembered in
// the settings store under kLanguageKey ("en" or "pl"); without a choice the
// locale's language (Polish for pl, English for any other). Qt's own dialog
// texts (buttons of message boxes, the file dialog) come from the system's Qt
// catalogues (qtbase_pl.qm) in the same language.
//
// Help pages: a Polish page lives in the help folder's "pl" sub-folder under
// the English page's name; a page missing there is shown in English.
#pragma once

#include <QString>
#include <optional>

class QLocale;

namespace shell {

enum class Language { English, Polish };

inline constexpr char kLanguageKey[] = "Language";

// "en" or "pl", as the settings store and the catalogues' names write them.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);

// Polish for a locale whose first language for reading is Polish (for the
// system locale: LANGUAGE, else LC_ALL, LC_MESSAGES or LANG), English for
// any other.
Language LocaleLanguage(const QLocale& locale);

// The choice remembered in the settings store; none before a choice is made
// (or when the stored word is not a language the program speaks).
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);

// The remembered choice, else the language of the system locale.
Language ProgramLanguage();

// Installs the program's catalogue and Qt's own for the language in the
// running application, replacing those installed before, and makes it the
// current language. A catalogue that cannot be loaded leaves the source
// texts (English); Qt's own texts stay English where the system has no
// Polish catalogue. Needs a QCoreApplication.
void InstallTranslations(Language language);

// Messages of the models (didactics::Message) shown in the language: each
// sentence whole from the catalogue (context "Message"), numbers with the
// person's decimal separator (the locale's, as the windows write numbers)
// and, where that is a comma, "; " between the items of a list of numbers.
// InstallTranslations does this too. The command line asks for points: its
// numbers are typed with a point, and a message shows them as they are typed.
enum class MessageNumbers { PersonsSeparator, Point };
void InstallMessageStyle(Language language,
                         MessageNumbers numbers = MessageNumbers::PersonsSeparator);

// The language installed last (English before any installation).
Language CurrentLanguage();

// A text of the program's catalogue in ProgramLanguage(), also where no
// application object exists yet (the command line answers before making
// one). Called like QCoreApplication::translate, so lupdate collects the
// texts: the build tells it that this is an alias of translate.
QString CatalogueText(const char* context, const char* sourceText);

// A text of the program's catalogue in the given language, whatever is
// installed (the source text when the catalogue lacks it).
QString CatalogueTextIn(Language language, const char* context, const char* sourceText);

// The help page to show for a page of the help folder ("/Helps/G_dir.htm",
// relative to startDir) in the current language: the "pl" sub-folder's copy
// ("/Helps/pl/G_dir.htm") for Polish when it exists, else the page itself.
QString LocalisedHelpPage(const QString& startDir, const QString& page);

}  // namespace shell
