// The registration written for a participant (EscolhaInscricaoEstadual) with
// the layout's entity query: by type, origin, the check of the row's and the
// entity's registrations and the rule of "PE"; key 7 lists the entities whose
// registration failed.
#include "Fixture017.h"

#include <efd/frame/EfdWriter.h>
#include <efd/frame/EscolhaInscricaoEstadual.h>
#include <efd/frame/ScratchSet.h>
#include <efd/layout014_017/Layout017.h>
#include <textfile/AnsiTextFile.h>

namespace {

struct Caso {
    const char* nome;
    const char* tipo;
    const char* origem;
    const char* ie;
    const char* uf;
    int entidade; // 0: none
    int validar;
    const char* escolhida;
    const char* chave7; // "" when nothing is listed
};

const Caso kCasos[] = {
    {"PessoaFisicaNaoConfere", "F", "", "123", "MS", 23, 1, "123", ""},
    {"OrigemFENaoConfere", "J", "FE", "123", "MS", 23, 1, "123", ""},
    {"ChaveDesligadaNaoConfere", "J", "", "123", "MS", 23, 0, "123", ""},
    {"ValidaForaDePE", "J", "", "280405383", "MS", 23, 1, "280405383", ""},
    {"InvalidaTomaADaEntidade", "J", "", "123", "MS", 31, 1, "280405383", ""},
    {"InvalidaEEntidadeInvalida", "J", "", "123", "MS", 23, 1, "280405384", "I|23"},
    {"PEIgualAEntidade", "J", "", "032141840", "PE", 22, 1, "032141840", ""},
    {"PEDiferenteTomaAEntidade", "J", "", "18100100000049", "PE", 22, 1, "032141840", ""},
    {"PEDiferenteEntidadeInvalida", "J", "", "032141840", "PE", 30, 1, "032141850", "I|30"},
    {"InvalidaSemEntidade", "J", "", "123", "MS", 0, 1, "", ""},
};

class EscolhaInscricaoEstadualTest : public Fixture017, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        script(QStringLiteral(R"(
            INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, RG_INSCRICAO, UF) VALUES
              (30, 'Recife Invalida', 'J', '0321418-50', 'PE'),
              (31, 'Campo Grande Valida', 'J', '28.040.538-3', 'MS');
        )"));
    }

    QString escolher(efd::EscolhaInscricaoEstadual& e, const Caso& c)
    {
        return e.escolher({.tipo = QString::fromUtf8(c.tipo),
                           .origem = QString::fromUtf8(c.origem),
                           .ie = QString::fromUtf8(c.ie),
                           .uf = QString::fromUtf8(c.uf),
                           .idEntidade = c.entidade ? QVariant(c.entidade) : QVariant()});
    }
};

TEST_P(EscolhaInscricaoEstadualTest, Escolhe)
{
    const Caso& c = GetParam();
    script(QStringLiteral("UPDATE \"KORVA.CONFIG_KORVA\" SET VALIDAR_INSCRICAO_ESTADUAL = %1").arg(c.validar));
    AnsiTextFile file(dir.file(QStringLiteral("nada.txt")));
    efd::ScratchSet scratchSet(db());
    scratchSet.clear(efd::ChaveInscricaoInvalida);
    efd::EfdWriter writer(file, scratchSet);
    efd::LayoutDef layout = efd::layout017();
    efd::RunContext ctx(db(), writer, scratchSet, layout);
    efd::EscolhaInscricaoEstadual escolha(ctx, efd::loadSql(efd::sql017(QStringLiteral("Q_entidade"))));

    EXPECT_EQ(escolher(escolha, c), QString::fromUtf8(c.escolhida));
    const QStringList esperado = *c.chave7 ? QStringList{QString::fromUtf8(c.chave7)} : QStringList{};
    EXPECT_EQ(scratch(efd::ChaveInscricaoInvalida), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, EscolhaInscricaoEstadualTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The switch is read when the choice is made for a run, not for every row.
TEST_F(Fixture017, ChaveDeValidacaoLidaUmaVezPorExecucao)
{
    AnsiTextFile file(dir.file(QStringLiteral("nada.txt")));
    efd::ScratchSet scratchSet(db());
    efd::EfdWriter writer(file, scratchSet);
    efd::LayoutDef layout = efd::layout017();
    efd::RunContext ctx(db(), writer, scratchSet, layout);
    efd::EscolhaInscricaoEstadual escolha(ctx, efd::loadSql(efd::sql017(QStringLiteral("Q_entidade"))));
    script(QStringLiteral("UPDATE \"KORVA.CONFIG_KORVA\" SET VALIDAR_INSCRICAO_ESTADUAL = 0"));
    EXPECT_TRUE(escolha.validando());
    EXPECT_EQ(escolha.escolher({.tipo = QStringLiteral("J"), .origem = {}, .ie = QStringLiteral("123"),
                                .uf = QStringLiteral("MS"), .idEntidade = 20}),
              QStringLiteral("110042490114"));
}

} // namespace
