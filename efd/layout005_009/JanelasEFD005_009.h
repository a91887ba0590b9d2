#pragma once
// The export window and inventory editor of layouts "008" to "005", each as
// its differences from its newer neighbour's: janelaNNN(window) and
// editorNNN(editor) return the neighbour's options changed, and
// janelaEditorNNN(layout) sets them with the window's class and title on a
// layout patched from that neighbour.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// "008": the editor switch "CheckBox1", 835 x 350 (621 with the editor), and
// the account the window ends with stored with the generation.
inline LayoutDef::Window janela008(LayoutDef::Window w)
{
    w.editorSwitchName = QStringLiteral("CheckBox1");
    w.size = QSize(835, 350);
    w.editorSize = QSize(835, 621);
    w.fixedSize = true;
    w.handsAccountBack = true;
    return w;
}

// "008": no lock; a regeneration replaces only its base date's rows; the
// grid typed in place; "&Gerar Arquivo" off while the editor is open, until
// a load; "Exclui" only while the delete button is enabled.
inline LayoutDef::Editor editor008(LayoutDef::Editor e)
{
    e.lock = LayoutDef::Editor::Lock::None;
    e.regeneratesOneBaseDate = true;
    e.gridEditableInPlace = true;
    e.editorSwitchHoldsGenerate = true;
    e.deleteEntryNeedsEnabledButton = true;
    return e;
}

// "007": no account row (none taken from the launcher, none handed back), no
// "Não incluir Itens Inativos"; the editor switch closes the grid.
inline LayoutDef::Window janela007(LayoutDef::Window w)
{
    w.accountRow = false;
    w.handsAccountBack = false;
    w.inactiveItemsRow = false;
    w.editorSwitchClosesGrid = true;
    return w;
}

// "006": no unit-value choice (products at their cost); made without the
// company's 1010 switch.
inline LayoutDef::Window janela006(LayoutDef::Window w)
{
    w.unitValueRow = false;
    w.bloco1010Switch = false;
    return w;
}

inline void janelaEditor008(LayoutDef& l)
{
    l.windowClass = QStringLiteral("TF_ExportacaoEFD213");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.13");
    l.window = janela008(l.window);
    l.editor = editor008(l.editor);
}

// The editor of "007" to "005" is that of "008".
inline void janelaEditor007(LayoutDef& l)
{
    l.windowClass = QStringLiteral("TF_ExportacaoEFD211");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.11");
    l.window = janela007(l.window);
}

inline void janelaEditor006(LayoutDef& l)
{
    l.windowClass = QStringLiteral("TF_ExportacaoEFD209B");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.9B");
    l.window = janela006(l.window);
}

// "005": the window of "006" under its own class and title.
inline void janelaEditor005(LayoutDef& l)
{
    l.windowClass = QStringLiteral("TF_ExportacaoEFD204B");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.4B");
}

} // namespace efd
