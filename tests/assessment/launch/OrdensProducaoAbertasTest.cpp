// The block-K check's orders: which production orders count as open in the
// period, and the refusal text with its list of at most ten.
#include "LancamentoFixture.h"

#include <assessment/launch/OrdensProducaoAbertas.h>

namespace {

class OrdensProducaoAbertasTest : public LancamentoFixture {
protected:
    void SetUp() override
    {
        LancamentoFixture::SetUp();
        linhasProducao();
    }
    QStringList marco(const QDate& data = QDate(2023, 4, 10))
    {
        return OrdensProducaoAbertas(db()).lista(1, QDate(2023, 3, 1), QDate(2023, 3, 31), data);
    }
};

TEST_F(OrdensProducaoAbertasTest, SoContamAsOrdensAbertasVencidasDoGrupoNoPeriodo)
{
    ordem(1, 1, "2023-03-01");                          // open, first day
    ordem(2, 2, "2023-03-31 08:00:00");                 // the group's other company, last day
    ordem(3, 1, "2023-03-10", 0, "C");                  // cancelled
    ordem(4, 1, "2023-03-11", 0, "A", "2023-03-20");    // closed
    ordem(5, 3, "2023-03-12");                          // another group
    ordem(6, 1, "2023-02-28");                          // before the period
    ordem(7, 1, "2023-04-01");                          // after the period
    ordem(8, 1, "2023-03-25", 16);                      // due 10/04: not before the date
    ordem(9, 1, "2023-03-25", 15);                      // due 09/04
    EXPECT_EQ(marco(), (QStringList{QStringLiteral("1-01/03/2023"), QStringLiteral("9-25/03/2023"),
                                    QStringLiteral("2-31/03/2023")}));
    // On the last day of the period nothing programmed that day is due yet.
    EXPECT_EQ(marco(QDate(2023, 3, 31)), QStringList{QStringLiteral("1-01/03/2023")});
}

TEST_F(OrdensProducaoAbertasTest, AMensagemListaAteDezOrdens)
{
    const QString inicio = QStringLiteral(
        "Atenção! Para gerar o Arquivo EFD com a opção \"Gera Bloco K\" ativo é necessário que as Ordens de Produção "
        "do Período da Apuração estejam Fechadas!\n OPs: ");
    const struct {
        int ordens;
        const char* lista;
    } casos[] = {
        {1, "1-01/03/2023"},
        {9, "1-01/03/2023, 2-02/03/2023, 3-03/03/2023, 4-04/03/2023, 5-05/03/2023, 6-06/03/2023, 7-07/03/2023, "
            "8-08/03/2023, 9-09/03/2023"},
        {10, "1-01/03/2023, 2-02/03/2023, 3-03/03/2023, 4-04/03/2023, 5-05/03/2023, 6-06/03/2023, 7-07/03/2023, "
             "8-08/03/2023, 9-09/03/2023, 10-10/03/2023 e mais ..."},
        {12, "1-01/03/2023, 2-02/03/2023, 3-03/03/2023, 4-04/03/2023, 5-05/03/2023, 6-06/03/2023, 7-07/03/2023, "
             "8-08/03/2023, 9-09/03/2023, 10-10/03/2023 e mais ..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordens);
        script(QStringLiteral("DELETE FROM \"KORVA_PCP.TABELA_PCP\";"));
        for (int i = 1; i <= c.ordens; ++i)
            ordem(i, 1, QDate(2023, 3, i).toString(Qt::ISODate).toLatin1().constData());
        const QStringList lidas = marco();
        EXPECT_EQ(lidas.size(), std::min(c.ordens, 10));
        EXPECT_EQ(OrdensProducaoAbertas::mensagem(lidas), inicio + QString::fromUtf8(c.lista));
    }
}

} // namespace
