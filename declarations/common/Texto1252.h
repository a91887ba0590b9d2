#pragma once
// Text as the declaration files hold it: NFC first (so a letter and its
// combining accent are one character), control characters as blanks, and
// every character Windows-1252 cannot hold as "?", one byte each. Widths
// are measured on this text, so they are the bytes the file receives.
#include <QString>

namespace decl {

// `trocados` (optional) receives how many characters became "?".
QString texto1252(const QString& texto, int* trocados = nullptr);
// The bytes the text takes in Windows-1252 once written (after texto1252).
qsizetype bytes1252(const QString& texto);

} // namespace decl
