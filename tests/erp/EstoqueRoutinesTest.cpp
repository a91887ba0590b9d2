// The ERP's stock functions over a small stock ledger, against values worked
// out by hand: balances, the moving average cost, the last purchase, the
// product's production cost and the price of a price table by date.
#include "ErpHandle.h"

#include <gtest/gtest.h>

namespace {

// Material 10 (product seq 7) in warehouses 1 and 2 of company 1 and 3 of company 2:
//   01-02 wh1 +100 at 10 (purchase)   01-05 wh1 -60
//   01-10 wh1 +40 at 13 (production)  01-12 wh2 +50 at 12 (purchase)
//   01-15 wh3 +10 at 50 (purchase)    01-20 10:30 wh1 +10 at 11 (purchase)
// Weights (PESO) are half the quantities, the salt's equal to them.
// Moving average of company 1: 10; 10 on 40 left; (40x10 + 40x13)/80 = 11.5;
// (80x11.5 + 50x12)/130 = 11.6923...; (1520 + 110)/140 = 11.642857...
const char* const kLedger = R"SQL(
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES
  (10, 'Queijo', 'P', 'KG'), (20, 'Sal', 'M', 'KG');
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO) VALUES
  ('P10', 7, 10, 'Queijo');
INSERT INTO "KORVA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES
  (1, 1, 'A'), (2, 1, 'B'), (3, 2, 'C');
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_MATERIAL,
  CODIGO_ALMOXARIFADO, DATA_SALDO, OPERACAO, ORIGEM, QUANTIDADE, PESO, VALOR_UNITARIO) VALUES
  (1, 1, 10, 1, '2023-01-02', 'E', 'C', 100, 50, 10),
  (2, 1, 10, 1, '2023-01-05', 'S', 'V', 60, 30, NULL),
  (3, 1, 10, 1, '2023-01-10', 'E', 'P', 40, 20, 13),
  (4, 1, 10, 2, '2023-01-12', 'E', 'C', 50, 25, 12),
  (5, 2, 10, 3, '2023-01-15', 'E', 'C', 10, 5, 50),
  (6, 1, 10, 1, '2023-01-20 10:30:00', 'E', 'C', 10, 5, 11),
  (7, 1, 20, 2, '2023-01-03', 'S', 'R', 5, 5, NULL);
INSERT INTO "KORVA_VEN.TABELA_PRECO" (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO) VALUES (1, 10, 'Estoque');
INSERT INTO "KORVA_VEN.TABELA_PRECO_ITEM" (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, DATA_VIGENCIA, PRECO) VALUES
  (1, 7, '2022-12-01', 20), (1, 7, '2023-01-15', 22);
)SQL";

struct Caso {
    const char* nome;
    const char* sql;
    QVariant esperado; // Null: the function gives Null
};

const Caso kCasos[] = {
    {"saldo antes da saida", "KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(10, 1, '2023-01-04')", 100.0},
    {"saldo no dia da producao", "KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(10, 1, '2023-01-10')", 80.0},
    {"saldo conta a entrada com hora no seu dia", "KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(10, 1, '2023-01-20')", 90.0},
    {"saldo de outro almoxarifado", "KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(10, 2, '2023-01-31')", 50.0},
    {"saldo negativo", "korva_mat.estoque_atual_almoxarifado(20, 2, '2023-01-31')", -5.0},
    {"saldo sem movimento", "KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(10, 9, '2023-01-31')", 0.0},
    {"saldo com argumento nulo", "KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(10, 1, NULL)", QVariant()},
    {"peso no almoxarifado", "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(1, 1, 10, '2023-01-19')", 40.0},
    {"peso conta a entrada com hora no seu dia",
     "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(1, 1, 10, '2023-01-20 08:00:00')", 45.0},
    {"peso de outra empresa no almoxarifado",
     "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(2, 1, 10, '2023-01-31')", 0.0},
    {"peso do almoxarifado de outra empresa",
     "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(2, 3, 10, '2023-01-31')", 5.0},
    {"peso negativo", "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(1, 2, 20, '2023-01-31')", -5.0},
    {"peso com argumento nulo", "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(NULL, 1, 10, '2023-01-31')",
     QVariant()},
    {"custo medio sem entradas", "KORVA_MAT.CUSTO_MEDIO(10, '2023-01-01', 1)", 0.0},
    {"custo medio apos a saida e a producao", "KORVA_MAT.CUSTO_MEDIO(10, '2023-01-11', 1)", 11.5},
    {"custo medio dos almoxarifados da empresa", "KORVA_MAT.CUSTO_MEDIO(10, '2023-01-31', 1)", 1630.0 / 140.0},
    {"custo medio de outra empresa", "KORVA_MAT.CUSTO_MEDIO(10, '2023-01-31', 2)", 50.0},
    {"ultima entrada", "KORVA_MAT.F_VALOR_ULTIMA_ENTRADA(10, '2023-01-31')", 11.0},
    {"ultima entrada de uma data", "KORVA_MAT.F_VALOR_ULTIMA_ENTRADA(10, '2023-01-14')", 12.0},
    {"ultima entrada nao conta a producao", "KORVA_MAT.F_VALOR_ULTIMA_ENTRADA(10, '2023-01-11')", 10.0},
    {"ultima entrada sem compra", "KORVA_MAT.F_VALOR_ULTIMA_ENTRADA(20, '2023-01-31')", QVariant()},
    {"custo do produto no almoxarifado", "KORVA_PCP.PKG_CUSTO_PRODUTO.CUSTO_PRODUTO(7, '2023-01-31', 1)", 13.0},
    {"custo do produto de outro almoxarifado", "KORVA_PCP.PKG_CUSTO_PRODUTO.CUSTO_PRODUTO(7, '2023-01-31', 2)", 13.0},
    {"custo do produto antes da producao", "KORVA_PCP.PKG_CUSTO_PRODUTO.CUSTO_PRODUTO(7, '2023-01-09', 1)", QVariant()},
    {"preco da tabela antes do reajuste",
     "KORVA_VEN.PKG_AJUSTE_PRECO_ITEM.PRECO_CALCULADO_DATA(1, 7, '2023-01-14')", 20.0},
    {"preco da tabela no dia do reajuste",
     "KORVA_VEN.PKG_AJUSTE_PRECO_ITEM.PRECO_CALCULADO_DATA(1, 7, '2023-01-15 08:00:00')", 22.0},
    {"preco de outra tabela", "KORVA_VEN.PKG_AJUSTE_PRECO_ITEM.PRECO_CALCULADO_DATA(2, 7, '2023-01-15')", QVariant()},
    {"argumento nulo", "KORVA_MAT.CUSTO_MEDIO(NULL, '2023-01-31', 1)", QVariant()},
};

TEST(ErpEstoqueRoutines, HandWorkedLedger)
{
    ErpHandle e;
    erp::execScript(e.handle(), QString::fromUtf8(kLedger));
    for (const Caso& c : kCasos) {
        const QVariant v = e.value(QStringLiteral("SELECT ") + QString::fromUtf8(c.sql));
        if (c.esperado.isNull())
            EXPECT_TRUE(v.isNull()) << c.nome << ": " << v.toString().toStdString();
        else
            EXPECT_NEAR(v.toDouble(), c.esperado.toDouble(), 1e-9) << c.nome;
    }
}

// Both balances read the same rows: with the weights equal to the quantities
// they agree for every material, warehouse (with its company) and day.
TEST(ErpEstoqueRoutines, QuantityAndWeightBalancesReadTheSameRows)
{
    ErpHandle e;
    erp::execScript(e.handle(), QString::fromUtf8(kLedger));
    e.exec(QStringLiteral("UPDATE \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" SET PESO = QUANTIDADE"));
    const QString grade = QStringLiteral(
        "WITH D(DIA) AS (VALUES ('2023-01-01'), ('2023-01-05'), ('2023-01-11'), ('2023-01-15'), ('2023-01-20'), "
        "('2023-01-31')), G AS (SELECT M.CODIGO_MATERIAL MAT, A.CODIGO_ALMOXARIFADO ALM, A.CODIGO_EMPRESA EMP, D.DIA "
        "FROM \"KORVA_MAT.MATERIAL\" M, \"KORVA_MAT.ALMOXARIFADO\" A, D), "
        "S AS (SELECT KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(MAT, ALM, DIA) Q, "
        "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(EMP, ALM, MAT, DIA) P FROM G) ");
    EXPECT_EQ(e.value(grade + QStringLiteral("SELECT COUNT(*) FROM S")).toInt(), 36);
    EXPECT_EQ(e.value(grade + QStringLiteral("SELECT COUNT(*) FROM S WHERE Q <> 0")).toInt(), 16);
    EXPECT_EQ(e.value(grade + QStringLiteral("SELECT COUNT(*) FROM S WHERE Q IS NOT P")).toInt(), 0);
}

} // namespace
