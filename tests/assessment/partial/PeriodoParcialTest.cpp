// The period rules of a partial assessment, as a table of named cases against
// a March principal whose company already has a partial on the 20th to the
// 25th (and one of another March principal on the 5th and 6th); and the link
// written once however often the partial is saved.
#include "../computation/ApuracaoFixture.h"

#include <assessment/partial/ApuracaoParcialPeriodo.h>
#include <assessment/partial/ApuracaoParcialVinculo.h>

namespace {

struct Caso {
    const char* nome;
    int id;
    int empresa;
    const char* inicio;
    const char* fim;
    const char* recusa; // empty: accepted
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

const char* const kFora = ApuracaoParcialPeriodo::kForaDoPeriodo;
const char* const kIgual = ApuracaoParcialPeriodo::kIgualPrincipal;
const char* const kInvertido = ApuracaoParcialPeriodo::kInvertido;
const char* const kSobreposto = ApuracaoParcialPeriodo::kSobreposto;

class RegrasDoPeriodo : public ApuracaoFixture, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        ApuracaoFixture::SetUp();
        mes(10, 1, 2023, 3);
        mes(12, 1, 2023, 3); // a second principal of the same company and month
        apuracao(20, 1, QDate(2023, 3, 20), QDate(2023, 3, 25));
        parcial(1, 10, 20);
        apuracao(30, 1, QDate(2023, 3, 5), QDate(2023, 3, 6));
        parcial(2, 12, 30);
    }
};

TEST_P(RegrasDoPeriodo, RecusaOuAceita)
{
    const Caso& c = GetParam();
    ApuracaoParcialPeriodo::Parcial p;
    p.id = c.id;
    p.codigoEmpresa = c.empresa;
    p.inicio = kdb::parseDate(QString::fromLatin1(c.inicio));
    p.fim = kdb::parseDate(QString::fromLatin1(c.fim));
    EXPECT_EQ(ApuracaoParcialPeriodo::recusa(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), p).toStdString(),
              std::string(c.recusa));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasDoPeriodo,
    ::testing::Values(Caso{"mes_inteiro", 40, 1, "2023-03-01", "2023-03-31", kIgual},
                      Caso{"um_dia_a_menos", 40, 1, "2023-03-07", "2023-03-19", ""},
                      Caso{"do_primeiro_dia_ate_um_antes_do_fim", 41, 3, "2023-03-01", "2023-03-30", ""},
                      Caso{"um_dia_antes", 40, 1, "2023-02-28", "2023-03-04", kFora},
                      Caso{"um_dia_depois", 40, 1, "2023-03-26", "2023-04-01", kFora},
                      Caso{"fora_antes_de_invertido", 40, 1, "2023-03-10", "2023-02-27", kFora},
                      Caso{"invertido", 40, 1, "2023-03-18", "2023-03-08", kInvertido},
                      Caso{"um_dia_em_comum", 40, 1, "2023-03-15", "2023-03-20", kSobreposto},
                      Caso{"contem_a_outra", 40, 1, "2023-03-19", "2023-03-26", kSobreposto},
                      Caso{"parcial_de_outra_principal", 40, 1, "2023-03-06", "2023-03-08", kSobreposto},
                      Caso{"a_propria_salva_de_novo", 20, 1, "2023-03-20", "2023-03-25", ""},
                      Caso{"outra_empresa", 40, 3, "2023-03-20", "2023-03-25", ""}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

class VinculoParcialTest : public ApuracaoFixture {};

// Saving twice keeps one link row; a new principal moves the same row.
TEST_F(VinculoParcialTest, UmaLinhaPorParcial)
{
    mes(10, 1, 2023, 3);
    mes(11, 1, 2023, 4);
    apuracao(20, 1, QDate(2023, 3, 1), QDate(2023, 3, 10));
    ApuracaoParcialVinculo::grava(db(), 20, 10);
    ApuracaoParcialVinculo::grava(db(), 20, 10);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS")), 1);
    ApuracaoParcialVinculo::grava(db(), 20, 11);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS")), 1);
    EXPECT_EQ(ApuracaoParcialVinculo::principal(db(), 20), 11);
    EXPECT_EQ(ApuracaoParcialVinculo::principal(db(), 10), 0);
}

} // namespace
