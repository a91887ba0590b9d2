#include "TranslationDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

TranslationDispatcher::TranslationDispatcher() = default;

TranslationDispatcher::~TranslationDispatcher()
{
    // The translator's code goes away with the module: it must not stay
    // installed in the host's application.
    uninstall();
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

void TranslationDispatcher::uninstall()
{
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator_.get());
    installed_ = false;
    translator_.reset();
}

bool TranslationDispatcher::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    uninstall();
    active_ = language;
    const QString resource = resourceOf(language);
    if (resource.isEmpty())
        return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(resource))
        return false;
    translator_ = std::move(t);
    if (QCoreApplication::instance())
        installed_ = QCoreApplication::installTranslator(translator_.get());
    return true;
}
