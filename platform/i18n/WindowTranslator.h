#pragma once
// Puts the windows' captions into the user's language on their way to the
// screen, from the active TextCatalog: when a window shows, every control of
// it (hidden tab pages included); when a control shows or paints, that
// control (a caption set while it is on the screen); a window's title when it
// changes; a tool tip before it shows.
//
// What is translated: labels, buttons, check boxes and radio buttons, group
// box titles, tab texts, the headers of item views, window titles, tool
// tips, status tips, placeholders and the texts of actions and menus. Never
// the data: editors' and lists' contents stay as they are, and so does a
// label marked with the property kDataProperty (it shows a field's value).
#include <QObject>

class QWidget;

class WindowTranslator : public QObject {
public:
    static const char* const kDataProperty;

    explicit WindowTranslator(QObject* parent = nullptr);

    // Translates one control's own texts.
    static void translateWidget(QWidget* w);
    // Translates a window and every control inside it.
    static void translateTree(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
