#include "ApuracaoIcmsValidacao.h"

#include "ApuracaoIcmsPeriodo.h"
#include "HistoricoDevolucaoSaida.h"

#include <db/Value.h>

namespace {

using Recusa = ApuracaoIcmsValidacao::Recusa;
using Foco = ApuracaoIcmsValidacao::Foco;
using Tipo = ApuracaoIcmsValidacao::Tipo;

bool vazio(const kdb::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

Recusa informacao(const QString& texto, Foco foco = Foco::Nenhum)
{
    return Recusa { texto, Tipo::Informacao, foco, false };
}

Recusa aviso(const QString& texto, Foco foco)
{
    return Recusa { texto, Tipo::Aviso, foco, true };
}

QString codigoTexto(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && d == qint64(d))
        return QString::number(qint64(d));
    return v.toString();
}

} // namespace

QString ApuracaoIcmsValidacao::mensagemDataInvalida()
{
    return QStringLiteral("Data inválida no período da apuração! Por favor, verifique!");
}

QString ApuracaoIcmsValidacao::mensagemPeriodoInvalido()
{
    return QStringLiteral("Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!");
}

QString ApuracaoIcmsValidacao::mensagemPeriodoOcupado()
{
    return QStringLiteral("Existem apurações no período informado, Verifique!");
}

QString ApuracaoIcmsValidacao::mensagemEmpresaSemPermissao(const QString& codigo)
{
    return QStringLiteral("Usuário sem permissão de acesso à empresa ") + codigo
        + QStringLiteral("! Por favor, verifique!");
}

std::optional<Recusa> ApuracaoIcmsValidacao::valida(kdb::Dataset& row, std::optional<bool> geraBlocoK)
{
    kdb::Connection& db = row.connection();
    const bool inserindo = row.state() == kdb::Dataset::State::Insert;

    // A typed text that is no date never reaches the period tests.
    const QDate inicio = kdb::parseDate(row.field(QStringLiteral("DATA_INICIAL")).asString());
    const QDate fim = kdb::parseDate(row.field(QStringLiteral("DATA_FINAL")).asString());
    if (!inicio.isValid())
        return informacao(mensagemDataInvalida(), Foco::DataInicial);
    if (!fim.isValid())
        return informacao(mensagemDataInvalida(), Foco::DataFinal);

    const QVariant empresa = row.field(QStringLiteral("CODIGO_EMPRESA")).value;
    if (db.selectValue(QStringLiteral("SELECT korva.permissao_empresa(:CODIGO_EMPRESA) FROM DUAL"),
              { { QStringLiteral("CODIGO_EMPRESA"), empresa } })
            .toInt()
        != 1)
        return informacao(mensagemEmpresaSemPermissao(codigoTexto(empresa)));

    row.setField(QStringLiteral("ANO"), inicio.year());
    row.setField(QStringLiteral("MES"), inicio.month());

    // Establishment class: only an industrial activity of layout "014" asks for it.
    const kdb::Field classe = row.field(QStringLiteral("EFD_CLAS_ESTAB_IND"));
    const kdb::Field atividade = row.field(QStringLiteral("ATIVIDADE_PREPONDERANTE"));
    if (!vazio(classe) && atividade.asDouble() != 0) {
        row.setField(QStringLiteral("EFD_CLAS_ESTAB_IND"), QVariant());
    } else if (atividade.asDouble() == 0 && !atividade.isNull()
        && row.field(QStringLiteral("VERSAO_EFD")).asString() == QLatin1String("014") && vazio(classe)) {
        return informacao(
            QStringLiteral("A Classificação Estabecimento não foi informada. Por favor verifique!"),
            Foco::ClassificacaoEstabelecimento);
    }

    const kdb::Field escritorio = row.field(QStringLiteral("ID_ENTIDADE_ESCRITORIO"));
    if (!vazio(escritorio)) {
        const int fornecedores
            = db.selectValue(QStringLiteral("SELECT /*PRG# 8794*/ COUNT(*) FROM KORVA_MAT.FORNECEDOR"
                                            " WHERE SITUACAO = 'A' AND ID_ENTIDADE = :ID_ENTIDADE"),
                    { { QStringLiteral("ID_ENTIDADE"), escritorio.value } })
                  .toInt();
        if (fornecedores == 0)
            return informacao(
                QStringLiteral(
                    "Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!"),
                Foco::EscritorioContabilidade);
    }

    if (fim < inicio)
        return informacao(mensagemPeriodoInvalido(), Foco::DataFinal);
    ApuracaoIcmsPeriodo periodo(db);
    const double codigoEmpresa = empresa.toDouble();
    const double id = row.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble();
    if (inserindo && !periodo.VerificaSeDataDisponivel(codigoEmpresa, inicio))
        return informacao(mensagemPeriodoOcupado(), Foco::DataInicial);
    if (periodo.ExistePeriodoSobreposto(codigoEmpresa, inicio, fim, id))
        return informacao(mensagemPeriodoOcupado(), Foco::DataInicial);

    if (vazio(row.field(QStringLiteral("CRC_CONTADOR"))))
        return informacao(QStringLiteral("É obrigatório informar o crc do contador! Verifique!"));

    if (geraBlocoK)
        row.setField(QStringLiteral("GERA_BLOCO_K"), *geraBlocoK ? 1 : 0);

    if (row.field(QStringLiteral("DEVOLUCAO_SAIDA_DEBITO_E110")).asDouble() == 1
        && row.field(QStringLiteral("DEVOLUCAO_SAIDA_CREDITO_E110")).asDouble() == 1) {
        const kdb::Field historico = row.field(QStringLiteral("ID_HISTORICO_ICMS"));
        if (vazio(historico))
            return aviso(HistoricoDevolucaoSaida::mensagemNaoInformado(), Foco::HistoricoDevolucaoSaida);
        const HistoricoDevolucaoSaida::Resultado r = HistoricoDevolucaoSaida::valida(db, historico.value);
        if (!r.valido)
            return aviso(r.mensagem, Foco::HistoricoDevolucaoSaida);
        if (row.hasField(QStringLiteral("DESCRICAO_HISTORICO_ICMS")))
            row.setField(QStringLiteral("DESCRICAO_HISTORICO_ICMS"), r.descricao);
    }
    return std::nullopt;
}
