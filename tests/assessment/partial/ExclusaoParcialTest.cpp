// Deleting a partial removes, in one transaction, everything that hangs on it
// (its lines of every origin with their documents, the principal's copies,
// IPI, ST and DIFAL/FCP rows with their lines, its payable titles with all
// their cost rows, the link) and nothing of the principal or of other
// assessments; a settled title refuses the whole delete.
#include "../computation/ApuracaoFixture.h"

#include <assessment/partial/ExclusaoApuracaoParcial.h>

#include <framework/core/FrameworkError.h>

#include <support/QtPrinters.h>

namespace {

class ExclusaoParcialTest : public ApuracaoFixture {
protected:
    void SetUp() override
    {
        ApuracaoFixture::SetUp();
        mes(10, 1, 2023, 3);
        apuracao(20, 1, QDate(2023, 3, 1), QDate(2023, 3, 15));
        parcial(1, 10, 20);
        apuracao(21, 1, QDate(2023, 3, 16), QDate(2023, 3, 31));
        parcial(2, 10, 21);
        const int manual = linha(20, hist::OutrosCreditos, 50.00, QStringLiteral("M"));
        const int gerada = linha(20, hist::Feef, 30.00, QStringLiteral("I"), {}, 1);
        linha(20, hist::Fundersul, 12.00, QStringLiteral("U"));
        linha(10, hist::Feef, 30.00, QStringLiteral("I"), gerada, 1);  // the principal's copies
        linha(10, hist::OutrosCreditos, 50.00, QStringLiteral("M"), manual);
        principalPropria_ = linha(10, hist::OutrosDebitos, 70.00);
        linha(21, hist::OutrosDebitos, 5.00);
        linhaIpi(20, 1, 8.00);
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.HISTORICO_ICMS_DOC\" (ID_HISTORICO_ICMS_DOC, ID_APURACAO_ICMS_ITEM) VALUES (1, %1);"
            "INSERT INTO \"KORVA_FIS.HISTORICO_ICMS_DOC_ITENS\" (ID_DOC_ITEM, ID_HISTORICO_ICMS_DOC) VALUES (1, 1);"
            "INSERT INTO \"KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS\" (ID_HIST_ICMS_ADICIONAIS, ID_APURACAO_ICMS_ITEM)"
            " VALUES (1, %1);"
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF) VALUES (1, 20, 'MS'), (2, 10, 'MS');"
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST_ITEM\" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST, VALOR) VALUES (1, 1, 3);"
            "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM) VALUES"
            " (1, 20, 'SP', 'D'), (2, 20, 'SP', 'F'), (3, 10, 'SP', 'D');"
            "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL_ITEM\" (ID_APURACAO_DIFAL_ITEM, ID_APURACAO_DIFAL, VALOR) VALUES (1, 2, 4);"
            "INSERT INTO \"KORVA_FIN.TITULO_PAGAR\" (ID_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, ID_APURACAO_ICMS, VALOR) VALUES"
            " (1, 501, 20, 100), (2, 502, 20, 50), (3, 503, 21, 10);"
            "INSERT INTO \"KORVA_FIN.CUSTO_TITULO_PAGAR\" (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES"
            " (1, 501, 60), (2, 501, 40), (3, 502, 50), (4, 503, 10);")
                   .arg(manual));
    }
    // What is left of each table for the partial 20, and for the others.
    QString resto()
    {
        const QString sql = QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 20) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 20) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 10) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIS.HISTORICO_ICMS_DOC) || (SELECT COUNT(*) FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS)"
            " || (SELECT COUNT(*) FROM KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 20)"
            " || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI_ITEM) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ST) || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_DIFAL) || (SELECT COUNT(*) FROM KORVA_FIS.APURACAO_DIFAL_ITEM) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIN.TITULO_PAGAR) || (SELECT COUNT(*) FROM KORVA_FIN.CUSTO_TITULO_PAGAR) || ' '"
            " || (SELECT COUNT(*) FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS)");
        return valor(sql).toString();
    }
    int principalPropria_ = 0;
};

TEST_F(ExclusaoParcialTest, RemoveTudoQueEDaParcial)
{
    EXPECT_EQ(resto(), QStringLiteral("1 3 3 111 11 21 31 34 2"));
    ExclusaoApuracaoParcial::exclui(db(), 20);
    // Partial row, lines, documents, IPI, its ST and DIFAL rows, both titles
    // with their three cost rows and its link gone; the principal keeps only
    // its own line, the other partial its title.
    EXPECT_EQ(resto(), QStringLiteral("0 0 1 000 00 10 10 11 1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_APURACAO_ICMS_ITEM FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 10"))
                  .toInt(),
              principalPropria_);
}

// A title already settled (a payment date, or part paid) keeps everything.
TEST_F(ExclusaoParcialTest, TituloBaixadoRecusa)
{
    for (const char* baixa : {"DATA_PAGAMENTO = '2023-03-20'", "VALOR_PAGO = 10"}) {
        db().execute(QStringLiteral("UPDATE KORVA_FIN.TITULO_PAGAR SET DATA_PAGAMENTO = NULL, VALOR_PAGO = 0"));
        db().execute(QStringLiteral("UPDATE KORVA_FIN.TITULO_PAGAR SET ") + QString::fromLatin1(baixa) +
                     QStringLiteral(" WHERE ID_TITULO_PAGAR = 2"));
        try {
            ExclusaoApuracaoParcial::exclui(db(), 20);
            ADD_FAILURE() << baixa;
        } catch (const FrameworkError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(ExclusaoApuracaoParcial::kTituloBaixado));
        }
        EXPECT_EQ(resto(), QStringLiteral("1 3 3 111 11 21 31 34 2")) << baixa;
        EXPECT_FALSE(db().inTransaction());
    }
}

} // namespace
