// Layout "015" as a patch of "016": its folder holds only queries that differ
// from "016"'s resolved ones, its registers and field table are those of
// table 015 (0210 and 1600 written, 1601, E530 and K260/K265 not), it reads
// one company, and the demo's March 2021, found through the period's layout
// code, writes a file that passes the layout's check without company 2's
// documents, which the same data written as "016" (the group) holds.
#include "Demo2022.h"
#include "PastaDeConsultas.h"
#include "VerificaLeiaute017.h"

#include <efd/frame/EfdRun.h>
#include <efd/frame/RunContext.h>
#include <efd/layout014_017/Bloco0EFD017.h>
#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>
#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>
#include <efd/LeiautesEFD.h>

#include <db/Query.h>
#include <statereg/FiscalIds.h>

#include <QRegularExpression>

namespace {

// Each older layout's folder against its newer neighbour's resolved files.
TEST(Layout015, FoldersHoldOnlyQueriesThatDifferFromTheNewerLayout)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql015(), efd::layout015(), efd::layout016()), QStringList());
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql014(), efd::layout014(), efd::layout015()), QStringList());
}

TEST(Layout015, IsLayout016WithTheRegistersOfTable015)
{
    const efd::LayoutDef l015 = efd::layout015();
    const efd::LayoutDef l016 = efd::layout016();
    EXPECT_EQ(l015.codVer, QStringLiteral("015"));
    EXPECT_EQ(l015.newer, QStringLiteral("016"));
    EXPECT_EQ(l015.sqlFolders, (QStringList{efd::pastaSql015(), efd::pastaSql016(), efd::pastaSql017()}));
    EXPECT_EQ(l015.windowClass, QStringLiteral("TF_ExportacaoEFD306"));
    EXPECT_EQ(l015.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 3.0.6"));
    EXPECT_EQ(l015.scope, efd::LayoutDef::Scope::Company);
    EXPECT_EQ(l015.keysCleared, l016.keysCleared);

    // 0210 under 0200 after 0205; 1600 where 1601 stood; no E530, K260, K265.
    QStringList registros = l016.registerCodes();
    for (const char* r : {"E530", "1601", "K260"})
        EXPECT_TRUE(registros.removeAll(QString::fromLatin1(r)) > 0) << r;
    EXPECT_GT(registros.removeAll(QStringLiteral("K265")), 0);
    EXPECT_TRUE(registros.removeOne(QStringLiteral("K260_CONSUMO")));
    registros.insert(registros.indexOf(QStringLiteral("0205")) + 1, QStringLiteral("0210"));
    registros.insert(registros.indexOf(QStringLiteral("1400")) + 1, QStringLiteral("1600"));
    EXPECT_EQ(l015.registerCodes().join(u' ').toStdString(), registros.join(u' ').toStdString());
    efd::LayoutDef l = l015;
    EXPECT_EQ(l.find(QStringLiteral("0210"))->parent, QStringLiteral("0200"));

    // The passes: the 0210 components before 0190, 1600's participants.
    const efd::BlockDef* b0 = l.block(QStringLiteral("0"));
    QStringList passos;
    for (const efd::BlockStep& s : b0->steps)
        passos << s.name;
    EXPECT_EQ(passos.indexOf(QStringLiteral("coleta0210")), passos.indexOf(QStringLiteral("itensPeriodo")) + 1);
    EXPECT_LT(passos.indexOf(QStringLiteral("coleta0210")), passos.indexOf(QStringLiteral("0190")));
    EXPECT_TRUE(passos.contains(QStringLiteral("coleta1600")));
    EXPECT_FALSE(passos.contains(QStringLiteral("coleta1601")));
    QStringList indicadores;
    for (const auto& i : l015.indicators1010)
        indicadores << i.field + u'=' + i.reg;
    EXPECT_TRUE(indicadores.contains(QStringLiteral("IND_CART=1600")));

    // Table 015: 1600 for 1601, 0220 and C500 shorter; E530 and K260/K265
    // listed though not written; the rest field for field "016"'s.
    EXPECT_FALSE(l015.fields.find(QStringLiteral("1601")));
    const struct {
        const char* reg;
        int campos;
    } tamanhos[] = {{"1600", 4}, {"0220", 3}, {"C500", 33}, {"E530", 7}, {"K260", 7}, {"K265", 4}};
    for (const auto& t : tamanhos) {
        const efd::RegisterFields* f = l015.fields.find(QString::fromLatin1(t.reg));
        ASSERT_TRUE(f) << t.reg;
        EXPECT_EQ(f->size(), t.campos) << t.reg;
    }
    EXPECT_EQ(l015.fields.at(QStringLiteral("C500")).fields.last().name, QStringLiteral("COD_CTA"));
    for (const QString& r : l016.fields.codes()) {
        if (r == QLatin1String("1601") || r == QLatin1String("0220") || r == QLatin1String("C500"))
            continue;
        EXPECT_EQ(l015.fields.at(r).size(), l016.fields.at(r).size()) << r.toStdString();
    }
    // Every register the layout writes has its field table (collections have none).
    for (const QString& r : l015.registerCodes())
        EXPECT_EQ(bool(l015.fields.find(r)), !r.contains(u'_')) << r.toStdString();

    // No intermediary section in the report; the checks as "016".
    QStringList secoes = l016.reportSections;
    EXPECT_GT(secoes.removeAll(QStringLiteral("Q_InconsistenciaIntermediador")), 0);
    EXPECT_EQ(l015.reportSections, secoes);
    EXPECT_EQ(l015.checks.size(), l016.checks.size());
}

// The texts "015" states over "016"'s: each query resolves with its own
// selection (the runs below show the rows).
TEST(Layout015, QueryDifferences)
{
    const efd::LayoutDef l015 = efd::layout015();
    const efd::LayoutDef l016 = efd::layout016();
    const struct {
        const char* consulta;
        const char* em015; // in the text of "015"
        const char* em016; // in the text of "016", not of "015"
    } casos[] = {
        {"Q_RegistroE116", "'11410'", "'1141')"},
        {"Q_RegistroC500", "IFNULL(S.IND_PERFIL, '') <> 'B'", "NOT IN ('06', '28', '29')"},
        {"Q_RegistroD100", "IN ('57', '63', '67'))", "OR L.IND_OPER = '1'"},
        {"Q_RegistroK220", "N.DATA_EMISSAO", "date(N.DATA_ENTRADA)"},
        {"Q_ValidaRegistroC197", "CODIGO_AJUSTE_DIF_ALIQUOTA", "N.COD_AJUSTE_DIFAL"},
        {"Q_ValidaRegistroD197", "CODIGO_AJUSTE_DIF_ALIQUOTA", "N.COD_AJUSTE_DIFAL"},
        {"Q_RegistroE111", "WHEN L.TIPO IN ('C', 'D', 'E') THEN 1", "L.AUTOMATICO = 1"},
        {"Q_RegistroD197", "'SP90090104'", "N.COD_AJUSTE_DIFAL"},
        {"Q_Inscricao_0150", "PR.CPF_CNPJ = EN.CPF_CNPJ", "NF.INSCRICAO_ESTADUAL_DESTINATARIO"},
        {"Q_RegistroC113", "KORVA_NFE.NOTA_FISCAL_DEVOLUCAO D", "IFNULL(D.CODIGO_EMPRESA"},
        {"Q_Registro0220", "COM_FATOR = 1", ":CODIGO_MATERIAL\n ORDER BY"},
        // K235's DT_SAIDA without the range's first day as its floor (no row
        // of the range lies before it, so no run shows it).
        {"Q_RegistroK235_DESOSSA", "SELECT P.DATA DT_SAIDA", "max(P.DATA, date(:DATA_INICIAL))"},
        {"Q_RegistroK235_TENDAL", "SELECT MAX(L.DATA) DT_SAIDA", "max(MAX(L.DATA), date(:DATA_INICIAL))"},
        {"Q_RegistroK235_Insumos", "SELECT MAX(date(R.DATA_ATENDIMENTO)) DT_SAIDA",
            "max(MAX(date(R.DATA_ATENDIMENTO)), date(:DATA_INICIAL))"},
    };
    for (const auto& c : casos) {
        const QString q = QString::fromLatin1(c.consulta);
        const QString a = l015.querySql(q), b = l016.querySql(q);
        const QString x = QString::fromLatin1(c.em015), y = QString::fromLatin1(c.em016);
        EXPECT_TRUE(a.contains(x)) << c.consulta;
        EXPECT_TRUE(b.contains(y)) << c.consulta;
        EXPECT_FALSE(a.contains(y)) << c.consulta;
    }
    // C170's amounts are cut to their decimals in "015" (its field table) and
    // rounded in "016"; the query is the same.
    EXPECT_EQ(l015.querySql(QStringLiteral("Q_RegistroC170")), l016.querySql(QStringLiteral("Q_RegistroC170")));
    const efd::RegisterFields& c015 = l015.fields.at(QStringLiteral("C170"));
    const efd::RegisterFields& c016 = l016.fields.at(QStringLiteral("C170"));
    for (const char* campo : {"VL_DESC", "ALIQ_ICMS", "VL_ICMS_ST", "ALIQ_PIS", "VL_COFINS"}) {
        EXPECT_TRUE(c015.fields[c015.indexOf(QLatin1StringView(campo))].truncated) << campo;
        EXPECT_FALSE(c016.fields[c016.indexOf(QLatin1StringView(campo))].truncated) << campo;
    }
    EXPECT_FALSE(c015.fields[c015.indexOf(QLatin1StringView("QTD"))].truncated);
}

// K235's offal has DT_SAIDA without the floor in "015"; K292's offal, the
// same query with its own regions, takes 015's technical-sheet conditions once
// and no date.
TEST(Layout015, OffalDatesOfK235AndK292)
{
    const efd::LayoutDef l015 = efd::layout015();
    const QString piso = QStringLiteral("max(IFNULL(T.DATA, date(:DATA_INICIAL)), date(:DATA_INICIAL))");
    EXPECT_FALSE(l015.querySql(QStringLiteral("Q_RegistroMIUDOS")).contains(piso));
    EXPECT_TRUE(efd::layout016().querySql(QStringLiteral("Q_RegistroMIUDOS")).contains(piso));
    const QString k292 = l015.querySql(QStringLiteral("Q_RegistroK292_MIUDOS"));
    EXPECT_TRUE(k292.contains(QStringLiteral("SELECT NULL DT_SAIDA"))) << k292.toStdString();
    EXPECT_EQ(k292.count(QStringLiteral("F.CODIGO_PRODUTO = LE.CODIGO_PRODUTO")), 1);
    EXPECT_TRUE(k292.contains(QStringLiteral("PRODUCAO_CONJUNTA, 0) = 1")));
}

class Demo2021Test : public Demo2022 {
protected:
    static QStringList comInicio(const QStringList& arquivo, const QString& inicio)
    {
        QStringList out;
        for (const QString& l : arquivo)
            if (l.startsWith(inicio))
                out << l;
        return out;
    }
};

TEST_F(Demo2021Test, March2021PassesTheChecksOfLayout015)
{
    const QStringList arquivo = exporta(21003);
    EXPECT_EQ(versao, QStringLiteral("015"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|015|0|01032021|31032021|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout015().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    // The month as computed and closed: 3 456,00 - 1 560,00 - the CIAP credit
    // 1 175,51 to pay, IPI 600,00.
    EXPECT_EQ(comInicio(arquivo, QStringLiteral("|E110|")),
              QStringList{QStringLiteral(
                  "|E110|3456,00|0,00|0,00|0,00|1560,00|0,00|1175,51|0,00|0,00|720,49|0,00|720,49|0,00|0,00|")});
    // Company 1's card coupon: 50,00 by credit, 30,00 by debit; 1010 says so.
    EXPECT_EQ(comInicio(arquivo, QStringLiteral("|1600|")), QStringList{QStringLiteral("|1600|4191|50,00|30,00|")});
    EXPECT_EQ(comInicio(arquivo, QStringLiteral("|1601|")), QStringList());
    ASSERT_EQ(comInicio(arquivo, QStringLiteral("|1010|")).size(), 1);
    EXPECT_EQ(campos(comInicio(arquivo, QStringLiteral("|1010|")).front()).value(7), QStringLiteral("S"));

    int chaves = 0;
    for (const QString& l : comInicio(arquivo, QStringLiteral("|C100|"))) {
        if (campos(l).value(5) == QLatin1String("05"))
            continue; // a voided number has no key
        const std::string chave = campos(l).value(8).toStdString();
        EXPECT_TRUE(statereg::ChaveAcessoValida(chave)) << l.toStdString();
        const auto k = statereg::LeChaveAcesso(chave);
        ASSERT_TRUE(k);
        EXPECT_EQ(std::string(k->anoMes), "2103");
        ++chaves;
    }
    EXPECT_EQ(chaves, 4);
}

// March 2021 ("015") and March 2020 ("014") reach the families March 2022
// reaches: voided NF-e and CT-e numbers, a CT-e taken in with the key of its
// model, series, number and carrier, a telephone bill, the month's CIAP
// instalment, and block K with the month's production, whose technical sheet
// is 0210 under the product.
TEST_F(Demo2021Test, MarchesOf2021And2020ReachEveryFamily)
{
    const struct {
        int apuracao;
        const char* leiaute;
        const char* anoMes;
        const char* cte;
        QStringList linhas;
    } casos[] = {
        {21003, "015", "2103", "7702",
         {QStringLiteral("|C100|1|0||55|05|001|604||||||||||||||||||||||"),
          QStringLiteral("|C100|1|0||55|05|001|605||||||||||||||||||||||"),
          QStringLiteral("|D100|1|0||57|05|001||1101|||||||||||||||||"),
          QStringLiteral("|D100|1|0||57|05|001||1102|||||||||||||||||"),
          QStringLiteral("|D500|0|1|4301|22|00|1||113789|04032021|07032021|398,70|0,00|398,70|0,00|0,00|0,00|0,00|0,00||2,59|11,96||1|"),
          QStringLiteral("|G125|CIAP-0002|01032021|SI|57600,00|0,00|0,00|0,00|25|1200,00|"),
          QStringLiteral("|0210|M4242|1,020000|0,0000|"), QStringLiteral("|0210|M4243|8,000000|0,0000|"),
          QStringLiteral("|K200|31032021|HAM021|150,000|0||"),
          QStringLiteral("|K230|10032021|11032021|510-202103|HAM021|400,000000|"),
          QStringLiteral("|K235|10032021|M4242|408,000000||"), QStringLiteral("|K235|10032021|M4243|3200,000000||"),
          QStringLiteral("|1600|4191|50,00|30,00|")}},
        {20003, "014", "2003", "6602",
         {QStringLiteral("|C100|1|0||55|05|001|604||||||||||||||||||||||"),
          QStringLiteral("|D100|1|0||57|05|001||1001|||||||||||||||||"),
          QStringLiteral("|D500|0|1|4301|22|00|1||103789|03032020|06032020|385,40|0,00|385,40|0,00|0,00|0,00|0,00|0,00||2,50|11,56||1|"),
          QStringLiteral("|G125|CIAP-0002|01032020|SI|57600,00|0,00|0,00|0,00|13|1200,00|"),
          QStringLiteral("|0210|M4242|1,050000|0,0000|"), QStringLiteral("|0210|M4243|4,000000|0,0000|"),
          QStringLiteral("|K200|31032020|ALM020|120,000|0||"),
          QStringLiteral("|K230|16032020|17032020|510-202003|ALM020|300,000000|"),
          QStringLiteral("|K235|16032020|M4242|315,000000||"), QStringLiteral("|K235|16032020|M4243|1200,000000||"),
          QStringLiteral("|1600|4191|50,00|30,00|")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.apuracao);
        const QStringList arquivo = exporta(c.apuracao);
        EXPECT_EQ(versao, QString::fromLatin1(c.leiaute));
        for (const QString& l : c.linhas)
            EXPECT_TRUE(arquivo.contains(l)) << l.toStdString();
        // The components follow their product's 0200.
        const qsizetype componente = arquivo.indexOf(QRegularExpression(QStringLiteral("\\|0210\\|.*")));
        ASSERT_GT(componente, 0);
        EXPECT_TRUE(arquivo[componente - 1].startsWith(QStringLiteral("|0200|"))) << arquivo[componente - 1].toStdString();
        EXPECT_EQ(campos(arquivo[componente - 1]).value(6), QStringLiteral("04"));

        QStringList ctes;
        for (const QString& l : comInicio(arquivo, QStringLiteral("|D100|")))
            if (campos(l).value(8) == QLatin1String(c.cte))
                ctes << l;
        ASSERT_EQ(ctes.size(), 1);
        const std::string chave = campos(ctes.front()).value(9).toStdString();
        ASSERT_TRUE(statereg::ChaveAcessoValida(chave)) << ctes.front().toStdString();
        const auto k = statereg::LeChaveAcesso(chave);
        ASSERT_TRUE(k);
        EXPECT_EQ(std::string(k->anoMes), c.anoMes);
        EXPECT_EQ(std::string(k->modelo), "57");
        EXPECT_EQ(QString::fromStdString(std::string(k->serie)).toInt(), campos(ctes.front()).value(6).toInt());
        EXPECT_EQ(QString::fromStdString(std::string(k->numero)).toInt(), QString::fromLatin1(c.cte).toInt());
        EXPECT_EQ(std::string(k->emitente), "61186888000193");
    }
}

// C170 of "015" truncates the taxes "016" rounds: an ICMS of 2 016,006 is
// 2 016,00 in "015" and 2 016,01 in "016"; C190's truncated sum is 2 016,00
// in both, so only "015" has C170 and C190 agree.
TEST_F(Demo2021Test, C170TruncatesTheTaxes)
{
    // The exit as a note of model 01, whose items C170 writes.
    db().execute(QStringLiteral("UPDATE KORVA_FIS.V_NOTA_SAIDA_ICMS SET VALOR_ICMS = 2016.006 WHERE ID_ITEM_NOTA = 2106011"));
    db().execute(QStringLiteral("UPDATE KORVA_FIS.V_NOTA_SAIDA_ICMS SET MODELO = '01' WHERE ID_NOTA_FISCAL = "
                                "(SELECT ID_NOTA_FISCAL FROM KORVA_FIS.V_NOTA_SAIDA_ICMS WHERE ID_ITEM_NOTA = 2106011)"));
    for (const auto& [leiaute, icms] : {std::pair{&efd::layout015, "2016,00"}, std::pair{&efd::layout016, "2016,01"}}) {
        const QStringList arquivo = exporta(21003, leiaute);
        const QStringList c170 = comInicio(arquivo, QStringLiteral("|C170|1|4201|Carne bovina resfriada|800,"));
        ASSERT_EQ(c170.size(), 1);
        EXPECT_EQ(campos(c170.front()).value(14), QString::fromLatin1(icms)) << c170.front().toStdString();
        const QStringList c190 = comInicio(arquivo, QStringLiteral("|C190|000|5101|12,00|16800,00|"));
        ASSERT_EQ(c190.size(), 1);
        EXPECT_EQ(campos(c190.front()).value(6), QStringLiteral("2016,00")) << c190.front().toStdString();
    }
}

// The one-company rule: company 2's exit 651 and its card coupon stay out of
// "015" and come in when the same month is written as "016" (the CNPJ group).
TEST_F(Demo2021Test, CompanyTwoStaysOutOfLayout015)
{
    const auto nota651 = [](const QStringList& arquivo) {
        for (const QString& l : arquivo)
            if (l.startsWith(QStringLiteral("|C100|")) && campos(l).value(7) == QLatin1String("651"))
                return true;
        return false;
    };
    const QStringList a015 = exporta(21003);
    const QStringList a016 = exporta(21003, efd::layout016);
    EXPECT_FALSE(nota651(a015));
    EXPECT_TRUE(nota651(a016));
    EXPECT_EQ(comInicio(a015, QStringLiteral("|1600|")), QStringList{QStringLiteral("|1600|4191|50,00|30,00|")});
    EXPECT_TRUE(a016.front().startsWith(QStringLiteral("|0000|016|")));

    // The inventory editor reads the companies of the layout's scope too.
    for (const auto& [leiaute, n] : {std::pair{efd::layout015(), 1}, std::pair{efd::layout016(), 2}}) {
        efd::EfdRun::resolveCompanies(db(), leiaute.scope, 1);
        kdb::Query q(db(), QStringLiteral("SELECT COUNT(*) N FROM EFD_EMPRESA_RUN"));
        q.open();
        EXPECT_EQ(q.field(QStringLiteral("N")).asInt(), n) << leiaute.codVer.toStdString();
        q.close();
    }
}

// The sausage of the demo's exits as a product of its own material, 2 kg
// net, with its technical sheet (a material, a component sheet naming a
// material, and a packaging item of type "G"), sold on notes of model 01,
// whose items C170 writes (so 0200 lists it), with block K complete.
void fichaDaLinguica(kdb::Connection& db)
{
    db.execute(QStringLiteral(
        "UPDATE KORVA_FIS.APURACAO_ICMS SET GERA_BLOCO_K = 1, BLOCO_K_COMPLETO = 0 WHERE ID_APURACAO_ICMS = 21003"));
    db.execute(QStringLiteral(
        "INSERT OR IGNORE INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) "
        "VALUES (4202, 'Linguiça defumada', 'P', 'KG')"));
    db.execute(QStringLiteral(
        "INSERT OR IGNORE INTO KORVA_VEN.PRODUTO (CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, "
        "PESO_LIQUIDO) VALUES ('4202', 4202, 'Linguiça defumada', 'KG', 2)"));
    db.execute(QStringLiteral(
        "INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES "
        "(921001, 'Tripa natural', 'M', 'MT'), (921002, 'Condimento preparado', 'M', 'G')"));
    db.execute(QStringLiteral(
        "INSERT INTO KORVA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, CODIGO_PRODUTO) VALUES (9201, '4202'), (9202, 'X')"));
    db.execute(QStringLiteral(
        "INSERT INTO KORVA_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, CODIGO_PRODUTO, "
        "CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, TIPO, ID_FICHA_TECNICA_COMPONENTE) VALUES "
        "(92011, 9201, '4202', 921001, 2.5, 'MT', NULL, NULL), "
        "(92012, 9201, '4202', NULL, 1, NULL, NULL, 9202), "
        "(92013, 9201, '4202', 921002, 9, 'G', 'G', NULL), "
        "(92021, 9202, 'X', 921002, 0.125, 'G', NULL, NULL)"));
    db.execute(QStringLiteral("UPDATE KORVA_FIS.V_NOTA_SAIDA_ICMS SET MODELO = '01' "
                              "WHERE CODIGO_PRODUTO = '4202' OR CODIGO_MATERIAL = 4202"));
}

// The 0210 lines under an item's 0200 line.
QStringList componentes(const QStringList& linhas, const QString& item)
{
    const int i = int(linhas.indexOf(QRegularExpression(QStringLiteral("^\\|0200\\|%1\\|.*").arg(item))));
    QStringList abaixo;
    if (i < 0)
        return {QStringLiteral("sem 0200 de ") + item};
    for (int k = i + 1; k < linhas.size() && !linhas[k].startsWith(QStringLiteral("|0200|"))
                        && linhas[k].startsWith(QStringLiteral("|02"));
         ++k)
        abaixo << linhas[k];
    return abaixo.filter(QStringLiteral("|0210|"));
}

// 0210: the technical sheet of a finished product written under its 0200
// when block K is complete, each quantity per kilo of the product when the
// component's unit is another (2 kg net); its components (a material and, through a
// component sheet, a product) collected into 0200 and their units into 0190.
TEST_F(Demo2021Test, ComponentsOfAProducedItemIn0210)
{
    fichaDaLinguica(db());
    const QStringList linhas = exporta(21003);
    EXPECT_EQ(componentes(linhas, QStringLiteral("4202")),
              (QStringList{QStringLiteral("|0210|M921001|1,250000|0,0000|"),
                           QStringLiteral("|0210|M921002|0,062500|0,0000|")}));
    EXPECT_FALSE(comInicio(linhas, QStringLiteral("|0200|M921001|")).isEmpty());
    EXPECT_FALSE(comInicio(linhas, QStringLiteral("|0200|M921002|")).isEmpty());
    EXPECT_FALSE(comInicio(linhas, QStringLiteral("|0190|MT|")).isEmpty());
    EXPECT_EQ(verificaLeiaute(linhas, efd::layout015().fields, false), QStringList());
}

// A component that is a product no document of the period names is listed in
// 0200 by the collection, and, produced itself, gets its own 0210 lines,
// whose material the collection lists in turn (a second listing of the
// items); a component already listed adds nothing.
TEST_F(Demo2021Test, ComponentsOfAProducedComponentIn0210)
{
    fichaDaLinguica(db());
    db().execute(QStringLiteral(
        "INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES "
        "(921003, 'Tempero da casa', 'P', 'KG'), (921004, 'Sal refinado', 'M', 'KG')"));
    db().execute(QStringLiteral(
        "INSERT INTO KORVA_VEN.PRODUTO (CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, "
        "PESO_LIQUIDO) VALUES ('9210', 921003, 'Tempero da casa', 'KG', 1)"));
    db().execute(QStringLiteral(
        "INSERT INTO KORVA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, CODIGO_PRODUTO) VALUES (9203, '9210')"));
    db().execute(QStringLiteral(
        "INSERT INTO KORVA_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, CODIGO_PRODUTO, "
        "CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, TIPO, ID_FICHA_TECNICA_COMPONENTE) VALUES "
        "(92014, 9201, '4202', 921003, 0.5, 'KG', NULL, NULL), "
        "(92015, 9201, '4202', 921001, 0.5, 'MT', NULL, NULL), "
        "(92031, 9203, '9210', 921004, 0.75, 'KG', NULL, NULL)"));
    const QStringList linhas = exporta(21003);
    EXPECT_EQ(componentes(linhas, QStringLiteral("4202")),
              (QStringList{QStringLiteral("|0210|9210|0,500000|0,0000|"),
                           QStringLiteral("|0210|M921001|1,500000|0,0000|"),
                           QStringLiteral("|0210|M921002|0,062500|0,0000|")}));
    EXPECT_EQ(componentes(linhas, QStringLiteral("9210")),
              QStringList{QStringLiteral("|0210|M921004|0,750000|0,0000|")});
    EXPECT_EQ(comInicio(linhas, QStringLiteral("|0200|M921004|")).size(), 1);
    EXPECT_EQ(comInicio(linhas, QStringLiteral("|0200|M921001|")).size(), 1);
    EXPECT_EQ(verificaLeiaute(linhas, efd::layout015().fields, false), QStringList());
}

} // namespace
