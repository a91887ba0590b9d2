#include "ConsoleDialogs.h"

#include <QTextStream>

int ConsoleDialogs::message(QWidget*, dialogs::Icon icon, const QString& caption, const QString& text, int buttons,
                            int defaultButton)
{
    const char* kind = icon == dialogs::Icon::Error ? "erro" : icon == dialogs::Icon::Warning ? "aviso" : "mensagem";
    QTextStream(stderr) << kind << (caption.isEmpty() ? QString() : QStringLiteral(" (") + caption + u')') << ": "
                        << text.trimmed() << "\n";
    if (defaultButton & buttons)
        return defaultButton;
    if (buttons & dialogs::Ok)
        return dialogs::Ok;
    return buttons & dialogs::No ? dialogs::No : dialogs::Cancel;
}

QString ConsoleDialogs::saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&)
{
    return {};
}

QString ConsoleDialogs::openFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return {};
}

QString ConsoleDialogs::directory(QWidget*, const QString&, const QString&)
{
    return {};
}

QString ConsoleDialogs::text(QWidget*, const QString&, const QString&, const QString&, bool* ok)
{
    if (ok)
        *ok = false;
    return {};
}
