#include "Texto1252.h"

#include <textfile/Windows1252.h>

#include <QList>

namespace decl {

QString texto1252(const QString& texto, int* trocados)
{
    const QString nfc = texto.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(nfc.size());
    int n = 0;
    for (char32_t c : nfc.toUcs4()) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            out += u' ';
        } else if (!textfile::emWindows1252(c)) {
            out += u'?';
            ++n;
        } else {
            out += QChar(char16_t(c));
        }
    }
    if (trocados)
        *trocados = n;
    return out;
}

qsizetype bytes1252(const QString& texto)
{
    return texto.normalized(QString::NormalizationForm_C).toUcs4().size();
}

} // namespace decl
