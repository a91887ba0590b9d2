#pragma once
// Checks of a window as the user sees it: the frame fits the smallest screen
// the module is used on, the caption fits the title bar, and no caption of a
// label, button, check box, group box or tab is cut. Every page of the
// window's tab widgets is looked at in turn (the current page comes back).
#include <QSize>
#include <QStringList>

class QWidget;

namespace geometria {

// The smallest screen the windows are laid out for.
inline constexpr QSize kTela{1366, 768};
// What a title bar and the borders add to a window's client size.
inline constexpr QSize kMoldura{8, 30};

// One line per fault: the window's size over the screen, the caption wider
// than the window, each control whose text is wider than the control.
// `larguraTitulo`: the width the caption needs (0: not checked).
QStringList problemas(QWidget& janela, int larguraTitulo = 0);

// The visible texts of the window's controls (labels, buttons, group boxes,
// tabs, the caption), every tab page included.
QStringList textos(QWidget& janela);

// One line per Alt key that two visible controls share (buttons, labels of a
// buddy, checkable group boxes, tabs), every tab page looked at in turn:
// Qt runs neither of them.
QStringList atalhosRepetidos(QWidget& janela);

} // namespace geometria
