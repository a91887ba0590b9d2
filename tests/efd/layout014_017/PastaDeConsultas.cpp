/*
 * Goes through the folder's plain files in one pass and gathers a text for each fault, so a bad
 * file does not hide the ones after it. Both layouts are only read, through their lookup by
 * component name.
 */
#include "PastaDeConsultas.h"

#include <efd/frame/EfdError.h>

#include <QDir>

QStringList verificaPastaDeConsultas(const QString& pasta, const efd::LayoutDef& leiaute, const efd::LayoutDef& novo)
{
    const QStringList arquivos = QDir(pasta).entryList(QDir::Files);
    if (arquivos.isEmpty())
        return {pasta + QStringLiteral(": pasta vazia")};
    QStringList falhas;
    for (const QString& arquivo : arquivos) {
        const QString onde = leiaute.codVer + u' ' + arquivo + QStringLiteral(": ");
        if (!arquivo.endsWith(QStringLiteral(".sql"))) {
            falhas << onde + QStringLiteral("não é uma consulta");
            continue;
        }
        // Cuts the four characters of ".sql", so "C100.sql" asks the layouts for "C100". A path
        // fault below does not skip the text comparison.
        const QString componente = arquivo.chopped(4);
        if (leiaute.queryPath(componente) != pasta + u'/' + arquivo)
            falhas << onde + QStringLiteral("lida de ") + leiaute.queryPath(componente);
        QString doNovo;
        try {
            doNovo = novo.querySql(componente);
        } catch (const efd::EfdError&) {
            continue; // the layout's own query
        }
        if (leiaute.querySql(componente) == doNovo)
            falhas << onde + QStringLiteral("igual à do leiaute ") + novo.codVer;
    }
    return falhas;
}
