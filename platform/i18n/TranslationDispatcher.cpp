#include "TranslationDispatcher.h"

#include "TextCatalog.h"
#include "WindowTranslator.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

int g_current = TranslationDispatcher::Portuguese;

} // namespace

TranslationDispatcher::TranslationDispatcher()
    : hostLocale_(QLocale())
{
}

TranslationDispatcher::~TranslationDispatcher()
{
    // The translator's code goes away with the module: it must not stay
    // installed in the host's application; the host's locale comes back.
    uninstall();
    QLocale::setDefault(hostLocale_);
    g_current = Portuguese;
}

int TranslationDispatcher::current()
{
    return g_current;
}

QString TranslationDispatcher::languageName(int language)
{
    switch (language) {
    case Portuguese:
        return QStringLiteral("Portuguese");
    case Spanish:
        return QStringLiteral("Spanish");
    case English:
        return QStringLiteral("English");
    default:
        return {};
    }
}

QLocale TranslationDispatcher::localeOf(int language)
{
    switch (language) {
    case Spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    default:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

QString TranslationDispatcher::resourceOf(int language)
{
    switch (language) {
    case Spanish:
        return QStringLiteral(":/i18n/korva_es.qm");
    case English:
        return QStringLiteral(":/i18n/korva_en.qm");
    default:
        return {};
    }
}

QString TranslationDispatcher::windowTextsOf(int language)
{
    switch (language) {
    case Spanish:
        return QStringLiteral(":/i18n/korva_es.ts");
    case English:
        return QStringLiteral(":/i18n/korva_en.ts");
    default:
        return {};
    }
}

QString TranslationDispatcher::qtTranslationOf(int language)
{
    const char* name = language == Spanish ? "qtbase_es.qm" : language == English ? nullptr : "qtbase_pt_BR.qm";
    if (!name)
        return {};
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QString::fromLatin1(name));
}

void TranslationDispatcher::uninstall()
{
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator_.get());
    if (qtInstalled_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(qtTranslator_.get());
    installed_ = false;
    qtInstalled_ = false;
    translator_.reset();
    qtTranslator_.reset();
    if (windowTranslator_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(windowTranslator_.get());
    windowTranslator_.reset();
    if (TextCatalog::active() == catalog_.get())
        TextCatalog::setActive(nullptr);
    catalog_.reset();
}

bool TranslationDispatcher::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    uninstall();
    active_ = language;
    g_current = language;
    QLocale::setDefault(localeOf(language));
    // Qt's texts are a bonus: without the file they stay in English.
    const QString qt = qtTranslationOf(language);
    if (!qt.isEmpty()) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(qt)) {
            qtTranslator_ = std::move(t);
            if (QCoreApplication::instance())
                qtInstalled_ = QCoreApplication::installTranslator(qtTranslator_.get());
        }
    }
    const QString resource = resourceOf(language);
    if (resource.isEmpty())
        return true;
    // The windows' own texts, put on the screen by the window translator.
    auto catalog = std::make_unique<TextCatalog>();
    if (!catalog->loadTs(windowTextsOf(language)))
        return false;
    catalog_ = std::move(catalog);
    TextCatalog::setActive(catalog_.get());
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        windowTranslator_ = std::make_unique<WindowTranslator>();
        QCoreApplication::instance()->installEventFilter(windowTranslator_.get());
    }
    auto t = std::make_unique<QTranslator>();
    if (!t->load(resource))
        return false;
    translator_ = std::move(t);
    if (QCoreApplication::instance())
        installed_ = QCoreApplication::installTranslator(translator_.get());
    return true;
}
