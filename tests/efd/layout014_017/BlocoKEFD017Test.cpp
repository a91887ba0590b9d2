// Block K of layout "017" over a meat-packing month of the fixture group
// (companies 1 and 2; company 3 is another group whose data must never show):
// the switches, the stock at the period end against the stock ledger, the
// production orders against their lots and carcasses with their
// consumption, reprocessing, joint production, processing by third parties,
// reclassifications, the codes block 0 declares, and the field counts.
#include "Fixture017.h"

#include <db/Query.h>
#include <support/QtPrinters.h>

#include <QHash>
#include <QSet>

namespace {

// A line opens with a pipe, so section 0 is the empty text before it and section 1 is the
// register: "|K200|31012023|CFILE|85,000|0||" gives "K200".
QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// Field n of a line, REG being field 1.
QString campo(const QString& line, int n)
{
    // Empty fields keep their place, because section() does not skip empty parts: field 5 of
    // "|K200|31012023|CFILE|85,000|0||" is "0" and field 6 is an empty string. A number past the
    // end of the line also gives an empty string, so a wrong field number shows up as a failed
    // comparison, not as a crash.
    return line.section(u'|', n, n);
}

double numero(const QString& text)
{
    return QString(text).replace(u',', u'.').toDouble();
}

// The lines keep the order of the input, so the tests that compare the result with a whole list
// check the sorting of the register as well as its contents.
QStringList doRegistro(const QStringList& linhas, const QString& r)
{
    QStringList out;
    for (const QString& l : linhas)
        if (reg(l) == r)
            out << l;
    return out;
}

// Lines of block K from the first line of `r` up to the next line of a
// register not in `filhos`.
QStringList familia(const QStringList& k, const QString& r, const QStringList& filhos)
{
    // Lines before the first `r` are skipped. From there on lines are gathered until a register
    // that is neither `r` nor one of `filhos` ends the run, and an `r` coming after that break
    // would not be seen. If `r` does not occur at all, the result is empty.
    QStringList out;
    bool dentro = false;
    for (const QString& l : k) {
        // A repeated `r` is taken here, before `filhos` is looked at, so the run goes on over
        // several parents whether or not the caller lists `r` among the children.
        if (reg(l) == r)
            dentro = true;
        else if (dentro && !filhos.contains(reg(l)))
            break;
        if (dentro)
            out << l;
    }
    return out;
}

// Each test starts from the month seeded in SetUp, changes a few rows or switches, exports, and
// compares lines of block K. The expected lines are literals worked out from those rows, so a
// change to one weight, date or id can move the figures of several tests.
class BlocoKEFD017Test : public Fixture017 {
protected:
    void SetUp() override
    {
        // The base has to come first: the script below updates tax period 100 and refers to item
        // type 4 and material 5000, none of which it inserts itself.
        Fixture017::SetUp();
        // The rows are built in pairs, one that counts beside one that must not: company 3 has its
        // own line, warehouse, lots, slaughter, requisition and notes, with showy figures such as
        // 999 or 777 that stand out if they leak into a sum. Rows dated February or December test
        // the ends of the period. The tests add their own rows under other ids (20 to 23, 30 to
        // 32, 100, and 200 upwards), so new rows here should keep clear of those.
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.APURACAO_ICMS" SET GERA_BLOCO_K = 1, BLOCO_K_COMPLETO = 0, TIPO_DOC_BLOCO_K = 0
 WHERE ID_APURACAO_ICMS = 100;
INSERT INTO "KORVA_FIS.TIPO_ITEM_EFD" (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES
  (11, '01', 'Matéria-prima'), (12, '02', 'Embalagem'), (13, '03', 'Produto em Processo');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD,
  DATA_CADASTRO) VALUES
  (7001, 'Boi gordo', 'P', 'UN', 11, '2022-01-01'),
  (7002, 'Carcaça bovina', 'P', 'KG', 13, '2022-01-01'),
  (7003, 'Dianteiro bovino', 'P', 'KG', 13, '2022-01-01'),
  (7004, 'Contrafilé', 'P', 'KG', 4, '2022-01-01'),
  (7005, 'Picanha', 'P', 'KG', 4, '2022-01-01'),
  (7006, 'Sebo bovino', 'P', 'KG', 4, '2022-01-01'),
  (7007, 'Farinha de osso', 'P', 'KG', 4, '2022-01-01'),
  (7008, 'Embalagem a vácuo', 'M', 'UN', 12, '2022-01-01'),
  (7009, 'Sal refinado', 'M', 'KG', 11, '2022-01-01'),
  (7010, 'Hambúrguer bovino', 'P', 'CX', 4, '2022-01-01');
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO,
  CODIGO_UNIDADE_MEDIDA, DATA_CADASTRO) VALUES
  ('BOI', 11, 7001, 'Boi gordo', 'UN', '2022-01-01'),
  ('CARC', 12, 7002, 'Carcaça bovina', 'KG', '2022-01-01'),
  ('DIANT', 13, 7003, 'Dianteiro bovino', 'KG', '2022-01-01'),
  ('CFILE', 14, 7004, 'Contrafilé', 'KG', '2022-01-01'),
  ('PICA', 15, 7005, 'Picanha', 'KG', '2022-01-01'),
  ('SEBO', 16, 7006, 'Sebo bovino', 'KG', '2022-01-01'),
  ('FARI', 17, 7007, 'Farinha de osso', 'KG', '2022-01-01'),
  ('HAMB', 18, 7010, 'Hambúrguer bovino', 'CX', '2022-01-01');

INSERT INTO "KORVA_PCP.FAMILIA" (ID_FAMILIA, DESCRICAO, ORDEM_CUSTO) VALUES (1, 'Desossa', 10), (2, 'Graxaria', NULL);
INSERT INTO "KORVA_PCP.GRUPO" (ID_GRUPO, ID_FAMILIA, DESCRICAO, APURACAO_RENDIMENTO) VALUES
  (1, 1, 'Cortes', 'P'), (2, 1, 'Carcaças', NULL), (3, 2, 'Graxaria', 'P');
INSERT INTO "KORVA_PCP.PRODUTO_PCP" (CODIGO_PRODUTO, ID_GRUPO, MOVIMENTACAO_PRODUCAO) VALUES
  ('BOI', 2, NULL), ('CARC', 2, NULL), ('DIANT', 2, NULL), ('CFILE', 1, NULL), ('PICA', 1, NULL),
  ('SEBO', 3, NULL), ('FARI', 3, NULL), ('HAMB', 1, 'M');
INSERT INTO "KORVA_PCP.GRUPO_MATERIA_PRIMA" (ID_GRUPO, CODIGO_PRODUTO) VALUES
  (1, 'DIANT'), (1, 'CARC'), (2, 'BOI'), (3, 'DIANT');
INSERT INTO "KORVA_PCP.FICHA_TECNICA" (ID_FICHA_TECNICA, CODIGO_PRODUTO) VALUES (1, 'SEBO'), (2, 'CFILE');
INSERT INTO "KORVA_PCP.FICHA_TECNICA_ITEM" (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, CODIGO_PRODUTO) VALUES
  (1, 2, 'DIANT');
INSERT INTO "KORVA_PCP.FICHA_TECNICA_ITEM_SUB" (ID_FICHA_TECNICA_ITEM, CODIGO_MATERIAL) VALUES (1, 7002);
INSERT INTO "KORVA_PCP.PARAMETRO_LOTE" (ID_PARAMETRO_LOTE, DESCRICAO, ORIGEM, RENDIMENTO, SOBRA_PRODUCAO) VALUES
  (1, 'Produção', 'M', 1, 0), (2, 'Sobra', 'P', 1, 1);

-- Lines: deboning (company 1), slaughter (company 2), processing by third
-- parties (company 1), and a line of company 3.
INSERT INTO "KORVA_PCP.LINHA_PRODUCAO" (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, TIPO_PROCESSO) VALUES
  (1, 1, 'Desossa', 'D'), (2, 2, 'Abate', 'A'), (3, 3, 'Outro grupo', 'D'), (4, 1, 'Terceiros', 'B');
INSERT INTO "KORVA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, TERCEIROS, ID_ENTIDADE_RELACIONADA) VALUES
  (10, 1, 'Câmara de estocagem', NULL, NULL), (11, 2, 'Câmara da filial', 0, NULL),
  (12, 1, 'Em poder de terceiros', 1, 20), (30, 3, 'Outro grupo', NULL, NULL);

INSERT INTO "KORVA_PCP.TABELA_PCP" (ID_TABELA_PCP, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, DATA_FECHAMENTO, OPERACAO,
  ORIGEM, PRODUCAO_CONJUNTA) VALUES
  (1, 1, '2023-01-05', '2023-01-06', 'P', 'M', 0),
  (2, 1, '2023-01-20', '2023-01-21', 'P', 'M', NULL),
  (3, 1, '2023-01-30', NULL, 'P', 'M', 0),
  (4, 2, '2023-01-10', '2023-01-10', 'P', 'M', 0),
  (5, 1, '2023-01-15', '2023-01-16', 'P', 'M', 1),
  (6, 1, '2023-01-15', '2023-01-28', 'P', 'M', 1),
  (7, 1, '2023-01-18', '2023-01-19', 'R', 'M', 0),
  (8, 4, '2023-01-22', '2023-01-22', 'P', 'B', 0),
  (9, 4, '2023-01-27', '2023-01-27', 'P', 'B', 1),
  (10, 1, '2023-01-12', '2023-01-12', 'C', 'M', 0),
  (11, 3, '2023-01-05', '2023-01-06', 'P', 'M', 0),
  (12, 2, '2022-12-28', '2022-12-28', 'P', 'M', 0),
  (13, 2, '2023-01-11', '2023-01-11', 'P', 'M', 0),
  (14, 1, '2023-01-25', '2023-01-25', 'P', 'M', 0);
INSERT INTO "KORVA_PCP.ORDEM_PRODUCAO" (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_PRODUTO) VALUES
  (1, 1, 'CFILE'), (2, 2, 'CFILE'), (3, 5, 'SEBO'), (4, 6, 'SEBO'), (5, 7, 'CFILE'), (6, 10, 'PICA');
INSERT INTO "KORVA_PCP.ITEM_TABELA_PCP" (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_PRODUTO, QUANTIDADE) VALUES
  (1, 8, 'CFILE', 50), (2, 9, 'SEBO', 8), (3, 9, 'FARI', 4), (4, 10, 'CFILE', 5), (5, 14, 'HAMB', 10);
-- Hamburgers are moved by the product ledger: its entries count, not their lots.
INSERT INTO "KORVA_VEN.CONTA_CORRENTE_PRODUTO" (ID_CONTA_CORRENTE_PRODUTO, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
  CODIGO_PRODUTO, DATA_MOVIMENTO, OPERACAO, QUANTIDADE, QUANTIDADE2, ID_ITEM_TABELA_PCP) VALUES
  (1, 1, 10, 'HAMB', '2023-01-25 11:00:00', 'E', 120, 10, 5), (2, 1, 10, 'HAMB', '2023-01-26', 'S', 60, 5, 5),
  (3, 3, 30, 'HAMB', '2023-01-25', 'E', 999, 99, 5), (4, 1, 10, 'HAMB', '2023-02-01', 'E', 12, 1, 5);
-- Lots: cuts, a leftover of contrafilé weighed back on the 20th, the
-- quarters of December and of the 11th, joint tallow and bone meal,
-- reprocessing, a reclassification and a lot of company 3.
INSERT INTO "KORVA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO,
  ESPECIE_MOVIMENTO, ID_PARAMETRO_LOTE, DATA_PRODUCAO, PESO, QUANTIDADE) VALUES
  (1, 1, 'CFILE', 10, 'PRD', 1, '2023-01-06 10:00:00', 100, 20),
  (2, 1, 'PICA', 10, 'PRD', 1, '2023-01-06', 40, 8),
  (3, 2, 'CFILE', 10, 'PRD', 1, '2023-01-21', 60, 12),
  (4, 3, 'PICA', 10, 'PRD', 1, '2023-01-31', 20, 4),
  (5, 5, 'SEBO', 10, 'PRD', NULL, '2023-01-16', 30, 1),
  (6, 5, 'FARI', 10, 'PRD', NULL, '2023-01-16', 20, 1),
  (7, 6, 'SEBO', 10, 'PRD', NULL, '2023-01-27', 10, 1),
  (8, 7, 'CFILE', 10, 'REP', 1, '2023-01-19', 15, 3),
  (9, 10, 'CFILE', 10, 'PRD', 1, '2023-01-12', 5, 1),
  (10, 12, 'DIANT', 11, 'PRD', 1, '2022-12-28', 100, 2),
  (11, 12, 'CARC', 11, 'PRD', 1, '2022-12-28', 60, 1),
  (12, 1, 'CFILE', 10, 'PRD', 2, '2023-01-06', 10, 2),
  (13, 13, 'DIANT', 11, 'PRD', 1, '2023-01-11', 250, 5),
  (14, 11, 'CFILE', 30, 'PRD', 1, '2023-01-06', 999, 99),
  (15, 14, 'HAMB', 10, 'PRD', 1, '2023-01-25', 120, 10);
-- Deboning: the quarters and a carcass into contrafilé, the leftover back,
-- a quarter into the joint tallow of table 5 and the reprocessing.
INSERT INTO "KORVA_PEC.PESAGEM_DESOSSA" (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_MOVIMENTO,
  PESO) VALUES
  (1, 1, 10, '2023-01-05 08:00:00', 100), (2, 1, 11, '2023-01-05', 60), (3, 2, 12, '2023-01-20', 10),
  (4, 3, 13, '2023-01-15', 40), (5, 5, 8, '2023-01-18', 15);

-- Slaughter of the 10th (company 2): three bulls, quartered on the 11th.
INSERT INTO "KORVA_PEC.ESPECIE_GADO" (ID_ESPECIE_GADO, DESCRICAO, CODIGO_PRODUTO, CODIGO_MATERIAL_RECEBIMENTO)
  VALUES (1, 'Bovino', 'CARC', 7001);
INSERT INTO "KORVA_PEC.ORDEM_COMPRA_GADO" (ID_ORDEM_COMPRA_GADO, ID_LINHA_PRODUCAO) VALUES (1, 2), (2, 3);
INSERT INTO "KORVA_PEC.LOTE_ABATE" (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, DATA_FECHAMENTO,
  USUARIO_FECHAMENTO) VALUES (1, 1, '2023-01-10', '2023-01-10', 'ABATE'), (2, 2, '2023-01-10', '2023-01-10', 'X');
INSERT INTO "KORVA_PEC.CARCACA_PESAGEM" (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, PESO1, PESO2) VALUES
  (1, 1, 1, 130, 128), (2, 1, 1, 125, 127), (3, 1, 1, 135, 133), (4, 2, 1, 500, 500);
INSERT INTO "KORVA_PCP.QUARTEIO" (ID_QUARTEIO, ID_CARCACA_PESAGEM, ID_LOTE_ENTRADA) VALUES (1, 1, 13), (2, 2, 13);
-- Quarters weighed on the slaughter day count for the yield; a leftover
-- weighing and company 3's do not.
INSERT INTO "KORVA_PCP.PESAGEM_PRODUTO" (ID_PESAGEM_PRODUTO, CODIGO_EMPRESA, CODIGO_PRODUTO, ID_PARAMETRO_LOTE,
  DATA_PESAGEM, PESO) VALUES
  (1, 2, 'DIANT', 1, '2023-01-10 15:00:00', 222), (2, 1, 'DIANT', 2, '2023-01-10', 50), (3, 3, 'DIANT', 1, '2023-01-10', 70);

-- Requisitions: packaging and salt for the contrafilé of tables 1 and 2,
-- salt withdrawn and returned, salt for each joint table, and company 3's.
INSERT INTO "KORVA_MAT.REQUISICAO" (ID_REQUISICAO, CODIGO_ALMOXARIFADO, ID_TABELA_PCP, CODIGO_PRODUTO,
  DATA_ATENDIMENTO) VALUES
  (1, 10, 1, 'CFILE', '2023-01-06 07:00:00'), (2, 10, 2, 'CFILE', '2023-01-21'), (3, 10, 5, 'SEBO', '2023-01-15'),
  (4, 10, 6, 'SEBO', '2023-01-16'), (5, 30, 11, 'CFILE', '2023-01-06'), (6, 10, 3, 'PICA', '2023-01-31'),
  (7, 10, 7, 'CFILE', '2023-01-18');
INSERT INTO "KORVA_MAT.ITEM_REQUISICAO" (ID_ITEM_REQUISICAO, ID_REQUISICAO, CODIGO_MATERIAL, QUANTIDADE_RETIRADA)
  VALUES (1, 1, 7008, 50), (2, 1, 7009, 2), (3, 2, 7008, 30), (4, 2, 7009, 1.5), (5, 2, 7009, -1.5),
         (6, 3, 7009, 5), (7, 4, 7009, 3), (8, 5, 7008, 777), (9, 6, 7008, 4), (10, 7, 7008, 6);

-- Processing by third parties: the returns of tables 8 and 9.
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE) VALUES (8001, 801, 7003, 'KG', 52), (8002, 802, 7002, 'KG', 13), (8003, 802, 7009, 'KG', 1);
INSERT INTO "KORVA_PCP.TABELA_PCP_RET_BENEFICIAMENTO" (ID_TABELA_PCP, SEQUENCIAL_NOTA_ENTRADA, TIPO_RETORNO)
  VALUES (8, 801, 'A'), (9, 802, 'A');

-- Transformations: one of the group, one without change, one of company 3.
INSERT INTO "KORVA_PCP.TRANSFORMACAO_PRODUTO" (ID_TRANSFORMACAO_PRODUTO, CODIGO_EMPRESA, CODIGO_PRODUTO_ORIGEM,
  CODIGO_PRODUTO_DESTINO, DATA_FECHAMENTO, PESO) VALUES
  (1, 1, 'PICA', 'CFILE', '2023-01-25', 4), (2, 1, 'PICA', 'PICA', '2023-01-25', 9), (3, 3, 'PICA', 'CFILE', '2023-01-25', 8);

-- Stock: contrafilé in both own chambers, with a third party and in company
-- 3; packaging; picanha sold out; the CIAP good (type 08) is no stock.
INSERT INTO "KORVA_MAT.ESTOQUE" (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES
  (10, 7004), (11, 7004), (12, 7004), (30, 7004), (10, 7008), (10, 7005), (10, 5000);
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
  CODIGO_MATERIAL, DATA_SALDO, OPERACAO, QUANTIDADE, PESO, ID_ACERTO, ID_LOTE_ABATE_PRECO) VALUES
  (1, 1, 10, 7004, '2023-01-06 10:00:00', 'E', 20, 100.125, NULL, NULL),
  (2, 1, 10, 7004, '2023-01-20', 'S', 6, 30.1, NULL, NULL),
  (3, 1, 10, 7004, '2023-01-31 23:00:00', 'S', 1, 0.025, NULL, NULL),
  (4, 1, 10, 7004, '2023-02-01', 'E', 1, 7, NULL, NULL),
  (5, 2, 11, 7004, '2023-01-21', 'E', 3, 15, NULL, NULL),
  (6, 1, 12, 7004, '2023-01-22', 'E', 8, 40, NULL, NULL),
  (7, 3, 30, 7004, '2023-01-06', 'E', 99, 999, NULL, NULL),
  (8, 1, 10, 7008, '2022-12-15', 'E', 500, 500, NULL, NULL),
  (9, 1, 10, 7008, '2023-01-06', 'S', 80, 80, NULL, NULL),
  (10, 1, 10, 7005, '2023-01-06', 'E', 8, 40, NULL, NULL),
  (11, 1, 10, 7005, '2023-01-15', 'S', 8, 40, NULL, NULL),
  (12, 1, 10, 5000, '2022-11-20', 'E', 1, 1, NULL, NULL),
  (13, 2, 11, 7001, '2023-01-10', 'S', 3, 3, 1, 77),
  (14, 2, 11, 7002, '2023-01-10', 'E', 778, 778, 1, 77),
  (15, 2, 11, 7005, '2023-01-14', 'E', 6, 6, NULL, NULL), (16, 2, 11, 7003, '2023-01-14', 'E', 2, 2, NULL, NULL),
  (17, 3, 30, 7005, '2023-01-14', 'E', 50, 50, NULL, NULL), (18, 1, 10, 7003, '2023-02-02', 'E', 7, 7, NULL, NULL);

-- Entry notes with composed items: forequarters entered as picanha (and as
-- themselves), one of company 3, one of February.
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_ENTRADA)
  VALUES (9101, 2, 3301, '1', '2023-01-14'), (9102, 3, 3302, '1', '2023-01-14'), (9103, 1, 3303, '1', '2023-02-02');
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE) VALUES (9101, 9101, 7003, 'KG', 8), (9102, 9102, 7003, 'KG', 50), (9103, 9103, 7003, 'KG', 7);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA_COMPOSTO" (ID_ITEM_ENTRADA_COMPOSTO, ID_ITEM_ENTRADA, CODIGO_MATERIAL,
  SEQUENCIAL_ESTOQUE) VALUES (1, 9101, 7005, 15), (2, 9101, 7003, 16), (3, 9102, 7005, 17), (4, 9103, 7005, 18);

-- Dispatch: contrafilé served from picanha lots on the 12th (summed with the
-- reclassification table of that day); company 3's order never shows.
INSERT INTO "KORVA_VEN.CONTA_CORRENTE_PRODUTO" (ID_CONTA_CORRENTE_PRODUTO, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
  CODIGO_PRODUTO, DATA_MOVIMENTO, OPERACAO, QUANTIDADE, QUANTIDADE2, ID_ITEM_TABELA_PCP) VALUES
  (5, 1, 10, 'CFILE', '2023-01-12 14:00:00', 'E', 4.5, 1, NULL), (6, 3, 30, 'CFILE', '2023-01-12', 'E', 9, 2, NULL);
INSERT INTO "KORVA_VEN.ITEM_PEDIDO" (ID_ITEM_PEDIDO, ID_PEDIDO, CODIGO_PRODUTO, QUANTIDADE, ID_CONTA_CORRENTE_PRODUTO)
  VALUES (1, 1, 'CFILE', 4.5, 5), (2, 2, 'CFILE', 9, 6);
INSERT INTO "KORVA_VEN.ITEM_PEDIDO_LOTE" (ID_ITEM_PEDIDO_LOTE, ID_ITEM_PEDIDO, ID_LOTE_ENTRADA, PESO) VALUES
  (1, 1, 2, 3), (2, 1, 4, 1.5), (3, 2, 2, 9);
)SQL"));
    }

    // The two switches are QVariants so that a case can store Null as well as a number. Leaving
    // `tipoDoc` out writes 0, the monthly grouping, so a call also undoes a grouping set earlier
    // in the same test.
    void switches(const QVariant& gera, const QVariant& completo, int tipoDoc = 0)
    {
        // SQL passed to kdb::Query writes the table name unquoted, whereas the text given to
        // script() quotes schema and table together as one name. Keep each form in its place when
        // moving a statement from one to the other.
        kdb::Query q(db(), QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET GERA_BLOCO_K = :G, "
                                          "BLOCO_K_COMPLETO = :C, TIPO_DOC_BLOCO_K = :T WHERE ID_APURACAO_ICMS = 100"));
        q.setParam(QStringLiteral("G"), gera);
        q.setParam(QStringLiteral("C"), completo);
        q.setParam(QStringLiteral("T"), tipoDoc);
        q.execSql();
    }

    // Tests rely on these lines coming in file order, since they read K001 as the first, K990 as
    // the last and K010 and K100 by position.
    QStringList blocoK(const QStringList& arquivo) { return doBloco(arquivo, u'K'); }

    // A production entered by hand, in place of the one before: the product
    // ledger's entry 100 of the table item and the stock ledger's entry 100 of
    // the item's material, linked to it when `ligada`.
    void producaoManual(const char* operacao, const char* data, int almoxarifado, int item, bool ligada)
    {
        // Called in a loop, this must first take away the entry of the previous case, or the old
        // production would go on counting beside the new one. The link goes before the two ledger
        // rows it names.
        script(QStringLiteral(R"(DELETE FROM "KORVA_MAT.CONTA_CORRENTE_ESTOQUE_PRODUTO";
                                 DELETE FROM "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" WHERE SEQUENCIAL_ESTOQUE = 100;
                                 DELETE FROM "KORVA_VEN.CONTA_CORRENTE_PRODUTO" WHERE ID_CONTA_CORRENTE_PRODUTO = 100)"));
        // The two tables are joined without a condition, but the WHERE picks one warehouse and one
        // item, so one row results. The company follows from the warehouse (30 brings company 3)
        // and the product and quantity from the table item. Both ids must exist: an unknown one
        // inserts nothing and raises no error, and the second INSERT would then find nothing to
        // copy.
        kdb::Query produto(db(), QStringLiteral(
            "INSERT INTO KORVA_VEN.CONTA_CORRENTE_PRODUTO (ID_CONTA_CORRENTE_PRODUTO, CODIGO_EMPRESA, "
            "CODIGO_ALMOXARIFADO, CODIGO_PRODUTO, DATA_MOVIMENTO, OPERACAO, QUANTIDADE, QUANTIDADE2, ID_ITEM_TABELA_PCP) "
            "SELECT 100, A.CODIGO_EMPRESA, A.CODIGO_ALMOXARIFADO, I.CODIGO_PRODUTO, :DATA, :OPERACAO, I.QUANTIDADE, 1, "
            "I.ID_ITEM_TABELA_PCP FROM KORVA_MAT.ALMOXARIFADO A, KORVA_PCP.ITEM_TABELA_PCP I "
            "WHERE A.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND I.ID_ITEM_TABELA_PCP = :ITEM"));
        produto.setParam(QStringLiteral("DATA"), QString::fromLatin1(data));
        produto.setParam(QStringLiteral("OPERACAO"), QString::fromLatin1(operacao));
        produto.setParam(QStringLiteral("ALMOXARIFADO"), almoxarifado);
        produto.setParam(QStringLiteral("ITEM"), item);
        produto.execSql();
        // The stock entry is copied from the product entry just written, so date, operation,
        // company and quantity agree in both ledgers. PRODUTO turns the product into its material,
        // for instance DIANT into 7003.
        script(QStringLiteral(R"(
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
  CODIGO_MATERIAL, DATA_SALDO, OPERACAO, ORIGEM, QUANTIDADE, PESO)
SELECT 100, CP.CODIGO_EMPRESA, CP.CODIGO_ALMOXARIFADO, P.CODIGO_MATERIAL, CP.DATA_MOVIMENTO, CP.OPERACAO, 'P',
       CP.QUANTIDADE, CP.QUANTIDADE
  FROM "KORVA_VEN.CONTA_CORRENTE_PRODUTO" CP JOIN "KORVA_VEN.PRODUTO" P ON P.CODIGO_PRODUTO = CP.CODIGO_PRODUTO
 WHERE CP.ID_CONTA_CORRENTE_PRODUTO = 100)"));
        // Without this row the two entries still have the same date and quantity, but nothing ties
        // them together; the yield test uses that to show that the link, not the likeness, makes
        // the production count.
        if (ligada)
            script(QStringLiteral(R"(INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE_PRODUTO" (SEQUENCIAL_ESTOQUE,
                                     ID_CONTA_CORRENTE_PRODUTO) VALUES (100, 100))"));
    }
};

// Which registers each combination of the switches writes; K010 states the layout written.
TEST_F(BlocoKEFD017Test, SwitchesChooseTheRegisters)
{
    // The production registers and the consumption registers are kept in two lists because the
    // simplified block writes the first and leaves out the second. K200 is in neither: it is
    // expected whenever the block is on.
    const QStringList producao = {"K220", "K230", "K250", "K290", "K291", "K300", "K301"};
    const QStringList consumo = {"K235", "K255", "K260", "K265", "K292", "K302"};
    // The stored switch and the K010 written are different codes: 0 or Null gives K010 1, 2 gives
    // K010 0, and both 1 and 5 give K010 2. GERA_BLOCO_K is looked at first, and with 0 or Null
    // there the block is closed as empty.
    const struct {
        const char* nome;
        QVariant gera;
        QVariant completo;
        const char* k001;
        const char* k010; // nullptr: no K010
        bool comProducao;
        bool comConsumo;
    } casos[] = {
        {"block K off", 0, 0, "|K001|1|", nullptr, false, false},
        {"block K Null", QVariant(), 0, "|K001|1|", nullptr, false, false},
        {"complete", 1, 0, "|K001|0|", "|K010|1|", true, true},
        {"complete by a Null switch", 1, QVariant(), "|K001|0|", "|K010|1|", true, true},
        {"simplified", 1, 2, "|K001|0|", "|K010|0|", true, false},
        {"stock only", 1, 1, "|K001|0|", "|K010|2|", false, false},
        {"stock only by another value", 1, 5, "|K001|0|", "|K010|2|", false, false},
    };
    for (const auto& c : casos) {
        // No grouping is passed, so each case runs with monthly orders.
        switches(c.gera, c.completo);
        const QStringList k = blocoK(exporta());
        ASSERT_FALSE(k.isEmpty()) << c.nome;
        EXPECT_EQ(k.first(), QString::fromLatin1(c.k001)) << c.nome;
        // K990 counts the whole block, with K001 and K990 itself among the lines; an empty block
        // therefore ends in "|K990|2|".
        EXPECT_EQ(k.last(), QStringLiteral("|K990|%1|").arg(k.size())) << c.nome;
        // With the block off, only the opening and closing lines may remain, and no co-product may
        // have been collected in the scratch area either. The checks further down do not apply to
        // such a case.
        if (!c.k010) {
            EXPECT_EQ(k.size(), 2) << c.nome;
            EXPECT_TRUE(scratch(efd::ChaveCoprodutos).isEmpty()) << c.nome;
            continue;
        }
        // value() gives an empty string when the list is too short, so a missing line fails the
        // comparison instead of stopping the whole test program.
        EXPECT_EQ(k.value(1), QString::fromLatin1(c.k010)) << c.nome;
        EXPECT_EQ(k.value(2), QStringLiteral("|K100|01012023|31012023|")) << c.nome;
        EXPECT_FALSE(doRegistro(k, QStringLiteral("K200")).isEmpty()) << c.nome;
        // Comparing presence with the flag tests both directions: the register must appear where
        // it is expected and must be absent where it is not.
        for (const QString& r : producao)
            EXPECT_EQ(!doRegistro(k, r).isEmpty(), c.comProducao) << c.nome << " " << r.toStdString();
        for (const QString& r : consumo)
            EXPECT_EQ(!doRegistro(k, r).isEmpty(), c.comConsumo) << c.nome << " " << r.toStdString();
        // The co-products are collected whenever production is written, so the simplified block
        // has them too, although it writes no K292.
        EXPECT_EQ(!scratch(efd::ChaveCoprodutos).isEmpty(), c.comProducao) << c.nome;
    }
}

// With block K on and no stock at the period end the block is empty.
TEST_F(BlocoKEFD017Test, NoStockMeansAnEmptyBlock)
{
    // Only the list of stocked materials is emptied; the ledger movements, lots and orders stay.
    // Movements alone therefore give no K200, and without K200 the production registers are left
    // out as well, which is why two lines are expected.
    script(QStringLiteral(R"(DELETE FROM "KORVA_MAT.ESTOQUE")"));
    EXPECT_EQ(blocoK(exporta()), (QStringList{"|K001|1|", "|K990|2|"}));
}

// K200: per item, kind of stock and participant the ledger's balance at the
// period end over the group's warehouses; each line checked against the
// ledger summed here on its own.
TEST_F(BlocoKEFD017Test, StockBalancesAgainstTheLedger)
{
    // Own contrafilé is 100.125 - 30.1 - 0.025 = 70 in warehouse 10 plus 15 in warehouse 11, so
    // 85; the exit at 23:00 on the 31st counts and the entry of 1 February does not. The 40 kg in
    // warehouse 12 are a line of their own with participant 20. Packaging is 500 - 80 = 420 and,
    // having no product, goes by "M" and its material code. Picanha comes to 40 - 40 = 0 in
    // warehouse 10 and gets no line; its 6 kg in warehouse 11 have no ESTOQUE row.
    const QStringList k200 = doRegistro(blocoK(exporta()), QStringLiteral("K200"));
    EXPECT_EQ(k200, (QStringList{"|K200|31012023|CFILE|85,000|0||", "|K200|31012023|CFILE|40,000|1|20|",
                                 "|K200|31012023|M7008|420,000|0||"}));
    // The check adds up the ledger without using the exporter's query. The date test is "before 1
    // February" so that movements late on the 31st are kept, a Null TERCEIROS is read as own
    // stock, and the rounding in HAVING drops balances that would print as 0,000. The outer join
    // to PRODUTO keeps materials that have no product.
    kdb::Query ledger(db(), QStringLiteral(R"(
SELECT CASE WHEN P.CODIGO_PRODUTO IS NOT NULL THEN P.CODIGO_PRODUTO ELSE 'M' || C.CODIGO_MATERIAL END,
       IFNULL(A.TERCEIROS, 0), SUM(CASE C.OPERACAO WHEN 'E' THEN C.PESO ELSE -C.PESO END)
  FROM KORVA_MAT.CONTA_CORRENTE_ESTOQUE C
  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = C.CODIGO_ALMOXARIFADO
  JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = C.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = C.CODIGO_MATERIAL
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = C.CODIGO_MATERIAL
 WHERE A.CODIGO_EMPRESA IN (1, 2) AND C.DATA_SALDO < '2023-02-01' AND C.CODIGO_MATERIAL <> 5000
 GROUP BY 1, 2 HAVING round(SUM(CASE C.OPERACAO WHEN 'E' THEN C.PESO ELSE -C.PESO END), 3) > 0)"));
    int linhas = 0;
    for (ledger.open(); !ledger.eof(); ledger.next(), ++linhas) {
        const QString item = ledger.value(0).toString();
        const QString ind = ledger.value(1).toString();
        // The pipes around the code make the whole field match, so one code cannot be found inside
        // a longer one.
        const QStringList achadas = k200.filter(QStringLiteral("|%1|").arg(item));
        double escrito = 0;
        // The query groups by item and kind of stock but not by participant, so the quantities of
        // the lines sharing the same indicator are added before the comparison.
        for (const QString& l : achadas)
            if (campo(l, 5) == ind)
                escrito += numero(campo(l, 4));
        // Half of the last decimal written is allowed, since K200 has three decimals.
        EXPECT_NEAR(escrito, ledger.value(2).toDouble(), 0.0005) << item.toStdString() << " " << ind.toStdString();
    }
    // The loop only proves that each ledger balance is written. The equal counts add the other
    // direction, that K200 holds no further line; this works because no item here is held by more
    // than one third party.
    EXPECT_EQ(linhas, k200.size());
}

// K230 and K235 by order grouping: the quantities against the orders' lots,
// product-ledger entries (boxes of a product moved by the ledger) and
// carcasses less the leftover weighed back on the 20th (by the monthly
// order, whose start is the 5th, and by the order of the 20th), an order open
// at the period end without end date but with its consumption, the deboning
// shares adding up to the order, the offal by yield, the inputs per material
// (one returned to nothing left out), the reprocessing's own inputs not here.
TEST_F(BlocoKEFD017Test, ProductionOrdersAndTheirConsumption)
{
    // Contrafilé by month is lots of 100, 10 and 60 less the 10 weighed back, so 160; by day the
    // leftover is taken off the order of the 20th, giving 110 and 50. Picanha is 40 + 20. The
    // three carcasses weigh 130 + 128 + 125 + 127 + 135 + 133 = 778. Forequarters are the 250 kg
    // of lot 13, and the carcass consumed for them is also 250, not doubled by the two carcasses
    // quartered into that lot. Hamburger is the 10 boxes of the January entry, whatever left
    // afterwards.
    const struct {
        const char* nome;
        // With 0 the tables of a month become one order per product, numbered by year and month;
        // with 1 they are split by scheduled day. Picanha shows the effect: one open order of 60
        // by month, but a closed one of 40 and an open one of 20 by day.
        int tipoDoc;
        // Deboning weighed 100 kg of forequarter and 60 kg of carcass, so each order takes 100/160
        // and 60/160 of its own quantity: 110 gives 68.75 and 41.25, 40 gives 25 and 15. The
        // weighing of the leftover is no consumption, which leaves the order of the 20th with
        // packaging only. Salt of 1.5 withdrawn and 1.5 returned adds nothing. Bulls are 3 heads x
        // 778 / (778 + 222) = 2.334, where 222 is the weight of the quarters weighed on the 10th.
        QStringList esperado;
    } casos[] = {
        {"monthly orders", 0,
         {"|K230|05012023|21012023|10-202301|CFILE|160,000000|",
          "|K235|05012023|CARC|60,000000||",
          "|K235|05012023|DIANT|100,000000||",
          "|K235|21012023|M7008|80,000000||",
          "|K235|21012023|M7009|2,000000||",
          "|K230|05012023||10-202301|PICA|60,000000|",
          "|K235|05012023|CARC|22,500000||",
          "|K235|05012023|DIANT|37,500000||",
          "|K235|31012023|M7008|4,000000||",
          "|K230|10012023|10012023|10-202301|CARC|778,000000|",
          "|K235|10012023|BOI|2,334000||",
          "|K230|11012023|11012023|10-202301|DIANT|250,000000|",
          "|K235|11012023|CARC|250,000000||",
          "|K230|25012023|25012023|10-202301|HAMB|10,000000|"}},
        {"daily orders", 1,
         {"|K230|05012023|06012023|10-20230105|CFILE|110,000000|",
          "|K235|05012023|CARC|41,250000||",
          "|K235|05012023|DIANT|68,750000||",
          "|K235|06012023|M7008|50,000000||",
          "|K235|06012023|M7009|2,000000||",
          "|K230|05012023|06012023|10-20230105|PICA|40,000000|",
          "|K235|05012023|CARC|15,000000||",
          "|K235|05012023|DIANT|25,000000||",
          "|K230|10012023|10012023|10-20230110|CARC|778,000000|",
          "|K235|10012023|BOI|2,334000||",
          "|K230|11012023|11012023|10-20230111|DIANT|250,000000|",
          "|K235|11012023|CARC|250,000000||",
          "|K230|20012023|21012023|10-20230120|CFILE|50,000000|",
          "|K235|21012023|M7008|30,000000||",
          "|K230|25012023|25012023|10-20230125|HAMB|10,000000|",
          "|K230|30012023||10-20230130|PICA|20,000000|",
          "|K235|31012023|M7008|4,000000||"}},
    };
    for (const auto& c : casos) {
        switches(1, 0, c.tipoDoc);
        const QStringList k = blocoK(exporta());
        // Whole lists are compared, so an extra line, a missing one or a different order fails
        // too. The run ends at the first register after the K230 and K235 lines.
        EXPECT_EQ(familia(k, QStringLiteral("K230"), {QStringLiteral("K230"), QStringLiteral("K235")}), c.esperado)
            << c.nome;
    }
}

// A deboning share over weights that add up to 0 is no line: the row is
// recorded as a problem of K235 instead.
TEST_F(BlocoKEFD017Test, ZeroWeightsGiveNoShare)
{
    // Weighings 1 and 2 are the ones the contrafilé and picanha shares are worked out from; with
    // both at 0 the divisor of the share is 0.
    script(QStringLiteral(R"(UPDATE "KORVA_PEC.PESAGEM_DESOSSA" SET PESO = 0 WHERE ID_PESAGEM_DESOSSA IN (1, 2))"));
    efd::ExportacaoEFDParams p = params(QStringLiteral("efd.txt"));
    const QStringList k = blocoK(exporta(p));
    // Only the forequarter is looked for. A carcass line may still be there, because the
    // forequarters of the 11th consume carcasses through quartering and not through these
    // weighings.
    for (const QString& l : doRegistro(k, QStringLiteral("K235")))
        EXPECT_NE(campo(l, 3), QStringLiteral("DIANT")) << l.toStdString();
    // A problem is recorded as text with the register, the field and further details separated by
    // tabs. The prefix ties it to the quantity of K235 and the code to the forequarter; one such
    // record is enough.
    bool registrado = false;
    for (const QString& r : scratch(efd::ChaveProblemaCampo))
        registrado = registrado || (r.startsWith(QStringLiteral("K235\tQTD\t")) && r.contains(QStringLiteral("DIANT")));
    EXPECT_TRUE(registrado);
}

// The offal of an order is shared by yield over the group's production,
// which also counts the production entered by hand: the stock-ledger entries
// mirroring product-ledger entries of items of own non-joint tables, in the
// range and in the group's warehouses. The carcasses' order (778 kg of the
// 10th, 1000 kg of yield) gets 3 heads x 778 / (1000 + what counts).
TEST_F(BlocoKEFD017Test, ManualProductionCountsForTheOffalYield)
{
    // The weight of 167 makes the result come out even: 3 x 778 / (1000 + 167) = 2334 / 1167 = 2.
    // The items differ in their table (4 is the slaughter, 5 is joint, 8 is processed by third
    // parties) and, for item 23, in the product, whose group is not that of the carcasses.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_PCP.ITEM_TABELA_PCP" (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_PRODUTO, QUANTIDADE) VALUES
  (20, 4, 'DIANT', 167), (21, 5, 'DIANT', 167), (22, 8, 'DIANT', 167), (23, 4, 'SEBO', 167);
)SQL"));
    // The first case meets the whole set of conditions and moves the figure from 2.334 to 2. Each
    // later case breaks one condition and must bring 2.334 back, so a dropped filter shows which
    // condition was lost.
    const struct {
        const char* nome;
        const char* operacao;
        const char* data;
        int almoxarifado;
        int item;
        bool ligada; // the stock movement names its product-ledger entry
        const char* boi;
    } casos[] = {
        {"an entry of the slaughter table", "E", "2023-01-10 16:00:00", 11, 20, true, "2,000000"},
        {"an exit", "S", "2023-01-10", 11, 20, true, "2,334000"},
        {"a day out of the order's range", "E", "2023-01-11", 11, 20, true, "2,334000"},
        {"a warehouse of another group", "E", "2023-01-10", 30, 20, true, "2,334000"},
        {"a joint table", "E", "2023-01-10", 11, 21, true, "2,334000"},
        {"a table processed by third parties", "E", "2023-01-10", 11, 22, true, "2,334000"},
        {"a product of another group", "E", "2023-01-10", 11, 23, true, "2,334000"},
        {"a stock movement of no product entry", "E", "2023-01-10", 11, 20, false, "2,334000"},
    };
    for (const auto& c : casos) {
        // The entry of the previous case is replaced, so the cases do not add up.
        producaoManual(c.operacao, c.data, c.almoxarifado, c.item, c.ligada);
        const QStringList k230 =
            familia(blocoK(exporta()), QStringLiteral("K230"), {QStringLiteral("K230"), QStringLiteral("K235")});
        // Only the bulls' line is checked, since the hand-made entry may also change other orders.
        // The family is printed on failure to show what was written instead.
        EXPECT_TRUE(k230.contains(QStringLiteral("|K235|10012023|BOI|%1||").arg(QString::fromLatin1(c.boi))))
            << c.nome << "\n" << k230.join(u'\n').toStdString();
    }
}

// The offal of a joint order, once per co-product: two bulls slaughtered on
// the 16th shared by the co-products' yield (tallow 40 kg, bone meal 20 kg),
// whose group produced no weight but what was entered by hand, from a table
// of own production, joint or not: 2 x 40 / 100 + 2 x 20 / 100.
TEST_F(BlocoKEFD017Test, JointOffalCountsTheProductionEnteredByHand)
{
    // The new raw material row lets bulls be consumed by the group of tallow and bone meal, and
    // the two carcasses of the 16th fall within the joint order of the 15th to the 28th. The three
    // items of 100 kg differ only in their table: joint, own and processed by third parties.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_PCP.GRUPO_MATERIA_PRIMA" (ID_GRUPO, CODIGO_PRODUTO) VALUES (3, 'BOI');
INSERT INTO "KORVA_PEC.LOTE_ABATE" (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, DATA_FECHAMENTO,
  USUARIO_FECHAMENTO) VALUES (3, 1, '2023-01-16', '2023-01-16', 'ABATE');
INSERT INTO "KORVA_PEC.CARCACA_PESAGEM" (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, PESO1, PESO2) VALUES
  (5, 3, 1, 130, 130), (6, 3, 1, 120, 120);
INSERT INTO "KORVA_PCP.ITEM_TABELA_PCP" (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_PRODUTO, QUANTIDADE) VALUES
  (30, 5, 'SEBO', 100), (31, 4, 'SEBO', 100), (32, 9, 'SEBO', 100);
)SQL"));
    // With 100 kg entered, tallow takes 2 x 40 / 100 = 0.8 and bone meal 2 x 20 / 100 = 0.4,
    // summed into one line of 1.2 heads. With nothing that counts there is no yield to share by,
    // and the expected result is no line at all.
    const struct {
        const char* nome;
        int item; // 0: none entered
        QString boi; // the K292 line of the bulls; empty: none
    } casos[] = {
        {"nothing entered", 0, QString()},
        {"a joint table", 30, QStringLiteral("|K292|BOI|1,200000|")},
        {"a table of its own", 31, QStringLiteral("|K292|BOI|1,200000|")},
        {"a table processed by third parties", 32, QString()},
    };
    for (const auto& c : casos) {
        // Item 0 leaves the ledgers as they are, and nothing removes an earlier entry for it. The
        // case with nothing entered must therefore stay the first in the list.
        if (c.item)
            producaoManual("E", "2023-01-16", 10, c.item, true);
        QStringList boi;
        // The other K292 lines are passed over, so the test depends only on how the bulls are
        // shared.
        for (const QString& l : doRegistro(blocoK(exporta()), QStringLiteral("K292")))
            if (campo(l, 2) == QLatin1String("BOI"))
                boi << l;
        EXPECT_EQ(boi, c.boi.isEmpty() ? QStringList() : QStringList{c.boi}) << c.nome;
    }
}

// Reprocessing, processing by third parties (single and joint) and
// reclassifications of the group from its five sources (two summed on one day); company 3's never.
TEST_F(BlocoKEFD017Test, OtherProductionRegisters)
{
    const QStringList k = blocoK(exporta());
    // The 778 of the 10th is the slaughter settlement, written with material codes. The 9.5 of the
    // 12th is the 5 kg lot of the reclassification table plus 3 + 1.5 kg dispatched from picanha
    // lots. The 6 of the 14th is the stock entry behind the composed item, and the 4 of the 25th
    // is the transformation. Composed items and transformations that give the same product back
    // leave no line.
    EXPECT_EQ(familia(k, QStringLiteral("K220"), {QStringLiteral("K220")}),
              (QStringList{"|K220|10012023|M7001|M7002|778,000000|778,000000|",
                           "|K220|12012023|PICA|CFILE|9,500000|9,500000|",
                           "|K220|14012023|DIANT|PICA|6,000000|6,000000|",
                           "|K220|25012023|PICA|CFILE|4,000000|4,000000|"}));
    // The 50 kg come from the item of table 8 and the 52 kg consumed from the return note linked
    // to that table; the note names material 7003, which is written as DIANT.
    EXPECT_EQ(familia(k, QStringLiteral("K250"), {QStringLiteral("K250"), QStringLiteral("K255")}),
              (QStringList{"|K250|22012023|CFILE|50,000000|", "|K255|22012023|DIANT|52,000000||"}));
    // K260 is numbered by the table, 7, and joins both ends of the work: 15 kg weighed out on the
    // 18th and a lot of 15 kg back on the 19th. The 6 units of packaging are requisitioned for
    // that same table, so they belong in K265 and not in K235.
    EXPECT_EQ(familia(k, QStringLiteral("K260"), {QStringLiteral("K260"), QStringLiteral("K265")}),
              (QStringList{"|K260|7|CFILE|18012023|15,000000|19012023|15,000000|", "|K265|M7008|6,000000|0,000000|"}));
    // Table 9 is joint, so its two items share one K300. The lines are sorted by code, which puts
    // FARI before SEBO although the rows were inserted the other way round.
    EXPECT_EQ(familia(k, QStringLiteral("K300"), {QStringLiteral("K300"), QStringLiteral("K301"), QStringLiteral("K302")}),
              (QStringList{"|K300|27012023|", "|K301|FARI|4,000000|", "|K301|SEBO|8,000000|",
                           "|K302|CARC|13,000000|", "|K302|M7009|1,000000|"}));
}

// Joint production: one order per table, each with its own co-products and
// its own consumption, though their dates overlap.
TEST_F(BlocoKEFD017Test, JointOrdersKeepTheirOwnLines)
{
    // By month, tables 5 and 6 are one order: tallow 30 + 10 and salt 5 + 3, from the 15th to the
    // 28th. Per table they part again, and the number ends in the table's id. The salt of table 6
    // was withdrawn on the 16th, a day that lies in both ranges, so dates alone could not tell
    // whose it is; the link to the table does.
    const struct {
        const char* nome;
        int tipoDoc;
        QStringList esperado;
    } casos[] = {
        {"monthly", 0,
         {"|K290|15012023|28012023|1-202301|", "|K291|FARI|20,000000|", "|K291|SEBO|40,000000|",
          "|K292|DIANT|40,000000|", "|K292|M7009|8,000000|"}},
        {"per table", 2,
         {"|K290|15012023|16012023|1-5|", "|K291|FARI|20,000000|", "|K291|SEBO|30,000000|",
          "|K292|DIANT|40,000000|", "|K292|M7009|5,000000|",
          "|K290|15012023|28012023|1-6|", "|K291|SEBO|10,000000|", "|K292|M7009|3,000000|"}},
    };
    for (const auto& c : casos) {
        switches(1, 0, c.tipoDoc);
        const QStringList k = blocoK(exporta());
        EXPECT_EQ(familia(k, QStringLiteral("K290"),
                          {QStringLiteral("K290"), QStringLiteral("K291"), QStringLiteral("K292")}),
                  c.esperado)
            << c.nome;
        // The list of co-products does not depend on the grouping: tallow is there once even when
        // two orders produce it.
        EXPECT_EQ(scratch(efd::ChaveCoprodutos), (QStringList{"FARI|", "SEBO|"})) << c.nome;
    }
}

// K220 of the stock settlements of slaughter-price lots: per lot and day one
// movement, the highest material leaving into the highest entering, the
// quantity entering; the materials' lines of the same day summed.
TEST_F(BlocoKEFD017Test, SlaughterSettlementsReclassifyPerLotAndDay)
{
    // The cases vary one thing at a time around the same total of 778, so the expected line shows
    // how the rows were grouped. In the second case the exits are at different hours of one day
    // and still form one movement; in the fourth two lots give 500 + 278 on one line; in the fifth
    // the same quantities stay apart because the days differ.
    const struct {
        const char* nome;
        const char* movimentos; // (lot, company, settlement, date, operation, material, quantity)
        QStringList esperado;
    } casos[] = {
        {"one exit into one entry", "(77, 2, 1, '2023-01-10', 'S', 7001, 3), (77, 2, 1, '2023-01-10', 'E', 7002, 778)",
         {"|K220|10012023|M7001|M7002|778,000000|778,000000|"}},
        {"two exits: the highest, the entry once",
         "(77, 2, 1, '2023-01-10', 'S', 7001, 3), (77, 2, 1, '2023-01-10 11:00:00', 'S', 7003, 2),"
         "(77, 2, 1, '2023-01-10', 'E', 7002, 778)",
         {"|K220|10012023|M7003|M7002|778,000000|778,000000|"}},
        {"two entries: the highest, both quantities",
         "(77, 2, 1, '2023-01-10', 'S', 7001, 3), (77, 2, 1, '2023-01-10', 'E', 7002, 700),"
         "(77, 2, 1, '2023-01-10', 'E', 7003, 78)",
         {"|K220|10012023|M7001|M7003|778,000000|778,000000|"}},
        {"two lots of one day", "(77, 2, 1, '2023-01-10', 'S', 7001, 2), (77, 2, 1, '2023-01-10', 'E', 7002, 500),"
                                "(78, 1, 2, '2023-01-10', 'S', 7001, 1), (78, 1, 2, '2023-01-10', 'E', 7002, 278)",
         {"|K220|10012023|M7001|M7002|778,000000|778,000000|"}},
        {"one lot on two days", "(77, 2, 1, '2023-01-10', 'S', 7001, 2), (77, 2, 1, '2023-01-10', 'E', 7002, 500),"
                                "(77, 2, 1, '2023-01-12', 'S', 7001, 1), (77, 2, 1, '2023-01-12', 'E', 7002, 278)",
         {"|K220|10012023|M7001|M7002|500,000000|500,000000|", "|K220|12012023|M7001|M7002|278,000000|278,000000|"}},
        {"exit and entry on different days", "(77, 2, 1, '2023-01-09', 'S', 7001, 3), (77, 2, 1, '2023-01-10', 'E', 7002, 778)",
         {}},
        {"a company of another group", "(77, 3, 1, '2023-01-10', 'S', 7001, 3), (77, 3, 1, '2023-01-10', 'E', 7002, 778)",
         {}},
        {"no settlement", "(77, 2, NULL, '2023-01-10', 'S', 7001, 3), (77, 2, NULL, '2023-01-10', 'E', 7002, 778)", {}},
    };
    for (const auto& c : casos) {
        // The DELETE clears the settlement rows of SetUp and of the previous case, and leaves the
        // rest of the ledger alone. The short tuples of a case become full rows through the WITH:
        // ids start at 201, clear of the other rows, and the warehouse is chosen to suit the
        // company.
        script(QStringLiteral(R"(DELETE FROM "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" WHERE ID_LOTE_ABATE_PRECO IS NOT NULL;
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
  CODIGO_MATERIAL, DATA_SALDO, OPERACAO, QUANTIDADE, PESO, ID_ACERTO, ID_LOTE_ABATE_PRECO)
WITH M (LOTE, EMPRESA, ACERTO, DATA, OPERACAO, MATERIAL, QTD) AS (VALUES %1)
SELECT 200 + ROW_NUMBER() OVER (), EMPRESA, CASE EMPRESA WHEN 1 THEN 10 WHEN 2 THEN 11 ELSE 30 END,
       MATERIAL, DATA, OPERACAO, QTD, QTD, ACERTO, LOTE FROM M)")
                   .arg(QString::fromLatin1(c.movimentos)));
        QStringList materiais;
        // In this data the other reclassifications are written with product codes that do not
        // begin with M, so this filter leaves only the settlements, whose materials 7001 to 7003
        // appear as "M" and the code.
        for (const QString& l : doRegistro(blocoK(exporta()), QStringLiteral("K220")))
            if (campo(l, 3).startsWith(u'M'))
                materiais << l;
        EXPECT_EQ(materiais, c.esperado) << c.nome;
    }
}

// The layout keys K235 by DT_SAIDA and COD_ITEM and K292 by COD_ITEM under
// their parent: an item that two consumption queries give (carcasses both
// deboned and quartered) is one line with the quantities summed.
TEST_F(BlocoKEFD017Test, ConsumptionOfOneItemIsOneLine)
{
    // The carcass deboned for the contrafilé on the 6th; tallow's order also
    // deboned a carcass, and a carcass quartered into tallow.
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_PEC.PESAGEM_DESOSSA" SET DATA_MOVIMENTO = '2023-01-06' WHERE ID_PESAGEM_DESOSSA = 2;
INSERT INTO "KORVA_PCP.GRUPO_MATERIA_PRIMA" (ID_GRUPO, CODIGO_PRODUTO) VALUES (3, 'CARC');
INSERT INTO "KORVA_PEC.PESAGEM_DESOSSA" (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_MOVIMENTO,
  PESO) VALUES (6, 3, 11, '2023-01-15', 25);
INSERT INTO "KORVA_PCP.QUARTEIO" (ID_QUARTEIO, ID_CARCACA_PESAGEM, ID_LOTE_ENTRADA) VALUES (4, 3, 5);
)SQL"));
    // The carcass lines under the contrafilé's order (the first K230).
    const auto carcaca = [](const QStringList& k) {
        QStringList out;
        int ordens = 0;
        for (const QString& l : k) {
            // The comparison adds 1 at each K230, so the count stays at 1 only for the lines under
            // the first order. Carcass lines of picanha or of the forequarters come later and are
            // left out.
            ordens += reg(l) == QLatin1String("K230");
            if (ordens == 1 && reg(l) == QLatin1String("K235") && campo(l, 3) == QLatin1String("CARC"))
                out << l;
        }
        return out;
    };
    // The state before the quartering is kept to measure the difference afterwards. The weighing
    // was moved to the 6th because that is the production day of lot 1: two sources can only meet
    // on one line if their dates agree.
    const QStringList antes = carcaca(blocoK(exporta()));
    // This also guards the indexing below, which would be invalid on an empty list.
    ASSERT_EQ(antes.size(), 1);
    EXPECT_EQ(campo(antes[0], 2), QStringLiteral("06012023"));

    // The contrafilé's lot 1 also quartered from a carcass of the 10th.
    script(QStringLiteral(R"(INSERT INTO "KORVA_PCP.QUARTEIO" (ID_QUARTEIO, ID_CARCACA_PESAGEM, ID_LOTE_ENTRADA)
                             VALUES (3, 3, 1))"));
    const QStringList k = blocoK(exporta());
    const QStringList depois = carcaca(k);
    ASSERT_EQ(depois.size(), 1);
    EXPECT_EQ(campo(depois[0], 2), QStringLiteral("06012023"));
    // Lot 1 weighs 100 kg, and the quartering adds just that to the deboning share already on the
    // line.
    EXPECT_NEAR(numero(campo(depois[0], 4)), numero(campo(antes[0], 4)) + 100, 1e-6);

    // Carcass is 25 kg deboned for the tallow order plus the 30 kg of lot 5, which is now also
    // quartered from a carcass. The two come from different queries and have to end as one line of
    // 55.
    EXPECT_EQ(familia(k, QStringLiteral("K290"), {QStringLiteral("K290"), QStringLiteral("K291"), QStringLiteral("K292")}),
              (QStringList{"|K290|15012023|28012023|1-202301|", "|K291|FARI|20,000000|", "|K291|SEBO|40,000000|",
                           "|K292|CARC|55,000000|", "|K292|DIANT|40,000000|", "|K292|M7009|8,000000|"}));

    // No register of the family has two lines of one key under one parent.
    QSet<QString> chaves;
    // The parent is kept only to name it in a failure message; the uniqueness itself depends on
    // clearing the set at each new parent.
    QString pai;
    for (const QString& l : k) {
        const QString r = reg(l);
        if (r == QLatin1String("K230") || r == QLatin1String("K260") || r == QLatin1String("K290")) {
            pai = l;
            chaves.clear();
        }
        // K235 is keyed by date and item, so the same item may come back on another day. K265 and
        // K292 carry no date and are keyed by the item alone. An empty key marks a line of a
        // register that is not checked here.
        const QString chave = r == QLatin1String("K235") ? campo(l, 2) + u'|' + campo(l, 3)
                              : (r == QLatin1String("K265") || r == QLatin1String("K292")) ? campo(l, 2)
                                                                                           : QString();
        if (chave.isEmpty())
            continue;
        EXPECT_FALSE(chaves.contains(r + chave)) << pai.toStdString() << " " << l.toStdString();
        chaves.insert(r + chave);
    }
}

// Every item, unit and participant of block K is declared in block 0, in
// every grouping of the orders.
TEST_F(BlocoKEFD017Test, CodesReachBlock0)
{
    // The numbers are the positions of the item codes in each register. K220 has two, the item
    // left and the item entered. A register that is not in the table gives an empty list, so its
    // lines are passed over.
    const QHash<QString, QList<int>> itens = {
        {"K200", {3}}, {"K220", {3, 4}}, {"K230", {5}}, {"K235", {3}}, {"K250", {3}}, {"K255", {3}},
        {"K260", {3}}, {"K265", {2}},    {"K291", {2}}, {"K292", {2}}, {"K301", {2}}, {"K302", {2}}};
    for (int tipoDoc : {0, 1, 2}) {
        switches(1, 0, tipoDoc);
        const QStringList got = exporta();
        QSet<QString> r0200, r0190, r0150;
        for (const QString& l : doRegistro(got, QStringLiteral("0200"))) {
            r0200 << campo(l, 2);
            // The empty unit is accepted as known, so a 0200 line that leaves its unit blank does
            // not fail the last check of the loop.
            r0190 << QString();
        }
        for (const QString& l : doRegistro(got, QStringLiteral("0190")))
            r0190 << campo(l, 2);
        for (const QString& l : doRegistro(got, QStringLiteral("0150")))
            r0150 << campo(l, 2);
        // Counting the codes looked up keeps the test from passing on a block that has hardly any
        // lines.
        int usados = 0;
        for (const QString& l : blocoK(got)) {
            for (int n : itens.value(reg(l))) {
                EXPECT_TRUE(r0200.contains(campo(l, n))) << tipoDoc << ": " << l.toStdString();
                ++usados;
            }
            // Field 6 is filled only for stock held by a third party, here the contrafilé with
            // participant 20; own stock leaves it blank.
            if (reg(l) == QLatin1String("K200") && !campo(l, 6).isEmpty()) {
                EXPECT_TRUE(r0150.contains(campo(l, 6))) << l.toStdString();
            }
        }
        EXPECT_GT(usados, 20);
        // Block K lines name no unit themselves in these checks. The unit is reached through the
        // item: field 6 of 0200 must be declared in a 0190.
        for (const QString& l : doRegistro(got, QStringLiteral("0200")))
            EXPECT_TRUE(r0190.contains(campo(l, 6))) << l.toStdString();
    }
}

// Every line of block K has its field table's count, block 9 declares the
// lines written and K990 counts the block.
TEST_F(BlocoKEFD017Test, FieldCountsAndBlock9)
{
    const QStringList got = exporta();
    const QStringList k = blocoK(got);
    QHash<QString, int> escritas;
    for (const QString& l : k) {
        ++escritas[reg(l)];
        // A line begins and ends with a pipe, so it has one pipe more than fields: "|K990|2|" has
        // three pipes and two fields.
        EXPECT_EQ(int(l.count(u'|')) - 1, camposDaTabela(reg(l))) << l.toStdString();
    }
    // The comparison runs over the registers actually written, so block 9 has to give the exact
    // number of lines for each of them.
    for (auto it = escritas.cbegin(); it != escritas.cend(); ++it)
        EXPECT_EQ(declarado(got, it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(k.last(), QStringLiteral("|K990|%1|").arg(k.size()));
}

// A layout without K290 and K300 (with their children) reads none of their
// queries, also not to collect, and key 92 stays empty; the rest of block K
// is "017"'s.
TEST_F(BlocoKEFD017Test, LayoutWithoutJointProductionCollectsNoneOfIt)
{
    // The reference must be exported before the queries are replaced below, because the full
    // layout still needs them.
    const QStringList k017 = blocoK(exporta());
    // The replacement reads a table that does not exist, so running one of these queries would
    // fail. A normal export therefore shows that they were not run, which comparing the lines
    // alone could not.
    for (const char* q : {"Q_RegistroK290", "Q_RegistroK291", "Q_RegistroK300", "Q_RegistroK301"})
        consultaDeTeste(QString::fromLatin1(q), "SELECT * FROM TABELA_QUE_NAO_EXISTE");
    efd::LayoutDef l = leiauteDeTeste();
    // Only the two parents are named. The expected lines below lose K291, K292, K301 and K302 as
    // well, so the removal has to take the children along.
    EXPECT_TRUE(l.remove({QStringLiteral("K290")}, efd::LayoutDef::Removal::Register));
    EXPECT_TRUE(l.remove({QStringLiteral("K300")}, efd::LayoutDef::Removal::Register));
    const QStringList k = blocoK(exporta(l, params(QStringLiteral("efd900.txt"))));
    QStringList esperado;
    for (const QString& linha : k017)
        if (!reg(linha).startsWith(QStringLiteral("K29")) && !reg(linha).startsWith(QStringLiteral("K30")))
            esperado << linha;
    // Until now the last line is the K990 of the full layout, with its larger count. It is
    // rewritten with the size of the shortened list, which already includes the K990 line.
    esperado.last() = QStringLiteral("|K990|%1|").arg(esperado.size());
    EXPECT_EQ(k, esperado);
    EXPECT_EQ(scratch(efd::ChaveCoprodutos), QStringList());
}

// Every definition of K235 removed: K230 stands without consumption lines,
// and nothing of the consumption is asked for.
TEST_F(BlocoKEFD017Test, LayoutWithoutK235)
{
    const QStringList k017 = blocoK(exporta());
    // Without consumption lines in the full layout the comparison would prove nothing, so that is
    // ruled out first.
    ASSERT_FALSE(doRegistro(k017, QStringLiteral("K235")).isEmpty());
    for (const char* q : {"Q_RegistroK235", "Q_RegistroK235_DESOSSA", "Q_RegistroK235_TENDAL", "Q_RegistroK235_Insumos"})
        consultaDeTeste(QString::fromLatin1(q), "SELECT * FROM TABELA_QUE_NAO_EXISTE");
    efd::LayoutDef l = leiauteDeTeste();
    // The result is the number of definitions removed. K235 has several, one for each source of
    // consumption among them, and this figure has to change when a definition is added or dropped.
    EXPECT_EQ(l.remove({QStringLiteral("K235")}, efd::LayoutDef::Removal::Register), 5);
    const QStringList got = exporta(l, params(QStringLiteral("efd900.txt")));
    const QStringList k = blocoK(got);
    QStringList esperado = k017;
    // Apart from the count in K990, the rest must stay as it was and in the same order: each K230
    // keeps its place and quantity though its children are gone.
    esperado.removeIf([](const QString& linha) { return reg(linha) == QLatin1String("K235"); });
    esperado.last() = QStringLiteral("|K990|%1|").arg(esperado.size());
    EXPECT_EQ(k, esperado);
    // Block 9 must not go on declaring a register that no longer has lines.
    EXPECT_EQ(declarado(got, QStringLiteral("K235")), 0);
}

} // namespace
