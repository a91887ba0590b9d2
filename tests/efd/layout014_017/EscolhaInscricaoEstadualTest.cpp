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

    // The row as the pass gives it: with the entity's registration and state
    // read beforehand (daLinha; the entity query given to the choice would
    // fail then, so none may run) or left to the choice's own query.
    void verifica(const Caso& c, bool daLinha)
    {
        script(QStringLiteral("UPDATE \"KORVA.CONFIG_KORVA\" SET VALIDAR_INSCRICAO_ESTADUAL = %1").arg(c.validar));
        AnsiTextFile file(dir.file(QStringLiteral("nada.txt")));
        efd::ScratchSet scratchSet(db());
        scratchSet.clear(efd::ChaveInscricaoInvalida);
        efd::EfdWriter writer(file, scratchSet);
        efd::LayoutDef layout = efd::layout017();
        efd::RunContext ctx(db(), writer, scratchSet, layout);
        const QString entidadeSql = efd::loadSql(efd::sql017(QStringLiteral("Q_entidade")));
        efd::EscolhaInscricaoEstadual::Linha linha{.tipo = QString::fromUtf8(c.tipo),
                                                   .origem = QString::fromUtf8(c.origem),
                                                   .ie = QString::fromUtf8(c.ie),
                                                   .uf = QString::fromUtf8(c.uf),
                                                   .idEntidade = c.entidade ? QVariant(c.entidade) : QVariant()};
        if (daLinha) {
            kdb::Query entidade(db(), entidadeSql);
            entidade.setParam(QStringLiteral("ID_ENTIDADE"), c.entidade);
            entidade.open();
            ASSERT_FALSE(entidade.eof());
            linha.comEntidade = true;
            linha.ieEntidade = entidade.field(QStringLiteral("RG_INSCRICAO")).asString();
            linha.ufEntidade = entidade.field(QStringLiteral("UF")).asString();
            entidade.close();
        }
        efd::EscolhaInscricaoEstadual escolha(ctx, daLinha ? QStringLiteral("SELECT X FROM TABELA_QUE_NAO_EXISTE")
                                                           : entidadeSql);

        EXPECT_EQ(escolha.escolher(linha), QString::fromUtf8(c.escolhida));
        const QStringList esperado = *c.chave7 ? QStringList{QString::fromUtf8(c.chave7)} : QStringList{};
        EXPECT_EQ(scratch(efd::ChaveInscricaoInvalida), esperado);
    }
};

TEST_P(EscolhaInscricaoEstadualTest, Escolhe)
{
    verifica(GetParam(), false);
}

// The same choice when the row carries the entity's registration and state,
// as the participants' query reads them.
TEST_P(EscolhaInscricaoEstadualTest, EscolheComAEntidadeDaLinha)
{
    if (!GetParam().entidade)
        GTEST_SKIP() << "the participants' rows always have their entity";
    verifica(GetParam(), true);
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
    EXPECT_EQ(escolha.escolher({.tipo = QStringLiteral("J"),
                                .origem = {},
                                .ie = QStringLiteral("123"),
                                .uf = QStringLiteral("MS"),
                                .idEntidade = 20}),
              QStringLiteral("110042490114"));
}

} // namespace
