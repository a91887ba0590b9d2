// Block H of layout "004": the inventory of the handed company at the base
// date, computed from stock or read from the stored copy by the window's
// options; keys 10 and 11 for block 0; H005's VL_INV the sum of the H010
// lines written.
#include "Fixture004.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout004.h>

#include <support/LinhasArquivo.h>

#include <QRegularExpression>

namespace {

class BlocoHEFD004 : public Fixture004 {
protected:
    void SetUp() override
    {
        Fixture004::SetUp();
        estoque();
    }

    QStringList exportaComBlocoH(const efd::OpcoesBlocoH004& o, const QStringList& empresas = {QStringLiteral("1")})
    {
        efd::EfdRunParams p = params();
        p.empresas = empresas;
        efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
        run.setBlocoH(o);
        run.run();
        return linhasCrLf(p.caminhoArquivo);
    }

    static efd::OpcoesBlocoH004 opcoes(bool editar = false, int opcao = 0)
    {
        efd::OpcoesBlocoH004 o;
        o.gerar = true;
        o.dataBase = QDate(2010, 12, 31);
        o.editar = editar;
        o.opcaoInclusao = opcao;
        return o;
    }

    // Rows an editor stored for company 1, January 2011 and the base date
    // 31/12/2010, beside rows of another company and another base date.
    void guardado()
    {
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.INVENTARIO_EFD" (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_BASE, COD_ITEM,
  DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM) VALUES
  (1, '1', '2011-01-01', '2011-01-31', '2010-12-31', '1001', 'Leite Pasteurizado 1 L', 'UN', 10, 2.5, 25),
  (2, '1', '2011-01-01', '2011-01-31', '2010-12-31', '1001', 'Leite Pasteurizado 1 L', 'UN', 10, 2.5, 25),
  (3, '1', '2011-01-01', '2011-01-31', '2010-12-31', '1002', 'Queijo Minas Frescal', 'KG ', 1, 20, 20),
  (4, '1', '2011-01-01', '2011-01-31', '2010-12-31', '1002', 'Queijo Minas Frescal', 'KG', 2, 21.5, 43),
  (5, '1', '2011-01-01', '2011-01-31', '2010-12-31', 'M200', 'Leite cru', 'LT', 1, 0.125, 0.125),
  (6, '1', '2011-01-01', '2011-01-31', '2010-12-31', 'M201', 'Garrafa 1 L', 'UN', 1, 0.125, 0.125),
  (7, '1', '2011-01-01', '2011-01-31', '2010-12-31', 'M202', 'Fermento', 'KG', 5, 8, 40),
  (8, '1', '2011-01-01', '2011-01-31', '2010-12-31', 'M202', 'Fermento', 'KG', -5, 8, -40),
  (9, '1', '2011-01-01', '2011-01-31', '2010-12-31', 'M300', 'Tanque', 'UN', 3, 2, NULL),
  (10, '2', '2011-01-01', '2011-01-31', '2010-12-31', 'M200', 'Leite cru', 'LT', 99, 1, 99),
  (11, '1', '2011-01-01', '2011-01-31', '2010-11-30', 'M200', 'Leite cru', 'LT', 99, 1, 99);
)SQL"));
    }

    static QStringList blocoH(const QStringList& arquivo)
    {
        QStringList h;
        for (const QString& l : arquivo)
            if (l.startsWith(QStringLiteral("|H")))
                h << l;
        return h;
    }
};

const QStringList kComputado{
    QStringLiteral("|H001|0|"),
    QStringLiteral("|H005|31122010|4170,67|"),
    QStringLiteral("|H010|1001|UN|123,456|2,800000|345,67|0|||246|"),
    QStringLiteral("|H010|1002|KG|20,000|21,500000|430,00|0|||246|"),
    QStringLiteral("|H010|M200|LT|1500,000|2,050000|3075,00|0|||246|"),
    QStringLiteral("|H010|M201|UN|1000,000|0,320000|320,00|0|||246|"),
    QStringLiteral("|H990|7|"),
};

const QStringList kGuardado{
    QStringLiteral("|H001|0|"),
    QStringLiteral("|H005|31122010|94,26|"),
    QStringLiteral("|H010|1001|UN|10,000|2,500000|25,00|0|||246|"),
    QStringLiteral("|H010|1002|KG|3,000|21,500000|63,00|0|||246|"),
    QStringLiteral("|H010|M200|LT|1,000|0,125000|0,13|0|||246|"),
    QStringLiteral("|H010|M201|UN|1,000|0,125000|0,13|0|||246|"),
    QStringLiteral("|H010|M300|UN|3,000|2,000000|6,00|0|||246|"),
    QStringLiteral("|H990|8|"),
};

// Without block H the block is its opener and closer, and nothing goes to
// keys 10 and 11 or to block 9 for H005 and H010.
TEST_F(BlocoHEFD004, WithoutBlockHTheBlockIsTwoLinesAndTheKeysStayEmpty)
{
    const QStringList arquivo = exporta();
    EXPECT_EQ(blocoH(arquivo), (QStringList{QStringLiteral("|H001|1|"), QStringLiteral("|H990|2|")}));
    EXPECT_TRUE(scratch(efd::ChaveProdutos).isEmpty());
    EXPECT_TRUE(scratch(efd::ChaveUnidades).isEmpty());
    EXPECT_TRUE(doRegistro(arquivo, QStringLiteral("9900")).filter(QStringLiteral("|H0")).size() == 1);
}

// The stock of the handed company's warehouses at the base date: products by
// their principal product at the production cost, materials at their average
// (or market) cost; quantities truncated to 3 decimals and totals to cents;
// the same stock in two warehouses counted twice; DT_INV the base date.
// The list's other company (of the same CNPJ) adds none of its stock.
TEST_F(BlocoHEFD004, ComputedStockOfTheHandedCompany)
{
    const QStringList arquivo = exportaComBlocoH(opcoes(), {QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(blocoH(arquivo), kComputado);
    EXPECT_EQ(scratch(efd::ChaveProdutos), (QStringList{QStringLiteral("1001|"), QStringLiteral("1002|"),
                                                        QStringLiteral("M200|"), QStringLiteral("M201|")}));
    EXPECT_EQ(scratch(efd::ChaveUnidades),
              (QStringList{QStringLiteral("KG|"), QStringLiteral("LT|"), QStringLiteral("UN|")}));
    const QStringList bloco9 = doRegistro(arquivo, QStringLiteral("9900"));
    EXPECT_TRUE(bloco9.contains(QStringLiteral("|9900|H005|1|")));
    EXPECT_TRUE(bloco9.contains(QStringLiteral("|9900|H010|4|")));
}

// Which inventory the file takes, by the editor switch and the inclusion
// option: the stored copy only with the editor on and an option other than
// "Valores do Sistema".
TEST_F(BlocoHEFD004, TheOptionsChooseComputedOrStoredRows)
{
    guardado();
    const struct {
        const char* caso;
        bool editar;
        int opcao;
        const QStringList& esperado;
    } casos[] = {
        {"editor off, last processing", false, 1, kComputado},
        {"editor on, system values", true, 0, kComputado},
        {"editor on, last processing", true, 1, kGuardado},
        {"editor on, empty", true, 2, kGuardado},
    };
    for (const auto& c : casos)
        EXPECT_EQ(blocoH(exportaComBlocoH(opcoes(c.editar, c.opcao))), c.esperado) << c.caso;
}

// Stored rows: equal rows once; one item's rows summed with the larger unit
// value and the summed totals; a group without quantity left out; a group
// without totals valued as quantity times unit value. VL_INV is the sum of
// the H010 lines as written (0,13 + 0,13), not of the unrounded totals.
TEST_F(BlocoHEFD004, StoredRowsGroupedAndVlInvIsTheSumOfTheLinesWritten)
{
    guardado();
    const QStringList h = blocoH(exportaComBlocoH(opcoes(true, 1)));
    ASSERT_EQ(h, kGuardado);
    double soma = 0;
    for (const QString& l : doRegistro(h, QStringLiteral("H010")))
        soma += QString(l.split(u'|').at(6)).replace(u',', u'.').toDouble();
    EXPECT_EQ(QString::number(soma, 'f', 2).replace(u'.', u','), QString(h.at(1).split(u'|').at(3)));
}

// An inventory whose total is 0 (every unit value 0) writes no H005 or H010
// and gives block 0 nothing.
TEST_F(BlocoHEFD004, AnInventoryWithoutValueLeavesTheBlockEmpty)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.INVENTARIO_EFD" (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_BASE, COD_ITEM,
  DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM) VALUES
  (1, '1', '2011-01-01', '2011-01-31', '2010-12-31', '1001', 'Leite', 'UN', 10, 0, NULL);
)SQL"));
    const QStringList arquivo = exportaComBlocoH(opcoes(true, 1));
    EXPECT_EQ(blocoH(arquivo), (QStringList{QStringLiteral("|H001|1|"), QStringLiteral("|H990|2|")}));
    EXPECT_TRUE(scratch(efd::ChaveProdutos).isEmpty());
    EXPECT_TRUE(scratch(efd::ChaveUnidades).isEmpty());
}

// H005's date is the inventory's: the 31/12/2010 stock in the files of
// January and February 2011 is in time; in March's it is written and
// recorded in the report, not refused.
TEST_F(BlocoHEFD004, AnInventoryOlderThanTheSecondMonthBeforeIsRecordedAndWritten)
{
    const struct {
        int mes;
        bool registrado;
    } casos[] = {{1, false}, {2, false}, {3, true}};
    for (const auto& c : casos) {
        efd::EfdRunParams p = params(QStringLiteral("efd-%1.txt").arg(c.mes));
        p.dataInicial = QDate(2011, c.mes, 1);
        p.dataFinal = p.dataInicial.addMonths(1).addDays(-1);
        efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
        run.setBlocoH(opcoes());
        run.run();
        const QStringList h005 = doRegistro(linhasCrLf(p.caminhoArquivo), QStringLiteral("H005"));
        EXPECT_EQ(h005.size(), 1) << c.mes;
        EXPECT_TRUE(h005.value(0).startsWith(QStringLiteral("|H005|31122010|"))) << c.mes;
        QStringList datas;
        for (const auto& f : run.problems())
            if (f.reg == QStringLiteral("H005"))
                datas << f.field;
        EXPECT_EQ(datas, c.registrado ? QStringList{QStringLiteral("DT_INV")} : QStringList()) << c.mes;
    }
}

// The stock account H010 names is declared in 0500; a company without an
// account classified "246" has its lines without the account and each one
// in the report (key 21), not an account no 0500 line declares.
TEST_F(BlocoHEFD004, TheInventorysAccountIsDeclaredOrReported)
{
    efd::EfdRunParams p = params();
    efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
    run.setBlocoH(opcoes());
    run.run();
    QStringList arquivo = linhasCrLf(p.caminhoArquivo);
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0500")),
              QStringList{QStringLiteral("|0500|01012009|01|A|1|246|Estoques|")});
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("H010")).filter(QRegularExpression(QStringLiteral("\\|246\\|$"))).size(),
              4);
    EXPECT_EQ(scratch(21), QStringList());

    script(QStringLiteral(R"SQL(DELETE FROM "KORVA_FIS.CONTA_CONTABIL";)SQL"));
    efd::ExportacaoEFDLista semConta(db(), efd::layout004(), p);
    semConta.setBlocoH(opcoes());
    semConta.run();
    arquivo = linhasCrLf(p.caminhoArquivo);
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0500")), QStringList());
    const QStringList h010 = doRegistro(arquivo, QStringLiteral("H010"));
    EXPECT_EQ(h010.size(), 4);
    EXPECT_EQ(h010.filter(QRegularExpression(QStringLiteral("\\|0\\|\\|\\|\\|$"))).size(), 4);
    EXPECT_EQ(scratch(21).join(u'\n').toStdString(),
              QStringList({QStringLiteral("H010\tCOD_CTA\tcampo obrigatório vazio\t1001\t|"),
                           QStringLiteral("H010\tCOD_CTA\tcampo obrigatório vazio\t1002\t|"),
                           QStringLiteral("H010\tCOD_CTA\tcampo obrigatório vazio\tM200\t|"),
                           QStringLiteral("H010\tCOD_CTA\tcampo obrigatório vazio\tM201\t|")})
                  .join(u'\n')
                  .toStdString());
}

} // namespace
