#pragma once
// Small value, text and date routines of the ERP's units.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// `seVerdadeiro` when the condition converts to true (QVariant::toBool: a
// non-zero number, "true"; Null is false), else `seFalso`.
QVariant IIF(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

// `padrao` when the value is Null (or invalid), else the value; empty text is
// not Null.
QVariant NVL(const QVariant& valor, const QVariant& padrao);

// Every occurrence of `busca` (case-sensitive, left to right, not overlapping,
// inserted text not rescanned) replaced; an empty search text changes nothing.
QString SubstituiTexto(const QString& texto, const QString& busca, const QString& substituto);

// The lines (split at CR LF, CR or LF), each trimmed of blanks and control
// characters and followed by one blank, the whole trimmed: an empty line in the
// middle leaves two blanks between its neighbours.
QString JuntaLinhas(const QString& texto);

// The text without outer blanks (TiraEspacos), padded with blanks to `largura`;
// a longer text is returned whole.
QString PreencheDireita(const QString& texto, int largura);

// Without trailing, then leading blanks (only the blank, code 32).
QString TiraEspacos(const QString& texto);
QString TiraEspacosEsquerda(const QString& texto);
QString TiraEspacosDireita(const QString& texto);

// The character `quantidade` times; empty for 0 or less.
QString ReplicaCaracter(QChar caracter, int quantidade);
// `quantidade` blanks; empty for 0 or less.
QString Espacos(int quantidade);

struct DataHoraDecodificada {
    quint16 Ano = 0;
    quint16 Mes = 0;
    quint16 Dia = 0;
    quint16 Hora = 0;
    quint16 Minuto = 0;
    quint16 Segundo = 0;
    quint16 Milissegundo = 0;
    bool operator==(const DataHoraDecodificada&) const = default;
};

// Year, month, day, hour, minute, second and millisecond; all 0 for an invalid value.
DataHoraDecodificada DecodificaDataHora(const QDateTime& dataHora);

// The first and the last day of the date's month, without time (invalid in, invalid out).
QDateTime PrimeiroDiaMes(const QDateTime& data);
QDateTime UltimoDiaMes(const QDateTime& data);
QDate PrimeiroDiaMes(const QDate& data);
QDate UltimoDiaMes(const QDate& data);
