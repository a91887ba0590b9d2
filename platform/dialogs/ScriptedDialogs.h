#pragma once
// Dialog answers given in advance, for tests. Every message shown is recorded;
// a message with no scripted answer gets its default button, a file dialog
// with no scripted name gets an empty name (cancel).
#include "Dialogs.h"

#include <QList>
#include <QQueue>

namespace dialogs {

struct ShownMessage {
    Icon icon;
    QString caption;
    QString text;
    int buttons;
};

class ScriptedDialogs : public Provider {
public:
    QQueue<int> answers;      // buttons, in order
    QQueue<QString> fileNames; // save/open/directory answers, in order
    QQueue<QString> texts;     // text answers; empty queue = cancelled
    QList<ShownMessage> shown;

    int message(QWidget* parent, Icon icon, const QString& caption, const QString& text, int buttons,
                int defaultButton) override;
    QString saveFileName(QWidget*, const QString& caption, const QString&, const QString&, const QString&) override;
    QString openFileName(QWidget*, const QString& caption, const QString&, const QString&) override;
    QString directory(QWidget*, const QString& caption, const QString&) override;
    QString text(QWidget*, const QString& caption, const QString& label, const QString&, bool* ok) override;

    QStringList texts_shown() const;
    QStringList fileDialogCaptions;
};

// Installs a ScriptedDialogs for the life of the object and gives access to it.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs* operator->() { return d_; }
    ScriptedDialogs& operator*() { return *d_; }

private:
    ScriptedDialogs* d_;
    std::unique_ptr<Provider> previous_;
};

} // namespace dialogs
