#pragma once
// Small builders for the detail window's pages: named buttons, editors and
// rows of controls, as the ERP's windows lay them out.
#include <QString>

#include <initializer_list>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace widgets {
class DateEditor;
}

namespace controles {

template <class W>
W* nomeado(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QPushButton* botao(const QString& name, const QString& text, QWidget* parent, const QString& hint = {});
// A small button beside an editor, as the lookup buttons of the ERP's windows.
QPushButton* botaoPesquisa(const QString& name, QWidget* parent);
QLineEdit* editor(const QString& name, QWidget* parent, int width = 0);
widgets::DateEditor* editorData(const QString& name, QWidget* parent);
// A drop-down list `width` pixels wide whatever its items: long texts do not
// widen the page (the open list shows them whole).
QComboBox* lista(const QString& name, QWidget* parent, int width);
// The controls side by side without margins; `stretch` pushes them left.
QWidget* linhaHorizontal(QWidget* parent, std::initializer_list<QWidget*> filhos, bool stretch = true);

} // namespace controles
