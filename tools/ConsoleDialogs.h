#pragma once
// Dialogs of a program without a window: every message goes to standard
// error as "caption: text" and gets its default button; file dialogs cancel.
#include <dialogs/Dialogs.h>

class ConsoleDialogs : public dialogs::Provider {
public:
    int message(QWidget* parent, dialogs::Icon icon, const QString& caption, const QString& text, int buttons,
                int defaultButton) override;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString directory(QWidget*, const QString&, const QString&) override;
    QString text(QWidget*, const QString&, const QString&, const QString&, bool* ok) override;
};
