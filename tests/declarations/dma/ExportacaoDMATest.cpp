// The DMA of a small group in Bahia: head office 10 and its branch 11 (one
// CNPJ), the closed assessment of March 2023, entries and exits of every
// record. The whole file is compared line by line; each line's width is its
// record's; the trailer counts the 01 lines; refusals keep the earlier file.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/dma/ExportacaoDMA.h>
#include <declarations/dma/RegistrosDMA.h>
#include <framework/support/FrameworkFixture.h>
#include <support/LinhasArquivo.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/BancoEmArquivo.h>
#include <support/CasoDadoRuim.h>
#include <textfile/TextFileError.h>

#include <QFile>
#include <QRegularExpression>

namespace {

class ExportacaoDMATest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(R"(
INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE, CODIGO_GIA) VALUES
  (1, 'Salvador', 'BA', 2927408, 3849), (2, 'Feira de Santana', 'BA', 2910800, 1141), (3, 'Barreiras', 'BA', 2903201, 320);
INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('40010-000', 1), ('44001-000', 2), ('40020-000', 1), ('47800-000', 3);
INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, UF, CEP) VALUES
  (10, 'Cacau Recôncavo Alimentos Ltda', '13344455000176', '123.456.748', 'BA', '40010-000'),
  (11, 'Cacau Recôncavo Alimentos Ltda', '13344455000176 ', '076543224', 'BA', '44001-000'),
  (12, 'Outra Empresa Ltda', '55443322000105', '307123464', 'BA', '40010-000');
INSERT INTO "KORVA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, COLIGADA) VALUES (10, 11, 0);
INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC, END_ESCRITORIO_CONTABIL, NUM_ESCRITORIO_CONTABIL,
  BAIRRO_ESCRITORIO_CONTABIL, FONE_ESCRITORIO_CONTABIL, CEP_ESCRITORIO_CONTABIL) VALUES
  (1, 10, '2023-01-01', '2023-12-01', 'Marta Ferreira Lopes', '529.982.247-25', 'BA-012345', 'Rua Chile', '25',
   'Centro', '(71) 3321-4455', '40020-000');
INSERT INTO "KORVA_MAT.ESTADO" (UF, NOME, CODIGO_REGIAO_UF) VALUES
  ('BA', 'Bahia', 'NE'), ('SP', 'São Paulo', 'SE'), ('PR', 'Paraná', 'S'), ('EX', 'Exterior', 'DE');
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO) VALUES
  (1, 'Outros débitos', 'D', 0), (2, 'Outros créditos', 'C', 0), (3, 'Estorno de créditos', 'C', 1);
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, ANO, MES,
  VALOR_SAIDA, VALOR_ENTRADA, ESTORNO_CREDITO, ESTORNO_DEBITO, SALDO_CREDOR_PERIODO_ANTERIOR, DEDUCAO,
  TOTAL_DEBITO, TOTAL_CREDITO, SALDO_DEVEDOR, IMPOSTO_RECOLHER, SALDO_CREDOR_TRANSPORTAR, DATA_FECHAMENTO) VALUES
  (500, 10, '2023-03-01', '2023-03-31', 2023, 3, 1200, 360, 0, 0, 100.5, 0, 1250, 500.5, 749.5, 749.5, 0,
   '2023-04-05'),
  (501, 11, '2023-03-15', '2023-03-31', 2023, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '2023-04-05');
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR) VALUES
  (1, 500, 1, 50), (2, 500, 2, 40), (3, 500, 3, 7);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO, UF, CFOP,
  SITUACAO_NFE, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS,
  BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST) VALUES
  (10, 1, '1001', '2023-03-05', 'BA', '5102', 'A', 1000, 1000, 180, 0, 0, 0, 0),
  (11, 2, '2001', '2023-03-10', 'SP', '6102', 'A', 500, 500, 60, 0, 0, 0, 0),
  (10, 3, '1002', '2023-03-12', 'EX', '7101', 'A', 300, 0, 0, 300, 0, 0, 0),
  (10, 4, '1003', '2023-03-20', 'BA', '5102', 'C', 99, 99, 17.82, 0, 0, 0, 0),
  (10, 5, '1004', '2023-03-25', 'BA', '5949', 'A', 1.15, 0, 0, 0, 1.15, 0, 0),
  (12, 6, '9001', '2023-03-05', 'BA', '5102', 'A', 777, 777, 0, 0, 0, 0, 0),
  (10, 7, '1005', '2023-04-01', 'BA', '5102', 'A', 555, 555, 0, 0, 0, 0, 0);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO,
  DATA_SAIDA_ENTRADA, UF, CFOP, SITUACAO_NFE, ORIGEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
  VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, TOTAL_ITEM) VALUES
  (10, 11, '55001', '2023-02-27', '2023-03-02', 'SP', '2102', 'A', 'ES', 2000, 2000, 240, 0, 0, 0, 0, 2000),
  (10, 12, '55002', '2023-03-15', '2023-03-15', 'BA', '1949', 'A', 'ES', 80, 0, 0, 0, 80, 0, 0, 80),
  (11, 13, '55003', '2023-03-18', '2023-03-18', 'BA', '1556', 'A', 'ES', 150, 0, 0, 0, 150, 0, 0, 150),
  (10, 14, '55004', '2023-03-20', '2023-03-20', 'PR', '2403', 'A', 'ES', 400, 300, 36, 0, 0, 500, 30, 370),
  (10, 15, '55005', '2023-03-30', '2023-04-02', 'SP', '2102', 'A', 'ES', 900, 900, 108, 0, 0, 0, 0, 900);
)"));
        arquivo = dir.file(QStringLiteral("ADMA.txt"));
    }

    QStringList gera(int empresa, int apuracao, const QDate& inicio)
    {
        dialogs::ScopedScriptedDialogs d;
        dma::ExportacaoDMA run(db(), empresa, apuracao, inicio, QDate(2023, 3, 31), arquivo);
        run.GerarArquivo();
        EXPECT_TRUE(run.concluido());
        EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
        return linhas();
    }

    QStringList linhas() const
    {
        return linhasCrLf(arquivo);
    }

    void arquivoAnterior()
    {
        escreveArquivoAnterior(arquivo);
    }

    TempDir dir;
    QString arquivo;
};

QString z(int n)
{
    return QString(n, u'0');
}

TEST_F(ExportacaoDMATest, WritesTheWholeFileOfTheMonth)
{
    const QString ref = QStringLiteral("202303");
    const QString matriz = QStringLiteral("12345674");
    const QString filial = QStringLiteral("07654322");
    const QStringList esperado{
        QStringLiteral("00DMA  O52998224725Marta Ferreira Lopes               2000"),
        QStringLiteral("01") + ref + matriz + QStringLiteral("NNNN01032023")
            + QStringLiteral("Cacau Recôncavo Alimentos Ltda                    27408151130151N"),
        // 08: entries by registration and state
        QStringLiteral("08") + ref + filial + QStringLiteral("BA000000015000000000000000000000015000") + z(12) + z(12),
        QStringLiteral("08") + ref + matriz + QStringLiteral("BA000000008000000000000000000000008000") + z(12) + z(12),
        QStringLiteral("08") + ref + matriz + QStringLiteral("PR000000040000000000030000000000000000") + z(12)
            + QStringLiteral("000000050000"),
        QStringLiteral("08") + ref + matriz + QStringLiteral("SP000000200000000000200000000000000000") + z(12) + z(12),
        // 09: exits by registration and state; abroad and cancelled left out
        QStringLiteral("09") + ref + filial + QStringLiteral("SP000000050000") + z(12)
            + QStringLiteral("000000050000") + z(12) + z(12) + z(12),
        QStringLiteral("09") + ref + matriz + QStringLiteral("BA") + z(12) + QStringLiteral("000000100115") + z(12)
            + QStringLiteral("000000100000000000000115") + z(12),
        // 10: entries by detail number and type
        QStringLiteral("10") + ref + filial + QStringLiteral("E008000000015000") + z(12) + z(12)
            + QStringLiteral("000000015000"),
        QStringLiteral("10") + ref + matriz + QStringLiteral("E009000000008000") + z(12) + z(12)
            + QStringLiteral("000000008000"),
        QStringLiteral("10") + ref + matriz + QStringLiteral("E101000000240000000000230000") + z(12) + z(12),
        // 11: exits by detail number and type
        QStringLiteral("11") + ref + filial + QStringLiteral("S101000000050000000000050000") + z(12) + z(12),
        QStringLiteral("11") + ref + matriz + QStringLiteral("S001000000100000000000100000") + z(12) + z(12),
        QStringLiteral("11") + ref + matriz + QStringLiteral("S007000000000115") + z(12) + z(12)
            + QStringLiteral("000000000115"),
        QStringLiteral("11") + ref + matriz + QStringLiteral("S201000000030000") + z(12)
            + QStringLiteral("000000030000") + z(12),
        // 13: exits before entries; OUTRAS has 11 digits
        QStringLiteral("13") + ref + filial + QStringLiteral("S") + z(60) + z(11) + z(12),
        QStringLiteral("13") + ref + filial + QStringLiteral("E") + z(12) + QStringLiteral("000000015000") + z(36)
            + z(11) + QStringLiteral("000000015000"),
        QStringLiteral("13") + ref + matriz + QStringLiteral("S") + z(60) + QStringLiteral("00000000115")
            + QStringLiteral("000000000115"),
        QStringLiteral("13") + ref + matriz + QStringLiteral("E") + z(60) + QStringLiteral("00000008000")
            + QStringLiteral("000000008000"),
        QStringLiteral("14") + ref + matriz + QStringLiteral("000000120000000000005000") + z(12)
            + QStringLiteral("000000036000000000004000") + z(12) + QStringLiteral("000000010050"),
        QStringLiteral("15") + ref + matriz + z(12)
            + QStringLiteral("000000074950000000125000000000050050000000074950") + z(12) + z(12),
        QStringLiteral("16") + ref + matriz + QStringLiteral("000000003000") + z(12) + z(48),
        QStringLiteral("17") + ref + matriz + z(84),
        QStringLiteral("21") + ref + matriz + QStringLiteral("BA-0123BAMarta Ferreira Lopes               ")
            + QStringLiteral("   Rua Chile                     BA"),
        QStringLiteral("22") + ref + matriz + QStringLiteral("Centro          25       7133214455      40020000")
            + QStringLiteral("3849 Salvador                      "),
        QStringLiteral("9900001"),
    };
    const QStringList got = gera(10, 500, QDate(2023, 3, 1));
    EXPECT_EQ(got.size(), esperado.size());
    for (int i = 0; i < qMin(got.size(), esperado.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), esperado[i].toStdString()) << "line " << i + 1;

    // Every line is its record's width, every record of the table but 99 has a line.
    const decl::TabelaRegistros& t = dma::registrosDMA();
    QStringList vistos;
    for (const QString& l : got) {
        const decl::DefRegistro* r = t.busca(l.left(2));
        ASSERT_NE(r, nullptr) << l.toStdString();
        EXPECT_EQ(l.toLatin1().size(), r->largura()) << l.toStdString();
        if (!vistos.contains(r->tipo))
            vistos << r->tipo;
    }
    EXPECT_EQ(vistos, t.tipos());
}

TEST_F(ExportacaoDMATest, RecordWidthsOfTheLayout)
{
    const decl::TabelaRegistros& t = dma::registrosDMA();
    const QList<std::pair<const char*, int>> larguras{{"00", 58},  {"01", 93},  {"08", 78},  {"09", 90},
                                                      {"10", 68},  {"11", 68},  {"13", 100}, {"14", 100},
                                                      {"15", 100}, {"16", 88},  {"17", 100}, {"21", 95},
                                                      {"22", 100}, {"99", 7}};
    for (const auto& [tipo, largura] : larguras)
        EXPECT_EQ(t.registro(QString::fromLatin1(tipo)).largura(), largura) << tipo;
    EXPECT_EQ(t.tipos().size(), larguras.size());
}

// The branch's assessment declares the head office and the branch; a period
// starting on the 15th exports its calendar month.
TEST_F(ExportacaoDMATest, ABranchDeclaresHeadOfficeAndBranch)
{
    const QStringList got = gera(11, 501, QDate(2023, 3, 15));
    QStringList tipos01;
    for (const QString& l : got)
        if (l.startsWith(QLatin1String("01")) || l.startsWith(QLatin1String("17")))
            tipos01 << l.left(16);
    EXPECT_EQ(tipos01, (QStringList{QStringLiteral("0120230312345674"), QStringLiteral("0120230307654322"),
                                    QStringLiteral("1720230312345674"), QStringLiteral("1720230307654322")}));
    EXPECT_EQ(got.last(), QStringLiteral("9900002"));
    EXPECT_EQ(got.filter(QRegularExpression(QStringLiteral("^08"))).size(), 4);
}

TEST_F(ExportacaoDMATest, BarreirasIsWrittenWithItsDeclarationCode)
{
    script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET CEP = '47800-000' WHERE CODIGO_EMPRESA = 10"));
    const QStringList got = gera(10, 500, QDate(2023, 3, 1));
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(got[1].mid(78, 5), QStringLiteral("03202"));
}

// Amounts with more than two decimals are truncated one by one; the total of
// record 13 is the sum of the amounts as written, not of the raw values.
TEST_F(ExportacaoDMATest, Record13TotalIsTheSumOfItsWrittenAmounts)
{
    script(QStringLiteral(R"(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET VALOR_CONTABIL = 80.005 WHERE ID_NOTA_FISCAL = 12;
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO,
  DATA_SAIDA_ENTRADA, UF, CFOP, SITUACAO_NFE, ORIGEM, VALOR_CONTABIL, BASE_CALCULO_ICMS) VALUES
  (10, 16, '55006', '2023-03-21', '2023-03-21', 'BA', '1556', 'A', 'ES', 10.005, 0);
)"));
    const QStringList got = gera(10, 500, QDate(2023, 3, 1));
    const QString e = got.filter(QRegularExpression(QStringLiteral("^1320230312345674E"))).value(0);
    ASSERT_EQ(e.size(), 100);
    EXPECT_EQ(e.mid(17, 12), QStringLiteral("000000000000"));
    EXPECT_EQ(e.mid(29, 12), QStringLiteral("000000001000"));
    EXPECT_EQ(e.mid(77, 11), QStringLiteral("00000008000"));
    EXPECT_EQ(e.mid(88, 12), QStringLiteral("000000009000"));
}

struct Recusa {
    const char* nome;
    const char* sql;
    const char* registro;
    const char* campo;
};

void PrintTo(const Recusa& r, std::ostream* os)
{
    *os << r.nome;
}

class RecusaDMATest : public ExportacaoDMATest, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaDMATest, StopsNamingTheRecordAndKeepsTheEarlierFile)
{
    const Recusa& r = GetParam();
    script(QString::fromUtf8(r.sql));
    arquivoAnterior();
    dialogs::ScopedScriptedDialogs d;
    dma::ExportacaoDMA run(db(), 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), arquivo);
    try {
        run.GerarArquivo();
        FAIL() << "no error";
    } catch (const decl::ErroDeclaracao& e) {
        EXPECT_EQ(e.registro(), QString::fromLatin1(r.registro)) << e.what();
        EXPECT_EQ(e.campo(), QString::fromLatin1(r.campo)) << e.what();
    }
    EXPECT_FALSE(run.concluido());
    EXPECT_TRUE(d->texts_shown().isEmpty());
    EXPECT_EQ(linhas(), QStringList{QStringLiteral("anterior")});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDMATest,
    ::testing::Values(
        Recusa{"declarante_sem_cep", "UPDATE \"KORVA_FIS.EMPRESA\" SET CEP = '99999-999' WHERE CODIGO_EMPRESA = 10",
               "01", "CODIGO_MUNICIPIO"},
        Recusa{"sem_configuracao", "DELETE FROM \"KORVA_FIS.CONFIGURACAO_EXERCICIO\"", "00", "CPF_RESPONSAVEL"},
        Recusa{"saldo_negativo",
               "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET SALDO_DEVEDOR = -10 WHERE ID_APURACAO_ICMS = 500", "15",
               "SALDO_DEVEDOR"},
        Recusa{"valor_largo",
               "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 12345678901.5 WHERE ID_NOTA_FISCAL = 1",
               "09", "VALOR_CONTABIL_CONTR"},
        Recusa{"debito_negativo",
               "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET TOTAL_DEBITO = 0.004 - 1 WHERE ID_APURACAO_ICMS = 500", "15",
               "IMPOSTO_DEBITADO"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace

namespace {

// The path of the database the run reads is no target: refused before a
// line is written, and the database stays whole.
TEST(ExportacaoDMAAlvo, TheDatabaseFileIsRefusedAsTheTarget)
{
    BancoEmArquivo banco;
    dialogs::ScopedScriptedDialogs d;
    dma::ExportacaoDMA run(banco.conexao(), 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), banco.caminho());
    EXPECT_THROW(run.GerarArquivo(), TextFileError);
    EXPECT_FALSE(run.concluido());
    EXPECT_TRUE(d->texts_shown().isEmpty());
    EXPECT_TRUE(banco.integro());
}

} // namespace

namespace {

// Bad data of the ERP's documents and assessment, each recorded with record,
// field and document while the file is still written: a Null amount a record
// sums (counted as 0, so the line keeps the other documents' sum), a Null
// amount of the assessment (written 0), a CFOP of the other direction (the
// detail type comes from it), an entry issued after the month.
class DadoRuimDMATest : public ExportacaoDMATest, public ::testing::WithParamInterface<CasoDadoRuim> { };

TEST_P(DadoRuimDMATest, IsRecordedWithItsDocument)
{
    script(QString::fromUtf8(GetParam().sql));
    dialogs::ScopedScriptedDialogs d;
    dma::ExportacaoDMA run(db(), 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), arquivo);
    run.GerarArquivo();
    ASSERT_TRUE(run.concluido());
    confereCaso(GetParam(), textosInconsistencias(run.inconsistencias()), linhas());
    ASSERT_EQ(d->texts_shown().size(), 1);
    EXPECT_TRUE(
        d->texts_shown().front().startsWith(QStringLiteral("Processamento Concluído!\r\rO arquivo tem ")));
    EXPECT_TRUE(QFile::exists(run.caminhoRelatorio()));
}

INSTANTIATE_TEST_SUITE_P(Casos, DadoRuimDMATest,
    ::testing::Values(
        // 55001 and 55005 (April's entry) share record 08's SP line: only 55001 counts, as 0.
        CasoDadoRuim { "EntradaSemValorContabil",
            "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET VALOR_CONTABIL = NULL WHERE ID_NOTA_FISCAL = 11",
            { "08 VALOR_CONTABIL nota de entrada 55001: valor nulo, somado como 0",
                "10 VALOR_CONTABIL nota de entrada 55001: valor nulo, somado como 0" },
            { "0820230312345674SP000000000000000000200000000000000000000000000000000000000000" } },
        CasoDadoRuim { "SaidaSemBase",
            "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET BASE_CALCULO_ICMS = NULL WHERE ID_NOTA_FISCAL IN (1, "
            "2)",
            { "09 BASE_CALCULO_NAO_CONTRIBUINTE nota de saída 2001: valor nulo, somado como 0",
                "09 BASE_CALCULO_CONTRIBUINTE nota de saída 1001: valor nulo, somado como 0",
                "11 BASE_CALCULO nota de saída 2001: valor nulo, somado como 0",
                "11 BASE_CALCULO nota de saída 1001: valor nulo, somado como 0" } },
        // A document of two item rows without the value is named once.
        CasoDadoRuim { "MaterialDeUsoSemValor", R"(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO,
  DATA_SAIDA_ENTRADA, UF, CFOP, SITUACAO_NFE, ORIGEM, VALOR_CONTABIL, BASE_CALCULO_ICMS) VALUES
  (11, 13, '55003', '2023-03-18', '2023-03-18', 'BA', '1556', 'A', 'ES', NULL, 0);
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET VALOR_CONTABIL = NULL WHERE ID_NOTA_FISCAL = 13;)",
            { "08 VALOR_CONTABIL nota de entrada 55003: valor nulo, somado como 0",
                "10 VALOR_CONTABIL nota de entrada 55003: valor nulo, somado como 0",
                "13 AQUISICAO_MATERIAL_USO nota de entrada 55003: valor nulo, somado como 0" } },
        CasoDadoRuim { "LancamentoSemValor",
            "UPDATE \"KORVA_FIS.APURACAO_ICMS_ITEM\" SET VALOR = NULL WHERE ID_APURACAO_ICMS_ITEM IN (1, 3)",
            { "14 OUTRAS_SAIDA lançamento de ajuste 1: valor nulo, somado como 0" } },
        CasoDadoRuim { "ApuracaoSemSaldo",
            "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET SALDO_DEVEDOR = NULL WHERE ID_APURACAO_ICMS = 500",
            { "15 SALDO_DEVEDOR inscrição 12345674: valor nulo, escrito como 0" } },
        // Entered on the month's last day, issued after it: declared in the
        // month, as the assessment counts it (record 08's BA line), and recorded.
        CasoDadoRuim { "EntradaEmitidaDepoisDoMes", R"(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO,
  DATA_SAIDA_ENTRADA, UF, CFOP, SITUACAO_NFE, ORIGEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
  VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, TOTAL_ITEM) VALUES
  (10, 16, '55006', '2023-04-03', '2023-03-31', 'BA', '1102', 'A', 'ES', 100, 100, 12, 0, 0, 0, 0, 100);)",
            { "10 DATA_EMISSAO nota de entrada 55006: data posterior ao fim do período" },
            { "0820230312345674BA000000018000000000010000000000008000000000000000000000000000" } },
        CasoDadoRuim { "CfopDeOutroSentido", R"(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = '5949' WHERE ID_NOTA_FISCAL = 12;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = '1.949' WHERE ID_NOTA_FISCAL = 5;)",
            { "10 TIPO_DETALHAMENTO nota de entrada 55002: CFOP de saída num documento de entrada",
                "11 TIPO_DETALHAMENTO nota de saída 1004: CFOP de entrada num documento de saída" } }),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
