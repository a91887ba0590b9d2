#pragma once
// Reading a Sintegra file back: its lines (each must end with CR LF) and the
// record type of each line as the trailer counts it.
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace sintegra_teste {

// The lines of the file; a line not ended by CR LF fails the test.
inline QStringList linhas(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << "the last line has no CR LF";
    QStringList out;
    for (const QByteArray& l : bytes.split('\n')) {
        if (l.isEmpty())
            continue;
        EXPECT_TRUE(l.endsWith('\r')) << l.constData();
        EXPECT_EQ(l.size(), 127) << "126 bytes and CR: " << l.constData();
        out << QString::fromLatin1(l.chopped(1));
    }
    return out;
}

// "88" subtypes by their code ("88-01", "88ST", "88SME", "88C", ...).
inline QString tipo(const QString& linha)
{
    if (!linha.startsWith(QLatin1String("88")))
        return linha.left(2);
    if (linha.mid(2, 3) == QLatin1String("SME") || linha.mid(2, 3) == QLatin1String("SMS"))
        return linha.left(5);
    if (linha.mid(2, 2) == QLatin1String("01") || linha.mid(2, 2) == QLatin1String("02"))
        return QStringLiteral("88-") + linha.mid(2, 2);
    if (QStringList{QStringLiteral("ST"), QStringLiteral("EC"), QStringLiteral("SF")}.contains(linha.mid(2, 2)))
        return linha.left(4);
    return linha.left(3);
}

inline QStringList tipos(const QStringList& ls)
{
    QStringList t;
    for (const QString& l : ls)
        if (t.isEmpty() || t.back() != tipo(l))
            t << tipo(l);
    return t;
}

// The trailer's count of a type ("50" ... "88", "99" for the total).
inline int contagem90(const QStringList& ls, const QString& tipo)
{
    for (const QString& l : ls) {
        if (!l.startsWith(QLatin1String("90")))
            continue;
        for (int p = 30; p + 10 <= 120; p += 10)
            if (l.mid(p, 2) == tipo)
                return l.mid(p + 2, 8).toInt();
    }
    return -1;
}

} // namespace sintegra_teste
