#pragma once
// The module's translation dispatcher: three languages, Portuguese being the
// language the texts are written in. Choosing Spanish or English installs the
// matching translator (":/i18n/korva_es.qm", ":/i18n/korva_en.qm") in the
// application; windows created afterwards, and windows that retranslate on
// QEvent::LanguageChange, show its texts. Qt's own texts (standard buttons,
// file and print dialogs, calendar) come from Qt's translations of the same
// language (qtbase_pt_BR.qm, qtbase_es.qm in Qt's translations folder), when
// the system has them; English needs none. The language's locale becomes the
// application's default locale (the calendars' month and day names) until
// the dispatcher goes. The windows' own captions and messages are put in the
// language on their way to the screen (TextCatalog, WindowTranslator).
#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;
class TextCatalog;
class WindowTranslator;

class TranslationDispatcher {
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    TranslationDispatcher();
    // Removes its translator from the application.
    ~TranslationDispatcher();
    TranslationDispatcher(const TranslationDispatcher&) = delete;
    TranslationDispatcher& operator=(const TranslationDispatcher&) = delete;

    // 1 until a language is chosen.
    int activeLanguage() const { return active_; }
    // The language the last dispatcher chose (the user's language: how amounts
    // are typed); 1 when none did or it is gone.
    static int current();
    // Any number outside 1..3 selects Portuguese. Without an application the
    // choice is kept and nothing is installed. Returns false when the
    // language's translations could not be loaded (Portuguese texts stay).
    bool setActiveLanguage(int language);

    // "Portuguese", "Spanish", "English"; empty outside 1..3.
    static QString languageName(int language);
    // pt_BR, es_ES, en_US; Portuguese outside 1..3.
    static QLocale localeOf(int language);
    // The resource holding a language's translations; empty for Portuguese.
    static QString resourceOf(int language);
    // The .ts file holding a language's window texts (TextCatalog); empty
    // for Portuguese.
    static QString windowTextsOf(int language);
    // The file of Qt's own translations for a language; empty for English.
    static QString qtTranslationOf(int language);

private:
    void uninstall();

    QLocale hostLocale_;
    int active_ = Portuguese;
    std::unique_ptr<QTranslator> translator_;
    bool installed_ = false;
    std::unique_ptr<QTranslator> qtTranslator_;
    bool qtInstalled_ = false;
    std::unique_ptr<TextCatalog> catalog_;
    std::unique_ptr<WindowTranslator> windowTranslator_;
};
