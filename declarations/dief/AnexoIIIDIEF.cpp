#include "AnexoIIIDIEF.h"
#include "RegistrosDIEF.h"

#include <declarations/common/SqlDeclaracao.h>

#include <db/Query.h>

#include <QLocale>

#include <cmath>

namespace dief {

QString AnexoIIIDIEF::sql(const QString& componente)
{
    return sqlDIEF(componente);
}

QString AnexoIIIDIEF::sqlReceitas()
{
    return sql(QStringLiteral("Q_Receitas"));
}

void AnexoIIIDIEF::prepara(kdb::Dataset& q, int idApuracao)
{
    q.setSql(sql(QStringLiteral("Q_AnexoIII")));
    q.setParam(QStringLiteral("ID_APURACAO_ICMS"), idApuracao);
    q.setUpdateSql({ sql(QStringLiteral("upd_AnexoIII_Modify")), sql(QStringLiteral("upd_AnexoIII_Insert")),
        sql(QStringLiteral("upd_AnexoIII_Delete")) });
    q.setCachedUpdates(true);
}

void AnexoIIIDIEF::novaLinha(kdb::Dataset& q, int idApuracao, const QDate& dataInicial)
{
    q.setField(QStringLiteral("ID_DIEF_ANEXO_III"),
        q.connection().selectValue(QStringLiteral("SELECT KORVA_FIS.SQ_DIEF_ANEXO_III.NEXTVAL FROM DUAL")));
    q.setField(QStringLiteral("ID_APURACAO_ICMS"), idApuracao);
    q.setField(QStringLiteral("DATA_INICIAL"), dataInicial.toString(Qt::ISODate));
    q.setField(QStringLiteral("REFERENCIA"), dataInicial.toString(QStringLiteral("MM/yyyy")));
    q.setField(QStringLiteral("RESSARCIMENTO"), 0.0);
}

std::optional<QString> AnexoIIIDIEF::validaCodigoReceita(kdb::Dataset& q)
{
    const QVariant codigo = q.field(QStringLiteral("CODIGO")).value;
    // The row itself, once saved, is no duplicate of its own code.
    const QVariant repetido = q.connection().selectValue(
        QStringLiteral("SELECT 1 FROM KORVA_FIS.DIEF_ANEXO_III X "
                       "JOIN KORVA_FIS.DIEF_OUTRAS_OBRIGACOES O ON O.ID_DIEF_OUTRAS_OBRIGACOES = "
                       "X.ID_DIEF_OUTRAS_OBRIGACOES "
                       "WHERE X.ID_APURACAO_ICMS = :ID_APURACAO_ICMS AND O.CODIGO = :CODIGO "
                       "AND X.ID_DIEF_ANEXO_III IS NOT :ID_DIEF_ANEXO_III"),
        { { QStringLiteral("ID_APURACAO_ICMS"), q.field(QStringLiteral("ID_APURACAO_ICMS")).value },
            { QStringLiteral("CODIGO"), codigo },
            { QStringLiteral("ID_DIEF_ANEXO_III"), q.field(QStringLiteral("ID_DIEF_ANEXO_III")).value } });
    if (!repetido.isNull())
        return QStringLiteral("Código da Receita, já informado no Anexo III !");
    kdb::Query receita(q.connection(),
        QStringLiteral("SELECT ID_DIEF_OUTRAS_OBRIGACOES, CODIGO, DESCRICAO "
                       "FROM KORVA_FIS.DIEF_OUTRAS_OBRIGACOES WHERE CODIGO = :CODIGO"));
    receita.setParam(QStringLiteral("CODIGO"), codigo);
    receita.open();
    if (!receita.eof()) {
        q.setField(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES"),
            receita.field(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES")).value);
        q.setField(QStringLiteral("CODIGO"), receita.field(QStringLiteral("CODIGO")).value);
        q.setField(QStringLiteral("DESCRICAO"), receita.field(QStringLiteral("DESCRICAO")).value);
    }
    return std::nullopt;
}

void AnexoIIIDIEF::limpaReceita(kdb::Dataset& q)
{
    q.setField(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES"), QVariant());
    q.setField(QStringLiteral("CODIGO"), QVariant());
    q.setField(QStringLiteral("DESCRICAO"), QVariant());
}

void AnexoIIIDIEF::calculaValorTotal(kdb::Dataset& q)
{
    q.setField(QStringLiteral("VALOR_TOTAL"),
        q.field(QStringLiteral("VALOR")).asDouble() - q.field(QStringLiteral("RESSARCIMENTO")).asDouble());
}

std::optional<QString> AnexoIIIDIEF::recusaGravacao(kdb::Dataset& q)
{
    if (q.field(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES")).isNull()
        || q.field(QStringLiteral("VALOR")).isNull())
        return QStringLiteral("Código da Receita e Valor, campos Obrigatório informar no Anexo III !");
    if (q.field(QStringLiteral("RESSARCIMENTO")).isNull())
        q.setField(QStringLiteral("RESSARCIMENTO"), 0.0);
    if (const auto recusa = recusaRessarcimento(q))
        return recusa;
    calculaValorTotal(q);
    return std::nullopt;
}

std::optional<QString> AnexoIIIDIEF::recusaRessarcimento(const kdb::Dataset& q)
{
    const double valor = q.field(QStringLiteral("VALOR")).asDouble();
    const double ressarcimento = q.field(QStringLiteral("RESSARCIMENTO")).asDouble();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (valor < 0 || ressarcimento < 0)
        return QStringLiteral("Valor e Ressarcimento do Anexo III não aceitam valor negativo!");
    // Compared in cents: the total written is VALOR - RESSARCIMENTO.
    if (std::llround(ressarcimento * 100.0) > std::llround(valor * 100.0))
        return QStringLiteral("O Ressarcimento/Compensação (%1) não pode ser maior que o Valor ICMS (%2) no Anexo III!")
            .arg(br.toString(ressarcimento, 'f', 2), br.toString(valor, 'f', 2));
    return std::nullopt;
}

} // namespace dief
