#pragma once
// Reading and seeding the files that declaration runs write.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// The lines of a Latin-1 file, each checked to end with CR LF; one line
// "<sem arquivo>" when the file is missing.
inline QStringList linhasCrLf(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<sem arquivo>")};
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.endsWith("\r\n")) << caminho.toStdString();
    return QString::fromLatin1(b).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// An earlier file at the path, which a failed run must leave as it is.
inline void escreveArquivoAnterior(const QString& caminho)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior\r\n");
}
