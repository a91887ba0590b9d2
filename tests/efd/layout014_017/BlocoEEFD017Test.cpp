// Block E of layout "017": the fixture month computed and closed through the
// assessment's own computation and closing, its lines checked field by field
// against values worked out by hand; the registers' field counts and block-9
// counts; the E112/E113 lines under their own E111, also of a line without
// ORIGEM; E113's documents feeding 0150 and 0200; E316's obligation per row;
// E510's accounting value; the IPI registers only for an industrial company;
// the FEEF by state; an assessment without values.
#include "Fixture017.h"

#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/ResumoApuracao.h>

#include <support/QtPrinters.h>

#include <QHash>

#include <algorithm>

namespace {

// Fields of each register of block E in the published layout "017", REG included.
const QHash<QString, int> kCampos = {
    {QStringLiteral("E001"), 2},  {QStringLiteral("E100"), 3},  {QStringLiteral("E110"), 15},
    {QStringLiteral("E111"), 4},  {QStringLiteral("E112"), 6},  {QStringLiteral("E113"), 10},
    {QStringLiteral("E115"), 4},  {QStringLiteral("E116"), 10}, {QStringLiteral("E200"), 4},
    {QStringLiteral("E210"), 15}, {QStringLiteral("E220"), 4},  {QStringLiteral("E250"), 10},
    {QStringLiteral("E300"), 4},  {QStringLiteral("E310"), 22}, {QStringLiteral("E311"), 4},
    {QStringLiteral("E316"), 10}, {QStringLiteral("E500"), 4},  {QStringLiteral("E510"), 6},
    {QStringLiteral("E520"), 8},  {QStringLiteral("E530"), 7},  {QStringLiteral("E990"), 2},
};

QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// Field n of a line, REG being field 1.
QString campo(const QString& line, int n)
{
    return line.section(u'|', n, n);
}

double numero(const QString& campoTexto)
{
    return QString(campoTexto).replace(u',', u'.').toDouble();
}

const QString kE310Zero = QStringLiteral("|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                                         "0,00|0,00|0,00|0,00|0,00|");

class BlocoEEFD017Test : public Fixture017 {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        historicosIcms();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.HISTORICO_IPI" (ID_HISTORICO_IPI, DESCRICAO, TIPO, ESTORNO) VALUES
  (1, 'Outros créditos de IPI', 'C', 0), (2, 'Outros débitos de IPI', 'D', 0);
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES
  (1, '01', 'Nota Fiscal'), (55, '55', 'Nota Fiscal Eletrônica'), (63, '63', 'Bilhete de Passagem Eletrônico'),
  (65, '65', 'Nota Fiscal de Consumidor Eletrônica');
INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF, CEP, ENDERECO, NUMERO,
  BAIRRO, CODIGO_PAIS) VALUES
  (30, 'Atacado Paranaense Ltda', 'J', '12.345.678/0001-95', 'ISENTO', 'PR', NULL, 'Rua XV', '10', 'Centro', 1),
  (31, 'Ana Consumidora', 'F', '111.444.777-35', 'ISENTO', 'RJ', NULL, 'Rua do Ouvidor', '5', 'Centro', 1),
  (32, 'Resinas Tietê Ltda', 'J', '23.456.789/0001-95', 'ISENTO', 'SP', '01310-100', 'Av. Paulista', '900',
   'Bela Vista', 1),
  (33, 'Cliente de Balcão', 'F', '222.333.444-05', 'ISENTO', 'MS', '79002-000', 'Rua E', '3', 'Centro', 1);
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD,
  DATA_CADASTRO) VALUES (6000, 'Resina PET', 'M', 'KG', 1, '2022-01-01');
)SQL"));
    }


    // The lines from E001 to E990.
    static QStringList blocoE(const QStringList& arquivo)
    {
        QStringList e;
        for (const QString& l : arquivo)
            if (reg(l).startsWith(u'E'))
                e << l;
        return e;
    }
    static QStringList doRegistro(const QStringList& linhas, const char* codigo)
    {
        QStringList out;
        for (const QString& l : linhas)
            if (reg(l) == QLatin1String(codigo))
                out << l;
        return out;
    }
    static void confereCampos(const QStringList& e)
    {
        for (const QString& l : e) {
            ASSERT_TRUE(kCampos.contains(reg(l))) << l.toStdString();
            EXPECT_EQ(l.count(u'|') - 1, kCampos.value(reg(l))) << l.toStdString();
        }
    }
};

// January 2023 of the fixture group, reopened, with invoices, adjustment
// lines, an ST state (PR), a DIFAL/FCP state (RJ) and an IPI credit line;
// computed, given the state lines, computed again and closed:
//   ICMS  debit 180 + 180 + 600 + 480 = 1 440; other debits 100; credit
//         reversals 10; credit 420 + 60 = 480; other credits 40; balance
//         1 550 - 520 = 1 030; deduction 25; to pay 1 005
//   ST PR retained 330, returned 33, other debit 12: to pay 309
//   DIFAL RJ 320 less a credit adjustment of 20: 300; FCP RJ 80
//   IPI   debit 100 + 100, credit 60 + 15: to pay 125
class MesApuradoTest : public BlocoEEFD017Test {
protected:
    void SetUp() override
    {
        BlocoEEFD017Test::SetUp();
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.APURACAO_ICMS" SET DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL,
       ID_TABELA_OBRIGACAO_ICMS = 1, CODIGO_RECEITA_EFD = '1015', DATA_VENCIMENTO_RECOLHER = '2023-02-09'
 WHERE ID_APURACAO_ICMS = 100;

INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO, SERIE,
  NUMERO, COD_SIT, SITUACAO_NFE, DATA_EMISSAO, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CODIGO_PRODUTO,
  CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CFOP, CST_ICMS, CST_IPI, VALOR_CONTABIL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS, BASE_CALCULO_IPI, ALIQUOTA_IPI, VLR_IPI_ITEM, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, VALOR_ICMS_DIFERENCIAL,
  VALOR_FCP) VALUES
  (1, 9102001, 701, 1, '55', '1', '4601', '00', 'A', '2023-01-09', 'MS', 'C100', 1, 21, '101', 1000, 'Leite UHT',
   'UN', '5101', '000', '50', 1100, 1000, 18, 180, 1000, 10, 100, 0, 0, 0, 0),
  (2, 9102002, 702, 1, '55', '1', '4602', '00', 'A', '2023-01-11', 'MS', 'C100', 1, 21, '101', 1000, 'Leite UHT',
   'UN', '5101', '000', '50', 1100, 1000, 18, 180, 1000, 10, 100, 0, 0, 0, 0),
  (1, 9102003, 703, 1, '55', '1', '4603', '00', 'A', '2023-01-16', 'PR', 'C100', 1, 30, '101', 1000, 'Leite UHT',
   'UN', '6401', '010', '99', 5330, 5000, 12, 600, 0, 0, 0, 18, 330, 0, 0),
  (1, 9102004, 704, 1, '55', '1', '4604', '00', 'A', '2023-01-23', 'RJ', 'C100', 1, 31, '101', 1000, 'Leite UHT',
   'UN', '6108', '000', '99', 4000, 4000, 12, 480, 0, 0, 0, 0, 0, 320, 80);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, SITUACAO_NFE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CFOP, CST_ICMS, CST_IPI, VALOR_CONTABIL,
  BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, BASE_CALCULO_IPI, ALIQUOTA_IPI, VLR_IPI_ITEM, VALOR_ICMS_ST,
  DIFERENCIAL_ALIQUOTA_ICMS, ID_CATEGORIA) VALUES
  (1, 9101001, 801, 1, '55', '2', '901', '00', 'A', '2023-01-09', '2023-01-10', 'SP', 'C100', 1, 20, 2000,
   'Embalagem', 'UN', '2101', '000', '00', 660, 3500, 12, 420, 600, 10, 60, 0, 0, 1),
  (1, 9101002, 802, 1, '55', '3', '55', '00', 'A', '2023-01-24', '2023-01-25', 'PR', 'C100', 1, 30, 1000,
   'Leite devolvido', 'UN', '2411', '010', '99', 500, 500, 12, 60, 0, 0, 0, 33, 0, 1);

INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES
  (5001, 100, 1, 100, 'Diferença de débito', 'MS000001', 'M', 0),
  (5002, 100, 2, 40, 'Crédito extemporâneo', 'MS020001', 'M', 0),
  (5003, 100, 3, 10, 'Estorno de crédito de uso', 'MS010001', 'M', 0),
  (5004, 100, 4, 25, 'Dedução de incentivo', 'MS040001', 'M', 0);
INSERT INTO "KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS" (ID_HIST_ICMS_ADICIONAIS, ID_APURACAO_ICMS_ITEM,
  DOCUMENTO_ARRECADACAO, NUMERO_PROCESSO, ORIGEM_PROCESSO, DESCRICAO, DESCRICAO_COMPLEMENTAR) VALUES
  (1, 5001, 'DAEMS-123', '0001/2023', '0', 'Auto de infração', 'Complemento do processo');
INSERT INTO "KORVA_FIS.HISTORICO_ICMS_DOC" (ID_HISTORICO_ICMS_DOC, ID_APURACAO_ICMS_ITEM, ID_ENTIDADE_EMITENTE,
  NUMERO_DOCUMENTO, TIPO, SERIE, SUBSERIE, EMISSAO, CHAVE_ACESSO, MODELO) VALUES
  (1, 5001, 32, '3301', 'E', '1', '9', '2023-01-05', '35230123456789000195550010000033011000033015', 55),
  (2, 5001, 33, '77', 'S', '2', '3', '2023-01-12', NULL, 65),
  (3, 5002, 20, '12', 'E', 'U', '5', '2023-01-03', NULL, 1);
INSERT INTO "KORVA_FIS.HISTORICO_ICMS_DOC_ITENS" (ID_DOC_ITEM, ID_HISTORICO_ICMS_DOC, CODIGO_MATERIAL, VALOR_AJUSTE) VALUES
  (1, 1, 6000, 60), (2, 1, 4000, 40), (3, 3, 2000, 40);
)SQL"));
        erp::setClock(handle(), QDateTime(QDate(2023, 2, 3), QTime(10, 0)));
        CalculoApuracao(db()).Apura(100);
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ST_ITEM" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS,
  ID_HISTORICO_ICMS, VALOR, OBSERVACAO, CODIGO_AJUSTE)
  SELECT 1, ID_APURACAO_ICMS_ST, 100, 1, 12, 'Diferença de ST', 'MS100001'
    FROM "KORVA_FIS.APURACAO_ICMS_ST" WHERE ID_APURACAO_ICMS = 100 AND UF = 'PR';
INSERT INTO "KORVA_FIS.APURACAO_DIFAL_ITEM" (ID_APURACAO_DIFAL_ITEM, ID_APURACAO_DIFAL, ID_HISTORICO_ICMS, VALOR,
  OBSERVACAO, CODIGO_AJUSTE)
  SELECT 1, ID_APURACAO_DIFAL, 2, 20, 'Crédito de DIFAL', 'RJ020001'
    FROM "KORVA_FIS.APURACAO_DIFAL" WHERE ID_APURACAO_ICMS = 100 AND UF = 'RJ' AND ORIGEM = 'D';
INSERT INTO "KORVA_FIS.APURACAO_IPI_ITEM" (ID_APURACAO_IPI_ITEM, ID_APURACAO_IPI, ID_HISTORICO_IPI, VALOR, OBSERVACAO,
  CODIGO_AJUSTE) VALUES (1, 100, 1, 15, 'Crédito de IPI sobre devolução' || char(13) || char(10), '010');
)SQL"));
        erp::setClock(handle(), QDateTime(QDate(2023, 2, 4), QTime(10, 0)));
        CalculoApuracao(db()).Apura(100);
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.APURACAO_ICMS_ST" SET ID_TABELA_OBRIGACAO_ICMS = 3, CODIGO_RECEITA_EFD = '100099',
       DATA_VENCIMENTO_RECOLHER = '2023-02-09' WHERE ID_APURACAO_ICMS = 100;
UPDATE "KORVA_FIS.APURACAO_DIFAL" SET ID_TABELA_OBRIGACAO_ICMS = CASE ORIGEM WHEN 'D' THEN 4 ELSE 8 END,
       CODIGO_RECEITA_EFD = CASE ORIGEM WHEN 'D' THEN '100102' ELSE '100129' END,
       DATA_VENCIMENTO_RECOLHER = '2023-02-09' WHERE ID_APURACAO_ICMS = 100;
)SQL"));
        antesDoFechamento();
        erp::setClock(handle(), QDateTime(QDate(2023, 2, 10), QTime(17, 0)));
        FechamentoApuracao(db()).Fecha(100);
    }
    virtual void antesDoFechamento() {}

    // E110's balance as the published layout derives it from its fields:
    // debits less credits (VL_SLD_APURADO when positive), then the deductions.
    static void confereSaldo(const QString& e110)
    {
        const auto v = [&](int n) { return numero(campo(e110, n)); };
        const double saldo = v(2) + v(3) + v(4) + v(5) - (v(6) + v(7) + v(8) + v(9) + v(10));
        EXPECT_DOUBLE_EQ(v(11), std::max(saldo, 0.0)) << e110.toStdString();
        EXPECT_DOUBLE_EQ(v(13), std::max(v(11) - v(12), 0.0)) << e110.toStdString();
        EXPECT_DOUBLE_EQ(v(14), std::max(v(12) - saldo, 0.0)) << e110.toStdString();
    }
};

const QStringList kBlocoEDoMes = {
    QStringLiteral("|E001|0|"),
    QStringLiteral("|E100|01012023|31012023|"),
    QStringLiteral("|E110|1440,00|0,00|100,00|10,00|480,00|0,00|40,00|0,00|0,00|1030,00|25,00|1005,00|0,00|0,00|"),
    QStringLiteral("|E111|MS000001|Outros débitos|100,00|"),
    QStringLiteral("|E112|DAEMS-123|0001/2023|0|Auto de infração|Complemento do processo|"),
    QStringLiteral("|E113|32|55|1||3301|05012023|M6000|60,00|35230123456789000195550010000033011000033015|"),
    QStringLiteral("|E113|32|55|1||3301|05012023|M4000|40,00|35230123456789000195550010000033011000033015|"),
    QStringLiteral("|E113||65|2||77|12012023||0,00||"),
    QStringLiteral("|E111|MS020001|Outros créditos|40,00|"),
    QStringLiteral("|E113|20|01|U|5|12|03012023|M2000|40,00||"),
    QStringLiteral("|E111|MS010001|Estorno de créditos|10,00|"),
    QStringLiteral("|E111|MS040001|Dedução de incentivo|25,00|"),
    QStringLiteral("|E116|000|1005,00|09022023|1015|||||012023|"),
    QStringLiteral("|E200|PR|01012023|31012023|"),
    QStringLiteral("|E210|1|0,00|33,00|0,00|0,00|0,00|330,00|12,00|0,00|309,00|0,00|309,00|0,00|0,00|"),
    QStringLiteral("|E220|MS100001|Outros débitos|12,00|"),
    QStringLiteral("|E250|002|309,00|09022023|100099|||||012023|"),
    QStringLiteral("|E300|PE|01012023|31012023|"),
    kE310Zero,
    QStringLiteral("|E300|RJ|01012023|31012023|"),
    QStringLiteral("|E310|1|0,00|320,00|0,00|0,00|20,00|300,00|0,00|300,00|0,00|0,00|0,00|80,00|0,00|0,00|0,00|80,00|"
                   "0,00|80,00|0,00|0,00|"),
    QStringLiteral("|E311|RJ020001|Outros créditos|20,00|"),
    QStringLiteral("|E316|003|300,00|09022023|100102|||||012023|"),
    QStringLiteral("|E316|006|80,00|09022023|100129|||||012023|"),
    QStringLiteral("|E500|0|01012023|31012023|"),
    QStringLiteral("|E510|2101|00|660,00|600,00|60,00|"),
    QStringLiteral("|E510|5101|50|2200,00|2000,00|200,00|"),
    QStringLiteral("|E520|0,00|200,00|60,00|0,00|15,00|0,00|125,00|"),
    QStringLiteral("|E530|1|15,00|010|9||Credito de IPI sobre devolucao|"),
    QStringLiteral("|E990|30|"),
};

TEST_F(MesApuradoTest, BlockEOfTheClosedMonth)
{
    const QStringList e = blocoE(exporta());
    EXPECT_EQ(e, kBlocoEDoMes);
    confereCampos(e);
    // Every adjustment sum of E110 is explained by the lines written.
    EXPECT_EQ(scratch(efd::ChaveDiferencaE110), QStringList());
}

// The amounts E110 and E520 take from the closed rows are the summary's
// (the detail window's results), and E110's balance follows from its
// fields: debits less credits, then the deductions.
TEST_F(MesApuradoTest, E110AndE520AgreeWithTheSummary)
{
    const QStringList e = blocoE(exporta());
    const QStringList e110 = doRegistro(e, "E110");
    const QStringList e520 = doRegistro(e, "E520");
    ASSERT_EQ(e110.size(), 1);
    ASSERT_EQ(e520.size(), 1);
    const ResumoApuracao r = ResumoApuracao::abre(db(), QDate(2023, 1, 1), QDate(2023, 1, 31), 1, 100);
    const struct {
        const QString* linha;
        int campo;
        const char* coluna;
    } casos[] = {
        {&e110[0], 2, "VALOR_IMPOSTO_ICMS_DEBITO"},   {&e110[0], 5, "ESTORNOS_CREDITO_ICMS"},
        {&e110[0], 6, "VALOR_IMPOSTO_ICMS_CREDITO"},  {&e110[0], 9, "ESTORNOS_DEBITO_ICMS"},
        {&e110[0], 10, "SALDO_CREDOR_ICMS"},          {&e110[0], 11, "SALDO_DEVEDOR_ICMS"},
        {&e110[0], 12, "DEDUCAO_ICMS"},               {&e110[0], 13, "IMPOSTO_RECOLHER_ICMS"},
        {&e110[0], 14, "SALDOCR_TRANS_SEGUINTE_ICMS"}, {&e520[0], 2, "SALDO_CREDOR_IPI"},
        {&e520[0], 3, "VALOR_IMPOSTO_IPI_DEBITO"},    {&e520[0], 4, "VALOR_IMPOSTO_IPI_CREDITO"},
        {&e520[0], 7, "SALDOCR_TRANS_SEGUINTE_IPI"},  {&e520[0], 8, "IMPOSTO_RECOLHER_IPI"},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(numero(campo(*c.linha, c.campo)), r[QString::fromLatin1(c.coluna)]) << c.coluna;

    const QString& l = e110[0];
    confereSaldo(l);
    // VL_TOT_AJ_DEBITOS and VL_TOT_AJ_CREDITOS are the E111 lines of their codes.
    double outrosDebitos = 0;
    double outrosCreditos = 0;
    for (const QString& e111 : doRegistro(e, "E111")) {
        const QString cod = campo(e111, 2);
        if (cod.mid(2, 2) == QLatin1String("00"))
            outrosDebitos += numero(campo(e111, 4));
        if (cod.mid(2, 2) == QLatin1String("02"))
            outrosCreditos += numero(campo(e111, 4));
    }
    EXPECT_DOUBLE_EQ(numero(campo(l, 4)), outrosDebitos);
    EXPECT_DOUBLE_EQ(numero(campo(l, 8)), outrosCreditos);
}

// The month with a partial (1 to 15 January): a debit the user typed on the
// partial counts in the month's closing, so E110's adjustment fields and an
// E111 line carry it once; the partial's automatic credit (its documents are
// the month's too) and the month's copy of it count in neither.
class MesComParcialTest : public MesApuradoTest {
protected:
    void antesDoFechamento() override
    {
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL)
  VALUES (101, 1, 'P', '2023-01-01', '2023-01-15');
INSERT INTO "KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS" (ID_RELACIONAMENTO_APURACAO, ID_APURACAO_ICMS_PRINCIPAL,
  ID_APURACAO_ICMS_PARCIAL) VALUES (1, 100, 101);
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO, TIPO_AJUSTE, ID_APURACAO_ICMS_ITEM_PARCIAL) VALUES
  (6001, 101, 1, 50, 'Débito da quinzena', 'MS000001', 'M', 0, NULL, NULL),
  (6002, 101, 2, 30, 'Crédito da quinzena', 'MS020002', 'M', 1, 'DI', NULL),
  (6003, 100, 2, 30, 'Crédito da quinzena', 'MS020002', 'I', 1, 'DI', 6002);
)SQL"));
    }
};

TEST_F(MesComParcialTest, E110AndE111CountThePartialsTypedLinesOnce)
{
    const QStringList e = blocoE(exporta());
    // Other debits 100 + 50: balance 1 080, to pay 1 055.
    const QStringList e110 = doRegistro(e, "E110");
    ASSERT_EQ(e110, QStringList{QStringLiteral(
                        "|E110|1440,00|0,00|150,00|10,00|480,00|0,00|40,00|0,00|0,00|1080,00|25,00|1055,00|0,00|0,00|")});
    confereSaldo(e110[0]);
    EXPECT_EQ(doRegistro(e, "E111"), (QStringList{QStringLiteral("|E111|MS000001|Outros débitos|100,00|"),
                                                  QStringLiteral("|E111|MS020001|Outros créditos|40,00|"),
                                                  QStringLiteral("|E111|MS010001|Estorno de créditos|10,00|"),
                                                  QStringLiteral("|E111|MS040001|Dedução de incentivo|25,00|"),
                                                  QStringLiteral("|E111|MS000001|Outros débitos|50,00|")}));
    EXPECT_EQ(doRegistro(e, "E116"), QStringList{QStringLiteral("|E116|000|1055,00|09022023|1015|||||012023|")});
    EXPECT_EQ(scratch(efd::ChaveDiferencaE110), QStringList());
}

// Block 9 declares each register of block E with the lines written, and
// key 2 holds no E register that wrote nothing (E115 here).
TEST_F(MesApuradoTest, Block9CountsTheLinesOfBlockE)
{
    const QStringList arquivo = exporta();
    QHash<QString, int> escritas;
    for (const QString& l : blocoE(arquivo))
        ++escritas[reg(l)];
    QHash<QString, int> declaradas;
    for (const QString& l : doRegistro(arquivo, "9900"))
        if (campo(l, 2).startsWith(u'E'))
            declaradas[campo(l, 2)] = campo(l, 3).toInt();
    EXPECT_EQ(declaradas, escritas);
    EXPECT_FALSE(declaradas.contains(QStringLiteral("E115")));
}

// E316 writes each row's own obligation, the FCP's "006" beside the DIFAL's
// "003", in lines of their own when both share due date and revenue code.
TEST_F(MesApuradoTest, E316WritesTheObligationOfItsRows)
{
    script(QStringLiteral(R"(UPDATE "KORVA_FIS.APURACAO_DIFAL" SET CODIGO_RECEITA_EFD = '100102'
                               WHERE ID_APURACAO_ICMS = 100)"));
    EXPECT_EQ(doRegistro(blocoE(exporta()), "E316"),
              (QStringList{QStringLiteral("|E316|003|300,00|09022023|100102|||||012023|"),
                           QStringLiteral("|E316|006|80,00|09022023|100102|||||012023|")}));
}

// The participants and materials of the E113 documents are listed by 0150
// and 0200 though no invoice of the period names them; the participant of
// an NFC-e (model 65) is not written in E113 and is not collected.
TEST_F(MesApuradoTest, E113DocumentsFeedBlock0)
{
    const QStringList arquivo = exporta();
    EXPECT_TRUE(scratch(efd::ChaveParticipantes).contains(QStringLiteral("|32")));
    EXPECT_FALSE(scratch(efd::ChaveParticipantes).contains(QStringLiteral("|33")));
    EXPECT_TRUE(scratch(efd::ChaveMateriais).contains(QStringLiteral("6000|6000")));
    QStringList participantes;
    for (const QString& l : doRegistro(arquivo, "0150"))
        participantes << campo(l, 2);
    EXPECT_TRUE(participantes.contains(QStringLiteral("32")));
    EXPECT_FALSE(participantes.contains(QStringLiteral("33")));
    QStringList itens;
    for (const QString& l : doRegistro(arquivo, "0200"))
        itens << campo(l, 2);
    EXPECT_TRUE(itens.contains(QStringLiteral("M6000")));
}

// A layout without E113 reads its query neither to write nor to collect:
// 0150 and 0200 no longer list what only the E113 documents named.
TEST_F(MesApuradoTest, LayoutWithoutE113CollectsNoneOfItsDocuments)
{
    consultaDeTeste(QStringLiteral("Q_RegistroE113"), "SELECT * FROM TABELA_QUE_NAO_EXISTE");
    efd::LayoutDef l = leiauteDeTeste();
    EXPECT_TRUE(l.remove({QStringLiteral("E113")}, efd::LayoutDef::Removal::Register));
    const QStringList arquivo = exporta(l, params(QStringLiteral("efd900.txt")));
    EXPECT_TRUE(doRegistro(arquivo, "E113").isEmpty());
    EXPECT_FALSE(doRegistro(arquivo, "E111").isEmpty());
    for (const QString& l0150 : doRegistro(arquivo, "0150"))
        EXPECT_NE(campo(l0150, 2), QStringLiteral("32"));
    for (const QString& l0200 : doRegistro(arquivo, "0200"))
        EXPECT_NE(campo(l0200, 2), QStringLiteral("M6000"));
}

// A closed assessment that was never computed, with no IPI row, no ST and
// no DIFAL: E110 and E520 of zeros, E300 for the company's state and for
// the state of its 0015 registration, each with the zero E310.
TEST_F(BlocoEEFD017Test, AssessmentWithoutValues)
{
    const QStringList e = blocoE(exporta());
    const QStringList esperado = {
        QStringLiteral("|E001|0|"),
        QStringLiteral("|E100|01012023|31012023|"),
        QStringLiteral("|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|E300|MS|01012023|31012023|"),
        kE310Zero,
        QStringLiteral("|E300|PE|01012023|31012023|"),
        kE310Zero,
        QStringLiteral("|E500|0|01012023|31012023|"),
        QStringLiteral("|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|E990|10|"),
    };
    EXPECT_EQ(e, esperado);
    confereCampos(e);
}

// Null amounts of the assessment row count as 0; an adjustment line
// without a code is written with an empty COD_AJ_APUR and adds to no
// adjustment field of E110.
TEST_F(BlocoEEFD017Test, NullAmountsAndLinesWithoutCode)
{
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.APURACAO_ICMS" SET VALOR_SAIDA = 500, VALOR_ENTRADA = NULL, SALDO_DEVEDOR = 505,
       SALDO_CREDOR_PERIODO_ANTERIOR = NULL, ESTORNO_CREDITO = NULL, DEDUCAO = NULL, IMPOSTO_RECOLHER = 505
 WHERE ID_APURACAO_ICMS = 100;
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES (5101, 100, 1, 5, NULL, NULL, NULL);
)SQL"));
    const QStringList e = blocoE(exporta());
    EXPECT_EQ(doRegistro(e, "E110"),
              QStringList{QStringLiteral("|E110|500,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|505,00|0,00|505,00|0,00|0,00|")});
    EXPECT_EQ(doRegistro(e, "E111"), QStringList{QStringLiteral("|E111||Outros débitos|5,00|")});
    confereCampos(e);
}

// A line without ORIGEM (Null or blank) is a manual line: E111 writes it
// and its additional information (E112) and documents (E113) follow it.
TEST_F(BlocoEEFD017Test, LineWithoutOrigemKeepsItsE112AndE113)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES
  (5101, 100, 1, 5, 'MS000001', NULL, 0), (5102, 100, 2, 7, 'MS020001', ' ', 0);
INSERT INTO "KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS" (ID_HIST_ICMS_ADICIONAIS, ID_APURACAO_ICMS_ITEM,
  DOCUMENTO_ARRECADACAO, NUMERO_PROCESSO, ORIGEM_PROCESSO, DESCRICAO, DESCRICAO_COMPLEMENTAR) VALUES
  (1, 5101, 'DAEMS-9', '0002/2023', '1', 'Processo judicial', NULL),
  (2, 5102, 'DAEMS-10', NULL, NULL, NULL, 'Texto');
INSERT INTO "KORVA_FIS.HISTORICO_ICMS_DOC" (ID_HISTORICO_ICMS_DOC, ID_APURACAO_ICMS_ITEM, ID_ENTIDADE_EMITENTE,
  NUMERO_DOCUMENTO, TIPO, SERIE, SUBSERIE, EMISSAO, CHAVE_ACESSO, MODELO) VALUES
  (1, 5101, 20, '12', 'E', '1', NULL, '2023-01-03', NULL, 1),
  (2, 5102, 20, '13', 'E', '1', NULL, '2023-01-04', NULL, 1);
)SQL"));
    const QStringList e = blocoE(exporta());
    QStringList ajustes;
    for (const QString& l : e)
        if (reg(l).startsWith(QLatin1String("E11")) && reg(l) != QLatin1String("E110"))
            ajustes << l;
    EXPECT_EQ(ajustes, (QStringList{
                           QStringLiteral("|E111|MS000001|Outros débitos|5,00|"),
                           QStringLiteral("|E112|DAEMS-9|0002/2023|1|Processo judicial||"),
                           QStringLiteral("|E113|20|01|1||12|03012023||0,00||"),
                           QStringLiteral("|E111|MS020001|Outros créditos|7,00|"),
                           QStringLiteral("|E112|DAEMS-10||||Texto|"),
                           QStringLiteral("|E113|20|01|1||13|04012023||0,00||"),
                       }));
    confereCampos(e);
}

// A company that is not industrial (IND_ATIV 1) gets no IPI register, and
// block 9 declares none.
TEST_F(BlocoEEFD017Test, NonIndustrialCompanyHasNoIpiRegisters)
{
    script(QStringLiteral(R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET ATIVIDADE_PREPONDERANTE = 1 WHERE ID_APURACAO_ICMS = 100)"));
    const QStringList arquivo = exporta();
    const QStringList e = blocoE(arquivo);
    ASSERT_GE(e.size(), 2);
    EXPECT_EQ(e[e.size() - 2], kE310Zero);
    EXPECT_EQ(e.last(), QStringLiteral("|E990|%1|").arg(e.size()));
    for (const QString& l : doRegistro(arquivo, "9900"))
        EXPECT_FALSE(campo(l, 2).startsWith(QLatin1String("E5"))) << l.toStdString();
}

// E510 adds the accounting value of every item: two documents of equal
// totals in one CFOP and CST both count.
TEST_F(BlocoEEFD017Test, E510CountsDocumentsOfEqualTotals)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, SITUACAO_NFE, DATA_EMISSAO, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CODIGO_PRODUTO,
  CODIGO_MATERIAL, CFOP, CST_IPI, VALOR_CONTABIL, BASE_CALCULO_IPI, ALIQUOTA_IPI, VLR_IPI_ITEM) VALUES
  (1, 9103001, 711, 1, '55', '1', '4701', '00', 'A', '2023-01-05', 'MS', 'C100', 1, 21, '101', 1000, '5101', '50',
   550.5, 500.5, 10, 50.05),
  (2, 9103002, 712, 1, '55', '1', '4702', '00', 'A', '2023-01-06', 'MS', 'C100', 1, 21, '101', 1000, '5.101', '50',
   550.5, 500.5, 10, 50.05),
  (1, 9103003, 713, 1, '55', '1', '4703', '00', 'C', '2023-01-07', 'MS', 'C100', 1, 21, '101', 1000, '5101', '50',
   550.5, 500.5, 10, 50.05),
  (1, 9103004, 714, 1, '55', '1', '4704', '00', 'A', '2023-01-08', 'MS', 'C100', 1, 21, '101', 1000, '5101', '50',
   990, 900, 0, 90);
)SQL"));
    EXPECT_EQ(doRegistro(blocoE(exporta()), "E510"), QStringList{QStringLiteral("|E510|5101|50|1101,00|1001,00|100,10|")});
}

// The IPI credit adjustments of the partial assessments are listed in
// E530 with the principal's, and E520's other credits add them too.
TEST_F(BlocoEEFD017Test, PartialAssessmentsInE520AndE530)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL)
  VALUES (101, 1, 'P', '2023-01-01', '2023-01-15');
INSERT INTO "KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS" (ID_RELACIONAMENTO_APURACAO, ID_APURACAO_ICMS_PRINCIPAL,
  ID_APURACAO_ICMS_PARCIAL) VALUES (1, 100, 101);
INSERT INTO "KORVA_FIS.APURACAO_IPI" (ID_APURACAO_IPI, CODIGO_EMPRESA, VALOR_SAIDA) VALUES (100, 1, 300), (101, 1, 0);
INSERT INTO "KORVA_FIS.APURACAO_IPI_ITEM" (ID_APURACAO_IPI_ITEM, ID_APURACAO_IPI, ID_HISTORICO_IPI, VALOR, OBSERVACAO,
  CODIGO_AJUSTE) VALUES
  (1, 100, 1, 12.345, 'Principal', '010'), (2, 101, 1, 7, '   ', NULL), (3, 101, 2, 4, 'Débito', '020');
)SQL"));
    const QStringList e = blocoE(exporta());
    EXPECT_EQ(doRegistro(e, "E520"), QStringList{QStringLiteral("|E520|0,00|300,00|0,00|4,00|19,34|0,00|0,00|")});
    EXPECT_EQ(doRegistro(e, "E530"), (QStringList{QStringLiteral("|E530|1|12,34|010|9||Principal|"),
                                                  QStringLiteral("|E530|1|7,00||9|||")}));
}

// The DIFAL of the company's own entries (not the group's), each row
// truncated to cents: a special debit (DEB_ESP) when the company counts it
// as ICMS, an adjustment credit when it counts it as other values, paid in
// E116 when the company asks for it.
struct DifalEntradas {
    const char* nome;
    const char* empresa; // the SET list of company 1's switches
    const char* vlAjCreditos;
    const char* debEsp;
    const char* e116;
};

void PrintTo(const DifalEntradas& c, std::ostream* os)
{
    *os << c.nome;
}

class DifalDeEntradas : public BlocoEEFD017Test, public ::testing::WithParamInterface<DifalEntradas> {};

TEST_P(DifalDeEntradas, ReachesE110AndE116)
{
    difalDeEntradas();
    script(QStringLiteral(R"(UPDATE "KORVA_FIS.EMPRESA" SET %1 WHERE CODIGO_EMPRESA = 1)")
               .arg(QString::fromLatin1(GetParam().empresa)));
    const QStringList e = blocoE(exporta());
    const QString e110 = doRegistro(e, "E110").value(0);
    EXPECT_EQ(campo(e110, 7), QString::fromLatin1(GetParam().vlAjCreditos));
    EXPECT_EQ(campo(e110, 15), QString::fromLatin1(GetParam().debEsp));
    EXPECT_EQ(doRegistro(e, "E116"), GetParam().e116 ? QStringList{QString::fromUtf8(GetParam().e116)} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Empresa, DifalDeEntradas,
    ::testing::Values(
        DifalEntradas{"ComoIcms", "CONS_DIF_ALIQUOTA_C197 = NULL", "0,00", "50,12", nullptr},
        DifalEntradas{"ComoIcmsPagoNoE116", "CONS_DIF_ALIQUOTA_C197 = 'I', GERA_REGISTRO_E116_DIFAL = 1", "0,00",
                      "50,12", "|E116|090|50,12|10022023|1141||||Diferencial de Aliquota|012023|"},
        DifalEntradas{"ComoOutrosValores", "CONS_DIF_ALIQUOTA_C197 = 'O'", "50,12", "0,00", nullptr},
        DifalEntradas{"AjustesDaApuracao", "GERA_AJUSTE_DIFAL_E110 = 1", "0,00", "0,00", nullptr},
        DifalEntradas{"SemC197", "GERAR_REGISTRO_C197 = 0, GERA_REGISTRO_E116_DIFAL = 1", "0,00", "0,00", nullptr}),
    [](const ::testing::TestParamInfo<DifalEntradas>& i) { return std::string(i.param.nome); });

// A company of the states that list the funds in E115 (MT) gets its
// computed FEEF there; a company of another state (MS) gets its typed FEEF
// debit in E111. Both pay it in one E116 line due on the 5th of the next
// month, with the book parameters' codes or the defaults. Only the E111 line
// explains the FEEF of DEB_ESP; E115 is information, so the self-check
// reports the MT month.
struct Feef {
    const char* nome;
    bool mesDeMT; // the MT month below, computed
    const char* sql;
    const char* e111;
    const char* e115;
    const char* e116;
    QStringList diferencas; // key 20
};

void PrintTo(const Feef& c, std::ostream* os)
{
    *os << c.nome;
}

// The MT month is computed: the FEEF of 2% over the exits of its category.
constexpr const char* kFeefMT = R"SQL(
UPDATE "KORVA_FIS.EMPRESA" SET UF = 'MT' WHERE CODIGO_EMPRESA IN (1, 2);
UPDATE "KORVA_FIS.APURACAO_ICMS" SET DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL WHERE ID_APURACAO_ICMS = 100;
INSERT INTO "KORVA_VEN.CATEGORIA_AJUSTES_EFD" (ID_CATEGORIA_AJUSTES_EFD, FINALIDADE, UF, ID_CATEGORIA,
  ID_HISTORICO_ICMS, CODIGO_AJUSTE_DOC_FISCAL, PERCENTUAL) VALUES (1, 'FE', 'MT', 30, 6, 'MT050001', 2);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, SITUACAO_NFE, DATA_EMISSAO, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CODIGO_PRODUTO,
  CODIGO_MATERIAL, CFOP, VALOR_CONTABIL, ID_CATEGORIA) VALUES
  (2, 9104001, 721, 1, '55', '1', '4801', '00', 'A', '2023-01-18', 'MT', 'C100', 1, 21, '101', 1000, '5101', 10000, 30);
)SQL";

class FeefPorEstado : public BlocoEEFD017Test, public ::testing::WithParamInterface<Feef> {};

TEST_P(FeefPorEstado, ListsAndPaysTheFund)
{
    if (GetParam().mesDeMT)
        script(QString::fromUtf8(kFeefMT));
    script(QString::fromUtf8(GetParam().sql));
    if (GetParam().mesDeMT)
        CalculoApuracao(db()).Apura(100);
    const QStringList e = blocoE(exporta());
    const auto umaOuNenhuma = [](const char* l) { return l ? QStringList{QString::fromUtf8(l)} : QStringList(); };
    EXPECT_EQ(doRegistro(e, "E111"), umaOuNenhuma(GetParam().e111));
    EXPECT_EQ(doRegistro(e, "E115"), umaOuNenhuma(GetParam().e115));
    EXPECT_EQ(doRegistro(e, "E116"), umaOuNenhuma(GetParam().e116));
    EXPECT_EQ(campo(doRegistro(e, "E110").value(0), 15), QStringLiteral("200,00"));
    EXPECT_EQ(scratch(efd::ChaveDiferencaE110), GetParam().diferencas);
    confereCampos(e);
}

INSTANTIATE_TEST_SUITE_P(
    Estado, FeefPorEstado,
    ::testing::Values(
        Feef{"MatoGrossoPadrao", true, "", nullptr,
             "|E115|MT050001|200,00|FEEF - Fundo Estadual de Equilíbrio Fiscal|",
             "|E116|090|200,00|05022023|9800||||Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT|012023|",
             {QStringLiteral("E110 DEB_ESP|200")}},
        Feef{"MatoGrossoParametros", true,
             R"SQL(
INSERT INTO "KORVA_FIS.PARAMETRO_LIVROS" (CODIGO_EMPRESA, ID_TABELA_OBRIGACAO_FEEF, CODIGO_RECEITA_FEEF)
  VALUES (1, 1, '8877');
)SQL",
             nullptr, "|E115|MT050001|200,00|FEEF - Fundo Estadual de Equilíbrio Fiscal|",
             "|E116|000|200,00|05022023|8877||||Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT|012023|",
             {QStringLiteral("E110 DEB_ESP|200")}},
        Feef{"MatoGrossoSul", false,
             R"SQL(
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES (5201, 100, 6, 200, ' FEEF digitado ', 'MS050002', 'F', 0);
)SQL",
             "|E111|MS050002|FEEF digitado|200,00|", nullptr,
             "|E116|090|200,00|05022023|9800||||Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT|012023|",
             {}}),
    [](const ::testing::TestParamInfo<Feef>& i) { return std::string(i.param.nome); });

} // namespace
