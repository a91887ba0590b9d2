#include "SqlResource.h"

#include <db/SqlSections.h>
#include <framework/core/FrameworkError.h>

#include <QFile>

QString assessmentSql(const QString& path)
{
    QFile f(QStringLiteral(":/assessment/") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw FrameworkError(QStringLiteral("Consulta não encontrada: ") + path);
    return QString::fromUtf8(f.readAll());
}

QString totaisNotas(bool saida, bool porUf)
{
    QString sql = assessmentSql(QStringLiteral("Q_TotaisNotas.sql"));
    sql = kdb::alternaHintsSQL(sql, {QStringLiteral("SAIDA")}, saida);
    sql = kdb::alternaHintsSQL(sql, {QStringLiteral("ENTRADA")}, !saida);
    sql = kdb::alternaHintsSQL(sql, {QStringLiteral("UF")}, porUf);
    sql = kdb::alternaHintsSQL(sql, {QStringLiteral("CFOP")}, !porUf);
    return kdb::alternaHintsSQL(sql, {QStringLiteral("CANCELADAS")}, saida && !porUf);
}

