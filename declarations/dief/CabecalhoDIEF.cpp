#include "CabecalhoDIEF.h"
#include "RegistrosDIEF.h"

#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/SqlDeclaracao.h>

#include <db/Query.h>

namespace dief {

namespace {

QVariant textoOuNulo(const QString& t)
{
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}

// A stored code as its number, `padrao` when empty or not a number.
int codigo(const kdb::Field& f, int padrao)
{
    bool ok = false;
    const int n = f.asString().trimmed().toInt(&ok);
    return ok ? n : padrao;
}

} // namespace

void CabecalhoDIEF::valoresPadrao()
{
    tipoDeclaracao = QStringLiteral("01");
    tipoTributacao = 0;
    formaTributacao = 1;
    tipoContribuinte = 0;
    trocaMunicipio = 0;
    geraDadosAnoAnterior = false;
}

CabecalhoDIEF CabecalhoDIEF::carrega(
    kdb::Connection& db, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal)
{
    const kdb::Params empresa { { QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa } };
    const bool completo = !db.selectValue(sqlDIEF(QStringLiteral("Q_VerificaParametros")), empresa).isNull();

    CabecalhoDIEF c;
    kdb::Query q(db, sqlDIEF(QStringLiteral("Q_Dief")));
    q.setParams(empresa);
    q.open();
    if (!q.eof()) {
        c.tipoDeclaracao = q.field(QStringLiteral("TIPO_DECLARACAO_DIEF")).asString().trimmed();
        c.tipoTributacao = codigo(q.field(QStringLiteral("TIPO_TRIBUTACAO_IMPOSTO_DIEF")), 0);
        c.formaTributacao = codigo(q.field(QStringLiteral("FORMA_TRIBUTACAO_IMPOSTO_DIEF")), 1);
        c.tipoContribuinte = codigo(q.field(QStringLiteral("TIPO_CONTRIBUINTE_DIEF")), 0);
        c.trocaMunicipio = codigo(q.field(QStringLiteral("TROCA_MUNICIPIO_DIEF")), 0);
        c.nomeContador = q.field(QStringLiteral("NOME_CONTADOR_DIEF")).asString();
        c.cpfContador = q.field(QStringLiteral("CPF_CONTADOR_DIEF")).asString();
        c.crcContador = q.field(QStringLiteral("CRC_CONTADOR_DIEF")).asString();
        c.emailContador = q.field(QStringLiteral("EMAIL_CONTADOR_DIEF")).asString();
        c.telefoneContador = q.field(QStringLiteral("TELEFONE_CONTADOR_DIEF")).asString();
        c.ufContador = q.field(QStringLiteral("UF_CONTADOR_DIEF")).asString();
    }
    // An empty buffer always starts from the defaults, so that no header
    // reaches a file without its codes.
    if (!completo || q.eof() || c.tipoDeclaracao.isEmpty())
        c.valoresPadrao();
    q.close();
    c.geraDadosAnoAnterior = false;

    if (c.nomeContador.trimmed().isEmpty()) {
        kdb::Query contador(db, sqlDIEF(QStringLiteral("Q_Contador")));
        contador.setParams({ { QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa },
            { QStringLiteral("DT_INICIAL"), dataInicial.toString(Qt::ISODate) },
            { QStringLiteral("DT_FINAL"), dataFinal.toString(Qt::ISODate) } });
        contador.open();
        if (!contador.eof()) {
            c.nomeContador = contador.field(QStringLiteral("CONTADOR_NOME")).asString();
            c.cpfContador = contador.field(QStringLiteral("CONTADOR_CPF")).asString();
            c.crcContador = contador.field(QStringLiteral("CONTADOR_CRC")).asString();
            c.emailContador = contador.field(QStringLiteral("CONTADOR_EMAIL")).asString();
            c.telefoneContador = contador.field(QStringLiteral("CONTADOR_FONE")).asString();
            c.ufContador = contador.field(QStringLiteral("CONTADOR_UF")).asString();
        }
    }
    return c;
}

QStringList CabecalhoDIEF::recusas() const
{
    QStringList r;
    if (nomeContador.trimmed().isEmpty())
        r << QStringLiteral("É necessário informar o responsável. Por favor, verifique!");
    if (!QStringList { QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03") }.contains(
            tipoDeclaracao))
        r << QStringLiteral("Tipo Declaração \"%1\" inválido.").arg(tipoDeclaracao);
    if (tipoTributacao < 0 || tipoTributacao > 4)
        r << QStringLiteral("Tipo de Tributação do Imposto %1 inválido.").arg(tipoTributacao);
    if (formaTributacao < 1 || formaTributacao > 2)
        r << QStringLiteral("Forma de Tributação do Imposto %1 inválida.").arg(formaTributacao);
    if (tipoContribuinte < 0 || tipoContribuinte > 3)
        r << QStringLiteral("Tipo do Contribuinte %1 inválido.").arg(tipoContribuinte);
    if (trocaMunicipio < 0 || trocaMunicipio > 1)
        r << QStringLiteral("Troca de Município %1 inválida.").arg(trocaMunicipio);
    return r;
}

void CabecalhoDIEF::grava(kdb::Connection& db, int codigoEmpresa, int idApuracao) const
{
    const int n = db.execute(sqlDIEF(QStringLiteral("Q_Upd_DIEF")),
        { { QStringLiteral("TIPO_DECLARACAO_DIEF"), tipoDeclaracao },
            { QStringLiteral("TIPO_TRIBUTACAO_IMPOSTO_DIEF"), QString::number(tipoTributacao) },
            { QStringLiteral("FORMA_TRIBUTACAO_IMPOSTO_DIEF"), QString::number(formaTributacao) },
            { QStringLiteral("TIPO_CONTRIBUINTE_DIEF"), QString::number(tipoContribuinte) },
            { QStringLiteral("TROCA_MUNICIPIO_DIEF"), QString::number(trocaMunicipio) },
            { QStringLiteral("NOME_CONTADOR_DIEF"), textoOuNulo(nomeContador) },
            { QStringLiteral("CPF_CONTADOR_DIEF"), textoOuNulo(cpfContador) },
            { QStringLiteral("CRC_CONTADOR_DIEF"), textoOuNulo(crcContador) },
            { QStringLiteral("EMAIL_CONTADOR_DIEF"), textoOuNulo(emailContador) },
            { QStringLiteral("TELEFONE_CONTADOR_DIEF"), textoOuNulo(telefoneContador) },
            { QStringLiteral("UF_CONTADOR_DIEF"), textoOuNulo(ufContador) },
            { QStringLiteral("GERA_DADOS_ANO_ANTERIOR"), geraDadosAnoAnterior ? 1 : 0 },
            { QStringLiteral("ID_APURACAO"), idApuracao },
            { QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa } });
    if (n != 1)
        throw decl::ErroDeclaracao(QStringLiteral("a apuração %1 da empresa %2 não foi encontrada.")
                                       .arg(idApuracao)
                                       .arg(codigoEmpresa));
}

} // namespace dief
