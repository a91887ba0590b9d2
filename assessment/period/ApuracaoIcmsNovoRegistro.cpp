#include "ApuracaoIcmsNovoRegistro.h"

#include "ApuracaoIcmsPeriodo.h"

#include <db/Query.h>
#include <framework/routines/DatabaseRoutines.h>

#include <initializer_list>

namespace {

void setIfPresent(kdb::Dataset& row, const QString& name, const QVariant& value)
{
    if (row.hasField(name))
        row.setField(name, value);
}

bool zeroOrEmpty(const kdb::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty() || f.asDouble() == 0;
}

} // namespace

void ApuracaoIcmsNovoRegistro::aplica(kdb::Dataset& row, double codigoEmpresa)
{
    NovoRegistro(row, codigoEmpresa);
    AposInserir(row, codigoEmpresa);
    AtualizaCamposCalculados(row);
}

void ApuracaoIcmsNovoRegistro::NovoRegistro(kdb::Dataset& row, double codigoEmpresa)
{
    if (row.state() != kdb::Dataset::State::Insert && row.state() != kdb::Dataset::State::Edit)
        return;
    row.setField(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    row.setField(
        QStringLiteral("ID_APURACAO_ICMS"), ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_APURACAO_ICMS")));
    for (const char* c : { "VALOR_SAIDA_SUBST", "VALOR_ENTRADA_SUBST", "ESTORNO_CREDITO", "ESTORNO_DEBITO",
             "SALDO_CREDOR_PERIODO_ANTERIOR", "DEDUCAO", "IMPOSTO_RECOLHER", "SALDO_CREDOR_TRANSPORTAR",
             "VALOR_SAIDA", "VALOR_ENTRADA", "TOTAL_DEBITO", "TOTAL_CREDITO", "TIPO_ESCRITURACAO",
             "SALDO_DEVEDOR", "ATIVIDADE_PREPONDERANTE" })
        row.setField(QString::fromLatin1(c), 0);
    row.setField(QStringLiteral("TIPO"), QStringLiteral("P"));
    ApuracaoIcmsPeriodo periodo(row.connection());
    const QDate d = periodo.BuscaPeriodoCadastrar(codigoEmpresa);
    row.setField(QStringLiteral("DATA_INICIAL"), kdb::isoDate(ApuracaoIcmsPeriodo::primeiroDia(d)));
    row.setField(QStringLiteral("DATA_FINAL"), kdb::isoDate(ApuracaoIcmsPeriodo::ultimoDia(d)));
}

void ApuracaoIcmsNovoRegistro::AposInserir(kdb::Dataset& row, double codigoEmpresa)
{
    if (row.state() != kdb::Dataset::State::Insert)
        return;
    const QVariant bloco1400 = BuscaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"),
        QStringLiteral("GERA_BLOCO_1400"), QStringLiteral("CODIGO_EMPRESA"), QString(), codigoEmpresa);
    row.setField(
        QStringLiteral("GERA_BLOCO_1400"), bloco1400.isNull() ? QVariant() : QVariant(bloco1400.toString()));
    for (const char* c : { "GERA_BLOCO_K", "BLOCO_K_COMPLETO", "TIPO_DOC_BLOCO_K",
             "CONSIDERA_NOTA_CANCELADA_1100", "SAIDA_REGISTRO_E111" })
        row.setField(QString::fromLatin1(c), 0);
    row.setField(QStringLiteral("UTILIZA_DATA_AVERBACAO_1100"), QStringLiteral("0"));
    row.setField(QStringLiteral("EFD_CLAS_ESTAB_IND"), QVariant());
    for (const char* c : { "GERA_REGISTRO_C197", "SAIDA_CREDITO_REGISTRO_E110", "DEVOLUCAO_SAIDA_DEBITO_E110",
             "DEVOLUCAO_SAIDA_CREDITO_E110", "DEVOLUCAO_SAIDA_E111" })
        row.setField(QString::fromLatin1(c), 1);
    row.setField(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);

    // The latest assessment of the company lends its responsible persons and options.
    kdb::Query ultima(row.connection(),
        QStringLiteral("SELECT /*PRG# 8794*/ A.ATIVIDADE_PREPONDERANTE, A.NOME_CONTADOR, A.CPF_CONTADOR,"
                       " A.CRC_CONTADOR, A.ID_ENTIDADE_ESCRITORIO, A.GERA_REGISTRO_C197,"
                       " A.SAIDA_CREDITO_REGISTRO_E110, A.SAIDA_REGISTRO_E111,"
                       " A.DEVOLUCAO_SAIDA_DEBITO_E110, A.DEVOLUCAO_SAIDA_CREDITO_E110,"
                       " A.ID_HISTORICO_ICMS, H.DESCRICAO AS DESCRICAO_HISTORICO_ICMS,"
                       " A.DEVOLUCAO_SAIDA_E111"
                       " FROM KORVA_FIS.APURACAO_ICMS A"
                       " LEFT JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = A.ID_HISTORICO_ICMS"
                       " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.TIPO = 'P'"
                       " ORDER BY A.DATA_INICIAL DESC LIMIT 1"));
    ultima.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    ultima.open();
    if (ultima.eof())
        return;
    for (const char* c : { "ATIVIDADE_PREPONDERANTE", "NOME_CONTADOR", "CPF_CONTADOR", "CRC_CONTADOR" })
        row.setField(QString::fromLatin1(c), ultima.field(QString::fromLatin1(c)).value);
    if (!zeroOrEmpty(ultima.field(QStringLiteral("ID_ENTIDADE_ESCRITORIO")))) {
        row.setField(QStringLiteral("ID_ENTIDADE_ESCRITORIO"),
            ultima.field(QStringLiteral("ID_ENTIDADE_ESCRITORIO")).value);
        const QVariant nome = row.connection().selectValue(
            QStringLiteral("SELECT NOME FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID"),
            { { QStringLiteral("ID"), ultima.field(QStringLiteral("ID_ENTIDADE_ESCRITORIO")).value } });
        setIfPresent(row, QStringLiteral("NOME"), nome);
    }
    for (const char* c : { "GERA_REGISTRO_C197", "SAIDA_CREDITO_REGISTRO_E110", "SAIDA_REGISTRO_E111",
             "DEVOLUCAO_SAIDA_DEBITO_E110", "DEVOLUCAO_SAIDA_CREDITO_E110" })
        row.setField(QString::fromLatin1(c), ultima.field(QString::fromLatin1(c)).value);
    if (!zeroOrEmpty(ultima.field(QStringLiteral("ID_HISTORICO_ICMS")))) {
        row.setField(
            QStringLiteral("ID_HISTORICO_ICMS"), ultima.field(QStringLiteral("ID_HISTORICO_ICMS")).value);
        setIfPresent(row, QStringLiteral("DESCRICAO_HISTORICO_ICMS"),
            ultima.field(QStringLiteral("DESCRICAO_HISTORICO_ICMS")).value);
    }
    row.setField(
        QStringLiteral("DEVOLUCAO_SAIDA_E111"), ultima.field(QStringLiteral("DEVOLUCAO_SAIDA_E111")).value);
}

void ApuracaoIcmsNovoRegistro::AtualizaCamposCalculados(kdb::Dataset& row)
{
    kdb::Query q(row.connection(),
        QStringLiteral(
            "SELECT substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(:DATA_INICIAL), 1, 3)"
            " AS VERSAO_EFD,"
            " substr(korva_fis.pkg_apuracao_icms.BuscaVersaoPGVAT(:DATA_INICIAL), 1, 3) AS VERSAO_PGVAT,"
            " substr(korva_fis.pkg_apuracao_icms.BuscaVersaoDIEF(substr(:DATA_INICIAL, 1, 10)), 1, 8)"
            " AS VERSAO_DIEF,"
            " (SELECT PERFIL_EFD FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)"
            " AS PERFIL_EFD,"
            " (SELECT GERA_BLOCO_1010_EFD_FISCAL FROM KORVA_FIS.EMPRESA"
            "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA) AS GERA_BLOCO_1010_EFD_FISCAL"
            " FROM DUAL"));
    q.setParam(QStringLiteral("DATA_INICIAL"), row.field(QStringLiteral("DATA_INICIAL")).value);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), row.field(QStringLiteral("CODIGO_EMPRESA")).value);
    q.open();
    for (const char* c :
        { "VERSAO_EFD", "VERSAO_PGVAT", "VERSAO_DIEF", "PERFIL_EFD", "GERA_BLOCO_1010_EFD_FISCAL" })
        setIfPresent(row, QString::fromLatin1(c), q.field(QString::fromLatin1(c)).value);
    setIfPresent(row, QStringLiteral("GERA_BLOCO_1010"),
        q.field(QStringLiteral("GERA_BLOCO_1010_EFD_FISCAL")).asDouble() == 1 ? QStringLiteral("Sim")
                                                                              : QStringLiteral("Não"));
}
