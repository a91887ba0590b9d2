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
// Moving average of company 1: 10; 10 on 40 left; (40x10 + 40x13)/80 = 11.5;
// (80x11.5 + 50x12)/130 = 11.6923...; (1520 + 110)/140 = 11.642857...
const char* const kLedger = R"SQL(
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES
  (10, 'Queijo', 'P', 'KG'), (20, 'Sal', 'M', 'KG');
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO) VALUES
  ('P10', 7, 10, 'Queijo');
INSERT INTO "KORVA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES
  (1, 1, 'A'), (2, 1, 'B'), (3, 2, 'C');
INSERT INTO "KORVA_MAT.MOVIMENTO_ESTOQUE" (ID_MOVIMENTO_ESTOQUE, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
  DATA_MOVIMENTO, TIPO, ORIGEM, QUANTIDADE, VALOR_UNITARIO) VALUES
  (1, 10, 1, '2023-01-02', 'E', 'C', 100, 10),
  (2, 10, 1, '2023-01-05', 'S', 'V', 60, NULL),
  (3, 10, 1, '2023-01-10', 'E', 'P', 40, 13),
  (4, 10, 2, '2023-01-12', 'E', 'C', 50, 12),
  (5, 10, 3, '2023-01-15', 'E', 'C', 10, 50),
  (6, 10, 1, '2023-01-20 10:30:00', 'E', 'C', 10, 11),
  (7, 20, 2, '2023-01-03', 'S', 'R', 5, NULL);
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

} // namespace
