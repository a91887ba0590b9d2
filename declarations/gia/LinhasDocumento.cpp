/*
 * Turns query rows into inconsistencies of the declaration file. Each public recorder works out a
 * reason and a text naming the note or adjustment line, then hands them to registra, which drops
 * repeats. The memory of repeats lasts as long as the object, so one instance should serve a whole
 * pass over the rows.
 */
#include "LinhasDocumento.h"

#include <declarations/common/TabelaRegistros.h>
#include <declarations/common/Verificacao.h>

#include <db/Query.h>

namespace gia {

// A DIRECAO other than "S", even an empty one, is called incoming.
QString LinhasDocumento::documento(const kdb::Query& q)
{
    QString d = (q.field(QStringLiteral("DIRECAO")).asString() == QLatin1String("S")
                     ? QStringLiteral("nota de saída ")
                     : QStringLiteral("nota de entrada "))
        + q.field(QStringLiteral("NUMERO")).asString().trimmed();
    // The index is tested first, so tables without a CFOP column can be used too.
    if (q.fieldIndex(QStringLiteral("CFOP")) >= 0)
        d += QStringLiteral(", CFOP ") + q.field(QStringLiteral("CFOP")).asString();
    return d;
}

void LinhasDocumento::registra(const QString& registro, const QString& campo, const QString& documento,
                               const QString& valor, const QString& motivo)
{
    // The value is not part of the key: the same note, field and reason with another value counts
    // as a repeat.
    const QString chave = registro + u'\n' + campo + u'\n' + documento + u'\n' + motivo;
    if (registradas_.contains(chave))
        return;
    registradas_.insert(chave);
    arquivo_.inconsistencias().registra(registro, campo, documento, valor, motivo);
}

void LinhasDocumento::nulos(const QString& registro, const kdb::Query& q,
                            std::initializer_list<std::pair<const char*, const char*>> colunas, bool fora)
{
    for (const auto& [coluna, campo] : colunas)
        if (q.field(QString::fromLatin1(coluna)).isNull())
            registra(registro, QString::fromLatin1(campo), documento(q), QString(),
                     fora ? QStringLiteral("valor nulo") : QStringLiteral("valor nulo, somado como 0"));
}

void LinhasDocumento::cfop(const QString& registro, const QString& campo, const kdb::Query& q)
{
    const QVariant valor = q.field(QStringLiteral("CFOP")).value;
    // The direction is passed as "=S" or "=E"; an empty reason means the CFOP agrees with it.
    const QString motivo = decl::verificaConteudo(decl::CampoRegistro::Conteudo::Cfop,
                                                  u'=' + q.field(QStringLiteral("DIRECAO")).asString(), valor, {});
    if (!motivo.isEmpty())
        registra(registro, campo, documento(q), valor.toString(), motivo);
}

void LinhasDocumento::fora(const QString& registro, const QString& campo, const kdb::Query& q, const QString& valor,
                           const QString& motivo)
{
    registra(registro, campo, documento(q), valor, motivo);
}

void LinhasDocumento::ajuste(const QString& registro, const QString& campo, const kdb::Query& q,
                             const QString& motivo)
{
    registra(registro, campo,
             QStringLiteral("lançamento %1 da apuração %2, subitem %3")
                 .arg(q.field(QStringLiteral("ID_APURACAO_ICMS_ITEM")).asString(),
                      q.field(QStringLiteral("ID_APURACAO_ICMS")).asString(),
                      q.field(QStringLiteral("CODIGO_SUBITEM")).asString()),
             QString(), motivo);
}

} // namespace gia
