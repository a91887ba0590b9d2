#include "DadosApuracao.h"

#include <framework/core/FrameworkError.h>

#include <db/Query.h>

namespace {

// An empty text stands for Null, as in the ERP's database.
QVariant texto(const kdb::Field& f)
{
    if (f.isNull() || f.asString().trimmed().isEmpty())
        return {};
    return f.value;
}

} // namespace

DadosApuracao DadosApuracao::le(kdb::Connection& db, double idApuracao)
{
    kdb::Query q(db, QStringLiteral(
                         "SELECT ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL,"
                         " ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, DATA_VENCIMENTO_RECOLHER,"
                         " USUARIO_APURACAO, DATA_APURACAO, USUARIO_FECHAMENTO, DATA_FECHAMENTO"
                         " FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"));
    q.setParam(QStringLiteral("ID"), idApuracao);
    q.open();
    if (q.eof())
        throw FrameworkError(QStringLiteral("Apuração %1 não encontrada.").arg(idApuracao, 0, 'f', 0));
    DadosApuracao d;
    d.id = q.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble();
    d.codigoEmpresa = q.field(QStringLiteral("CODIGO_EMPRESA")).asDouble();
    d.tipo = q.field(QStringLiteral("TIPO")).asString();
    d.dataInicial = q.field(QStringLiteral("DATA_INICIAL")).asDate();
    d.dataFinal = q.field(QStringLiteral("DATA_FINAL")).asDate();
    d.idTabelaObrigacaoIcms = texto(q.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")));
    d.codigoReceitaEfd = texto(q.field(QStringLiteral("CODIGO_RECEITA_EFD")));
    d.dataVencimentoRecolher = texto(q.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")));
    d.usuarioApuracao = q.field(QStringLiteral("USUARIO_APURACAO")).asString();
    d.apurada = !texto(q.field(QStringLiteral("DATA_APURACAO"))).isNull();
    d.dataApuracao = q.field(QStringLiteral("DATA_APURACAO")).asDateTime();
    d.usuarioFechamento = q.field(QStringLiteral("USUARIO_FECHAMENTO")).asString();
    d.fechada = !texto(q.field(QStringLiteral("DATA_FECHAMENTO"))).isNull();
    d.dataFechamento = q.field(QStringLiteral("DATA_FECHAMENTO")).asDateTime();
    return d;
}
