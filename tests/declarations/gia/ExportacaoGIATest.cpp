// The GIA of small companies: São Paulo head office 10 and branch 11 (one
// CNPJ, record text), 12 in Mato Grosso do Sul (fixed records), 13 in Mato
// Grosso named "A & B Ltda" (XML), 14 in São Paulo that the user may not
// access. January 2023. Every record-text file is checked against the
// layout's tree (widths, parents, counters equal to the lines under them).
#include "VerificaTextoGIA.h"

#include <declarations/gia/ExportacaoGIA.h>
#include <declarations/gia/RegistrosGIA.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/ErroDeclaracao.h>
#include <framework/support/FrameworkFixture.h>
#include <support/LinhasArquivo.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

using gia::Geracao;

// Fixture for the tests that need a database. SetUp loads one January for five companies; gera()
// runs the export into a temporary file and leaves the dialog texts and recorded inconsistencies
// in fields; falha() does the same for a run that must throw and hands back its message. The
// reading helpers (bytes, linhas, doTipo, f) reopen whatever file is on disk when they are called,
// so they describe the latest run that wrote it. Tests start from SetUp's rows and change them
// with script(), so a new row there can alter the expected totals of several tests at once.
class ExportacaoGIATest : public FrameworkFixture {
protected:
    // Rows are picked so that a wrong rule changes a visible figure. Note 1001 has two rows (10000
    // and 500), CFOP 5102.1 must fall under 5102, one note is cancelled, the branch's CNPJ ends in
    // a blank, and the previous balance 12.349 tells truncation from rounding. Company 14 has data
    // but no permission row. Check the tests' totals before editing a value here.
    void SetUp() override
    {
        // The base part goes first, since the script below already needs the fixture's database.
        FrameworkFixture::SetUp();
        // The closing UPDATE fills two reversal columns that the INSERT of the assessments does
        // not list, giving them a definite 0. Tests that want a Null set it themselves, so that a
        // complete run records no inconsistency.
        script(QStringLiteral(R"(
INSERT INTO "KORVA.PERMISSAO_USUARIO_EMPRESA" (USUARIO, CODIGO_EMPRESA) VALUES
  ('FISCAL', 10), ('FISCAL', 11), ('FISCAL', 12), ('FISCAL', 13);
INSERT INTO "KORVA_MAT.ESTADO" (UF, NOME, CODIGO_REGIAO_UF, CODIGO_UF_GIA) VALUES
  ('SP', 'São Paulo', 'SE', 26), ('MG', 'Minas Gerais', 'SE', 14), ('AM', 'Amazonas', 'N', 4),
  ('PR', 'Paraná', 'S', 17), ('MT', 'Mato Grosso', 'CO', 13), ('MS', 'Mato Grosso do Sul', 'CO', 28),
  ('GO', 'Goiás', 'CO', 10);
INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE, CODIGO_GIA) VALUES
  (1, 'São Paulo', 'SP', 3550308, 100), (2, 'Ribeirão Preto', 'SP', 3543402, 5860), (3, 'Cuiabá', 'MT', 5103403, 9034),
  (4, 'Guarulhos', 'SP', 3518800, NULL), (5, 'Campo Grande', 'MS', 5002704, NULL);
INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('01310-100', 1), ('78005-000', 3), ('79002-120', 5);
INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, UF, CEP, TELEFONE,
  VERSAO_PREF, VERSAO_FRONT_END, TIPO_CONTRIBUINTE, ESCRITA_CONTABIL_REGULAR, DATA_JUCEMAT, DATA_SEFAZ, CNAE) VALUES
  (10, 'Paulista Utilidades Ltda', '45.678.912/0001-55', '110.042.490.011', 'SP', '01310-100', NULL, '0210', '0.0.0.4',
   NULL, NULL, NULL, NULL, NULL),
  (11, 'Paulista Utilidades Ltda', '45.678.912/0001-55 ', '244678120030', 'SP', '01310-100', NULL, '0210', '0.0.0.4',
   NULL, NULL, NULL, NULL, NULL),
  (12, 'Pantanal Bebidas Ltda', '56789123000108', '28.345.678-7', 'MS', '79002-120', NULL, '0210', '0.0.0.4',
   NULL, NULL, NULL, NULL, NULL),
  (13, 'A & B Ltda', '67891234000147', '00134567897', 'MT', '78005-000', '(65)3624-0060', '0210', '3.0.1', '1', 'S',
   '2015-03-10', '2015-03-20', '4632-0/01'),
  (14, 'Outra Paulista Ltda', '71122334000186', '598123458071', 'SP', '01310-100', NULL, '0210', '0.0.0.4',
   NULL, NULL, NULL, NULL, NULL);
INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_CRC) VALUES (1, 13, '2022-01-01', '2022-12-01', 'MT-000001/O-1'), (2, 13, '2023-01-01', '2023-12-01', 'MT-012345/O-8');
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, CODIGO_SUBITEM, DESCRICAO_FUNDAMENTACAO_LEGAL,
  TIPO, ESTORNO, EFD_GIA, DIEF) VALUES
  (1, 'Ressarcimento ST', '007.30', 'Ressarcimento', 'C', 0, 1, 0),
  (2, 'Crédito acumulado', '002.20', 'Transferência', 'C', 0, 1, 0),
  (3, 'Outros créditos', '007.99', 'Outros créditos do período', 'C', 0, 1, 0),
  (4, 'Só na DIEF', '007.98', 'DIEF', 'C', 0, 1, 1),
  (5, 'Crédito outorgado', '21.01', 'Termo de acordo', 'C', 0, 1, 0),
  (6, 'Outro crédito MS', '03.10', 'Outro', 'C', 0, 1, 0);
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL,
  VALOR_SAIDA, VALOR_ENTRADA, SALDO_CREDOR_PERIODO_ANTERIOR, TOTAL_DEBITO, TOTAL_CREDITO, SALDO_DEVEDOR,
  IMPOSTO_RECOLHER, SALDO_CREDOR_TRANSPORTAR, DEDUCAO) VALUES
  (100, 10, 'P', '2023-01-01', '2023-01-31', 3000, 1080, 12.349, 3000, 1200, 1800, 1800, 0, 0),
  (101, 10, 'S', '2023-01-01', '2023-01-31', 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (120, 12, 'P', '2023-01-01', '2023-01-31', 2040, 600, 0, 2040, 690, 1350, 1350, 0, 0),
  (130, 13, 'P', '2023-01-01', '2023-01-31', 1530, 720, 0, 1530, 780, 750, 750, 0, 0),
  (140, 14, 'P', '2023-01-01', '2023-01-31', 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR) VALUES
  (1, 100, 1, 350), (2, 100, 2, 90), (3, 100, 3, 120), (4, 100, 3, 30), (5, 100, 4, 77), (6, 101, 1, 40),
  (20, 120, 6, 15), (21, 120, 5, 90), (30, 130, 3, 60);
INSERT INTO "KORVA_FIS.RESSARCIMENTO" (ID_RESSARCIMENTO, ID_APURACAO_ICMS_ITEM, TIPO_TABELA, IE, NOTA_FISCAL,
  DATA_INICIAL, DATA_FINAL, VALOR, CODIGO_AUTORIZACAO) VALUES
  (1, 1, 'Q25', '598.123.458.071', NULL, NULL, NULL, 350, NULL),
  (2, 1, 'Q26', '1234', '4521', '2022-12-01', '2022-12-31', 200, NULL),
  (3, 1, 'Q28', NULL, NULL, NULL, NULL, 10, '77'),
  (4, 2, 'Q25', '598123458071', '1', NULL, NULL, 5, NULL),
  (5, 2, 'Q28', NULL, NULL, NULL, NULL, 90, '123456'),
  (6, 3, 'Q26', '598123458071', '9', '2022-12-01', '2022-12-31', 120, NULL),
  (7, 6, 'Q26', '598123458071', '4600', '2022-11-01', '2022-12-31', 40, NULL),
  (8, 1, 'Q27', '598.123.458.071', '123456789', NULL, NULL, 30, NULL);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, SEQUENCIAL_NOTA, NUMERO, DATA_EMISSAO, SITUACAO_NFE, UF,
  CODIGO_MUNICIPIO, CFOP, CPF_CNPJ, VALOR_CONTABIL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS,
  VALOR_ICMS_OUTRAS, VALOR_ICMS_ST, VLR_IPI_ITEM, VALOR_TOTAL, CODIGO_DOMICILIO_TRIBUTARIO, ISENTA_VALOR_CONTABIL) VALUES
  (10, 1, '1001', '2023-01-05', 'A', 'SP', 3550308, '5102', '71122334000186', 10000, 10000, 18, 1800, 0, 0, 0, 50, 10000, NULL, 0),
  (10, 1, '1001', '2023-01-05', 'A', 'SP', 3550308, '5102', '71122334000186', 500, 500, 18, 90, 0, 0, 0, 0, 10000, NULL, 0),
  (11, 2, '2001', '2023-01-12', 'A', 'MG', 3106200, '6102', '72233445000122', 10000, 10000, 12, 1200, 0, 0, 0, 0, 10000, NULL, 0),
  (10, 3, '1002', '2023-01-20', 'A', 'AM', 1302603, '6109', '529.982.247-25', 5000, 0, 0, 0, 5000, 0, 0, 0, 5000, 255, 0),
  (10, 4, '1003', '2023-01-21', 'A', 'SP', 3550308, '5102.1', '71122334000186', 700, 700, 18, 126, 0, 0, 0, 0, 700, NULL, 0),
  (10, 5, '1004', '2023-01-22', 'C', 'SP', 3550308, '5102', '71122334000186', 999, 999, 18, 179.82, 0, 0, 0, 0, 999, NULL, 0),
  (10, 6, '1005', '2023-01-23', 'A', 'SP', 3550308, '5602', '71122334000186', 300, 0, 0, 0, 0, 300, 0, 0, 300, NULL, 0),
  (10, 7, '1006', '2023-01-24', 'A', 'SP', 3550308, '5353', NULL, 800, 800, 12, 96, 0, 0, 0, 0, 800, NULL, 0),
  (12, 20, '5001', '2023-01-05', 'A', 'MS', 5002704, '5102', '76677889000108', 12000, 12000, 17, 2040, 0, 0, 0, 0, 12000, NULL, 0),
  (12, 21, '5002', '2023-01-18', 'A', 'SP', 3550308, '6102', '71122334000186', 8000, 8000, 12, 960, 0, 0, 0, 0, 8000, NULL, 0),
  (12, 22, '5003', '2023-01-19', 'A', 'SP', 3550308, '5927', '71122334000186', 100, 0, 0, 0, 0, 100, 0, 0, 100, NULL, 0),
  (13, 30, '6001', '2023-01-14', 'A', 'MT', 5103403, '5102', '14725836982', 9000, 9000, 17, 1530, 0, 0, 0, 0, 9000, NULL, 0),
  (13, 31, '6002', '2023-01-21', 'A', 'GO', 5208707, '6102', '72233445000122', 4000, 4000, 12, 480, 0, 0, 0, 0, 4000, NULL, 0);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, SEQUENCIAL_NOTA, NUMERO, DATA_SAIDA_ENTRADA, SITUACAO_NFE,
  UF, CODIGO_MUNICIPIO, CFOP, ORIGEM, ID_ENTIDADE, ID_PROPRIEDADE_RURAL, ESPECIE, VALOR_CONTABIL, BASE_CALCULO_ICMS,
  ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, VALOR_ICMS_OUTRAS_GIA, VALOR_IPI_OUTRAS_GIA,
  VALOR_ICMS_ST, VALOR_ICMS_ST_SUBSTITUIDO, BASE_CALCULO_DIFERENCIAL, DIFERENCIAL_ALIQUOTA_ICMS, VALOR_ICMS_DIFERENCIAL,
  VALOR_TOTAL) VALUES
  (10, 50, '7788', '2023-01-03', 'A', 'SP', 3550308, '1102', 'ES', NULL, NULL, 'NFE', 6000, 6000, 18, 1080, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000),
  (10, 51, '3301', '2023-01-10', 'A', 'PR', 4106902, '2102', 'ES', NULL, NULL, 'NFE', 4000, 4000, 12, 480, 0, 100, 150, 40, 0, 25, 0, 0, 0, 4000),
  (11, 52, '120', '2023-01-15', 'A', 'SP', 3543402, '1101', 'FE', 900, 1, 'NFE', 30000, 0, 0, 0, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 30000),
  (12, 60, '9120', '2023-01-09', 'A', 'SP', 3550308, '2102', 'ES', NULL, NULL, 'NFE', 5000, 5000, 12, 600, 0, 0, 0, 0, 0, 0, 5000, 5, 250, 5000),
  (12, 61, '9121', '2023-01-10', 'A', 'GO', 5208707, '2102', 'ES', NULL, NULL, 'NFE', 1000, 1000, 12, 120, 0, 0, 0, 0, 0, 0, 1000, 7, 70, 1000),
  (13, 70, '15630', '2023-01-10', 'A', 'SP', 3550308, '2102', 'ES', NULL, NULL, 'NFE', 6000, 6000, 12, 720, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000);
INSERT INTO "KORVA_PEC.PECUARISTA" (ID_PECUARISTA, ID_ENTIDADE, TIPO) VALUES (1, 900, 'F');
INSERT INTO "KORVA_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, ID_PECUARISTA, NOME, CODIGO_CIDADE) VALUES (1, 1, 'Fazenda', 2);
INSERT INTO "KORVA_FIS.CTE" (SEQUENCIAL_CTE, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 7);
INSERT INTO "KORVA_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (1, 10);
INSERT INTO "KORVA_VEN.INVOICE" (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_DECLARACAO, REGISTRO_EXPORTACAO, DATA_CONHECIMENTO)
  VALUES (1, 1, '23/0012345-678', '23/0012345-678', '2023-01-26');
INSERT INTO "KORVA_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE) VALUES (1, 1);
INSERT INTO "KORVA_VEN.PEDIDO" (ID_PEDIDO, CODIGO_EMPRESA, SITUACAO, ID_CONTAINER) VALUES (1, 10, 'F', 1);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_PEDIDO) VALUES (1, 10, 1);
UPDATE "KORVA_FIS.APURACAO_ICMS" SET ESTORNO_CREDITO = 0, ESTORNO_DEBITO = 0;
)"));
        // One path serves the whole test, so a later gera() has to replace the earlier output. The
        // tests of refused runs use the same path to show that nothing was replaced.
        arquivo = dir.file(QStringLiteral("GIA.txt"));
    }

    // Runs the GIA of a company's January; the messages shown go to `mensagens`.
    void gera(int empresa, int apuracao, Geracao g = Geracao::Nova0210, gia::OpcoesGIA o = {})
    {
        // Has to exist before the run, because the texts are read from it afterwards. It is local
        // to this call, so the messages must be copied out before the function ends, whether by
        // return or by exception.
        dialogs::ScopedScriptedDialogs d;
        // The period is fixed to January 2023, the month of the documents in SetUp. A document
        // added by a test needs a date in that month to belong to the period asked for.
        gia::ExportacaoGIA run(db(), {.empresa = empresa, .idApuracao = apuracao, .dataInicial = QDate(2023, 1, 1),
                                      .dataFinal = QDate(2023, 1, 31), .arquivo = arquivo, .geracao = g},
                               o);
        // The messages are saved on the failing path too, then the same exception goes on to the
        // caller. Without the catch, a test of a refused run would compare the messages of an
        // earlier run.
        try {
            run.gerar();
        } catch (...) {
            mensagens = d->texts_shown();
            throw;
        }
        // From here on the run has succeeded. The inconsistencies are refreshed below this point
        // and not in the catch, so after a failed run the field still holds the list of the
        // previous successful one; read it only after a run that returned.
        mensagens = d->texts_shown();
        EXPECT_TRUE(run.concluido());
        // Cleared first because several tests call gera() in a loop, and appending would mix the
        // cases. The order of the run is kept, and some tests compare the complete list in that
        // order.
        inconsistencias.clear();
        for (const decl::Inconsistencia& i : run.inconsistencias())
            inconsistencias << i.texto();
    }
    // The error message of a run that must fail.
    QString falha(int empresa, int apuracao, Geracao g = Geracao::Nova0210)
    {
        // Catches std::exception, so the caller can look at the text whatever the concrete class
        // is. gera() has already stored the messages by the time the exception gets here.
        try {
            gera(empresa, apuracao, g);
        } catch (const std::exception& e) {
            // The text is decoded as UTF-8, which the accented Portuguese fragments the tests look
            // for depend on.
            return QString::fromUtf8(e.what());
        }
        // ADD_FAILURE is used because the fatal gtest macros return void and cannot stand in a
        // function that returns a QString. The test goes on with an empty message, so its checks
        // on the text fail as well.
        ADD_FAILURE() << "the run did not fail";
        return {};
    }
    // Returns the raw file content, with no decoding or line handling, for the checks on encoding
    // and on an untouched earlier file. A file that cannot be opened gives a marker text, so that
    // it shows up in a mismatch and is not mistaken for an empty file.
    QByteArray bytes() const
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    // Splits the file into records. Latin-1 turns one byte into one character, so positions and
    // lengths in the strings equal those in the file even with accents. The final CRLF is checked
    // before the split, because SkipEmptyParts drops the empty piece after it and would hide its
    // absence; it also drops blank lines in between.
    QStringList linhas() const
    {
        const QByteArray b = bytes();
        EXPECT_TRUE(b.endsWith("\r\n"));
        return QString::fromLatin1(b).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Picks the records whose text begins with the given code, in file order, which lets the tests
    // index the result. It fits the São Paulo text, where the code opens the line; in the Mato
    // Grosso do Sul file the code comes after an 18-character prefix.
    QStringList doTipo(const QStringList& l, const char* tipo) const
    {
        QStringList r;
        for (const QString& s : l)
            if (s.startsWith(QLatin1String(tipo)))
                r << s;
        return r;
    }
    // Puts a known earlier file at the output path. Tests call it just before a run that must fail
    // and then expect the content "anterior" plus CRLF, which shows that the failed run neither
    // truncated nor replaced it.
    void arquivoAnterior()
    {
        escreveArquivoAnterior(arquivo);
    }
    // Cuts one field out of a São Paulo record by its layout name, taking the record code from the
    // first two characters. The generation has to be the one that wrote the file: positions come
    // from that generation's layout, for instance the CR18 note number has nine digits in one and
    // six in the other.
    QString f(const QString& linha, const char* nome, Geracao g = Geracao::Nova0210) const
    {
        return giatest::campo(gia::registrosTexto(g), linha, linha.left(2), QString::fromLatin1(nome));
    }

    // Holds the directory of the output file, so it has to live as long as the test uses the path
    // below.
    TempDir dir;
    QString arquivo;
    // Texts of the dialogs shown in the latest run, set whether it succeeded or failed.
    QStringList mensagens;
    // Texts of the problems recorded by the latest successful run, in the order in which the run
    // reported them.
    QStringList inconsistencias;
};

// A run of zeros for the expected records: z(15) is an amount field holding 0, and z(135) covers
// nine such fields in a row.
QString z(int n)
{
    return QString(n, u'0');
}
// A run of blanks, for text fields padded on the right: "Outros créditos" has 15 characters, so
// b(85) completes the 100 of FLEGAL.
QString b(int n)
{
    return QString(n, u' ');
}

// The group's January as the layout's tree, record by record.
TEST_F(ExportacaoGIATest, RecordTextOfTheGroup)
{
    // Only the head office and its own assessment 100 are named. The branch's documents and the ST
    // assessment 101 have to be found by the run itself, through the shared CNPJ and the period;
    // the CNPJ of company 11 is stored with a trailing blank, so the match must tolerate it.
    gera(10, 100);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Processamento Concluído!")});
    const QStringList l = linhas();
    EXPECT_EQ(giatest::problemasTexto(l), QStringList{});

    // Fatal, since the lines are indexed right after it.
    ASSERT_FALSE(l.isEmpty());
    // The header is compared in two parts. The six characters at offsets 12 to 17 lie between them
    // and are left unchecked, so the test does not depend on their value.
    EXPECT_EQ(l[0].left(12), QStringLiteral("010120230101"));
    EXPECT_EQ(l[0].mid(18), QStringLiteral("000402100001"));
    // CR05: registration and CNPJ as digits, the previous balance truncated to cents.
    EXPECT_EQ(l[1].left(43), QStringLiteral("05110042490011456789120001550000000") + QStringLiteral("01202301"));
    // The balances are 12.349 in assessment 100 and 0 in 101. That makes 1234.9 cents, written as
    // 1234; rounding would have given 1235.
    EXPECT_EQ(f(l[1], "SALDOCREDPERIODOANT"), QStringLiteral("000000000001234"));

    // CR10: the branch's 6102 counts; 5602 and the cancelled note do not; 5102.1
    // is counted under 5102; the CT-e's 5353 has its own CFOP.
    const QStringList cr10 = doTipo(l, "10");
    // The whole list is compared, so an extra, missing or misplaced CFOP fails the test. The four
    // digits of the CFOP are followed by two zeros, as in 510200.
    QStringList cfops;
    for (const QString& s : cr10)
        cfops << f(s, "CODIGO_NATUREZA_OPERACAO");
    EXPECT_EQ(cfops, (QStringList{QStringLiteral("110100"), QStringLiteral("110200"), QStringLiteral("210200"),
                                  QStringLiteral("510200"), QStringLiteral("535300"), QStringLiteral("610200"),
                                  QStringLiteral("610900")}));
    // 10000 and 500 from the two rows of note 1001 plus 700 from note 1003 (CFOP 5102.1) make
    // 11200.00, or 1120000 cents. The cancelled note 1004 would have added 999. The index 3 relies
    // on the order checked just above.
    EXPECT_EQ(f(cr10[3], "VALOR_CONTABIL"), QStringLiteral("000000001120000"));
    // The IPI of 50 on the first row of note 1001, in cents. The other rows under 5102 have no IPI
    // or ST amount.
    EXPECT_EQ(f(cr10[3], "OUTROS_IMPOSTOS"), QStringLiteral("000000000005000"));
    // Incoming OUTRAS: the GIA's ICMS other minus its IPI other; ST withheld earlier.
    EXPECT_EQ(f(cr10[2], "OUTRAS"), QStringLiteral("000000000011000"));
    // Note 3301 carries 25 of substituted ST, which gives 2500 cents. For OUTRAS above, the same
    // note gives 150 - 40 = 110, or 11000 cents, and not the 100 of its plain VALOR_ICMS_OUTRAS
    // column.
    EXPECT_EQ(f(cr10[2], "IMP_RET_SUBSTITUIDO"), QStringLiteral("000000000002500"));
    // The 40 of IPI that was taken out of OUTRAS reappears here as 4000 cents, so the amount moves
    // between fields and is not lost.
    EXPECT_EQ(f(cr10[2], "OUTROS_IMPOSTOS"), QStringLiteral("000000000004000"));

    // CR18 under the AM CR14: a CPF destination zero-filled to 14.
    const QStringList cr18 = doTipo(l, "18");
    // Exactly one document of January goes to the free trade zone: note 1002 to AM under CFOP
    // 6109. Fatal, because the record is indexed next.
    ASSERT_EQ(cr18.size(), 1);
    // In order: code 18, the note number in nine digits (000001002), the date 20230120, the value
    // 5000.00 as 500000 cents in fifteen digits, the CPF filled to fourteen, and the tax domicile
    // 255 in five digits.
    EXPECT_EQ(cr18[0], QStringLiteral("1800000100220230120000000000500000") + QStringLiteral("00052998224725")
                           + QStringLiteral("00255"));

    // CR20: one per subitem and flag; the DIEF code left out; 00799 with its texts.
    const QStringList cr20 = doTipo(l, "20");
    // The flag is appended to the five-digit subitem, so 007300 and 007301 are the same subitem
    // 007.30, from the own assessment 100 and the ST assessment 101. Joining them into one record
    // would lose that separation.
    QStringList subitens;
    for (const QString& s : cr20)
        subitens << f(s, "CODIGO_SUBITEM") + f(s, "PROPRIA_OU_ST");
    EXPECT_EQ(subitens, (QStringList{QStringLiteral("002200"), QStringLiteral("007300"), QStringLiteral("007301"),
                                     QStringLiteral("007990")}));
    // The two lines of 007.99 in assessment 100, 120 and 30, are added into one record of 150.00.
    EXPECT_EQ(f(cr20[3], "VALOR"), QStringLiteral("000000000015000"));
    // The text written matches the DESCRICAO of the adjustment code. The 002.20 record checked on
    // the next line has a description in the database too, yet its field must be blank.
    EXPECT_EQ(f(cr20[3], "FLEGAL"), QStringLiteral("Outros créditos") + b(85));
    EXPECT_EQ(f(cr20[0], "FLEGAL"), b(100));
}

// CR18: each free-trade-zone document right under the CR14 of its own CFOP
// and state, by number; a CR14 counts exactly those, and its BENEF says it
// has any. Two states of 6109 and a second CFOP, numbers inserted out of order.
TEST_F(ExportacaoGIATest, Cr18DocumentsFollowTheirOwnCr14)
{
    // Adds to note 1002 of SetUp. Note 1010 is inserted before 1008, so the expected order can
    // only come from sorting by number. RR is registered here because a document of an unknown
    // state would be left out of the GIA.
    script(QStringLiteral(R"(
INSERT INTO "KORVA_MAT.ESTADO" (UF, NOME, CODIGO_REGIAO_UF, CODIGO_UF_GIA) VALUES ('RR', 'Roraima', 'N', 24);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, SEQUENCIAL_NOTA, NUMERO, DATA_EMISSAO, SITUACAO_NFE, UF,
  CODIGO_MUNICIPIO, CFOP, CPF_CNPJ, VALOR_CONTABIL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS,
  VALOR_ICMS_OUTRAS, VALOR_ICMS_ST, VLR_IPI_ITEM, VALOR_TOTAL, CODIGO_DOMICILIO_TRIBUTARIO, ISENTA_VALOR_CONTABIL) VALUES
  (10, 40, '1010', '2023-01-26', 'A', 'AM', 1302603, '6109', '529.982.247-25', 100, 0, 0, 0, 100, 0, 0, 0, 100, 255, 0),
  (10, 41, '1008', '2023-01-26', 'A', 'AM', 1302603, '6109', '529.982.247-25', 200, 0, 0, 0, 200, 0, 0, 0, 200, 255, 0),
  (10, 42, '1020', '2023-01-27', 'A', 'RR', 1400100, '6109', '529.982.247-25', 300, 0, 0, 0, 300, 0, 0, 0, 300, 301, 0),
  (10, 43, '1030', '2023-01-28', 'A', 'AM', 1302603, '6110', '529.982.247-25', 400, 0, 0, 0, 400, 0, 0, 0, 400, 255, 0);
)"));
    gera(10, 100);
    const QStringList l = linhas();
    EXPECT_EQ(giatest::problemasTexto(l), QStringList{});
    // Under each CR10 of 61xx: its CR14 (state, Q18, BENEF) and the CR18 numbers after it.
    QStringList arvore;
    // CR14 and CR18 do not repeat the CFOP, so the loop remembers that of the last CR10 seen. The
    // text built below thus reflects the position in the file: a CR18 written under the wrong CR10
    // shows up with the wrong CFOP.
    QString cfop;
    // CR14 lines are kept for CFOPs beginning with 6 only, while CR18 lines are taken wherever
    // they stand, so one under an internal CFOP would appear as an extra entry.
    for (const QString& s : l) {
        if (s.startsWith(QLatin1String("10")))
            cfop = f(s, "CODIGO_NATUREZA_OPERACAO");
        else if (s.startsWith(QLatin1String("14")) && cfop.startsWith(u'6'))
            arvore << cfop + QStringLiteral(" 14 UF ") + f(s, "UF") + QStringLiteral(" Q18 ") + f(s, "Q18")
                    + QStringLiteral(" BENEF ") + f(s, "BENEF");
        else if (s.startsWith(QLatin1String("18")))
            arvore << cfop + QStringLiteral(" 18 NF ") + f(s, "NF");
    }
    // AM under 6109 has notes 1002, 1008 and 1010, hence Q18 0003; RR under 6109 and AM under 6110
    // have one each. The 6102 document to MG has no CR18, so its count is 0000 and BENEF is 0. The
    // state numbers are the GIA codes of the ESTADO table (14, 04, 24).
    EXPECT_EQ(arvore, (QStringList{QStringLiteral("610200 14 UF 14 Q18 0000 BENEF 0"),
                                   QStringLiteral("610900 14 UF 04 Q18 0003 BENEF 1"),
                                   QStringLiteral("610900 18 NF 000001002"), QStringLiteral("610900 18 NF 000001008"),
                                   QStringLiteral("610900 18 NF 000001010"),
                                   QStringLiteral("610900 14 UF 24 Q18 0001 BENEF 1"),
                                   QStringLiteral("610900 18 NF 000001020"),
                                   QStringLiteral("611000 14 UF 04 Q18 0001 BENEF 1"),
                                   QStringLiteral("611000 18 NF 000001030")}));
}

// Reimbursement detail: only the records a subitem declares go out, each
// under the CR20 of its own lines, with the published widths zero-filled
// (CR25 IE and value; CR26 IE, note, months and value; CR27 IE, note and
// value; CR28 code and value); the counters are the lines that follow.
TEST_F(ExportacaoGIATest, ReimbursementDetailFollowsItsOwnCr20)
{
    // Uses the rows of SetUp unchanged. Some of them are there to be ignored: a Q25 row under
    // 002.20, a Q28 row under 007.30 and a Q26 row under 007.99.
    gera(10, 100);
    const QStringList l = linhas();
    EXPECT_EQ(giatest::problemasTexto(l), QStringList{});
    // One case per expected CR20: its key, the detail records that must follow it in order, and
    // the four counters of four digits that close it.
    const struct {
        // The subitem in five digits followed by the flag, 0 for the own assessment and 1 for ST,
        // so "007301" is 007.30 of ST.
        const char* subitemFlag;
        // Complete records, so the padding is checked too. For a CR26, "26" is followed by the
        // registration in twelve digits (1234 becomes 000000001234), the note in nine, two months
        // as year and month, and the value in fifteen.
        QStringList detalhe;
        const char* contadores; // Q25 Q26 Q27 Q28
    } casos[] = {
        // 002.20: Q28 only; its Q25 row is not of its records.
        {"002200", {QStringLiteral("28000000123456000000000009000")}, "0000000000000001"},
        // 007.30 own: Q25, Q26 (IE "1234" zero-filled) and Q27; its Q28 row is not of its records.
        {"007300",
         {QStringLiteral("25598123458071000000000035000"),
          QStringLiteral("26000000001234000004521202212202212000000000020000"),
          QStringLiteral("27598123458071123456789000000000003000")},
         "0001000100010000"},
        // 007.30 of the ST assessment: only its own line's row.
        {"007301", {QStringLiteral("26598123458071000004600202211202212000000000004000")}, "0000000100000000"},
        // 007.99 is none of the fifteen: no detail, no count.
        {"007990", {}, "0000000000000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.subitemFlag);
        // Finds the CR20 by its key. The five characters at offset 2 are the subitem, the fifteen
        // after them the value, and offset 22 holds the flag. Both parts are needed, because 00730
        // occurs twice in the file.
        int i = 0;
        while (i < l.size() && !(l[i].startsWith(QLatin1String("20")) && l[i].mid(2, 5) + l[i].mid(22, 1) == QLatin1String(c.subitemFlag)))
            ++i;
        // If no line matched, i equals the size; stopping here keeps the next line from reading
        // past the end.
        ASSERT_LT(i, l.size());
        // The last sixteen characters are the four counters: "0001000100010000" means one Q25, one
        // Q26, one Q27 and no Q28.
        EXPECT_EQ(l[i].right(16), QString::fromLatin1(c.contadores));
        QStringList seguintes;
        // Collects the lines right after the CR20 while they begin with 2 and a digit from 5 up.
        // The next CR20 or a record of the 30s ends the block, so a detail record placed under
        // another subitem is counted there and not here.
        for (int j = i + 1; j < l.size() && l[j].at(0) == u'2' && l[j].at(1) >= u'5'; ++j)
            seguintes << l[j];
        // Compares content, number and order together; for 007.99 the expected list is empty
        // although the database has a reimbursement row for it.
        EXPECT_EQ(seguintes, c.detalhe);
    }
}

// A CR10 line is never lost or changed without a word: the document of an
// unknown state and the one whose amounts are all Null are left out and
// recorded, a Null amount of a line kept is recorded and summed as 0 (in the
// CR14 of an interstate document too).
TEST_F(ExportacaoGIATest, Cr10RecordsWhatItLeavesOutOrCountsAsZero)
{
    // Each case changes SetUp's data with one statement, and the first has none, as the control.
    // The expected CFOPs are those that come after the five common ones, which works because the
    // list is sorted and both extras are above 535300.
    const struct {
        const char* nome;
        const char* sql;
        QStringList cfops; // CR10 of the group beyond 110100, 110200, 210200, 510200, 535300
        // The full expected list in order. One fault can give two entries: the Null tax of note
        // 2001 is recorded for the CR10 sum and again for the CR14 of its state.
        QStringList inconsistencias;
    } casos[] = {
        {"complete data", "", {QStringLiteral("610200"), QStringLiteral("610900")}, {}},
        {"state not registered", "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET UF = 'XX' WHERE SEQUENCIAL_NOTA = 3",
         {QStringLiteral("610200")},
         {QStringLiteral("Registro 10, campo UF, documento nota de saída 1002, CFOP 6109: estado do participante não "
                         "cadastrado; linha deixada fora da GIA (valor \"XX\")")}},
        {"Null amount of a line kept",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_ICMS = NULL WHERE SEQUENCIAL_NOTA = 2",
         {QStringLiteral("610200"), QStringLiteral("610900")},
         {QStringLiteral("Registro 10, campo IMPOSTO, documento nota de saída 2001, CFOP 6102: valor nulo, somado "
                         "como 0"),
          QStringLiteral("Registro 14, campo IMPOSTOS, documento nota de saída 2001, CFOP 6102: valor nulo, somado "
                         "como 0")}},
        {"all amounts Null",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = NULL, VALOR_ICMS_ISENTAS = NULL, "
         "BASE_CALCULO_ICMS = 0, VALOR_ICMS = 0, VALOR_ICMS_OUTRAS = 0, VALOR_ICMS_ST = 0, VLR_IPI_ITEM = 0 "
         "WHERE SEQUENCIAL_NOTA = 3",
         {QStringLiteral("610200")},
         {QStringLiteral("Registro 10, campo VALOR_CONTABIL, documento nota de saída 1002, CFOP 6109: valor nulo"),
          QStringLiteral("Registro 10, campo VALOR_CONTABIL, documento nota de saída 1002, CFOP 6109: valores da "
                         "linha somam zero; linha deixada fora da GIA")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case works inside a savepoint, so its change is gone before the next one starts and
        // the cases do not depend on their order.
        script(QStringLiteral("SAVEPOINT caso;"));
        // An empty statement marks the case that leaves the data as it is.
        if (*c.sql)
            script(QString::fromUtf8(c.sql));
        gera(10, 100);
        const QStringList l = linhas();
        EXPECT_EQ(giatest::problemasTexto(l), QStringList{});
        QStringList cfops;
        for (const QString& s : doTipo(l, "10"))
            cfops << f(s, "CODIGO_NATUREZA_OPERACAO");
        // Note 1002 is the sole source of 610900, so leaving out its line makes the whole CR10
        // disappear, while a Null tax on note 2001 leaves 610200 in place.
        EXPECT_EQ(cfops, QStringList({QStringLiteral("110100"), QStringLiteral("110200"), QStringLiteral("210200"),
                                      QStringLiteral("510200"), QStringLiteral("535300")})
                             + c.cfops);
        EXPECT_EQ(inconsistencias, c.inconsistencias);
        // Fatal, because the first message is read next.
        ASSERT_FALSE(mensagens.isEmpty());
        // The plain completion message must come first exactly when nothing was recorded.
        // Comparing two booleans tests both directions: a run with problems may not open with it,
        // and a complete one must.
        EXPECT_EQ(mensagens[0] == QStringLiteral("Processamento Concluído!"), c.inconsistencias.isEmpty());
        // ROLLBACK TO undoes the changes but leaves the savepoint itself open; RELEASE closes it,
        // so that the same name can be opened afresh.
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
}

// Bad data is recorded with its record, field and document, in every
// layout. A Null amount is written as the record sums or writes it (0): the
// assessment's balance of CR05, the CR18 and reimbursement lines, the
// DIPAM-B documents, the MS operations and rate differential, the MT
// elements and annexes (the stock's taxed amount of its material's class).
// A group of MS 01 whose amounts add up to zero is left out. A document's
// CFOP of the other direction goes under the CFOP field of the line it is
// summed into.
TEST_F(ExportacaoGIATest, BadDataOfEveryLayoutIsRecordedWithItsDocument)
{
    // The cases cover three formats through the company number: 10 for the São Paulo text, 12 for
    // the fixed records and 13 for the XML. Every case needs a statement, since there is no
    // unchanged control here.
    const struct {
        const char* nome;
        const char* sql;
        int empresa;
        // The assessment passed must belong to the company: 100, 120 or 130. The first case
        // damages assessment 101 while asking for 100, so it also shows that the ST assessment's
        // balance is read.
        int apuracao;
        // What must be recorded, in whatever order. A single Null may appear several times because
        // several records sum the same document: the base of entry 15630 is reported under FINAL,
        // ENTRADASSAIDAS and ENTRADAS.
        QStringList esperadas;
    } casos[] = {
        {"CR05 balance of an assessment",
         "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET SALDO_CREDOR_PERIODO_ANTERIOR = NULL WHERE ID_APURACAO_ICMS = 101",
         10, 100,
         {QStringLiteral("Registro 05, campo SALDOCREDPERIODOANT, documento apuração 101: valor nulo, somado como 0")}},
        {"CR18 document total", "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_TOTAL = NULL WHERE SEQUENCIAL_NOTA = 3",
         10, 100, {QStringLiteral("Registro 18, campo VALOR, documento nota 1002: valor nulo, escrito como 0")}},
        {"CR28 reimbursement", "UPDATE \"KORVA_FIS.RESSARCIMENTO\" SET VALOR = NULL WHERE ID_RESSARCIMENTO = 5", 10, 100,
         {QStringLiteral("Registro 28, campo VALOR, documento ressarcimento 123456: valor nulo, escrito como 0")}},
        {"CR30 DIPAM-B document", "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_TOTAL = NULL WHERE SEQUENCIAL_NOTA = 7",
         10, 100,
         {QStringLiteral("Registro 30, campo VALOR, documento nota de saída 1006: valor nulo, somado como 0")}},
        {"MS 01 operation", "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_ICMS = NULL WHERE SEQUENCIAL_NOTA = 20",
         12, 120,
         {QStringLiteral("Registro 01, campo Imposto, documento nota de saída 5001, CFOP 5102: valor nulo, somado como 0")}},
        {"MS 01 group adding up to zero",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 0, BASE_CALCULO_ICMS = 0, VALOR_ICMS = 0 "
         "WHERE SEQUENCIAL_NOTA = 21",
         12, 120,
         {QStringLiteral("Registro 01, campo ValorContabil, documento nota de saída 5002, CFOP 6102: valores do CFOP, UF "
                         "e alíquota somam zero; linha deixada fora da GIA")}},
        {"MS 04 rate differential",
         "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET VALOR_ICMS_DIFERENCIAL = NULL WHERE SEQUENCIAL_NOTA = 60", 12, 120,
         {QStringLiteral("Registro 04, campo ICMSApuradoX, documento nota de entrada 9120, CFOP 2102: valor nulo, somado "
                         "como 0")}},
        {"MT contributor's interstate exit",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = NULL WHERE SEQUENCIAL_NOTA = 31", 13, 130,
         {QStringLiteral("Registro ENTRADASSAIDAS, campo valrContabil, documento nota de saída 6002, CFOP 6102: valor "
                         "nulo, somado como 0"),
          QStringLiteral("Registro SAIDAS, campo valrContabilContribuinte, documento nota de saída 6002, CFOP 6102: "
                         "valor nulo, somado como 0")}},
        {"MT interstate entry of a classified material", R"(
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA) VALUES (1, 'Caixa', 7);
INSERT INTO "KORVA_FIS.CLASSIFICACAO_MATERIAL_GIA" (CODIGO_EMPRESA, CODIGO_FAMILIA, CLASSE) VALUES (13, 7, 'ME');
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET BASE_CALCULO_ICMS = NULL, CODIGO_MATERIAL = 1 WHERE SEQUENCIAL_NOTA = 70;)",
         13, 130,
         {QStringLiteral("Registro FINAL, campo valrMercadoriaTributada, documento nota de entrada 15630: valor nulo, "
                         "somado como 0"),
          QStringLiteral("Registro ENTRADASSAIDAS, campo valrBaseCalculo, documento nota de entrada 15630, CFOP 2102: "
                         "valor nulo, somado como 0"),
          QStringLiteral("Registro ENTRADAS, campo valrBaseCalculo, documento nota de entrada 15630, CFOP 2102: valor "
                         "nulo, somado como 0")}},
        {"MT ANEXOI CT-e", R"(
UPDATE "KORVA_MAT.ESTADO" SET CODIGO_REGIAO_UF = 'DE' WHERE UF = 'MT';
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, SEQUENCIAL_NOTA, NUMERO, DATA_EMISSAO, SITUACAO_NFE, UF,
  CODIGO_MUNICIPIO, CFOP, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_TOTAL, ISENTA_VALOR_CONTABIL) VALUES
  (13, 32, '6003', '2023-01-25', 'A', 'MT', 5103403, '5353', 200, 200, 24, NULL, 0);
INSERT INTO "KORVA_FIS.CTE" (SEQUENCIAL_CTE, SEQUENCIAL_NOTA_SAIDA) VALUES (2, 32);)",
         13, 130,
         {QStringLiteral("Registro ANEXOI, campo valrContabil, documento nota de saída 6003: valor nulo, somado como 0")}},
        {"CR10 CFOP of an exit on an entry",
         "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CFOP = '5102' WHERE SEQUENCIAL_NOTA = 50", 10, 100,
         {QStringLiteral("Registro 10, campo CODIGO_NATUREZA_OPERACAO, documento nota de entrada 7788, CFOP 5102: "
                         "CFOP de saída num documento de entrada (valor \"5102\")")}},
        {"MS 01 CFOP of an entry on an exit",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET CFOP = '1102' WHERE SEQUENCIAL_NOTA = 20", 12, 120,
         {QStringLiteral("Registro 01, campo Cfop_Codigo, documento nota de saída 5001, CFOP 1102: CFOP de entrada "
                         "num documento de saída (valor \"1102\")")}},
        {"MT ENTRADASSAIDAS CFOP of an exit on an entry",
         "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CFOP = '6102' WHERE SEQUENCIAL_NOTA = 70", 13, 130,
         {QStringLiteral("Registro ENTRADASSAIDAS, campo codgCfop, documento nota de entrada 15630, CFOP 6102: CFOP "
                         "de saída num documento de entrada (valor \"6102\")")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("SAVEPOINT caso;"));
        script(QString::fromUtf8(c.sql));
        gera(c.empresa, c.apuracao);
        // Looks for each expected text without regard to order. The size check after the loop
        // completes it: with distinct expected texts, equal sizes mean that nothing else was
        // recorded.
        for (const QString& e : c.esperadas)
            EXPECT_TRUE(inconsistencias.contains(e)) << e.toStdString() << "\n" << inconsistencias.join(u'\n').toStdString();
        EXPECT_EQ(inconsistencias.size(), c.esperadas.size()) << inconsistencias.join(u'\n').toStdString();
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
    // The zero group has no 01 line; the others of the file stay.
    script(QStringLiteral("UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 0, BASE_CALCULO_ICMS = 0, "
                          "VALOR_ICMS = 0 WHERE SEQUENCIAL_NOTA = 21"));
    // The same change as in the zero-group case, applied again because that one was rolled back.
    // The file is now examined, not just the list of inconsistencies.
    gera(12, 120);
    // In this format the record code follows an 18-character prefix, hence the skip before 01.
    const QStringList r01 = linhas().filter(QRegularExpression(QStringLiteral("^.{18}01")));
    // Of the four groups in SetUp's data, 2102 from GO, 2102 from SP and 5102 in MS remain; 6102
    // to SP is the one that adds up to zero.
    EXPECT_EQ(r01.size(), 3);
    EXPECT_TRUE(r01.filter(QStringLiteral("01610201200SP")).isEmpty());
}

// A document without a CFOP stays out of every record per CFOP (CR10, MS 01,
// ENTRADASSAIDAS) but not out of those that do not ask for one (the farm
// entry of CR30); an adjustment line without a value stays out of CR20, MS
// 02 and ANEXOVI and is summed as 0 in APURACAO. Each is recorded once with
// its document or line, under the record and field it was left out of.
TEST_F(ExportacaoGIATest, DocumentsWithoutCfopAndAdjustmentLinesWithoutValueAreRecorded)
{
    // Each case states both sides: what is recorded and which line stays or goes. The case with
    // ISENTA_VALOR_CONTABIL set to 1 expects an empty list, since a document exempt from the
    // accounting value would not have entered CR10 anyway.
    const struct {
        const char* nome;
        const char* sql;
        int empresa;
        int apuracao;
        Geracao geracao;
        // Compared whole and in order, unlike the previous test, so an entry repeated for the same
        // document would fail.
        QStringList esperadas;
        const char* presente; // the beginning of a line (blanks before it left out) still written
        const char* ausente;  // the beginning of a line no longer written
    } casos[] = {
        {"CR10 exit and entry without CFOP", R"(
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = NULL WHERE SEQUENCIAL_NOTA = 2;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = '  ' WHERE SEQUENCIAL_NOTA = 51;)",
         10, 100, Geracao::Nova0210,
         {QStringLiteral("Registro 10, campo CODIGO_NATUREZA_OPERACAO, documento nota de saída 2001: documento sem "
                         "CFOP; deixado fora do registro"),
          QStringLiteral("Registro 10, campo CODIGO_NATUREZA_OPERACAO, documento nota de entrada 3301: documento sem "
                         "CFOP; deixado fora do registro")},
         "10510200", "10610200"},
        {"CR10 exit exempt from the accounting value",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET CFOP = NULL, ISENTA_VALOR_CONTABIL = 1 WHERE SEQUENCIAL_NOTA = 2",
         10, 100, Geracao::Nova0210, {}, "10510200", "10610200"},
        {"farm entry without CFOP still in CR30",
         "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CFOP = NULL WHERE SEQUENCIAL_NOTA = 52", 10, 100,
         Geracao::Nova0210,
         {QStringLiteral("Registro 10, campo CODIGO_NATUREZA_OPERACAO, documento nota de entrada 120: documento sem "
                         "CFOP; deixado fora do registro")},
         "301105860000000003000000", "10110100"},
        {"CR20 line without value", R"(
UPDATE "KORVA_FIS.APURACAO_ICMS_ITEM" SET VALOR = NULL WHERE ID_APURACAO_ICMS_ITEM IN (2, 5);)",
         10, 100, Geracao::Nova0210,
         {QStringLiteral("Registro 20, campo VALOR, documento lançamento 2 da apuração 100, subitem 002.20: valor "
                         "nulo; lançamento deixado fora do registro")},
         "2000730", "2000220"},
        {"CR20 of the earlier generation: every code",
         "UPDATE \"KORVA_FIS.APURACAO_ICMS_ITEM\" SET VALOR = NULL WHERE ID_APURACAO_ICMS_ITEM = 5", 10, 0,
         Geracao::Anterior,
         {QStringLiteral("Registro 20, campo VALOR, documento lançamento 5 da apuração 100, subitem 007.98: valor "
                         "nulo; lançamento deixado fora do registro")},
         "2000799", "2000798"},
        {"MS 01 exit without CFOP and 02 line without value", R"(
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = NULL WHERE SEQUENCIAL_NOTA = 21;
UPDATE "KORVA_FIS.APURACAO_ICMS_ITEM" SET VALOR = NULL WHERE ID_APURACAO_ICMS_ITEM = 21;)",
         12, 120, Geracao::Nova0210,
         {QStringLiteral("Registro 01, campo Cfop_Codigo, documento nota de saída 5002: documento sem CFOP; deixado "
                         "fora do registro"),
          QStringLiteral("Registro 02, campo OutrosCred, documento lançamento 21 da apuração 120, subitem 21.01: valor "
                         "nulo; lançamento deixado fora do registro")},
         nullptr, nullptr},
        {"MT ENTRADASSAIDAS, APURACAO and ANEXOVI", R"(
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = NULL WHERE SEQUENCIAL_NOTA = 31;
UPDATE "KORVA_FIS.APURACAO_ICMS_ITEM" SET VALOR = NULL WHERE ID_APURACAO_ICMS_ITEM = 30;)",
         13, 130, Geracao::Nova0210,
         {QStringLiteral("Registro ENTRADASSAIDAS, campo codgCfop, documento nota de saída 6002: documento sem CFOP; "
                         "deixado fora do registro"),
          QStringLiteral("Registro APURACAO, campo valrOutrosCreditos, documento lançamento 30 da apuração 130, "
                         "subitem 007.99: valor nulo, somado como 0"),
          QStringLiteral("Registro ANEXOVI, campo valrEspecfOutrosCreditos, documento lançamento 30 da apuração 130, "
                         "subitem 007.99: valor nulo; lançamento deixado fora do registro")},
         "<codgCfop>5102</codgCfop>", "<codgCfop>6102</codgCfop>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("SAVEPOINT caso;"));
        script(QString::fromUtf8(c.sql));
        gera(c.empresa, c.apuracao, c.geracao);
        EXPECT_EQ(inconsistencias, c.esperadas) << inconsistencias.join(u'\n').toStdString();
        const QStringList l = linhas();
        // Tells whether some line begins with the given text. The trim removes the indentation
        // that XML lines may have; in the São Paulo text the beginning is the record code, as in
        // "10510200" for CR10 of CFOP 5102.
        const auto escrita = [&](const char* inicio) {
            return std::any_of(l.begin(), l.end(),
                               [&](const QString& s) { return s.trimmed().startsWith(QString::fromUtf8(inicio)); });
        };
        // A null pointer means that the case has no line to look for; the Mato Grosso do Sul case
        // uses this and is judged by its inconsistencies alone.
        if (c.presente) {
            EXPECT_TRUE(escrita(c.presente)) << c.presente;
        }
        if (c.ausente) {
            EXPECT_FALSE(escrita(c.ausente)) << c.ausente;
        }
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
}

// What the layout cannot hold stops the run with the record and field named;
// the earlier file stays.
TEST_F(ExportacaoGIATest, FieldsThatDoNotFitStopTheRun)
{
    // Used twice for the same case: as a part of the error and as the one dialog text expected.
    // The city is Guarulhos, registered in SetUp with its IBGE number but with a Null GIA code.
    const QString semCodigo = QStringLiteral("Código GIA não cadastrado para a cidade (Guarulhos).");
    // Each case makes one value that its field cannot take: a minus sign, letters in a numeric
    // registration, a month left empty, or a city with no code.
    const struct {
        const char* nome;
        const char* sql;
        // A fragment, not the full message: it pins the record and field named, leaving the rest
        // of the wording free.
        QString trecho;
        // Dialogs expected during the failing run. Three cases expect none, as the problem travels
        // in the exception alone; the city without a code is also shown to the user.
        QStringList mensagens;
    } casos[] = {
        {"negative amount", "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_ICMS = -5000 WHERE SEQUENCIAL_NOTA = 1",
         QStringLiteral("Registro 10, campo IMPOSTO"), {}},
        {"registration with letters", "UPDATE \"KORVA_FIS.RESSARCIMENTO\" SET IE = 'ISENTO' WHERE ID_RESSARCIMENTO = 1",
         QStringLiteral("Registro 25, campo IE"), {}},
        {"CR26 without its months", "UPDATE \"KORVA_FIS.RESSARCIMENTO\" SET DATA_FINAL = NULL WHERE ID_RESSARCIMENTO = 2",
         QStringLiteral("Registro 26, campo MES_FINAL"), {}},
        {"DIPAM city without its code",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET CODIGO_MUNICIPIO = 3518800 WHERE SEQUENCIAL_NOTA = 7", semCodigo,
         {semCodigo}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("SAVEPOINT caso;"));
        // The statements of this table are plain ASCII, so Latin-1 decoding is enough. One with an
        // accented literal would need the UTF-8 decoding used in the tables above.
        script(QString::fromLatin1(c.sql));
        // Written again in each case, so every comparison below starts from the same known
        // content.
        arquivoAnterior();
        const QString erro = falha(10, 100);
        // The general heading comes first, with two carriage returns and no line feed, and the
        // cause follows it; this is why the fragment is searched with contains.
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro na geração do arquivo!!!\r\r"))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(c.trecho)) << erro.toStdString();
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(bytes(), QByteArray("anterior\r\n"));
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
    // A counter has four digits: 10 000 records cannot be declared.
    const decl::DefRegistro& r05 = gia::registrosTexto(Geracao::Nova0210).registro(QStringLiteral("05"));
    // The counter is tested directly on its field definition, which avoids inserting ten thousand
    // rows just to overflow it.
    const decl::CampoRegistro& q31 = r05.campos[r05.indice(QStringLiteral("Q31"))];
    // The largest value that still fits. One more needs a fifth digit and has to throw, because
    // cutting it to four would declare a false count.
    EXPECT_EQ(decl::MontadorRegistro::campo(r05, q31, 9999), QStringLiteral("9999"));
    EXPECT_THROW(decl::MontadorRegistro::campo(r05, q31, 10000), decl::ErroDeclaracao);
}

// The DIPAM-B of the group: the farm's city for the cattle entry, the
// document's municipality for the CT-e, the collection city of its freight
// for a CTRC whose freight row is kept by its number alone (not the CTRC's
// own municipality), one line per code and municipality.
TEST_F(ExportacaoGIATest, DipamBFromItsSources)
{
    // The CTRC was issued in São Paulo, but its freight row names city 2, Ribeirão Preto, as the
    // place of collection. The freight row has a Null link to the note, so the two can be joined
    // only through the number 1007 and the date.
    script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, SEQUENCIAL_NOTA, NUMERO, ESPECIE, DATA_EMISSAO, SITUACAO_NFE,
  UF, CODIGO_MUNICIPIO, CFOP, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_TOTAL, ISENTA_VALOR_CONTABIL) VALUES
  (10, 8, '1007', 'CTR', '2023-01-25', 'A', 'SP', 3550308, '5353', 450, 450, 450, 0);
INSERT INTO "KORVA_PEC.FRETE_CTRC" (SEQUENCIAL_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA_FRETE, NUMERO_CTRC, DATA_EMISSAO,
  CODIGO_CIDADE_COLETA) VALUES (1, NULL, '1007', '2023-01-25', 2);
)"));
    gera(10, 100);
    // After the code 30 come two digits of DIPAM code, five of municipality and fifteen of value.
    // The farm entry gives 11, 05860 and 30000.00; the CT-e gives 23, 00100 and 800.00; the CTRC
    // gives 23, 05860 and 450.00. The last two share a code but not a city, so they stay apart.
    EXPECT_EQ(doTipo(linhas(), "30"),
              (QStringList{QStringLiteral("301105860000000003000000"), QStringLiteral("302300100000000000080000"),
                           QStringLiteral("302305860000000000045000")}));
    // The digits of 23/0012345-678 are 230012345678, filled with zeros to fifteen after the record
    // code.
    EXPECT_EQ(doTipo(linhas(), "31"), QStringList{QStringLiteral("31000230012345678")});
}

// A company the user may not access gets no GIA at all, whatever its state.
TEST_F(ExportacaoGIATest, CompanyNotPermittedIsRefused)
{
    // The state decides the format, so the same company is tried in all three. This keeps the
    // permission check from being present in one format and absent in another.
    for (const char* uf : {"SP", "MS", "MT"}) {
        SCOPED_TRACE(uf);
        // No savepoint is needed, as each pass overwrites the state set by the one before.
        script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET UF = '%1' WHERE CODIGO_EMPRESA = 14").arg(QLatin1String(uf)));
        arquivoAnterior();
        // Assessment 140 exists and belongs to company 14, so the refusal cannot come from missing
        // data; SetUp simply gives the user no permission row for that company.
        EXPECT_TRUE(falha(14, 140).contains(QStringLiteral("não está entre as empresas permitidas")));
        EXPECT_EQ(bytes(), QByteArray("anterior\r\n"));
    }
}

// The earlier generation: the company alone, every code's lines one CR20
// each, no previous balance, six-digit CR18 numbers.
TEST_F(ExportacaoGIATest, EarlierGenerationDiffersByItsQueries)
{
    // The assessment number is 0 here: this generation finds its adjustment lines without it, as
    // the CR20 list below, drawn from assessments 100 and 101, shows.
    gera(10, 0, Geracao::Anterior);
    const QStringList l = linhas();
    // The layout check must be told the generation, because the records differ between the two.
    EXPECT_EQ(giatest::problemasTexto(l, Geracao::Anterior), QStringList{});
    // Assessment 100 does have a previous balance of 12.349, so the zeros show that it is not
    // taken over.
    EXPECT_EQ(f(l[1], "SALDOCREDPERIODOANT", Geracao::Anterior), z(15));
    QStringList cfops;
    for (const QString& s : doTipo(l, "10"))
        cfops << f(s, "CODIGO_NATUREZA_OPERACAO", Geracao::Anterior);
    // No branch documents (1101, 6102 of company 11); no DIPAM farm entry either.
    EXPECT_EQ(cfops, (QStringList{QStringLiteral("110200"), QStringLiteral("210200"), QStringLiteral("510200"),
                                  QStringLiteral("535300"), QStringLiteral("610900")}));
    const QStringList cr10 = doTipo(l, "10");
    // The plain VALOR_ICMS_OUTRAS of 100, where the current generation writes 110 from the GIA
    // columns.
    EXPECT_EQ(f(cr10[1], "OUTRAS", Geracao::Anterior), QStringLiteral("000000000010000"));
    // Note 3301 has 40 of IPI other, which the current generation reports in this field; here it
    // stays at zero.
    EXPECT_EQ(f(cr10[1], "OUTROS_IMPOSTOS", Geracao::Anterior), z(15));
    // value(0) gives an empty string if there is no CR18, so the test reports a mismatch and does
    // not read outside the list.
    EXPECT_EQ(doTipo(l, "18").value(0).mid(2, 6), QStringLiteral("001002"));
    // One CR20 per line of every code, the DIEF's included; two lines of 007.99 give two.
    QStringList subitens;
    // The values are added to the codes because repeated codes are expected. Converting to a
    // number drops the leading zeros, so 90.00 reads as 00220=9000.
    for (const QString& s : doTipo(l, "20"))
        subitens << f(s, "CODIGO_SUBITEM", Geracao::Anterior) + u'=' + QString::number(f(s, "VALOR", Geracao::Anterior).toInt());
    // Nothing is summed: 007.99 appears as 120.00 and 30.00, and 007.30 as 350.00 from the own
    // assessment and 40.00 from ST. The DIEF code 007.98 is present with 77.00.
    EXPECT_EQ(subitens, (QStringList{QStringLiteral("00220=9000"), QStringLiteral("00730=35000"),
                                     QStringLiteral("00730=4000"), QStringLiteral("00798=7700"),
                                     QStringLiteral("00799=12000"), QStringLiteral("00799=3000")}));
    // CR31 from the container's note: the invoice's RE, cut where letters begin.
    EXPECT_EQ(doTipo(l, "31"), QStringList{QStringLiteral("31000230012345678")});
    // Digits are collected up to the first letter: 23/00123ab-45 gives 2300123, and the 45 after
    // the letters is dropped. The slash is skipped without ending the number, as the first run
    // showed.
    script(QStringLiteral("UPDATE \"KORVA_VEN.INVOICE\" SET REGISTRO_EXPORTACAO = '23/00123ab-45';"));
    gera(10, 0, Geracao::Anterior);
    EXPECT_EQ(doTipo(linhas(), "31"), QStringList{QStringLiteral("31000000002300123")});
}

// Mato Grosso do Sul: the whole file.
TEST_F(ExportacaoGIATest, FixedRecordsOfMatoGrossoDoSul)
{
    // The prefix common to the lines: the state registration 28.345.678-7 as nine digits, the year
    // 2023, and five digits of period and type data that the rectifying test below changes.
    const QString p = QStringLiteral("283456787202300011");
    gera(12, 120);
    // The complete file is compared, so order and absence count too: note 5003 with CFOP 5927 has
    // no 01 line. Record 02 shows the sums: debit 2040.00, credit 600.00 from entries plus 105.00
    // from the adjustments 15 and 90, and the balance 1350.00. Record 04 holds the rates 5.00 and
    // 7.00 with their bases and the amounts 250.00 and 70.00.
    EXPECT_EQ(linhas(),
              (QStringList{
                  p + QStringLiteral("000        01      0"),
                  p + QStringLiteral("01210201200GO") + QStringLiteral("000000000100000000000000100000000000000012000")
                      + z(15) + z(15) + z(15) + z(15),
                  p + QStringLiteral("01210201200SP") + QStringLiteral("000000000500000000000000500000000000000060000")
                      + z(15) + z(15) + z(15) + z(15),
                  p + QStringLiteral("01510201700MS") + QStringLiteral("000000001200000000000001200000000000000204000")
                      + z(15) + z(15) + z(15) + z(15),
                  p + QStringLiteral("01610201200SP") + QStringLiteral("000000000800000000000000800000000000000096000")
                      + z(15) + z(15) + z(15) + z(15),
                  p + QStringLiteral("02") + QStringLiteral("000000000204000") + z(15) + z(15) + z(15)
                      + QStringLiteral("000000000204000000000000060000") + z(15) + QStringLiteral("000000000010500")
                      + z(15) + QStringLiteral("000000000069000000000000135000") + z(15) + z(15)
                      + QStringLiteral("000000000135000") + z(15) + z(15),
                  p + QStringLiteral("03") + z(135),
                  p + QStringLiteral("04") + QStringLiteral("0050000700") + QStringLiteral("000000000500000")
                      + QStringLiteral("000000000100000") + QStringLiteral("000000000025000")
                      + QStringLiteral("000000000007000"),
                  // Two credit groups (03 and 21): the lowest code.
                  p + QStringLiteral("5103000000000001500"),
              }));
    // A second check against the layout table. The literals above could agree with a wrong width
    // by mistake; here each line's length must equal what its record definition adds up to.
    for (const QString& s : linhas()) {
        const decl::DefRegistro* r = gia::registrosMS().busca(s.mid(18, 2));
        // An unknown code gives a null pointer, so the test stops before using it.
        ASSERT_NE(r, nullptr) << s.toStdString();
        EXPECT_EQ(s.size(), r->largura()) << s.toStdString();
    }
}

// The MS header of a rectifying GIA, annual delivery: the user's choices.
TEST_F(ExportacaoGIATest, RectifyingHeaderOfMatoGrossoDoSul)
{
    // The choices are set as the texts a user would pick. Those of the form "3 - Retificadora"
    // carry a code in front, and only that digit goes into the file.
    gia::OpcoesGIA o;
    o.tipo = QStringLiteral("3 - Retificadora");
    o.tipoGiaSubstituida = QStringLiteral("3 - Retificadora");
    o.formaEntrSubst = QStringLiteral("2 - Anual");
    o.justifCodigo = QStringLiteral("3 - Mudança na Forma de Entrega");
    o.anoSubstituida = QStringLiteral("2022");
    o.mesISubstituida = QStringLiteral("02");
    o.mesFSubstituida = QStringLiteral("11");
    o.anoMudanca = QStringLiteral("2023");
    o.mesMudanca = QStringLiteral("01");
    gera(12, 120, Geracao::Nova0210, o);
    const QStringList l = linhas();
    ASSERT_FALSE(l.isEmpty());
    // After the prefix and record 00 come a 1, the replaced period 2022 02 11, its type 3, its
    // delivery form 2, the month of change 2023 01 and the reason 3. In an ordinary GIA the two
    // period groups are blank, as the previous test shows.
    EXPECT_EQ(l[0], QStringLiteral("2834567872023010130012022021132202301") + QStringLiteral("3"));
    // The type of the GIA is part of the prefix, so the choice has to reach every record and not
    // just the header.
    for (const QString& s : l)
        EXPECT_EQ(s.mid(13, 5), QStringLiteral("01013")) << s.toStdString();
}

// Mato Grosso: a well-formed document, declared and encoded ISO-8859-1, with
// the company's "&" escaped; parsed back by an XML parser.
TEST_F(ExportacaoGIATest, XmlOfMatoGrossoParsesBack)
{
    // The name combines the three kinds of difficult character: markup signs that need escaping,
    // an accent that ISO-8859-1 has, and the euro sign, which it lacks.
    script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'A & B Ltda <Cuiabá> €' WHERE CODIGO_EMPRESA = 13;"));
    gera(13, 130);
    const QByteArray xml = bytes();
    // The declaration and the DOCTYPE are compared as bytes, since a parser would not show
    // differences in their spelling or line ends.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!DOCTYPE GIA SYSTEM \"DTDGia.DTD\">\r\n"));
    // The á is the single byte E1, and the euro becomes the character reference 8364 because the
    // encoding has no byte for it. In the C++ literal the hex escape ends at the following "&"; a
    // hex digit there would be read as part of it.
    EXPECT_TRUE(xml.contains("<razaosocial>A &amp; B Ltda &lt;Cuiab\xe1&gt; &#8364;</razaosocial>"));

    // Reads the raw bytes, not a decoded string, so the parser has to rely on the encoding the
    // document declares; a false declaration would spoil the accented name.
    QXmlStreamReader r(xml);
    // Text of the first occurrence of each leaf element, by name. Later ones with the same name
    // are not stored, so it suits elements that occur once.
    QHash<QString, QString> folhas;
    QStringList elementos;
    QString encoding;
    QString texto;
    // Digits, a decimal point and two decimals. A decimal comma or a thousands separator would not
    // match.
    const QRegularExpression valorMT(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    QStringList foraDoFormato;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartDocument())
            encoding = r.documentEncoding().toString();
        // The text is cleared at each opening tag, so what is left at a closing tag belongs to the
        // innermost element. Together with the clearing at the end tag, this keeps a parent from
        // being stored with its child's text.
        if (r.isStartElement()) {
            elementos << r.name().toString();
            texto.clear();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            // Appended, not assigned: a text may arrive in several pieces, for example around a
            // character reference.
            texto += r.text();
        } else if (r.isEndElement() && !texto.isEmpty()) {
            if (!folhas.contains(r.name().toString()))
                folhas.insert(r.name().toString(), texto);
            // Applied to each occurrence, unlike the map above, so an amount badly written in a
            // later group is still caught.
            if (r.name().startsWith(QLatin1String("valr")) && !valorMT.match(texto).hasMatch())
                foraDoFormato << r.name().toString() + u'=' + texto;
            texto.clear();
        }
    }
    // Every amount with a decimal point and two decimals.
    EXPECT_EQ(foraDoFormato, QStringList{});
    // The reader's loop also ends when the document is malformed, so the error has to be asked
    // for. It is fatal because the values below would come from a partial reading.
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString() << " at line " << r.lineNumber();
    EXPECT_EQ(encoding, QStringLiteral("ISO-8859-1"));
    EXPECT_EQ(folhas.value(QStringLiteral("razaosocial")), QStringLiteral("A & B Ltda <Cuiabá> €"));
    // The registration is stored as 00134567897 and written without its leading zeros.
    EXPECT_EQ(folhas.value(QStringLiteral("ie")), QStringLiteral("134567897"));
    // The stored number is (65)3624-0060; the area code is taken out of the brackets and placed
    // after the fixed (0XX).
    EXPECT_EQ(folhas.value(QStringLiteral("fone")), QStringLiteral("(0XX)65-3624-0060"));
    // 4632-0/01 with its punctuation removed.
    EXPECT_EQ(folhas.value(QStringLiteral("cnaeFiscal")), QStringLiteral("4632001"));
    // The configuration of the period's year, not any one.
    EXPECT_EQ(folhas.value(QStringLiteral("crcContabilista")), QStringLiteral("MT012345O8"));
    // The options of this run were left at their defaults; amounts nobody entered are written as
    // 0.00, while the employee count below is a whole number without decimals.
    EXPECT_EQ(folhas.value(QStringLiteral("caixaInicio")), QStringLiteral("0.00"));
    EXPECT_EQ(folhas.value(QStringLiteral("valrEstoqueTerceirosOutras")), QStringLiteral("0.00"));
    EXPECT_EQ(folhas.value(QStringLiteral("funcionariosInicio")), QStringLiteral("0"));
    EXPECT_EQ(folhas.value(QStringLiteral("codgEspecfOutrosCreditos")), QStringLiteral("00799"));
    // One element per CFOP of the company's documents: entry 2102 and exits 5102 and 6102.
    EXPECT_EQ(elementos.count(QStringLiteral("ENTRADASSAIDAS")), 3);
    EXPECT_EQ(elementos.count(QStringLiteral("RECOLHIMENTO")), 1);
    // The annexes are present because the default options keep the fiscal-year movement on; a test
    // below turns it off.
    EXPECT_TRUE(elementos.contains(QStringLiteral("ANEXOIII")));
    // Checked before the next change, so the entry found after it can only come from the Null set
    // there.
    EXPECT_EQ(inconsistencias, QStringList{});

    // A Null amount of the assessment is written 0.00 and recorded under its element.
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET VALOR_SAIDA = NULL WHERE ID_APURACAO_ICMS = 130;"));
    // The run still succeeds and replaces the file: a Null is recorded and written as zero,
    // whereas a negative amount in such a field is refused.
    gera(13, 130);
    EXPECT_TRUE(bytes().contains("<valrDebitoImpostoSaidas>0.00</valrDebitoImpostoSaidas>"));
    EXPECT_EQ(inconsistencias, QStringList{QStringLiteral("Registro APURACAO, campo valrDebitoImpostoSaidas, documento "
                                                          "empresa 13: valor nulo, escrito como 0")});
}

// MT: a Null base of a classified entry counted as 0 would leave its
// class's taxed stock below zero (the exit of 4 000,00 of the same class):
// refused naming the Null document, not as a plain negative amount, and the
// earlier file stays.
TEST_F(ExportacaoGIATest, XmlStockMadeNegativeByANullNamesIt)
{
    // Both documents are tied to material 1, whose family is classed as ME, so they meet in the
    // same stock. The entry's Null base counts as 0 and the exit takes away 4000, which leaves
    // -4000.00.
    script(QStringLiteral(R"(
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA) VALUES (1, 'Caixa', 7);
INSERT INTO "KORVA_FIS.CLASSIFICACAO_MATERIAL_GIA" (CODIGO_EMPRESA, CODIGO_FAMILIA, CLASSE) VALUES (13, 7, 'ME');
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET BASE_CALCULO_ICMS = NULL, CODIGO_MATERIAL = 1 WHERE SEQUENCIAL_NOTA = 70;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CODIGO_MATERIAL = 1 WHERE SEQUENCIAL_NOTA = 31;)"));
    arquivoAnterior();
    // The complete message is compared, because the point is that it names entry 15630, where the
    // Null is, and not the exit that made the result negative.
    EXPECT_EQ(falha(13, 130),
              QStringLiteral("Registro FINAL, campo valrMercadoriaTributada, documento nota de entrada 15630: o valor "
                             "nulo de nota de entrada 15630, somado como 0, deixa o valor negativo (-4000.00) num "
                             "campo sem sinal"));
    EXPECT_EQ(bytes(), QByteArray("anterior\r\n"));
}

// MT: "Movimentação Exercício" Não leaves the annexes out; without the
// fiscal-year configuration there is no GIA (and no empty one).
TEST_F(ExportacaoGIATest, XmlAnnexesAndMissingConfiguration)
{
    gia::OpcoesGIA o;
    // This one switch both removes the annexes and writes N in the element of the same name; the
    // two are checked together below.
    o.movimentacaoExercicio = false;
    // Given as text with one decimal, to show that amounts typed by the user go through the same
    // two-decimal formatting.
    o.caixaInicio = QStringLiteral("1234.5");
    gera(13, 130, Geracao::Nova0210, o);
    const QByteArray xml = bytes();
    // The opening fragment without a number matches whichever annex element might appear.
    EXPECT_FALSE(xml.contains("<ANEXO"));
    EXPECT_TRUE(xml.contains("<caixaInicio>1234.50</caixaInicio>"));
    EXPECT_TRUE(xml.contains("<movimentacaoExercicio>N</movimentacaoExercicio>"));

    // Removes both fiscal years, not just 2023, so no other row could serve as a substitute.
    script(QStringLiteral("DELETE FROM \"KORVA_FIS.CONFIGURACAO_EXERCICIO\";"));
    arquivoAnterior();
    // The run has to throw and name the missing configuration; the file check after it makes sure
    // that no document without that data took the place of the earlier one.
    EXPECT_TRUE(falha(13, 130).contains(QStringLiteral("Configuração do Exercício")));
    EXPECT_EQ(bytes(), QByteArray("anterior\r\n"));
}

} // namespace

namespace {

// The MT amounts have no sign, as in the other declarations: a negative one
// is refused naming its element; Null and a blank are 0.00.
TEST(ValorMT, ANegativeAmountIsRefusedNamingItsElement)
{
    // These cases call the formatter directly and need no database, which is why they stand
    // outside the fixture.
    EXPECT_EQ(gia::valorMT(1234.5, QStringLiteral("valrContabil")), QStringLiteral("1234.50"));
    // A QVariant without a value stands for a Null column. The formatter itself just gives zero;
    // recording the Null is left to the export, as the XML test shows.
    EXPECT_EQ(gia::valorMT(QVariant(), QStringLiteral("valrContabil")), QStringLiteral("0.00"));
    EXPECT_EQ(gia::valorMT(QStringLiteral(" "), QStringLiteral("caixaInicio")), QStringLiteral("0.00"));
    // A try block and not EXPECT_THROW, because the field and the reason carried by the exception
    // are examined afterwards.
    try {
        // One cent below zero, the smallest negative amount that two decimals can show.
        gia::valorMT(-0.01, QStringLiteral("valrOutras"));
        // Reached only if no exception came. FAIL ends the test at once, so an accepted negative
        // cannot pass unnoticed.
        FAIL() << "accepted";
    } catch (const decl::ErroDeclaracao& e) {
        // The element name comes back exactly as it was passed in, which is what lets the user's
        // message point to the right place.
        EXPECT_EQ(e.campo(), QStringLiteral("valrOutras"));
        EXPECT_TRUE(e.motivo().contains(QStringLiteral("negativo"))) << e.mensagem().toStdString();
    }
}

} // namespace
