#include "ScriptedDialogs.h"

namespace dialogs {

int ScriptedDialogs::message(QWidget*, Icon icon, const QString& caption, const QString& text, int buttons,
                             int defaultButton)
{
    shown << ShownMessage{icon, caption, text, buttons};
    if (!answers.isEmpty())
        return answers.dequeue();
    return defaultButton ? defaultButton : Ok;
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& caption, const QString&, const QString&,
                                      const QString&)
{
    fileDialogCaptions << caption;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    fileDialogCaptions << caption;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedDialogs::directory(QWidget*, const QString& caption, const QString&)
{
    fileDialogCaptions << caption;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedDialogs::text(QWidget*, const QString&, const QString&, const QString&, bool* ok)
{
    if (texts.isEmpty()) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    return texts.dequeue();
}

QStringList ScriptedDialogs::texts_shown() const
{
    QStringList out;
    for (const ShownMessage& m : shown)
        out << m.text;
    return out;
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    auto d = std::make_unique<ScriptedDialogs>();
    d_ = d.get();
    previous_ = setProvider(std::move(d));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs()
{
    setProvider(std::move(previous_));
}

} // namespace dialogs
