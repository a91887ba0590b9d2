// Layout "014" as a patch of "015": block K without joint production (K290
// to K302, key 92) and its orders counted as ordinary ones, D197's FUNDERSUL
// code of its table, and the demo's March 2020 written through the period's
// layout code, one company, passing the layout's check.
#include "Demo2022.h"
#include "VerificaLeiaute017.h"

#include <efd/frame/RunContext.h>
#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>
#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>

#include <db/Query.h>

namespace {

TEST(Layout014, IsLayout015WithoutJointProduction)
{
    const efd::LayoutDef l014 = efd::layout014();
    const efd::LayoutDef l015 = efd::layout015();
    EXPECT_EQ(l014.codVer, QStringLiteral("014"));
    EXPECT_EQ(l014.newer, QStringLiteral("015"));
    EXPECT_EQ(l014.sqlFolders.front(), efd::pastaSql014());
    EXPECT_EQ(l014.windowClass, QStringLiteral("TF_ExportacaoEFD303"));
    EXPECT_EQ(l014.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 3.0.3"));
    EXPECT_EQ(l014.scope, efd::LayoutDef::Scope::Company);

    QStringList registros = l015.registerCodes();
    for (const char* r : {"K290", "K291", "K292", "K300", "K301", "K302", "K290_CONSUMO", "K291_COPRODUTOS"})
        EXPECT_GT(registros.removeAll(QString::fromLatin1(r)), 0) << r;
    EXPECT_EQ(l014.registerCodes().join(u' ').toStdString(), registros.join(u' ').toStdString());
    QList<int> chaves = l015.keysCleared;
    EXPECT_TRUE(chaves.removeAll(int(efd::ChaveCoprodutos)));
    EXPECT_EQ(l014.keysCleared, chaves);

    // Table 014: no C181, C186; K290 to K302 listed though not written.
    QStringList codigos = l015.fields.codes();
    for (const char* r : {"C181", "C186"}) {
        EXPECT_FALSE(l014.fields.find(QString::fromLatin1(r))) << r;
        codigos.removeAll(QString::fromLatin1(r));
    }
    EXPECT_EQ(l014.fields.codes().join(u' ').toStdString(), codigos.join(u' ').toStdString());
    for (const char* r : {"K290", "K291", "K292", "K300", "K301", "K302"})
        EXPECT_TRUE(l014.fields.find(QString::fromLatin1(r))) << r;
}

// The texts that differ: a joint order classified as K230 in "014", K290 in
// "015"; D197's FUNDERSUL adjustment code.
TEST(Layout014, QueryDifferences)
{
    const efd::LayoutDef l014 = efd::layout014();
    const efd::LayoutDef l015 = efd::layout015();
    EXPECT_TRUE(l015.querySql(QStringLiteral("Q_IncluirProducaoK")).contains(QStringLiteral("THEN 'K290'")));
    EXPECT_FALSE(l014.querySql(QStringLiteral("Q_IncluirProducaoK")).contains(QStringLiteral("'K290'")));
    // No joint-production condition in any query of block K.
    for (const char* q : {"Q_RegistroK250", "Q_RegistroORDENS", "Q_RegistroK235_DESOSSA", "Q_RegistroK235_TENDAL",
             "Q_RegistroMIUDOS", "Q_RegistroK235_Insumos", "Q_RegistroRETORNOS"}) {
        const QString consulta = QString::fromLatin1(q);
        EXPECT_TRUE(l015.querySql(consulta).contains(QStringLiteral("PRODUCAO_CONJUNTA, 0) = 0"))) << q;
        EXPECT_FALSE(l014.querySql(consulta).contains(QStringLiteral("PRODUCAO_CONJUNTA, 0) = 0"))) << q;
    }
    const QString d197 = l014.querySql(QStringLiteral("Q_RegistroD197"));
    EXPECT_TRUE(d197.contains(QStringLiteral("'MS70000002'")));
    EXPECT_FALSE(d197.contains(QStringLiteral("COD_AJUSTE_DIFAL")));
    EXPECT_TRUE(l015.querySql(QStringLiteral("Q_RegistroD197")).contains(QStringLiteral("'SP90090104'")));
    EXPECT_TRUE(l015.querySql(QStringLiteral("Q_Registro0200")).contains(QStringLiteral("<> '9999999'")));
    EXPECT_FALSE(l014.querySql(QStringLiteral("Q_Registro0200")).contains(QStringLiteral("<> '9999999'")));
    // An entry's CNPJ by the entity's type, as an exit's.
    EXPECT_FALSE(l014.querySql(QStringLiteral("Q_Inscricao_0150")).contains(QStringLiteral("R.ORIGEM_NOTA = 'E' AND length")));
    EXPECT_TRUE(l015.querySql(QStringLiteral("Q_Inscricao_0150")).contains(QStringLiteral("R.ORIGEM_NOTA = 'E' AND length")));
}

using Demo2020Test = Demo2022;

TEST_F(Demo2020Test, March2020PassesTheChecksOfLayout014)
{
    const QStringList arquivo = exporta(20003);
    EXPECT_EQ(versao, QStringLiteral("014"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|014|0|01032020|31032020|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout014().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    // Industrial, layout "014": the establishment class the assessment holds.
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|0002|00|")));
    // Company 1 alone: its 1600, not company 2's exit 651.
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|1600|4191|50,00|30,00|")));
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|C100|"))) {
            EXPECT_NE(campos(l).value(7), QStringLiteral("651")) << l.toStdString();
        }
    const QStringList grupo = exporta(20003, efd::layout016);
    EXPECT_TRUE(grupo.filter(QStringLiteral("|C100|1|0|4101|55|00|001|651|")).size() == 1)
        << grupo.filter(QStringLiteral("|C100|")).join(u'\n').toStdString();
}

// A freight the company issues (a CT-e whose item lines are not written) with
// FUNDERSUL and a book observation: D197 names its service item, which 0200
// declares by 0200's FUNDERSUL condition for exits, in every layout.
TEST_F(Demo2020Test, FundersulOfATransportExitDeclaresItsItem)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO) VALUES (20701, 'Fretes de gado');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD,
  DATA_CADASTRO) VALUES (20701, 'Frete de gado', 'P', 'UN', 9, '2019-01-01');
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
  DATA_CADASTRO) VALUES ('FRT207', 20701, 20701, 'Frete de gado', 'UN', '2019-01-01');
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, NUMERO,
  SERIE, MODELO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, UF, CODIGO_MUNICIPIO, CFOP, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_CONTABIL,
  VALOR_TOTAL, MODALIDADE_FRETE, CODIGO_MATERIAL, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, VALOR_FUNDERSUL,
  ID_CATEGORIA) VALUES
  (1, 200701, 200701, 1, '701', '1', '57', '2020-03-19', '2020-03-19', '00', 'A', 'D100', 0, 4101, 'MS', 5002704,
   '5353', '040', 0, 0, 0, 300, 300, '0', 20701, 'FRT207', 'Frete de gado', 'UN', 4.5, 20701);
INSERT INTO "KORVA_FIS.CTE" (SEQUENCIAL_CTE, SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO, CODIGO_MUNICIPIO_INICIO,
  CODIGO_MUNICIPIO_FIM) VALUES (200701, 200701, '50200311222333000181570010000007011000007014', 5002704, 5002704);
INSERT INTO "KORVA_FIS.OBSERVACAO_LIVRO" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES
  (200701, 200701, 'FUNDERSUL sobre o frete de gado');
)SQL"));
    const QStringList arquivo = exporta(20003);
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|D197|MS70000002||FRT207|0,00|0,00|4,50|0,00|")))
        << arquivo.filter(QStringLiteral("|D1")).join(u'\n').toStdString();
    EXPECT_EQ(arquivo.filter(QStringLiteral("|0200|FRT207|")).size(), 1);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout014().fields), QStringList());
    for (const auto& leiaute : {efd::layout015, efd::layout016, efd::layout017}) {
        const QStringList outro = exporta(20003, leiaute);
        SCOPED_TRACE(outro.value(0).toStdString());
        EXPECT_EQ(outro.filter(QStringLiteral("||FRT207|0,00|0,00|4,50|0,00|")).size(), 1)
            << outro.filter(QStringLiteral("|D1")).join(u'\n').toStdString();
        EXPECT_EQ(outro.filter(QStringLiteral("|0200|FRT207|")).size(), 1);
    }
}

} // namespace
