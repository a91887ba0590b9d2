// The Sintegra of small companies: a Mato Grosso do Sul head office 40 with
// its branch 41 (one CNPJ), a São Paulo company 60 with an entry flagged for
// the GRF and a Bahia company 50 whose registration starts with a zero. The
// mode table, the refusals (a document with too many items, "Tipo 74"
// without its date), the logs, the trailer's informant and the window.
#include "SintegraLinhas.h"

#include <support/QtPrinters.h>
#include <support/ShotsFolder.h>
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/sintegra/ExportacaoSintegra.h>
#include <declarations/sintegra/RegrasSintegra.h>
#include <declarations/sintegra/TF_ExportacaoSintegra.h>
#include <assessment/launch/RegistroExportadores.h>
#include <framework/print/DesktopOpener.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <db/Connection.h>
#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>
#include <textfile/TextFileError.h>
#include <widgets/DateEditor.h>

#include <sqlite3.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QToolButton>
#include <QUrl>

namespace {

using namespace sintegra_teste;

class ExportacaoSintegraTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, UF) VALUES
  (40, 'Pantanal Alimentos Ltda', '11.222.333/0001-81', '28.345.671-0', 'MS'),
  (41, 'Pantanal Alimentos Ltda', '11.222.333/0001-81', '28.123.457-4', 'MS'),
  (50, 'Cacau Recôncavo Alimentos Ltda', '13.344.455/0001-76', '076.543.22-4', 'BA'),
  (60, 'Embalagens Tietê Ltda', '67234518000160', '110222336346', 'SP');
INSERT INTO "KORVA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, COLIGADA) VALUES (40, 41, 0);
INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC) VALUES (1, 40, '2023-01-01', '2023-12-31', 'Renata Souza Campos',
  '987.612.340-87', 'MS012345');
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, REGISTRO_88_GRF) VALUES (1, 'GRF', 1);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO,
  SERIE, ESPECIE, MODELO, DATA_EMISSAO, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CODIGO_PRODUTO,
  DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
  BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, REGISTRO_50, REGISTRO_53, REGISTRO_54, TIPO_REGISTRO_54, REGISTRO_70,
  REGISTRO_71, REGISTRO_75, TIPO_REGISTRO_75, REGISTRO_88, TIPO_REGISTRO_88) VALUES
  (41, 1, 1, 1, '1234567', '1', 'NFE', '55', '2023-03-05', 'A', '34.129.876/0001-54', '147.258.361.911', 'J', 'SP',
   '6101', 'P1', 'Picanha', 'KG', 10, 450, 450, 450, 12, 54, 500, 30, 1, 1, 1, 'I', 0, 0, 1, 'I', 1, 'I'),
  (41, 1, 2, 1, '1234567', '1', 'NFE', '55', '2023-03-05', 'A', '34.129.876/0001-54', '147.258.361.911', 'J', 'SP',
   NULL, 'P2', 'Contrafilé', 'KG', 5, 190, 190, 190, 12, 22.8, 0, 0, 0, 0, 1, 'I', 0, 0, 1, 'I', 1, 'I'),
  (40, 2, 3, 2, '77', '1', 'CTE', '57', '2023-03-08', 'A', '09876543000141', '281234574', 'J', 'MS',
   '5353', NULL, 'Frete', NULL, 1, 300, 300, 300, 17, 51, 0, 0, 0, 0, 0, NULL, 1, 1, 0, NULL, 0, NULL);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO,
  SERIE, ESPECIE, MODELO, DATA_SAIDA_ENTRADA, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP,
  CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, ID_CATEGORIA, REGISTRO_50, REGISTRO_54, TIPO_REGISTRO_54,
  REGISTRO_75, TIPO_REGISTRO_75, REGISTRO_88, TIPO_REGISTRO_88, REGISTRO_88_GRF) VALUES
  (40, 10, 11, 10, '501', '1', 'NFE', '55', '2023-03-10', 'A', '123.456.780-62', 'RG 123456 SSP/MS', 'F', 'MS',
   '1101', 'B1', 'Boi gordo', 'CB', 2, 7000, 7000, 0, 0, 0, 0, 0, NULL, 1, 1, 'I', 1, 'I', 1, 'I', 0),
  (60, 20, 21, 20, '88', '2', 'NFE', '55', '2023-03-12', 'A', '09876543000141', '281234574', 'J', 'MS',
   '2102', 'C1', 'Caixa', 'UN', 100, 240, 240, 240, 7, 16.8, 300, 20, 1, 1, 1, 'I', 1, 'I', 0, NULL, 1),
  (60, 21, 22, 21, '89', '2', 'NFE', '55', '2023-03-14', 'A', '09876543000141', '281234574', 'J', 'MS',
   '2102', 'C1', 'Caixa', 'UN', 10, 24, 24, 24, 7, 1.68, 0, 0, NULL, 1, 1, 'I', 1, 'I', 0, NULL, 0);
)"));
        arquivo = dir.file(QStringLiteral("SINTEGRA.txt"));
    }

    sintegra::OpcoesSintegra opcoes(int empresa, const QString& uf) const
    {
        return {.codigoEmpresa = empresa,
                .dataInicial = QDate(2023, 3, 1),
                .dataFinal = QDate(2023, 3, 31),
                .caminhoArquivo = arquivo,
                .ufEmpresa = uf};
    }

    QStringList gera(const sintegra::OpcoesSintegra& o)
    {
        dialogs::ScopedScriptedDialogs d;
        sintegra::ExportacaoSintegra run(db(), o);
        run.gerar();
        EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
        return linhas(arquivo);
    }

    TempDir dir;
    QString arquivo;
};

// The participant rules every record shares.
TEST(RegrasSintegra, ParticipantCnpjAndRegistration)
{
    struct Caso {
        const char* nome;
        QVariant cpfCnpj, rg, tipo, uf;
        const char* cnpj;
        const char* ie;
    };
    const Caso casos[] = {
        {"company with a masked CNPJ", "34.129.876/0001-54", "147.258.361.911", "J", "SP", "34129876000154",
         "147258361911"},
        {"person: CPF zero-filled, ISENTO", "CPF 123.456.780-62", "RG 123456 SSP/MS", "F", "MS", "00012345678062",
         "ISENTO"},
        {"abroad", QVariant(), QVariant(), "E", "EX", "00000000000000", "ISENTO"},
        {"registration with the issuer suffix", "09876543000141", "28.123.457-4 SSP/MS", "J", "MS", "09876543000141",
         "281234574"},
        {"spaced exemption", "09876543000141", "I S E N T O", "J", "MS", "09876543000141", "ISENTO"},
        {"no CNPJ, no registration", QVariant(), QVariant(), "J", "MS", "00000000000000", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(sintegra::cnpjParticipante(c.cpfCnpj, c.uf), QString::fromLatin1(c.cnpj));
        EXPECT_EQ(sintegra::ieParticipante(c.rg, c.tipo, c.uf), QString::fromLatin1(c.ie));
    }
    EXPECT_EQ(sintegra::numeroDocumento(QStringLiteral("1234567"), 6), 234567);
    EXPECT_EQ(sintegra::serieDocumento(QStringLiteral("U")), QStringLiteral("1"));
}

// Which records a state and the GRF mode write: the Mato Grosso do Sul
// subtypes only for "MS" and never in GRF mode but SME, SMS, EC and SF; the
// GRF subtypes only in GRF mode; in GRF mode the entry records hold only
// the flagged entries and the exits none.
TEST_F(ExportacaoSintegraTest, TheStateAndTheGrfModeChooseTheRecords)
{
    struct Caso {
        const char* nome;
        int empresa;
        const char* uf;
        bool grf;
        int tipoArquivo;
        QStringList tipos;
    };
    const Caso casos[] = {
        {"MS, both directions",
         40,
         "MS",
         false,
         2,
         {"10", "11", "50", "53", "54", "70", "71", "75", "88-01", "88-02", "88EC", "88SF", "90"}},
        {"MS, exits only: no entry, so SME",
         40,
         "MS",
         false,
         1,
         {"10", "11", "50", "53", "54", "70", "71", "75", "88-02", "88SME", "88EC", "88SF", "90"}},
        {"MS, entries only: no exit, so SMS",
         40,
         "MS",
         false,
         0,
         {"10", "11", "50", "54", "75", "88-01", "88SMS", "88EC", "88SF", "90"}},
        {"MS in GRF mode", 40, "MS", true, 0, {"10", "11", "88SMS", "88EC", "88SF", "88M", "90"}},
        {"SP, both directions", 60, "SP", false, 2, {"10", "11", "50", "54", "75", "90"}},
        {"SP in GRF mode", 60, "SP", true, 0, {"10", "11", "50", "54", "75", "88C", "88D", "88E", "88T", "90"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sintegra::OpcoesSintegra o = opcoes(c.empresa, QString::fromLatin1(c.uf));
        o.grf = c.grf;
        o.tipo54e75 = true;
        o.tipoArquivo = c.tipoArquivo;
        const QStringList got = gera(o);
        EXPECT_EQ(tipos(got), c.tipos);
        if (c.grf && c.empresa == 60) {
            EXPECT_EQ(got.filter(QRegularExpression(QStringLiteral("^50"))).size(), 1) << "only the flagged entry";
        }
    }
}

// The fields whose faults were mended: an item without CFOP, the branch's
// seven-digit number, the accessory lines, the 88M width and its CNPJ, and
// the trailer's informant as record 10 writes it.
TEST_F(ExportacaoSintegraTest, FieldsOfTheMendedFaults)
{
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    const QStringList got = gera(o);
    const QStringList r54 = got.filter(QRegularExpression(QStringLiteral("^54")));
    ASSERT_EQ(r54.size(), 3);
    // Item 2 has no CFOP: "0000"; the number keeps its last six digits.
    EXPECT_EQ(r54.filter(QRegularExpression(QStringLiteral("^5434129876000154551  2345670000000002"))).size(), 1);
    EXPECT_EQ(got.front().mid(2, 28), QStringLiteral("11222333000181283456710     "));
    EXPECT_EQ(got.back().mid(2, 28), got.front().mid(2, 28));

    // GRF mode without a GRF entry: 88M of 126 bytes with the head office's CNPJ.
    o.grf = true;
    o.tipoArquivo = 0;
    const QStringList grf = gera(o);
    const QStringList m = grf.filter(QRegularExpression(QStringLiteral("^88M")));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.front(), QStringLiteral("88M11222333000181Sem Movimento de Entradas/Saídas") + QString(77, u' '));

    // A registration that starts with a zero keeps it in 10 and in 90.
    const QStringList ba = gera(opcoes(50, QStringLiteral("BA")));
    EXPECT_EQ(ba.front().mid(2, 28), QStringLiteral("13344455000176076543224     "));
    EXPECT_EQ(ba.back().mid(2, 28), ba.front().mid(2, 28));
}

// 54 reads each line's item by its row after sorting: an exit and an entry
// item of the same row number keep their own amounts, the complement (997)
// its item's, the freight (991) and expenses (999) their document's sums.
TEST_F(ExportacaoSintegraTest, Record54LinesCarryTheirOwnItems)
{
    script(QStringLiteral(R"(
DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS";
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (rowid, CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, NUMERO, SERIE,
  ESPECIE, MODELO, DATA_SAIDA_ENTRADA, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CST_ICMS,
  CODIGO_PRODUTO, DESCRICAO, NCM, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_DESCONTO, BASE_CALCULO_ICMS,
  ALIQUOTA_ICMS, VALOR_FRETE, DESPESAS_ACESSORIAS, REGISTRO_54, TIPO_REGISTRO_54) VALUES
  (1, 40, 10, 11, '501', '1', 'NFE', '55', '2023-03-10', 'A', '09876543000141', '281234574', 'J', 'MS', '1101', '20',
   'B1', 'Boi gordo', '01022990', 'CB', 2, 7000, 15, 6000, 12, 40, 7.5, 1, 'I'),
  (2, 40, 10, 12, '501', '1', 'NFE', '55', '2023-03-10', 'A', '09876543000141', '281234574', 'J', 'MS', '1101', '20',
   'P1', 'Picanha resfriada', '02013000', 'KG', 3, 90, 0, 90, 12, 2, 0.5, 1, 'I');
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, NUMERO, SERIE, ESPECIE,
  MODELO, DATA_EMISSAO, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, QUANTIDADE, TOTAL_ITEM,
  BASE_CALCULO_ICMS, ALIQUOTA_ICMS, REGISTRO_54, TIPO_REGISTRO_54) VALUES
  (41, 1, 9, '1234567', '1', 'NFE', '55', '2023-03-05', 'A', '34.129.876/0001-54', '147.258.361.911', 'J', 'SP',
   '6101', 0, 35, 35, 12, 1, 'C');
)"));
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    const QStringList got = gera(o);
    const QString l = QStringLiteral("5409876543000141551  0005011101");
    const QString s = QStringLiteral("5434129876000154551  234567");
    EXPECT_EQ(got.filter(QRegularExpression(QStringLiteral("^54"))),
              (QStringList{
                  l
                      + QStringLiteral("020001B1            000000020000000007000000000"
                                       "000015000000006000000000000000000000000000001200"),
                  l
                      + QStringLiteral("020002P1            000000030000000000090000000"
                                       "000000000000000090000000000000000000000000001200"),
                  l
                      + QStringLiteral("   991              000000000000000000000000000"
                                       "000042000000000000000000000000000000000000000000"),
                  l
                      + QStringLiteral("   999              000000000000000000000000000"
                                       "000008000000000000000000000000000000000000000000"),
                  s
                      + QStringLiteral("6101000001P1            0000001000000000004500000"
                                       "00000000000000000450000000000500000000000000001200"),
                  s
                      + QStringLiteral("0000000002P2            0000000500000000001900000"
                                       "00000000000000000190000000000000000000000000001200"),
                  s
                      + QStringLiteral("6101   997              0000000000000000000350000"
                                       "00000000000000000035000000000000000000000000001200"),
              }));
}

// Record 90 totals only the types the file holds, nine pairs a line, then
// 99 with every line of the file; each 90 line ends with their number.
TEST_F(ExportacaoSintegraTest, TheTrailerListsOnlyTheTypesPresent)
{
    // No document: one 90 line, 10, 11 and itself.
    const QStringList ba = gera(opcoes(50, QStringLiteral("BA")));
    EXPECT_EQ(ba.back(),
              QStringLiteral("9013344455000176076543224     9900000003") + QString(85, u' ') + QStringLiteral("1"));

    // The MS company: 50, 53, 54, 70, 71, 75 and 88, on one line.
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    const QStringList ms = gera(o);
    const QStringList r90 = ms.filter(QRegularExpression(QStringLiteral("^90")));
    ASSERT_EQ(r90.size(), 1);
    ASSERT_EQ(ms.size(), 19);
    EXPECT_EQ(r90[0].mid(30), QStringLiteral("5000000002530000000154000000037000000001710000000175000000038800000005")
                                  + QStringLiteral("9900000019") + QString(15, u' ') + QStringLiteral("1"));
}

// Record 71 is written by the issuer of the transport document, one line
// per note its freight rows carry: the document's own model (57 for the
// CT-e) and number, then each carried note's participant, date, model,
// series, number and total.
TEST_F(ExportacaoSintegraTest, Record71CarriesTheNotesOfTheTransportDocument)
{
    script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO,
  SERIE, ESPECIE, MODELO, DATA_EMISSAO, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, VALOR_CONTABIL,
  VALOR_TOTAL) VALUES
  (41, 3, 31, 3, '88', '2', 'NF', '01', '2023-03-07', 'A', '76.543.210/0001-99', '90123456-78', 'J', 'PR', '6101', 80, 80);
INSERT INTO "KORVA_PEC.FRETE_CTRC" (SEQUENCIAL_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA_FRETE, SEQUENCIAL_NOTA_SAIDA) VALUES
  (1, 2, 1), (2, 2, 3), (3, 2, 3);
)"));
    dialogs::ScopedScriptedDialogs d;
    sintegra::ExportacaoSintegra run(db(), opcoes(40, QStringLiteral("MS")));
    run.gerar();
    const QString conhecimento = QStringLiteral("7109876543000141281234574     20230308MS571  000077");
    EXPECT_EQ(linhas(arquivo).filter(QRegularExpression(QStringLiteral("^71"))),
              (QStringList{conhecimento + QStringLiteral("PR765432100001999012345678    20230307012  000088")
                               + QStringLiteral("00000000008000") + QString(12, u' '),
                           conhecimento + QStringLiteral("SP34129876000154147258361911  20230305551  234567")
                               + QStringLiteral("00000000064000") + QString(12, u' ')}));
    // Every line names its note: nothing for the log.
    EXPECT_FALSE(QFile::exists(run.caminhoLog71()));
}

// The participant UF filter leaves the other states' documents out of the
// document records and says how many it left out, per state.
TEST_F(ExportacaoSintegraTest, TheUfFilterSaysWhatItLeftOut)
{
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.ufParticipante = QStringLiteral("MS");
    o.tipo54e75 = true;
    dialogs::ScopedScriptedDialogs d;
    sintegra::ExportacaoSintegra run(db(), o);
    run.gerar();
    const QString aviso = QStringLiteral("Filtro de UF \"MS\": 1 documento de outra UF ficou fora do arquivo (SP: 1).");
    EXPECT_EQ(d->texts_shown(), (QStringList{aviso, QStringLiteral("Processamento Concluído!")}));
    EXPECT_EQ(run.avisoFiltroUF(), aviso);
    for (const QString& l : linhas(arquivo).filter(QRegularExpression(QStringLiteral("^5[0134]"))))
        EXPECT_FALSE(l.startsWith(QLatin1String("5034129876000154"))) << l.toStdString();

    // Exits left aside by the direction are not the filter's.
    o.tipoArquivo = 0;
    dialogs::ScopedScriptedDialogs d2;
    sintegra::ExportacaoSintegra entradas(db(), o);
    entradas.gerar();
    EXPECT_EQ(d2->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
}

// Runs that stop: nothing replaces the earlier file.
TEST_F(ExportacaoSintegraTest, RefusalsKeepTheEarlierFile)
{
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior\r\n");
    anterior.close();

    struct Caso {
        const char* nome;
        const char* sql;
        bool tipo74;
        const char* registro;
        const char* documento;
    };
    const Caso casos[] = {
        {"991 items in one document", R"(
WITH RECURSIVE N(I) AS (SELECT 3 UNION ALL SELECT I + 1 FROM N WHERE I < 991)
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, NUMERO, SERIE, ESPECIE,
  DATA_EMISSAO, SITUACAO_NFE, UF, CFOP, QUANTIDADE, TOTAL_ITEM, REGISTRO_54, TIPO_REGISTRO_54)
SELECT 41, 1, I, '1234567', '1', 'NFE', '2023-03-05', 'A', 'SP', '6101', 1, 1, 1, 'I' FROM N;)",
         false, "54", "nota 1234567"},
        {"Tipo 74 without its date", "", true, "74", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QString::fromUtf8(c.sql));
        sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
        o.tipo54e75 = true;
        o.tipo74 = c.tipo74;
        dialogs::ScopedScriptedDialogs d;
        sintegra::ExportacaoSintegra run(db(), o);
        try {
            run.gerar();
            ADD_FAILURE() << "no error";
        } catch (const decl::ErroDeclaracao& e) {
            EXPECT_EQ(e.registro(), QString::fromLatin1(c.registro));
            EXPECT_EQ(e.documento(), QString::fromLatin1(c.documento));
        }
        EXPECT_FALSE(run.concluido());
        EXPECT_TRUE(d->texts_shown().isEmpty());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("anterior\r\n"));
        script(QStringLiteral(
            "DELETE FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ID_ITEM_NOTA >= 3 AND ID_NOTA_FISCAL = 1"));
    }
}

// Both logs go at the start of a run, so a stale one is never opened: the
// 54 log reports the item without CFOP, the 71 log the transport document
// without its CT-e; a run without 54 leaves no 54 log.
TEST_F(ExportacaoSintegraTest, TheLogsBelongToTheLastRun)
{
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    dialogs::ScopedScriptedDialogs d;
    sintegra::ExportacaoSintegra run(db(), o);
    run.gerar();
    EXPECT_TRUE(run.registrouInconsistencia());
    const auto texto = [](const QString& c) {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    EXPECT_EQ(texto(run.caminhoLog54()),
              QString::fromUtf8("REGISTRO: 54 ORIGEM: SAÍDA NOTA: 234567 SERIE: 1   NATUREZA OPERAÇÃO: 0000 "
                                "SITUAÇÃO TRIBUTÁRIA: 000\r\n"));
    EXPECT_EQ(texto(run.caminhoLog71()), QString::fromUtf8("CTRC SEM NOTA FISCAL(SAIDA) QUE ACOBERTA A CARGA "
                                                           "TRANSPORTADA NÚMERO CTRC: 000077\r\n"));

    script(QStringLiteral("UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET REGISTRO_71 = 0"));
    sintegra::ExportacaoSintegra semLogs(db(), opcoes(40, QStringLiteral("MS")));
    semLogs.gerar();
    EXPECT_FALSE(semLogs.registrouInconsistencia());
    EXPECT_FALSE(QFile::exists(run.caminhoLog54()));
    EXPECT_FALSE(QFile::exists(run.caminhoLog71()));
}

// The window: GRF mode locks 54/75, 74 and the directions; "Tipo 74"
// without its date is refused with a message; "&Inconsistência" opens the
// log that exists and reports the one that does not.
TEST_F(ExportacaoSintegraTest, TheWindowDrivesTheRun)
{
    TF_ExportacaoSintegra janela(nullptr);
    janela.v_empresa = 40;
    janela.v_data_inicial = QDate(2023, 3, 1);
    janela.v_data_final = QDate(2023, 3, 31);
    janela.v_arquivo = arquivo;
    janela.v_uf_empresa = QStringLiteral("MS");
    EXPECT_TRUE(janela.CheckBox3->isVisibleTo(&janela));
    QList<QUrl> abertos;
    DesktopOpener::Scoped opener([&](const QUrl& u) {
        abertos << u;
        return true;
    });
    ModalShow::Scoped modal([&](QDialog& d) {
        EXPECT_EQ(&d, &janela);
        EXPECT_FALSE(janela.b_Inconsistencia->isVisibleTo(&janela));
        janela.CheckBox3->click();
        EXPECT_TRUE(janela.CheckBox1->isChecked());
        EXPECT_FALSE(janela.CheckBox1->isEnabled());
        EXPECT_FALSE(janela.CheckBox2->isEnabled());
        EXPECT_EQ(janela.tpArquivoItens->checkedId(), 0);
        janela.CheckBox3->click();
        EXPECT_TRUE(janela.CheckBox2->isEnabled());

        {
            dialogs::ScopedScriptedDialogs dd;
            janela.CheckBox2->click();
            EXPECT_TRUE(janela.Edit_Data_Base->isVisibleTo(&janela));
            janela.B_Visualiza->click();
            EXPECT_EQ(dd->texts_shown(), QStringList{sintegra::ExportacaoSintegra::mensagemSemDataBase()});
            EXPECT_FALSE(janela.concluido());
            janela.CheckBox2->click();
        }
        {
            // 54 off: the 71 log alone.
            janela.CheckBox1->setChecked(false);
            janela.tpArquivoItens->button(2)->setChecked(true);
            dialogs::ScopedScriptedDialogs dd;
            janela.B_Visualiza->click();
            EXPECT_TRUE(janela.concluido());
            EXPECT_TRUE(janela.b_Inconsistencia->isVisibleTo(&janela));
            janela.grab().save(shotsFolder(dir) + QStringLiteral("/sintegra_janela.png"));
            janela.b_Inconsistencia->click();
            EXPECT_EQ(dd->texts_shown(),
                      QStringList({QStringLiteral("Processamento Concluído!"),
                                   QStringLiteral("Arquivo de Inconsistência do Registro54 não encontrado!")}));
        }
        return int(QDialog::Rejected);
    });
    janela.ShowModal();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos.front().toLocalFile().endsWith(QStringLiteral("Inconsistência Registro71.txt")));
}

// The assessment window's Sintegra button reaches this window with the
// assessment's company, period, trimmed path and state.
TEST_F(ExportacaoSintegraTest, TheLauncherOpensTheWindowWithItsFields)
{
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(Declaracao::Tipo::Sintegra, QString());
    ASSERT_TRUE(exportador);
    ModalShow::Scoped modal([&](QDialog& d) {
        auto* janela = qobject_cast<TF_ExportacaoSintegra*>(&d);
        EXPECT_NE(janela, nullptr);
        if (janela) {
            EXPECT_EQ(janela->windowTitle(), QStringLiteral("Sintegra"));
            EXPECT_EQ(janela->v_empresa, 40);
            EXPECT_EQ(janela->v_data_final, QDate(2023, 3, 31));
            EXPECT_EQ(janela->v_arquivo, arquivo);
            EXPECT_EQ(janela->v_uf_empresa, QStringLiteral("MS"));
        }
        return int(QDialog::Rejected);
    });
    ArgumentosExportacao a;
    a.codigoEmpresa = 40;
    a.dataInicial = QDate(2023, 3, 1);
    a.dataFinal = QDate(2023, 3, 31);
    a.caminhoArquivo = QStringLiteral(" ") + arquivo + QStringLiteral(" ");
    a.ufEmpresa = QStringLiteral("MS");
    // Closed without generating: nothing to stamp.
    EXPECT_FALSE(exportador(nullptr, a).concluido);
}

} // namespace

namespace {

// Bad data is written as the layout allows and recorded with record, field
// and document: a house number that is no number stays in the street's text
// (number field 00000), a participant's CPF with a wrong check digit, an
// entry under an exit CFOP, a Null amount summed as 0. The closing message
// says so.
TEST_F(ExportacaoSintegraTest, BadDataIsWrittenAndRecorded)
{
    script(QStringLiteral(R"(
UPDATE "KORVA_FIS.EMPRESA" SET ENDERECO = 'Rodovia BR-163', NUMERO = 'KM 12' WHERE CODIGO_EMPRESA = 40;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CPF_CNPJ = '123.456.780-63', CFOP = '5101', VALOR_ICMS = NULL
 WHERE ID_NOTA_FISCAL = 10;
)"));
    dialogs::ScopedScriptedDialogs d;
    sintegra::ExportacaoSintegra run(db(), opcoes(40, QStringLiteral("MS")));
    run.gerar();
    const QStringList got = linhas(arquivo);
    ASSERT_GE(got.size(), 2);
    EXPECT_TRUE(got[1].startsWith(QStringLiteral("11") + QStringLiteral("Rodovia BR-163 KM 12").leftJustified(34)
                                  + QStringLiteral("00000S/N")))
        << got[1].toStdString();
    QStringList textos;
    for (const decl::Inconsistencia& i : run.inconsistencias())
        textos << i.registro + u' ' + i.campo + u' ' + i.documento + QStringLiteral(": ") + i.motivo;
    for (const QString& esperado :
         {QStringLiteral("11 CAMPO03 endereço do informante: número do endereço não numérico (ou com mais de 5 "
                         "dígitos): escrito no logradouro, o campo número com 00000"),
          QStringLiteral("50 CAMPO02 nota 501: CPF com dígitos verificadores inválidos"),
          QStringLiteral("50 CAMPO09 nota 501: CFOP de saída num documento de entrada"),
          QStringLiteral("50 CAMPO13 nota 501: valor nulo, somado como 0")})
        EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << "\n" << textos.join(u'\n').toStdString();
    EXPECT_TRUE(run.registrouInconsistencia());
    ASSERT_EQ(d->texts_shown().size(), 1);
    EXPECT_TRUE(d->texts_shown().front().startsWith(QStringLiteral("Processamento Concluído!\r\rO arquivo tem ")));
    EXPECT_TRUE(QFile::exists(run.caminhoRelatorio()));
}

} // namespace

namespace {

// Bad data of a document is recorded with its record, field and document:
// a Null amount that a record always has, summed as 0 where the record sums
// the document's lines (51, 53, 61, 70, 76), written 0 where it writes one
// line per item (54, 77, 88-01, 88ST); a CFOP of the other direction than
// the document's, or none at all, where the record writes one.
struct Caso {
    const char* nome;
    const char* dados;
    const char* esperado;
    const char* tambem = nullptr; // a second record of the same data
    int empresa = 40;
    const char* uf = "MS";
    bool grf = false;
};

class InconsistenciaSintegraTest : public ExportacaoSintegraTest, public testing::WithParamInterface<Caso> {};

TEST_P(InconsistenciaSintegraTest, IsRecordedWithItsDocument)
{
    script(QString::fromUtf8(GetParam().dados));
    dialogs::ScopedScriptedDialogs d;
    sintegra::OpcoesSintegra o = opcoes(GetParam().empresa, QString::fromLatin1(GetParam().uf));
    o.tipo54e75 = true;
    o.grf = GetParam().grf;
    sintegra::ExportacaoSintegra run(db(), o);
    run.gerar();
    QStringList textos;
    for (const decl::Inconsistencia& i : run.inconsistencias())
        textos << i.registro + u' ' + i.campo + u' ' + i.documento + QStringLiteral(": ") + i.motivo;
    EXPECT_TRUE(textos.contains(QString::fromUtf8(GetParam().esperado))) << textos.join(u'\n').toStdString();
    if (GetParam().tambem) {
        EXPECT_TRUE(textos.contains(QString::fromUtf8(GetParam().tambem))) << textos.join(u'\n').toStdString();
    }
    EXPECT_TRUE(run.registrouInconsistencia());
}

const auto nome = [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); };

INSTANTIATE_TEST_SUITE_P(
    ValorNulo, InconsistenciaSintegraTest,
    testing::Values(
        Caso{"Ipi51", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET REGISTRO_51 = 1, INCIDE_IPI = 1, VLR_IPI_ITEM = 5;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_CONTABIL = NULL WHERE ID_ITEM_NOTA = 2;)",
             "51 CAMPO09 nota 234567: valor nulo, somado como 0"},
        Caso{"St53", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_ICMS_ST = NULL WHERE ID_ITEM_NOTA = 1;)",
             "53 CAMPO12 nota 234567: valor nulo, somado como 0"},
        Caso{"Item54", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET TOTAL_ITEM = NULL WHERE ID_NOTA_FISCAL = 10;)",
             "54 CAMPO11 nota 501: valor nulo, escrito como 0"},
        Caso{"Caixa61", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET OPERACAO_CATEGORIA = 'B', REGISTRO_61 = 1,
  VALOR_CONTABIL = NULL WHERE ID_ITEM_NOTA = 1;)",
             "61 CAMPO10 nota 1234567 a 1234567: valor nulo, somado como 0"},
        Caso{"Transporte70",
             R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET BASE_CALCULO_ICMS = NULL WHERE ID_NOTA_FISCAL = 2;)",
             "70 CAMPO12 nota 77: valor nulo, somado como 0"},
        Caso{"Comunicacao76", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_76 = 1, TIPO_REGISTRO_76 = 1,
  VALOR_ICMS = NULL WHERE ID_NOTA_FISCAL = 10;)",
             "76 CAMPO14 nota 501: valor nulo, somado como 0"},
        Caso{"Servico77", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_77 = 1, TOTAL_ITEM = NULL
 WHERE ID_NOTA_FISCAL = 10;)",
             "77 CAMPO12 nota 501: valor nulo, escrito como 0"},
        Caso{"Entrada8801",
             R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET VALOR_CONTABIL = NULL WHERE ID_NOTA_FISCAL = 10;)",
             "88-01 CAMPO10 nota 501: valor nulo, escrito como 0"},
        Caso{"Gado88ST", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_88ST = 1, TOTAL_ITEM = NULL
 WHERE ID_NOTA_FISCAL = 10;)",
             "88ST CAMPO10 nota 501: valor nulo, escrito como 0"}),
    nome);

INSTANTIATE_TEST_SUITE_P(
    Cfop, InconsistenciaSintegraTest,
    testing::Values(
        Caso{"Sem50", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = NULL WHERE ID_NOTA_FISCAL = 10;)",
             "50 CAMPO09 nota 501: CFOP sem 4 dígitos"},
        Caso{"Saida51", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET REGISTRO_51 = 1, INCIDE_IPI = 1, CFOP = '1101'
 WHERE ID_ITEM_NOTA = 1;)",
             "51 CAMPO08 nota 234567: CFOP de entrada num documento de saída"},
        Caso{"Saida53e8802", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = '1101' WHERE ID_ITEM_NOTA = 1;)",
             "53 CAMPO09 nota 234567: CFOP de entrada num documento de saída",
             "88-02 CAMPO06 nota 1234567: CFOP de entrada num documento de saída"},
        Caso{"Entrada54e8801", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = '5101' WHERE ID_NOTA_FISCAL = 10;)",
             "54 CAMPO06 nota 501: CFOP de saída num documento de entrada",
             "88-01 CAMPO06 nota 501: CFOP de saída num documento de entrada"},
        Caso{"Saida70", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = '1353' WHERE ID_NOTA_FISCAL = 2;)",
             "70 CAMPO10 nota 77: CFOP de entrada num documento de saída"},
        Caso{"Entrada76", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_76 = 1, CFOP = '5101'
 WHERE ID_NOTA_FISCAL = 10;)",
             "76 CAMPO08 nota 501: CFOP de saída num documento de entrada"},
        Caso{"Entrada77", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_77 = 1, CFOP = '5101'
 WHERE ID_NOTA_FISCAL = 10;)",
             "77 CAMPO07 nota 501: CFOP de saída num documento de entrada"},
        Caso{"Entrada88C", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = '5102' WHERE ID_NOTA_FISCAL = 20;)",
             "88C CFOP nota 88: CFOP de saída num documento de entrada", nullptr, 60, "SP", true}),
    nome);

// Identifiers with wrong check digits (the participants' of 71, 76 and 77,
// the informant's own in 10 and 90) and a product without its unit.
INSTANTIATE_TEST_SUITE_P(
    Identificacao, InconsistenciaSintegraTest,
    testing::Values(
        Caso{"Tomador71",
             R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CPF_CNPJ = '09876543000142' WHERE ID_NOTA_FISCAL = 2;)",
             "71 CAMPO02 nota 77: CNPJ com dígitos verificadores inválidos"},
        Caso{"Comunicacao76", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_76 = 1, TIPO_REGISTRO_76 = 1,
  CPF_CNPJ = '09876543000142', TIPO_PESSOA = 'J' WHERE ID_NOTA_FISCAL = 10;)",
             "76 CAMPO02 nota 501: CNPJ com dígitos verificadores inválidos"},
        Caso{"Servico77", R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_77 = 1, CPF_CNPJ = '09876543000142',
  TIPO_PESSOA = 'J' WHERE ID_NOTA_FISCAL = 10;)",
             "77 CAMPO02 nota 501: CNPJ com dígitos verificadores inválidos"},
        Caso{"Informante10e90",
             R"(UPDATE "KORVA_FIS.EMPRESA" SET CGC = '11.222.333/0001-82' WHERE CODIGO_EMPRESA IN (40, 41);)",
             "10 CAMPO02 : CNPJ com dígitos verificadores inválidos",
             "90 CNPJ : CNPJ com dígitos verificadores inválidos"},
        Caso{"Unidade75", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET UNIDADE_MEDIDA = ' ' WHERE ID_ITEM_NOTA = 1;)",
             "75 CAMPO07 produto P1: unidade de medida em branco"}),
    nome);

// Record 75 in the order of its product code as written: "300001" before
// "3010" (the codes' digits read as numbers would put them the other way).
TEST_F(ExportacaoSintegraTest, Record75IsInTheOrderOfItsCode)
{
    script(QStringLiteral(R"(
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CODIGO_PRODUTO = '3010' WHERE ID_ITEM_NOTA = 1;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CODIGO_PRODUTO = '300001' WHERE ID_ITEM_NOTA = 2;
)"));
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    dialogs::ScopedScriptedDialogs d;
    sintegra::ExportacaoSintegra run(db(), o);
    run.gerar();
    QStringList codigos;
    for (const QString& l : linhas(arquivo))
        if (l.startsWith(QStringLiteral("75")))
            codigos << l.mid(18, 14).trimmed();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("300001"), QStringLiteral("3010"), QStringLiteral("B1")}));
}

// Record 75 of a code over its exits and entries: each description and
// rates a group of its own (a Null description too), the code's line the
// largest NCM, description, unit and rates of its groups and the sum of the
// entries' ST bases.
TEST_F(ExportacaoSintegraTest, Record75SumsTheGroupsOfItsCode)
{
    script(QStringLiteral(R"(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET NCM = '48190000' WHERE ID_ITEM_NOTA = 21;
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO,
  SERIE, ESPECIE, MODELO, DATA_SAIDA_ENTRADA, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP,
  CODIGO_PRODUTO, DESCRICAO, NCM, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, BASE_CALCULO_ICMS,
  ALIQUOTA_ICMS, VALOR_ICMS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, REGISTRO_50, REGISTRO_54, TIPO_REGISTRO_54,
  REGISTRO_75, TIPO_REGISTRO_75) VALUES
  (60, 22, 23, 22, '90', '2', 'NFE', '55', '2023-03-15', 'A', '09876543000141', '281234574', 'J', 'MS',
   '2102', 'C1', NULL, '48191000', 'CX', 5, 50, 50, 50, 12, 6, 50.25, 3, 1, 1, 'I', 1, 'I'),
  (60, 22, 24, 22, '90', '2', 'NFE', '55', '2023-03-15', 'A', '09876543000141', '281234574', 'J', 'MS',
   '2102', 'C1', 'Caixa', NULL, 'UN', 1, 3, 3, 3, 7, 0.21, 0.1, 0.01, 1, 1, 'I', 1, 'I');
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO,
  SERIE, ESPECIE, MODELO, DATA_EMISSAO, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CODIGO_PRODUTO,
  DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
  ALIQUOTA_IPI, BASE_CALCULO_ICMS_ST, REGISTRO_50, REGISTRO_54, TIPO_REGISTRO_54, REGISTRO_75, TIPO_REGISTRO_75) VALUES
  (60, 30, 31, 30, '501', '1', 'NFE', '55', '2023-03-20', 'A', '34.129.876/0001-54', '147.258.361.911', 'J', 'SP',
   '5101', 'C1', 'Caixa reforçada', 'UN', 2, 20, 20, 20, 18, 3.6, 5, 40, 1, 1, 'I', 1, 'I');
)"));
    sintegra::OpcoesSintegra o = opcoes(60, QStringLiteral("SP"));
    o.tipo54e75 = true;
    QStringList r75;
    for (const QString& l : gera(o))
        if (l.startsWith(QStringLiteral("75")))
            r75 << l.mid(18).split(u' ', Qt::SkipEmptyParts).join(u'|');
    EXPECT_EQ(r75, QStringList{QStringLiteral("C1|48191000Caixa|reforçada|UN|005001800000000000000035035")});
}

// A code of 54 that no document gives record 75 of its own gets its 75 from
// its first 54 line (description, unit); a code of blanks gets none.
TEST_F(ExportacaoSintegraTest, Record75OfA54CodeTakesItsFirstLine)
{
    script(QStringLiteral(R"(
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET REGISTRO_75 = 0 WHERE ID_ITEM_NOTA IN (1, 2);
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CODIGO_PRODUTO = '   ' WHERE ID_ITEM_NOTA = 2;
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO,
  SERIE, ESPECIE, MODELO, DATA_EMISSAO, SITUACAO_NFE, CPF_CNPJ, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CODIGO_PRODUTO,
  DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
  REGISTRO_50, REGISTRO_54, TIPO_REGISTRO_54, REGISTRO_75) VALUES
  (41, 1, 4, 1, '1234567', '1', 'NFE', '55', '2023-03-05', 'A', '34.129.876/0001-54', '147.258.361.911', 'J', 'SP',
   '6101', 'P1', 'Picanha maturada', 'PC', 1, 80, 80, 80, 12, 9.6, 1, 1, 'I', 0);
)"));
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    dialogs::ScopedScriptedDialogs d;
    sintegra::ExportacaoSintegra run(db(), o);
    run.gerar();
    QStringList r75;
    for (const QString& l : linhas(arquivo))
        if (l.startsWith(QStringLiteral("75")))
            r75 << l.mid(18, 14).trimmed() + u' ' + l.mid(40, 53).trimmed() + u' ' + l.mid(93, 6).trimmed();
    EXPECT_EQ(r75, (QStringList{QStringLiteral("B1 Boi gordo CB"), QStringLiteral("P1 Picanha KG")}));
}

// A log's name that a database connection has open: the run refuses
// before removing or writing it, and the database and the earlier file stay.
TEST_F(ExportacaoSintegraTest, ALogNamingAnOpenDatabaseIsNotRemoved)
{
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    for (const char* log : {"Inconsistência Registro54.txt", "Inconsistência Registro71.txt"}) {
        SCOPED_TRACE(log);
        const QString caminho = dir.file(QString::fromUtf8(log));
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(caminho).constData(), &handle), SQLITE_OK);
        kdb::Connection banco;
        banco.adopt(handle);
        banco.execute(QStringLiteral("CREATE TABLE T (X)"));
        banco.execute(QStringLiteral("INSERT INTO T VALUES (42)"));
        escreveArquivoAnterior(arquivo);
        dialogs::ScopedScriptedDialogs d;
        sintegra::ExportacaoSintegra run(db(), o);
        EXPECT_THROW(run.gerar(), TextFileError);
        EXPECT_FALSE(run.concluido());
        EXPECT_TRUE(QFile::exists(caminho));
        EXPECT_EQ(banco.selectValue(QStringLiteral("SELECT X FROM T")).toInt(), 42);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("anterior\r\n"));
        banco.dropHandle();
        sqlite3_close(handle);
    }
}

// Where the layout itself gives a value for a missing one (record 54's ICMS
// base and its CFOP 0000, which the record-54 log names; 88-01's CFOP 0000;
// 88-02's Nulls as 0) nothing is recorded, while the records that take the
// same amounts as they are say what they counted or wrote as 0.
TEST_F(ExportacaoSintegraTest, TheLayoutsOwnDefaultsAreNotRecorded)
{
    script(QStringLiteral(R"(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = NULL, BASE_CALCULO_ICMS = NULL WHERE ID_NOTA_FISCAL = 10;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_ICMS = NULL WHERE ID_ITEM_NOTA = 1;
)"));
    dialogs::ScopedScriptedDialogs d;
    sintegra::OpcoesSintegra o = opcoes(40, QStringLiteral("MS"));
    o.tipo54e75 = true;
    sintegra::ExportacaoSintegra run(db(), o);
    run.gerar();
    QStringList textos;
    for (const decl::Inconsistencia& i : run.inconsistencias())
        textos << i.registro + u' ' + i.campo + u' ' + i.documento + QStringLiteral(": ") + i.motivo;
    EXPECT_EQ(textos, (QStringList{QStringLiteral("50 CAMPO13 nota 234567: valor nulo, somado como 0"),
                                   QStringLiteral("50 CAMPO12 nota 501: valor nulo, somado como 0"),
                                   QStringLiteral("50 CAMPO09 nota 501: CFOP sem 4 dígitos"),
                                   QStringLiteral("88-01 CAMPO11 nota 501: valor nulo, escrito como 0")}));
    // Both items without CFOP are 0000 in 54 (and in its log).
    EXPECT_EQ(linhas(arquivo).filter(QRegularExpression(QStringLiteral("^54.{25}0000"))).size(), 2);
}

} // namespace
