#pragma once
// The field formatters of the fixed-width declarations, with the pad and
// mask semantics of the ERP's SQL (LPAD, RPAD, TO_CHAR masks), except that
// a value that does not fit is never cut and a negative never lands inside
// the zeros: each raises ErroDeclaracao (reason only; the builder adds
// record, field and document).
#include <QString>
#include <QVariant>

namespace decl::formato {

// RPAD(texto, largura, ' '): the text (texto1252 first) cut to the width
// and blank-filled on the right. A missing text gives blanks.
QString texto(const QVariant& valor, int largura);

// LPAD(digitos, largura, '0'): only digits are accepted; longer: raises.
QString zeros(const QString& digitos, int largura);

// A whole number zero-filled on the left. Null or an empty text is 0; a
// text must be digits only ("ISENTO" and "12.345-6" raise); a real must be
// whole; a negative or a number wider than the field raises.
QString inteiro(const QVariant& valor, int largura);

// An amount as cents zero-filled on the left (two implied decimals),
// truncated on the decimal value (1.15 gives 115, never 114). Null is 0;
// a text must be a number. A negative amount or one wider than the field
// raises.
QString centavos(const QVariant& valor, int largura);

// TO_CHAR(numero, mascara) for the masks of zeros ("0000", "00000"): the
// number zero-filled to the mask's length; negative or wider raises.
QString mascara(qint64 numero, const QString& mascara);

} // namespace decl::formato
