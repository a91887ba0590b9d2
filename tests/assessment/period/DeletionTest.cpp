// Deleting an assessment from the list: refused while closed or while it has
// partial assessments; otherwise everything that belongs to it goes with it,
// atomically.
#include "../AssessmentFixture.h"

#include <assessment/period/ApuracaoIcmsConsultas.h>
#include <assessment/period/ApuracaoIcmsExclusao.h>
#include <framework/core/FrameworkError.h>

namespace {

class DeletionTest : public AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        insereMes(1, 1, 2023, 1);
        insereMes(2, 1, 2023, 2);
        filhos(1, 100);
        filhos(2, 200);
    }

    // IPI, ST, DIFAL and FCP rows with a line each, and an adjustment line.
    void filhos(int id, int base)
    {
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.APURACAO_IPI\" (ID_APURACAO_IPI, CODIGO_EMPRESA) VALUES (%1, 1);"
            "INSERT INTO \"KORVA_FIS.APURACAO_IPI_ITEM\" (ID_APURACAO_IPI_ITEM, ID_APURACAO_IPI, VALOR)"
            " VALUES (%2, %1, 1);"
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF)"
            " VALUES (%2, %1, 'SP');"
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST_ITEM\" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST,"
            " ID_APURACAO_ICMS, VALOR) VALUES (%2, %2, %1, 1);"
            "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM)"
            " VALUES (%2, %1, 'SP', 'D'), (%3, %1, 'SP', 'F');"
            "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL_ITEM\" (ID_APURACAO_DIFAL_ITEM, ID_APURACAO_DIFAL, VALOR)"
            " VALUES (%2, %2, 1), (%3, %3, 1);"
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, VALOR, "
            "ORIGEM)"
            " VALUES (%2, %1, 1, 'M');")
                   .arg(id)
                   .arg(base)
                   .arg(base + 1));
    }

    // Rows that belong to assessment `id`, over every dependent table.
    int dependentes(int id)
    {
        const QString i = QString::number(id);
        return conta(QStringLiteral("KORVA_FIS.APURACAO_IPI"), QStringLiteral("ID_APURACAO_IPI = ") + i)
            + conta(QStringLiteral("KORVA_FIS.APURACAO_IPI_ITEM"), QStringLiteral("ID_APURACAO_IPI = ") + i)
            + conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ST"), QStringLiteral("ID_APURACAO_ICMS = ") + i)
            + conta(
                QStringLiteral("KORVA_FIS.APURACAO_ICMS_ST_ITEM"), QStringLiteral("ID_APURACAO_ICMS = ") + i)
            + conta(QStringLiteral("KORVA_FIS.APURACAO_DIFAL"), QStringLiteral("ID_APURACAO_ICMS = ") + i)
            + conta(QStringLiteral("KORVA_FIS.APURACAO_DIFAL_ITEM"),
                QStringLiteral("ID_APURACAO_DIFAL IN (SELECT ID_APURACAO_DIFAL FROM KORVA_FIS.APURACAO_DIFAL"
                               " WHERE ID_APURACAO_ICMS = ")
                    + i + u')')
            + conta(
                QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("ID_APURACAO_ICMS = ") + i);
    }

    std::unique_ptr<kdb::Dataset> listaEm(int id)
    {
        auto ds = std::make_unique<kdb::Dataset>(db());
        ApuracaoIcmsConsultas::configuraMainTable(*ds);
        ds->setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
        ds->open();
        EXPECT_TRUE(ds->locate(QStringLiteral("ID_APURACAO_ICMS"), id));
        return ds;
    }

    QString excluiEsperandoErro(kdb::Dataset& ds)
    {
        try {
            ApuracaoIcmsExclusao::exclui(ds);
        } catch (const FrameworkError& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(DeletionTest, OpenAssessmentGoesWithEverythingItOwns)
{
    auto ds = listaEm(1);
    ASSERT_EQ(dependentes(1), 9);
    int commits = -1;
    ApuracaoIcmsExclusao::exclui(*ds, [&](int kind) { commits = kind; });
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("ID_APURACAO_ICMS = 1")), 0);
    EXPECT_EQ(dependentes(1), 0);
    // The other assessment keeps its rows.
    EXPECT_EQ(dependentes(2), 9);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(ds->updatesPending());
}

TEST_F(DeletionTest, RefusalsLeaveEverythingInPlace)
{
    const struct {
        const char* nome;
        std::function<void()> prepara;
        QString esperado;
    } casos[] = {
        { "fechada no banco",
            [this] {
                db().execute(QStringLiteral(
                    "UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_FECHAMENTO = '2023-02-05 10:00:00'"
                    " WHERE ID_APURACAO_ICMS = 1"));
            },
            ApuracaoIcmsExclusao::mensagemFechada() },
        { "com parcial",
            [this] {
                insereApuracao(3, 1, QDate(2023, 1, 10), QDate(2023, 1, 20));
                vinculaParcial(1, 1, 3);
            },
            ApuracaoIcmsExclusao::mensagemComParciais() },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        auto ds = listaEm(1);
        EXPECT_EQ(excluiEsperandoErro(*ds), c.esperado);
        EXPECT_EQ(
            conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("ID_APURACAO_ICMS = 1")), 1);
        EXPECT_EQ(dependentes(1), 9);
        EXPECT_FALSE(db().inTransaction());
        // The row is back in the list, unchanged.
        EXPECT_TRUE(ds->locate(QStringLiteral("ID_APURACAO_ICMS"), 1));
        EXPECT_FALSE(ds->updatesPending());
        db().execute(QStringLiteral("DELETE FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS"));
        db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 3"));
        db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_FECHAMENTO = NULL"));
    }
}

TEST_F(DeletionTest, ClosedTestReadsTheStoredRowNotTheEditBuffer)
{
    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_FECHAMENTO = '2023-02-05 10:00:00',"
                                " USUARIO_FECHAMENTO = 'FISCAL' WHERE ID_APURACAO_ICMS = 1"));
    auto ds = listaEm(1);
    // Clearing the stamps in the row being edited does not reopen the assessment.
    ds->edit();
    ds->setField(QStringLiteral("DATA_FECHAMENTO"), QVariant());
    ds->setField(QStringLiteral("USUARIO_FECHAMENTO"), QVariant());
    EXPECT_EQ(excluiEsperandoErro(*ds), ApuracaoIcmsExclusao::mensagemFechada());
    EXPECT_EQ(dependentes(1), 9);
}

TEST_F(DeletionTest, DatabaseFailureRollsBackTheDependentRows)
{
    // The assessment row itself cannot go: the dependent rows deleted before it come back.
    script(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE DELETE ON \"KORVA_FIS.APURACAO_ICMS\""
                          " BEGIN SELECT RAISE(ABORT, 'recusado'); END;"));
    auto ds = listaEm(1);
    EXPECT_THROW(ApuracaoIcmsExclusao::exclui(*ds), std::exception);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("ID_APURACAO_ICMS = 1")), 1);
    EXPECT_EQ(dependentes(1), 9);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(ds->updatesPending());
}

TEST_F(DeletionTest, DatabaseRefusesOrphansOnADirectDelete)
{
    // Without the module's cascade the foreign keys keep the rows consistent.
    EXPECT_THROW(
        db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 1")),
        std::exception);
    EXPECT_EQ(dependentes(1), 9);
}

} // namespace
