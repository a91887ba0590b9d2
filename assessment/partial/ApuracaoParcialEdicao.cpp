#include "ApuracaoParcialEdicao.h"

#include "ApuracaoParcialPeriodo.h"
#include "ApuracaoParcialVinculo.h"
#include "ExclusaoApuracaoParcial.h"

#include <assessment/SqlResource.h>
#include <framework/routines/DatabaseRoutines.h>

#include <db/Value.h>

namespace {

QVariant nuloSeVazio(const kdb::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty() ? QVariant() : f.value;
}

} // namespace

void ApuracaoParcialEdicao::configura(kdb::Dataset& parciais)
{
    parciais.setSql(assessmentSql(QStringLiteral("partial/Q_ApuracaoParcial.sql")));
    parciais.setUpdateSql({assessmentSql(QStringLiteral("partial/Upd_ApuracaoParcial_Modify.sql")),
                           assessmentSql(QStringLiteral("partial/Upd_ApuracaoParcial_Insert.sql")),
                           assessmentSql(QStringLiteral("partial/Upd_ApuracaoParcial_Delete.sql"))});
    parciais.setCachedUpdates(true);
}

const QStringList& ApuracaoParcialEdicao::camposValor()
{
    static const QStringList l{
        QStringLiteral("ESTORNO_CREDITO"), QStringLiteral("ESTORNO_DEBITO"),   QStringLiteral("SALDO_CREDOR_PERIODO_ANTERIOR"),
        QStringLiteral("DEDUCAO"),         QStringLiteral("IMPOSTO_RECOLHER"), QStringLiteral("SALDO_CREDOR_TRANSPORTAR"),
        QStringLiteral("VALOR_SAIDA"),     QStringLiteral("VALOR_ENTRADA"),    QStringLiteral("SALDO_DEVEDOR"),
        QStringLiteral("TOTAL_DEBITO"),    QStringLiteral("TOTAL_CREDITO"),    QStringLiteral("VALOR_OUTROS_CREDITOS"),
        QStringLiteral("VALOR_OUTROS_DEBITOS"), QStringLiteral("SUBTOTAL_CREDITO")};
    return l;
}

void ApuracaoParcialEdicao::novoRegistro(kdb::Dataset& q, const kdb::Dataset& principal, const QVariant& empresaGrupo)
{
    const double id = ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_APURACAO_ICMS"));
    q.setField(QStringLiteral("ID_APURACAO_ICMS"), id);
    for (const char* c : {"VALOR_SAIDA_SUBST", "VALOR_ENTRADA_SUBST", "ESTORNO_CREDITO", "ESTORNO_DEBITO",
                          "SALDO_CREDOR_PERIODO_ANTERIOR", "DEDUCAO", "IMPOSTO_RECOLHER", "SALDO_CREDOR_TRANSPORTAR",
                          "VALOR_SAIDA", "VALOR_ENTRADA", "TOTAL_DEBITO", "TOTAL_CREDITO", "SALDO_DEVEDOR",
                          "TIPO_ESCRITURACAO", "ATIVIDADE_PREPONDERANTE"})
        q.setField(QString::fromLatin1(c), 0);
    q.setField(QStringLiteral("TIPO"), QStringLiteral("P"));
    q.setField(QStringLiteral("DATA_INICIAL"), principal.field(QStringLiteral("DATA_INICIAL")).asString().left(10));
    q.setField(QStringLiteral("DATA_FINAL"), principal.field(QStringLiteral("DATA_FINAL")).asString().left(10));
    // After insert: the link to the principal and what the partial takes over from it.
    q.setField(QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL"), principal.field(QStringLiteral("ID_APURACAO_ICMS")).value);
    for (const char* c : {"GERA_BLOCO_1400", "GERA_BLOCO_K", "UTILIZA_DATA_AVERBACAO_1100", "ATIVIDADE_PREPONDERANTE",
                          "NOME_CONTADOR", "CPF_CONTADOR", "CRC_CONTADOR"}) {
        const QString campo = QString::fromLatin1(c);
        if (principal.hasField(campo))
            q.setField(campo, nuloSeVazio(principal.field(campo)));
    }
    q.setField(QStringLiteral("CODIGO_EMPRESA"), empresaGrupo);
}

QString ApuracaoParcialEdicao::antesDeGravar(kdb::Dataset& q, const QDate& inicioPrincipal, const QDate& fimPrincipal)
{
    ApuracaoParcialPeriodo::Parcial p;
    p.id = q.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble();
    p.codigoEmpresa = q.field(QStringLiteral("CODIGO_EMPRESA")).asDouble();
    p.inicio = q.field(QStringLiteral("DATA_INICIAL")).asDate();
    p.fim = q.field(QStringLiteral("DATA_FINAL")).asDate();
    const QString recusa = ApuracaoParcialPeriodo::recusa(q.connection(), inicioPrincipal, fimPrincipal, p);
    if (!recusa.isEmpty())
        return recusa;
    if (q.field(QStringLiteral("ANO")).asInt() != p.inicio.year())
        q.setField(QStringLiteral("ANO"), p.inicio.year());
    if (q.field(QStringLiteral("MES")).asInt() != p.inicio.month())
        q.setField(QStringLiteral("MES"), p.inicio.month());
    return {};
}

void ApuracaoParcialEdicao::gravaVinculo(kdb::Dataset& q)
{
    ApuracaoParcialVinculo::grava(q.connection(), q.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble(),
                                  q.field(QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL")).asDouble());
}

void ApuracaoParcialEdicao::antesDeExcluir(kdb::Dataset& q)
{
    ExclusaoApuracaoParcial::removeDependentes(q.connection(), q.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble());
}
