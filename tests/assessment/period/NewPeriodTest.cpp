// A new or changed assessment period: the proposal, the defaults of a new row
// and the checks before it is saved, with nothing written on a refusal.
#include "../AssessmentFixture.h"

#include <assessment/period/ApuracaoIcmsConsultas.h>
#include <assessment/period/ApuracaoIcmsNovoRegistro.h>
#include <assessment/period/ApuracaoIcmsPeriodo.h>
#include <assessment/period/ApuracaoIcmsValidacao.h>
#include <dialogs/SlotGuard.h>

namespace {

using Validacao = ApuracaoIcmsValidacao;

class NewPeriodTest : public AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        db().execute(QStringLiteral(
            "UPDATE KORVA.SEQUENCES SET VALOR = 1000 WHERE NOME = 'KORVA_FIS.SQ_APURACAO_ICMS'"));
        // Company 1: January and March 2023, March with a partial inside it;
        // company 3: January 2023.
        insereMes(1, 1, 2023, 1);
        insereMes(2, 1, 2023, 3);
        insereApuracao(3, 1, QDate(2023, 3, 10), QDate(2023, 3, 20));
        vinculaParcial(1, 2, 3);
        insereMes(4, 3, 2023, 1);
    }

    // The list of a company with the checks run as its save runs them: a
    // refusal aborts the post, so nothing is applied.
    std::unique_ptr<kdb::Dataset> lista(int empresa)
    {
        auto ds = std::make_unique<kdb::Dataset>(db());
        ApuracaoIcmsConsultas::configuraMainTable(*ds);
        ds->setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
        ds->onNewRecord = [empresa](kdb::Dataset& d) { ApuracaoIcmsNovoRegistro::aplica(d, empresa); };
        ds->beforePost = [this](kdb::Dataset& d) {
            recusa = Validacao::valida(d, std::nullopt);
            if (recusa)
                dialogs::abortSilently();
        };
        ds->open();
        return ds;
    }
    // Posts and applies; false when the checks refused.
    bool grava(kdb::Dataset& ds)
    {
        try {
            ds.post();
        } catch (const dialogs::SilentAbort&) {
            return false;
        }
        ds.applyUpdates();
        ds.commitUpdates();
        return true;
    }
    QString estado()
    {
        QStringList rows;
        kdb::Dataset all(db(),
            QStringLiteral("SELECT ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL"
                           " FROM KORVA_FIS.APURACAO_ICMS ORDER BY ID_APURACAO_ICMS"));
        all.open();
        for (all.first(); !all.eof(); all.next())
            rows << QStringList { all.value(all.recNo(), 0).toString(), all.value(all.recNo(), 1).toString(),
                all.value(all.recNo(), 2).toString(), all.value(all.recNo(), 3).toString() }
                        .join(u',');
        return rows.join(u';');
    }

    std::optional<Validacao::Recusa> recusa;
};

struct PeriodCase {
    const char* nome;
    int empresa;
    int idEditado; // 0: a new row
    const char* inicio;
    const char* fim;
    QString esperado; // empty: saved
};

const QString kOcupado = Validacao::mensagemPeriodoOcupado();
const QString kInvalido = Validacao::mensagemPeriodoInvalido();
const QString kData = Validacao::mensagemDataInvalida();

const PeriodCase kCasos[] = {
    { "novo em mes livre", 1, 0, "2023-02-01", "2023-02-28", {} },
    { "novo em outra empresa no mesmo mes", 3, 0, "2023-03-01", "2023-03-31", {} },
    { "novo em mes ocupado", 1, 0, "2023-01-01", "2023-01-31", kOcupado },
    { "novo no meio de mes ocupado", 1, 0, "2023-01-15", "2023-01-20", kOcupado },
    { "novo que termina em mes ocupado", 1, 0, "2023-02-01", "2023-03-05", kOcupado },
    { "novo que salta sobre um periodo", 1, 0, "2022-12-01", "2023-04-30", kOcupado },
    { "novo que encosta numa parcial", 1, 0, "2023-02-01", "2023-03-10", kOcupado },
    { "novo com fim antes do inicio", 1, 0, "2023-02-10", "2023-02-01", kInvalido },
    { "novo com inicio que nao e data", 1, 0, "31/02/2023", "2023-02-28", kData },
    { "novo com dia inexistente", 1, 0, "2023-02-30", "2023-02-28", kData },
    { "novo com texto no fim", 1, 0, "2023-02-01", "fim do mes", kData },
    { "edita mantendo o periodo", 1, 1, "2023-01-01", "2023-01-31", {} },
    { "edita principal com parcial dentro", 1, 2, "2023-03-01", "2023-03-31", {} },
    { "edita alongando ate mes livre", 1, 1, "2023-01-01", "2023-02-15", {} },
    { "edita avancando sobre outro", 1, 1, "2023-01-01", "2023-03-02", kOcupado },
    { "edita com fim antes do inicio", 1, 1, "2023-01-31", "2023-01-01", kInvalido },
};

TEST_F(NewPeriodTest, PeriodRulesOnEverySave)
{
    for (const PeriodCase& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const QString antes = estado();
        auto ds = lista(c.empresa);
        if (c.idEditado == 0) {
            ds->insert();
        } else {
            ASSERT_TRUE(ds->locate(QStringLiteral("ID_APURACAO_ICMS"), c.idEditado));
            ds->edit();
        }
        ds->setField(QStringLiteral("DATA_INICIAL"), QString::fromLatin1(c.inicio));
        ds->setField(QStringLiteral("DATA_FINAL"), QString::fromLatin1(c.fim));
        ds->setField(QStringLiteral("CRC_CONTADOR"), QStringLiteral("CRC-9"));
        ds->setField(QStringLiteral("ID_HISTORICO_ICMS"), 10);
        const bool gravou = grava(*ds);
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(gravou) << (recusa ? recusa->mensagem.toStdString() : std::string());
        } else {
            EXPECT_FALSE(gravou);
            ASSERT_TRUE(recusa.has_value());
            EXPECT_EQ(recusa->mensagem, c.esperado);
            EXPECT_EQ(recusa->tipo, Validacao::Tipo::Informacao);
            EXPECT_EQ(estado(), antes);
        }
        // Each case starts from the fixture's rows again.
        db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS > 1000"));
        db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_INICIAL = '2023-01-01',"
                                    " DATA_FINAL = '2023-01-31' WHERE ID_APURACAO_ICMS = 1"));
    }
}

TEST_F(NewPeriodTest, CompanyTheUserMayNotAccessIsRefused)
{
    permiteSomente(QStringLiteral("FISCAL"), { 3 });
    const QString antes = estado();
    auto ds = lista(1);
    ds->insert();
    ds->setField(QStringLiteral("CRC_CONTADOR"), QStringLiteral("CRC-9"));
    ds->setField(QStringLiteral("ID_HISTORICO_ICMS"), 10);
    EXPECT_FALSE(grava(*ds));
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->mensagem, Validacao::mensagemEmpresaSemPermissao(QStringLiteral("1")));
    EXPECT_EQ(estado(), antes);
}

TEST_F(NewPeriodTest, ProposedPeriod)
{
    ApuracaoIcmsPeriodo periodo(db());
    const struct {
        QDate servidor;
        int empresa;
        QDate esperado;
    } casos[] = {
        { QDate(2023, 6, 15), 1, QDate(2023, 6, 15) }, // the server month is free
        { QDate(2023, 6, 15), 2, QDate(2023, 6, 15) }, // a company without assessments
        // March is taken: the month after the latest start (the partial of 10 March).
        { QDate(2023, 3, 20), 1, QDate(2023, 4, 10) },
        // January is taken: after the latest, leaving February as a gap.
        { QDate(2023, 1, 10), 1, QDate(2023, 4, 10) },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.servidor.toString(Qt::ISODate).toStdString());
        setServerDate(c.servidor);
        EXPECT_EQ(periodo.BuscaPeriodoCadastrar(c.empresa), c.esperado);
    }
}

TEST_F(NewPeriodTest, MonthTestCountsEveryTouchingRow)
{
    ApuracaoIcmsPeriodo periodo(db());
    EXPECT_FALSE(periodo.VerificaSeDataDisponivel(1, QDate(2023, 1, 31)));
    EXPECT_TRUE(periodo.VerificaSeDataDisponivel(1, QDate(2023, 2, 1)));
    EXPECT_FALSE(periodo.VerificaSeDataDisponivel(1, QDate(2023, 3, 25)));
    EXPECT_TRUE(periodo.VerificaSeDataDisponivel(3, QDate(2023, 3, 25)));
    EXPECT_FALSE(periodo.VerificaSeDataDisponivel(1, QDate()));
}

TEST_F(NewPeriodTest, NewRowDefaultsAndCarryOver)
{
    db().execute(
        QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET NOME_CONTADOR = 'Ana', CPF_CONTADOR = '123',"
                       " ATIVIDADE_PREPONDERANTE = 2, ID_ENTIDADE_ESCRITORIO = 50, ID_HISTORICO_ICMS = 10,"
                       " GERA_REGISTRO_C197 = 0, SAIDA_REGISTRO_E111 = 1, DEVOLUCAO_SAIDA_E111 = 0"
                       " WHERE ID_APURACAO_ICMS = 3"));
    auto ds = lista(1);
    ds->insert();
    auto f = [&](const char* n) { return ds->field(QString::fromLatin1(n)); };
    EXPECT_EQ(f("ID_APURACAO_ICMS").asInt(), 1001);
    EXPECT_EQ(f("CODIGO_EMPRESA").asInt(), 1);
    EXPECT_EQ(f("TIPO").asString(), QStringLiteral("P"));
    EXPECT_EQ(f("DATA_INICIAL").asString(), QStringLiteral("2023-06-01"));
    EXPECT_EQ(f("DATA_FINAL").asString(), QStringLiteral("2023-06-30"));
    EXPECT_EQ(f("GERA_BLOCO_1400").value, QVariant(QStringLiteral("1")));
    EXPECT_EQ(f("VALOR_SAIDA").asDouble(), 0.0);
    EXPECT_FALSE(f("IMPOSTO_RECOLHER").isNull());
    EXPECT_EQ(f("GERA_BLOCO_K").asInt(), 0);
    EXPECT_EQ(f("DEVOLUCAO_SAIDA_DEBITO_E110").asInt(), 1);
    EXPECT_EQ(f("VERSAO_EFD").asString(), QStringLiteral("017"));
    // Carried over from the latest assessment (the partial starting 10 March).
    EXPECT_EQ(f("NOME_CONTADOR").asString(), QStringLiteral("Ana"));
    EXPECT_EQ(f("ATIVIDADE_PREPONDERANTE").asInt(), 2);
    EXPECT_EQ(f("ID_ENTIDADE_ESCRITORIO").asInt(), 50);
    EXPECT_EQ(f("NOME").asString(), QStringLiteral("Escritorio Contabil"));
    EXPECT_EQ(f("ID_HISTORICO_ICMS").asInt(), 10);
    EXPECT_EQ(f("DESCRICAO_HISTORICO_ICMS").asString(), QStringLiteral("Devolucao de vendas"));
    EXPECT_EQ(f("GERA_REGISTRO_C197").asInt(), 0);
    EXPECT_EQ(f("SAIDA_REGISTRO_E111").asInt(), 1);
    EXPECT_EQ(f("DEVOLUCAO_SAIDA_E111").asInt(), 0);
    // The sequence number stays taken when the insert is cancelled.
    ds->cancel();
    ds->insert();
    EXPECT_EQ(f("ID_APURACAO_ICMS").asInt(), 1002);
}

TEST_F(NewPeriodTest, OfficeAndHistoryZeroAreNotCarried)
{
    db().execute(
        QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ID_ENTIDADE_ESCRITORIO = 0, ID_HISTORICO_ICMS = 0"
                       " WHERE ID_APURACAO_ICMS = 3"));
    auto ds = lista(1);
    ds->insert();
    EXPECT_TRUE(ds->field(QStringLiteral("ID_ENTIDADE_ESCRITORIO")).isNull());
    EXPECT_TRUE(ds->field(QStringLiteral("ID_HISTORICO_ICMS")).isNull());
}

struct CheckCase {
    const char* nome;
    std::function<void(kdb::Dataset&)> ajusta;
    QString esperado;
    Validacao::Tipo tipo;
    Validacao::Foco foco;
};

TEST_F(NewPeriodTest, ChecksBeforeSaveInOrder)
{
    using F = Validacao::Foco;
    using T = Validacao::Tipo;
    auto set = [](const char* n, QVariant v) {
        return [n, v](kdb::Dataset& d) { d.setField(QString::fromLatin1(n), v); };
    };
    const CheckCase casos[] = {
        { "valido", [](kdb::Dataset&) {}, {}, T::Informacao, F::Nenhum },
        { "sem crc", set("CRC_CONTADOR", QStringLiteral("  ")),
            QStringLiteral("É obrigatório informar o crc do contador! Verifique!"), T::Informacao,
            F::Nenhum },
        { "escritorio inativo", set("ID_ENTIDADE_ESCRITORIO", 51),
            QStringLiteral(
                "Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!"),
            T::Informacao, F::EscritorioContabilidade },
        { "escritorio que nao e fornecedor", set("ID_ENTIDADE_ESCRITORIO", 52),
            QStringLiteral(
                "Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!"),
            T::Informacao, F::EscritorioContabilidade },
        { "escritorio fornecedor", set("ID_ENTIDADE_ESCRITORIO", 50), {}, T::Informacao, F::Nenhum },
        { "sem historico de devolucao", set("ID_HISTORICO_ICMS", QVariant()),
            QStringLiteral("O Histórico da Devoluções de Saída deve ser informado."), T::Aviso,
            F::HistoricoDevolucaoSaida },
        { "historico inexistente", set("ID_HISTORICO_ICMS", 99),
            QStringLiteral("Código Histórico 99 inválido ou não cadastrado."), T::Aviso,
            F::HistoricoDevolucaoSaida },
        { "historico de credito", set("ID_HISTORICO_ICMS", 11),
            QStringLiteral("Atenção! O Histórico \"Outros creditos\" Não é do tipo \"Débito\"."), T::Aviso,
            F::HistoricoDevolucaoSaida },
        { "historico de estorno", set("ID_HISTORICO_ICMS", 12),
            QStringLiteral("Atenção! O Histórico \"Estorno debito\" Não pode ser do tipo \"Estorno\"."),
            T::Aviso, F::HistoricoDevolucaoSaida },
        { "devolucoes sem ajuste dispensam historico",
            [](kdb::Dataset& d) {
                d.setField(QStringLiteral("DEVOLUCAO_SAIDA_CREDITO_E110"), 0);
                d.setField(QStringLiteral("ID_HISTORICO_ICMS"), QVariant());
            },
            {}, T::Informacao, F::Nenhum },
        { "industrial em 014 sem classe",
            [](kdb::Dataset& d) {
                d.setField(QStringLiteral("DATA_INICIAL"), QStringLiteral("2020-05-01"));
                d.setField(QStringLiteral("DATA_FINAL"), QStringLiteral("2020-05-31"));
                ApuracaoIcmsNovoRegistro::AtualizaCamposCalculados(d);
            },
            QStringLiteral("A Classificação Estabecimento não foi informada. Por favor verifique!"),
            T::Informacao, F::ClassificacaoEstabelecimento },
        { "industrial em 015 sem classe",
            [](kdb::Dataset& d) {
                d.setField(QStringLiteral("DATA_INICIAL"), QStringLiteral("2021-05-01"));
                d.setField(QStringLiteral("DATA_FINAL"), QStringLiteral("2021-05-31"));
                ApuracaoIcmsNovoRegistro::AtualizaCamposCalculados(d);
            },
            {}, T::Informacao, F::Nenhum },
    };
    for (const CheckCase& c : casos) {
        SCOPED_TRACE(c.nome);
        auto ds = lista(1);
        ds->insert();
        ds->setField(QStringLiteral("CRC_CONTADOR"), QStringLiteral("CRC-9"));
        ds->setField(QStringLiteral("ID_HISTORICO_ICMS"), 10);
        c.ajusta(*ds);
        const auto r = Validacao::valida(*ds, true);
        if (c.esperado.isEmpty()) {
            EXPECT_FALSE(r.has_value()) << r->mensagem.toStdString();
            EXPECT_EQ(ds->field(QStringLiteral("GERA_BLOCO_K")).asInt(), 1);
        } else {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->mensagem, c.esperado);
            EXPECT_EQ(r->tipo, c.tipo);
            EXPECT_EQ(r->foco, c.foco);
        }
    }
}

TEST_F(NewPeriodTest, SaveSetsYearMonthDescriptionAndClearsClass)
{
    auto ds = lista(1);
    ds->insert();
    ds->setField(QStringLiteral("CRC_CONTADOR"), QStringLiteral("CRC-9"));
    ds->setField(QStringLiteral("ID_HISTORICO_ICMS"), QStringLiteral("10"));
    ds->setField(QStringLiteral("ATIVIDADE_PREPONDERANTE"), 2);
    ds->setField(QStringLiteral("EFD_CLAS_ESTAB_IND"), QStringLiteral("01"));
    ASSERT_TRUE(grava(*ds));
    EXPECT_EQ(
        db().selectValue(QStringLiteral("SELECT ANO || '/' || MES || '/' || coalesce(EFD_CLAS_ESTAB_IND, '-')"
                                        " FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 1001"))
            .toString(),
        QStringLiteral("2023/6/-"));
    EXPECT_EQ(ds->field(QStringLiteral("DESCRICAO_HISTORICO_ICMS")).asString(),
        QStringLiteral("Devolucao de vendas"));
}

} // namespace
