#pragma once
// Helpers of the windows: locking the controls of a container and telling
// whether a dataset's current row carries changes.
class QWidget;
namespace kdb {
class Dataset;
}

// Walks the container's child widgets depth first. Edit boxes (QLineEdit,
// QTextEdit, QPlainTextEdit) become read-only exactly when `enable` is false;
// buttons of every kind (QAbstractButton: push, tool, check and radio buttons),
// combo boxes, spin and date edits (QAbstractSpinBox), grids
// (QAbstractItemView) and radio groups (a QGroupBox holding only radio buttons)
// are enabled or disabled as a whole, their inner widgets untouched. Panels,
// frames, labels, tab widgets and other group boxes are left as they are and
// walked. A null container does nothing.
void HabilitaControles(QWidget* container, bool enable);

// Whether the dataset's current row carries changes: false for a null, closed
// or empty dataset. Otherwise, column by column: a blob column counts when its
// bytes differ from those it had when editing began; in edit state any other
// column counts when its text form differs from the old one; in insert state
// when its value is not Null (empty text counts as Null). In browse state
// nothing counts: a posted row is no longer being changed.
bool RegistroAlterado(const kdb::Dataset* dataset);
