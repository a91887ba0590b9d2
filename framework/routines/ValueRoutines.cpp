#include "ValueRoutines.h"

#include "RoutineValues.h"

#include <QRegularExpression>
#include <QStringList>

QVariant IIF(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

QVariant NVL(const QVariant& valor, const QVariant& padrao)
{
    return !valor.isValid() || valor.isNull() ? padrao : valor;
}

QString SubstituiTexto(const QString& texto, const QString& busca, const QString& substituto)
{
    if (busca.isEmpty())
        return texto;
    QString out = texto;
    return out.replace(busca, substituto, Qt::CaseSensitive);
}

QString JuntaLinhas(const QString& texto)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString out;
    for (const QString& line : texto.split(lineBreak))
        out += routines::trimControls(line) + u' ';
    return routines::trimControls(out);
}

QString PreencheDireita(const QString& texto, int largura)
{
    const QString trimmed = TiraEspacos(texto);
    return trimmed + Espacos(largura - int(trimmed.size()));
}

QString TiraEspacosEsquerda(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == u' ')
        ++i;
    return texto.mid(i);
}

QString TiraEspacosDireita(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == u' ')
        --n;
    return texto.left(n);
}

QString TiraEspacos(const QString& texto)
{
    return TiraEspacosEsquerda(TiraEspacosDireita(texto));
}

QString ReplicaCaracter(QChar caracter, int quantidade)
{
    return quantidade > 0 ? QString(quantidade, caracter) : QString();
}

QString Espacos(int quantidade)
{
    return ReplicaCaracter(u' ', quantidade);
}

DataHoraDecodificada DecodificaDataHora(const QDateTime& dataHora)
{
    if (!dataHora.isValid())
        return {};
    const QDate d = dataHora.date();
    const QTime t = dataHora.time();
    return {quint16(d.year()), quint16(d.month()), quint16(d.day()), quint16(t.hour()),
            quint16(t.minute()), quint16(t.second()), quint16(t.msec())};
}

QDate PrimeiroDiaMes(const QDate& data)
{
    return data.isValid() ? QDate(data.year(), data.month(), 1) : QDate();
}

QDate UltimoDiaMes(const QDate& data)
{
    return data.isValid() ? QDate(data.year(), data.month(), data.daysInMonth()) : QDate();
}

QDateTime PrimeiroDiaMes(const QDateTime& data)
{
    return data.isValid() ? QDateTime(PrimeiroDiaMes(data.date()), QTime(0, 0)) : QDateTime();
}

QDateTime UltimoDiaMes(const QDateTime& data)
{
    return data.isValid() ? QDateTime(UltimoDiaMes(data.date()), QTime(0, 0)) : QDateTime();
}
