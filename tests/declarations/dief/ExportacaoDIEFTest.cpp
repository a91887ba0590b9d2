// The DIEF of a small group in Pará: head office 10 and its branch 11 (one
// CNPJ) and an unrelated company 12. The March file is compared line by
// line; every line has its record's published width; the previous year's
// records of February carry each code at its position with the totals; the
// summary's subtotals agree with their parts; every write error fails the
// run and keeps the earlier file.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/dief/AnexoIIIDIEF.h>
#include <declarations/dief/CabecalhoDIEF.h>
#include <declarations/dief/ExportacaoDIEF.h>
#include <declarations/dief/TF_ExportacaoDIEF.h>
#include <declarations/dief/TF_ExportarDIEFDetImpostosDevidos.h>
#include <framework/error/TF_Erro.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>
#include <support/BancoEmUso.h>
#include <support/CasoDadoRuim.h>
#include <support/LinhasArquivo.h>
#include <support/ShotsFolder.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <i18n/TranslationDispatcher.h>

#include <db/Connection.h>
#include <db/DbError.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QString t(const QString& s, int largura)
{
    return s.leftJustified(largura, u' ', true);
}

QString z(qint64 n, int largura)
{
    return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0'));
}

QString v(qint64 centavos)
{
    return z(centavos, 14);
}

// The group's companies, documents and summary of March, and February's assessment.
QString dadosDoGrupo()
{
    return QStringLiteral(R"(
INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE, CODIGO_GIA) VALUES
  (1, 'Belém', 'PA', 1501402, 427), (2, 'Ananindeua', 'PA', 1500800, 400), (3, 'São Paulo', 'SP', 3550308, NULL);
INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('66010-000', 1), ('67030-000', 2);
INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, FANTASIA, CGC, INSCRICAO_ESTADUAL, UF, CEP, ENDERECO,
  BAIRRO, TELEFONE, EMAIL) VALUES
  (10, 'Açaí do Pará Alimentos Ltda', 'Açaí do Pará', '12.345.678/0001-95', '15.123.456-6', 'PA', '66010-000',
   'Travessa Padre Eutíquio, 1500', 'Batista Campos', '(91) 3222-4455', 'fiscal@acaipara.com.br'),
  (11, 'Açaí do Pará Alimentos Ltda', NULL, '12345678000276', '157654320', 'PA', '67030-000', 'Rodovia BR-316, km 8',
   'Centro', NULL, NULL),
  (12, 'Outra Empresa Ltda', NULL, '98765432000198', '152345671', 'PA', '66010-000', 'Rua Outra, 1', 'Centro', NULL, NULL);
UPDATE "KORVA_FIS.EMPRESA" SET CGC = '12.345.678/0001-95' WHERE CODIGO_EMPRESA = 11;
INSERT INTO "KORVA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, COLIGADA) VALUES (10, 11, 0);
INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC, CONTADOR_EMAIL, CONTADOR_FONE, CONTADOR_UF) VALUES
  (1, 10, '2023-01-01', '2023-12-01', 'Marta Ferreira Lopes', '529.982.247-25', 'PA01234', 'marta@contab.com.br',
   '(91) 98877-6655', 'PA');
INSERT INTO "KORVA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME, TIPO, OPERACAO_ST_DIEF) VALUES
  ('1102', 'Compra para comercialização', 'E', NULL), ('1403', 'Compra com ST', 'E', 1),
  ('2403', 'Compra com ST de fora', 'E', 4), ('5102', 'Venda', 'S', NULL), ('5405', 'Venda com ST', 'S', 1);
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, ANO, MES,
  DATA_FECHAMENTO) VALUES
  (500, 10, '2023-03-01', '2023-03-31', 2023, 3, '2023-04-05'),
  (499, 10, '2023-02-01', '2023-02-28', 2023, 2, '2023-03-05'),
  (600, 12, '2023-03-01', '2023-03-31', 2023, 3, '2023-04-05');
UPDATE "KORVA_FIS.APURACAO_ICMS" SET TIPO_DECLARACAO_DIEF = '02', TIPO_TRIBUTACAO_IMPOSTO_DIEF = '3',
  FORMA_TRIBUTACAO_IMPOSTO_DIEF = '2', TIPO_CONTRIBUINTE_DIEF = '1', NOME_CONTADOR_DIEF = 'Contador de Outra',
  USUARIO_GERACAO_DIEF = 'OUTRO' WHERE ID_APURACAO_ICMS = 600;
INSERT INTO "KORVA_FIS.V_APURACAO_DIEF" (ID_APURACAO_ICMS, VALOR_IMPOSTO_ICMS_DEBITO, OUTROS_DEBITOS_ICMS,
  ESTORNOS_CREDITO_ICMS, TOTAL_DEBITO_IMPOSTO_ICMS, VALOR_IMPOSTO_ICMS_CREDITO, ESTORNOS_DEBITO_ICMS,
  OUTROS_CREDITO_ICMS, OUTROS_CREDITO_ICMS_ANEXOIII, SALDO_CREDOR_ICMS, TOTAL_CREDITO_IMPOSTO_ICMS, SALDO_DEVEDOR_ICMS,
  DEDUCAO_ICMS, IMPOSTO_RECOLHER_ICMS, SALDOCR_TRANS_SEGUINTE_ICMS) VALUES
  (500, 1700, 50, 7.5, 1757.5, 900, 0, 40, 40, 100.25, 1040.25, 717.25, 17.25, 700, 0),
  (499, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO "KORVA_FIS.DIEF_OUTRAS_OBRIGACOES" (ID_DIEF_OUTRAS_OBRIGACOES, CODIGO, DESCRICAO) VALUES
  (1, 1113, 'ICMS Substituição Tributária'), (2, 1120, 'ICMS Diferencial de Alíquota');
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO,
  DATA_SAIDA_ENTRADA, UF, CFOP, SITUACAO_NFE, CPF_CNPJ, TIPO_PESSOA, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
  VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, VALOR_ICMS_ST) VALUES
  (10, 1, '101', '2023-02-27', '2023-03-02', 'PA', '1102', 'A', '45.678.912/0001-55', 'J', 2000, 2000, 240, 0, 0, 0),
  (11, 2, '102', '2023-03-10', '2023-03-10', 'PA', '1102', 'A', '45.678.912/0001-55', 'J', 500.15, 500.15, 60, 0, 0, 0),
  (10, 3, '103', '2023-03-12', '2023-03-12', 'PA', '1403', 'A', '45.678.912/0001-55', 'J', 300, 0, 0, 0, 300, 30),
  (10, 4, '104', '2023-03-15', '2023-03-15', 'SP', '2403', 'A', '45.678.912/0002-36', 'J', 800, 800, 56, 0, 0, 90),
  (10, 5, '105', '2023-03-20', '2023-03-20', 'PA', '1102', 'C', '45.678.912/0001-55', 'J', 99, 99, 17, 0, 0, 0),
  (12, 6, '106', '2023-03-20', '2023-03-20', 'PA', '1102', 'A', '45.678.912/0001-55', 'J', 777, 777, 0, 0, 0, 0);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO, UF, CFOP,
  SITUACAO_NFE, CPF_CNPJ, TIPO_PESSOA, CODIGO_MUNICIPIO, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
  VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, VALOR_ICMS_ST) VALUES
  (10, 11, '1001', '2023-03-05', 'PA', '5102', 'A', '111.444.777-35', 'F', 1501402, 1000, 1000, 170, 0, 0, 0),
  (10, 12, '1002', '2023-03-06', 'PA', '5405', 'A', '111.444.777-35', 'F', 1500800, 200, 0, 0, 0, 200, 20),
  (10, 13, '1003', '2023-03-07', 'PA', '5405', 'A', '111.444.777-35', 'F', 1500800, 100, 0, 0, 0, 100, 10);
)");
}

dief::CabecalhoDIEF cabecalhoDaContadora()
{
    dief::CabecalhoDIEF c;
    c.nomeContador = QStringLiteral("Marta Ferreira Lopes");
    c.cpfContador = QStringLiteral("529.982.247-25");
    c.crcContador = QStringLiteral("PA01234");
    c.emailContador = QStringLiteral("marta@contab.com.br");
    c.telefoneContador = QStringLiteral("(91) 98877-6655");
    c.ufContador = QStringLiteral("PA");
    return c;
}

class ExportacaoDIEFTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(dadosDoGrupo());
        arquivo = dir.file(QStringLiteral("DIEF.txt"));
    }

    dief::ParametrosDIEF parametros(int apuracao = 500, const QDate& inicio = QDate(2023, 3, 1)) const
    {
        return { 10, apuracao, inicio, inicio.addMonths(1).addDays(-1), arquivo };
    }

    dief::CabecalhoDIEF cabecalho() const { return cabecalhoDaContadora(); }

    // A run that must finish; returns the file's lines.
    QStringList gera(const dief::CabecalhoDIEF& c, const dief::ParametrosDIEF& p)
    {
        dialogs::ScopedScriptedDialogs d;
        dief::ExportacaoDIEF run(db(), p, c);
        run.gerar();
        EXPECT_TRUE(run.concluido());
        EXPECT_EQ(d->texts_shown(), QStringList { QStringLiteral("Arquivo DIEF gerado com sucesso!") });
        return linhas();
    }
    QStringList gera() { return gera(cabecalho(), parametros()); }

    // A run that must fail: its message; the file is left as it was.
    QString falha(const dief::CabecalhoDIEF& c, const dief::ParametrosDIEF& p)
    {
        dialogs::ScopedScriptedDialogs d;
        dief::ExportacaoDIEF run(db(), p, c);
        QString mensagem;
        try {
            run.gerar();
            ADD_FAILURE() << "the run finished";
        } catch (const decl::ErroDeclaracao& e) {
            mensagem = e.mensagem();
        }
        EXPECT_FALSE(run.concluido());
        EXPECT_TRUE(d->texts_shown().isEmpty()) << d->texts_shown().join(u'\n').toStdString();
        return mensagem;
    }

    QStringList linhas() const
    {
        return linhasCrLf(arquivo);
    }

    QVariant banco(const QString& coluna, int id)
    {
        return db().selectValue(
            QStringLiteral("SELECT %1 FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = %2")
                .arg(coluna)
                .arg(id));
    }

    TempDir dir;
    QString arquivo;
};

QString linha8810(const QString& anexo3)
{
    return QStringLiteral("8810") + QStringLiteral("1") + QStringLiteral("032023") + QStringLiteral("01")
        + QStringLiteral("0") + QStringLiteral("151234566") + QStringLiteral("12345678000195")
        + t(QStringLiteral("Açaí do Pará Alimentos Ltda"), 130) + t(QStringLiteral("Açaí do Pará"), 130)
        + t(QStringLiteral("TV"), 5) + t(QStringLiteral("Padre Eutíquio"), 60) + t(QStringLiteral("1500"), 8)
        + QString(30, u' ') + t(QStringLiteral("Batista Campos"), 30) + QStringLiteral("000427")
        + QStringLiteral("PA") + QStringLiteral("66010000") + QStringLiteral("   91")
        + QStringLiteral("  32224455") + t(QStringLiteral("fiscal@acaipara.com.br"), 60) + QStringLiteral("0")
        + QStringLiteral("1") + QStringLiteral("0") + anexo3 + QStringLiteral("1") + QStringLiteral("PA01234")
        + QStringLiteral("PA") + t(QStringLiteral("Marta Ferreira Lopes"), 60) + t(QStringLiteral("91"), 5)
        + t(QStringLiteral("988776655"), 10) + t(QStringLiteral("marta@contab.com.br"), 60)
        + QStringLiteral("   52998224725") + QStringLiteral("0") + QStringLiteral("1") + QStringLiteral("1");
}

// The whole March file: the group's documents per CFOP (company 12 and the
// cancelled entry left out), the zero blocks outside February, the summary,
// no annex III, annex II per participant.
TEST_F(ExportacaoDIEFTest, ArquivoDeMarco)
{
    const QStringList esperado {
        linha8810(QStringLiteral("1")),
        QStringLiteral("88111102") + v(250015) + v(250015) + v(30000) + v(0) + v(0),
        QStringLiteral("88111403") + v(30000) + v(0) + v(0) + v(0) + v(30000),
        QStringLiteral("88112403") + v(80000) + v(80000) + v(5600) + v(0) + v(0),
        QStringLiteral("88115102") + v(100000) + v(100000) + v(17000) + v(0) + v(0),
        QStringLiteral("88115405") + v(30000) + v(0) + v(0) + v(0) + v(30000),
        QStringLiteral("8812") + QString(42, u'0'),
        QStringLiteral("8813") + QString(154, u'0'),
        QStringLiteral("8814") + QString(56, u'0'),
        QStringLiteral("8815") + QString(56, u'0'),
        QStringLiteral("8818") + v(170000) + v(5000) + v(0) + v(0) + v(5000) + v(750) + v(0) + v(750) + v(0)
            + v(175750),
        QStringLiteral("8819") + v(90000) + v(0) + v(4000) + QString(11 * 14, u'0') + v(4000) + v(10025)
            + v(104025),
        QStringLiteral("8820") + v(71725) + v(1725) + v(0) + v(1725) + v(0) + v(70000) + v(0) + v(70000)
            + v(0),
        QStringLiteral("882311145678912000155PA") + v(30000) + v(3000) + z(0, 6),
        QStringLiteral("882312445678912000236SP") + v(80000) + v(9000) + z(0, 6),
        QStringLiteral("8823211   11144477735PA") + v(30000) + v(3000) + z(400, 6),
    };
    const QStringList l = gera();
    ASSERT_EQ(l.size(), esperado.size()) << l.join(u'\n').toStdString();
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i], esperado[i]) << "linha " << i + 1;
    // The header went into the assessment row, the stamps did not.
    EXPECT_EQ(
        banco(QStringLiteral("NOME_CONTADOR_DIEF"), 500).toString(), QStringLiteral("Marta Ferreira Lopes"));
    EXPECT_EQ(banco(QStringLiteral("TIPO_DECLARACAO_DIEF"), 500).toString(), QStringLiteral("01"));
    EXPECT_TRUE(banco(QStringLiteral("USUARIO_GERACAO_DIEF"), 500).isNull());
    EXPECT_TRUE(banco(QStringLiteral("DATA_GERACAO_DIEF"), 500).isNull());
}

// Every line has its record's published width, also with the texts of 88-10
// empty and long, and the lines of 88-21.
TEST_F(ExportacaoDIEFTest, LarguraDeCadaRegistro)
{
    script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.DIEF_ANEXO_III" (ID_DIEF_ANEXO_III, ID_APURACAO_ICMS, ID_DIEF_OUTRAS_OBRIGACOES, VALOR,
  RESSARCIMENTO, VALOR_TOTAL) VALUES (2, 500, 2, 120.5, NULL, 120.5), (1, 500, 1, 300, 12.25, 287.75);
)"));
    const QHash<QString, int> largura { { "8810", 687 }, { "8811", 78 }, { "8812", 46 }, { "8813", 158 },
        { "8814", 60 }, { "8815", 60 }, { "8818", 144 }, { "8819", 242 }, { "8820", 130 }, { "8821", 56 },
        { "8823", 57 } };
    const struct {
        const char* nome;
        const char* empresa; // UPDATE of company 10
    } casos[] = {
        { "textos como cadastrados", "" },
        { "textos nulos",
            "FANTASIA = NULL, EMAIL = NULL, BAIRRO = NULL, TELEFONE = NULL, ENDERECO = NULL, CEP = NULL" },
        { "textos longos",
            "FANTASIA = printf('%.200c', 'x'), BAIRRO = printf('%.50c', 'y'), "
            "ENDERECO = 'Avenida ' || printf('%.90c', 'z') || ', 123456789'" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.empresa)
            script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET %1 WHERE CODIGO_EMPRESA = 10;")
                       .arg(QString::fromLatin1(c.empresa)));
        const QStringList l = gera();
        QStringList tipos;
        for (const QString& x : l) {
            const QString tipo = x.left(4);
            tipos << tipo;
            ASSERT_TRUE(largura.contains(tipo)) << x.toStdString();
            EXPECT_EQ(x.size(), largura[tipo]) << x.toStdString();
        }
        EXPECT_EQ(tipos.count(QStringLiteral("8821")), 2);
        // Annex III rows by id, the total computed from the amounts written.
        EXPECT_TRUE(l.contains(QStringLiteral("8821") + QStringLiteral("032023") + QStringLiteral("1113")
            + v(30000) + v(1225) + v(28775)));
        EXPECT_EQ(
            l.indexOf(QStringLiteral("8821") + QStringLiteral("0320231120") + v(12050) + v(0) + v(12050)) - 1,
            l.indexOf(QRegularExpression(QStringLiteral("88210320231113.*"))));
        // Field 25: 0 when the assessment has annex III rows.
        EXPECT_EQ(l[0].mid(524, 1), QStringLiteral("0"));
    }
}

// February: the previous year's expenses and stock of the head office and
// its branch (key 55), each code at its position, the head office's opening
// balance counted once, stock code 3 listed but left out of the totals.
TEST_F(ExportacaoDIEFTest, AnoAnteriorEmFevereiro)
{
    script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.V_DESPESAS_DIEF" (ID, DESPESA) VALUES (1, 'Salários'), (2, 'Aluguéis'), (4, 'Energia');
INSERT INTO "KORVA_FIS.V_ESTOQUE_DIEF" (ID, ESTOQUE) VALUES (1, 'Mercadorias'), (2, 'Matérias-primas'), (3, 'Terceiros');
INSERT INTO "KORVA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO, GRUPO,
  TIPO_CLASSIFICACAO) VALUES
  (1, 10, '401', '4.1.01', '04', 'D'), (2, 10, '402', '4.1.02', '04', 'D'), (3, 10, '403', '4.1.03', '04', 'A'),
  (4, 10, '101', '1.1.04', '01', 'A'), (5, 10, '102', '1.1.05', '01', 'A'), (6, 12, '401', '4.1.01', '04', 'D');
INSERT INTO "KORVA_FIS.PARAMETROS_DESPESAS_DIEF" (ID_PARAMETROS_DESPESAS_DIEF, CODIGO_EMPRESA, CODIGO_DESPESA_DIEF)
  VALUES (1, 10, 1), (2, 10, 4);
INSERT INTO "KORVA_FIS.DESPESAS_CONTAS_DIEF" (ID_DESPESAS_CONTAS_DIEF, ID_PARAMETROS_DESPESAS_DIEF,
  CODIGO_CONTA_CONTABIL) VALUES (1, 1, 1), (2, 1, 2), (3, 2, 3), (4, 1, 6);
INSERT INTO "KORVA_FIS.PARAMETROS_ESTOQUE_DIEF" (ID_PARAMETROS_ESTOQUE_DIEF, CODIGO_EMPRESA, CODIGO_ESTOQUE_DIEF)
  VALUES (1, 10, 1), (2, 10, 3);
INSERT INTO "KORVA_FIS.ESTOQUE_CONTAS_DIEF" (ID_ESTOQUE_CONTAS_DIEF, ID_PARAMETROS_ESTOQUE_DIEF,
  CODIGO_CONTA_CONTABIL) VALUES (1, 1, 4), (2, 2, 5);
INSERT INTO "KORVA_FIS.SALDO_CONTA" (ID_SALDO_CONTA, CODIGO_CONTA_CONTABIL, ID_FILIAL, DATA, TOTAL_DEBITO,
  TOTAL_CREDITO) VALUES
  (1, 1, NULL, '2021-12-01', 100, 0), (2, 1, 0, '2022-03-01', 1000, 10), (3, 1, 11, '2022-05-01', 500, 0),
  (4, 1, 99, '2022-05-01', 7777, 0), (5, 2, 0, '2022-12-01', 20.5, 0), (6, 2, 0, '2023-01-01', 999, 0),
  (7, 3, 0, '2022-06-01', 50, 0), (8, 4, NULL, '2021-06-01', 3000, 1000), (9, 4, 0, '2022-08-01', 700, 200),
  (10, 5, 11, '2021-11-01', 400, 0), (11, 5, 11, '2022-02-01', 100, 0), (12, 6, 0, '2022-02-01', 555, 0);
)"));
    dief::CabecalhoDIEF c = cabecalho();
    c.geraDadosAnoAnterior = true;
    const QStringList l = gera(c, parametros(499, QDate(2023, 2, 1)));
    ASSERT_GE(l.size(), 7);
    // Code 1: 100 opening + 990 + 500 of the branch + 20.50; code 4's account
    // is not an expense account; company 12's and branch 99's are not counted.
    EXPECT_EQ(
        l[2], QStringLiteral("8813") + v(161050) + v(0) + v(0) + v(0) + QString(6 * 14, u'0') + v(161050));
    EXPECT_EQ(l[3], QStringLiteral("8814") + v(200000) + v(0) + v(40000) + v(200000));
    EXPECT_EQ(l[4], QStringLiteral("8815") + v(250000) + v(0) + v(50000) + v(250000));

    // The window's grids show the same figures.
    TF_ExportacaoDIEF janela(nullptr, parametros(499, QDate(2023, 2, 1)));
    janela.show();
    EXPECT_TRUE(janela.pgcImpostos->isTabVisible(0));
    janela.cbxGeraDados->click();
    ASSERT_TRUE(janela.Q_Estoque.isOpen());
    ASSERT_EQ(janela.Q_Estoque.rowCount(), 3);
    janela.Q_Estoque.moveTo(2);
    EXPECT_DOUBLE_EQ(janela.Q_Estoque.field(QStringLiteral("FINAL")).asDouble(), 500);
    janela.Q_Despesas.first();
    EXPECT_DOUBLE_EQ(janela.Q_Despesas.field(QStringLiteral("V_VALUE")).asDouble(), 1610.5);
    janela.pgcImpostos->setCurrentWidget(janela.tabAnoAnterior);
    janela.grab().save(shotsFolder(dir) + QStringLiteral("/dief_janela_ano_anterior.png"));
    janela.cbxGeraDados->click();
    EXPECT_FALSE(janela.Q_Estoque.isOpen());
}

// The summary's totals are the sums of their parts; a summary whose total
// disagrees, or a deduction above the balance, stops the run.
TEST_F(ExportacaoDIEFTest, SubtotaisDoResumo)
{
    const struct {
        const char* nome;
        const char* ajuste;
        const char* registro;
        const char* campo;
    } casos[] = {
        { "débito total diferente", "TOTAL_DEBITO_IMPOSTO_ICMS = 1757.49", "8818", "V_TOTAL_ICMS" },
        { "crédito total diferente", "TOTAL_CREDITO_IMPOSTO_ICMS = 1000", "8819", "V_TOTAL" },
        { "dedução maior que o saldo", "DEDUCAO_ICMS = 800", "8820", "V_SUBTOTAL" },
    };
    QFile antigo(arquivo);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior\r\n");
    antigo.close();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral(
            "SAVEPOINT caso; UPDATE \"KORVA_FIS.V_APURACAO_DIEF\" SET %1 WHERE ID_APURACAO_ICMS = 500;")
                   .arg(QString::fromLatin1(c.ajuste)));
        const QString m = falha(cabecalho(), parametros());
        EXPECT_TRUE(m.startsWith(QStringLiteral("Houve uma falha na geração do Arquivo DIEF: ")))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("Registro %1, campo %2")
                                   .arg(QString::fromLatin1(c.registro), QString::fromLatin1(c.campo))))
            << m.toStdString();
        EXPECT_EQ(linhas(), QStringList { QStringLiteral("anterior") });
        // The window's answers are stored with the file only.
        EXPECT_TRUE(banco(QStringLiteral("NOME_CONTADOR_DIEF"), 500).isNull());
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
}

// A value that does not fit its field stops the whole run (no line is cut
// or skipped): the earlier file stays and no success is reported.
TEST_F(ExportacaoDIEFTest, ErroDeCampoFalhaAExecucao)
{
    const struct {
        const char* nome;
        const char* sql;
        const char* onde;
    } casos[] = {
        { "valor além de 14 dígitos",
            "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 1000000000000 WHERE ID_NOTA_FISCAL "
            "= 11",
            "Registro 8811, campo VALOR_CONTABIL" },
        { "valor negativo",
            "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET VALOR_ICMS = -500 WHERE ID_NOTA_FISCAL = 2",
            "Registro 8811, campo VALOR_ICMS" },
        { "inscrição com letras",
            "UPDATE \"KORVA_FIS.EMPRESA\" SET INSCRICAO_ESTADUAL = 'ISENTO' WHERE CODIGO_EMPRESA = 10",
            "Registro 8810, campo Inscricao_Estadual" },
        { "telefone longo",
            "UPDATE \"KORVA_FIS.EMPRESA\" SET TELEFONE = '(91) 3222-4455 ramal 12' WHERE CODIGO_EMPRESA = 10",
            "Registro 8810" },
        { "sem resumo da apuração", "DELETE FROM \"KORVA_FIS.V_APURACAO_DIEF\" WHERE ID_APURACAO_ICMS = 500",
            "Registro 8818" },
        { "código de despesa além das posições",
            "INSERT INTO \"KORVA_FIS.V_DESPESAS_DIEF\" (ID, DESPESA) VALUES (11, 'Outras'); "
            "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET MES = 2 WHERE ID_APURACAO_ICMS = 500",
            "Registro 8813, campo ID" },
    };
    QFile antigo(arquivo);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior\r\n");
    antigo.close();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("SAVEPOINT caso; ") + QString::fromUtf8(c.sql) + QStringLiteral(";"));
        dief::CabecalhoDIEF cab = cabecalho();
        cab.geraDadosAnoAnterior = QByteArray(c.onde).contains("8813");
        const QString m = falha(cab, parametros());
        EXPECT_TRUE(m.startsWith(QStringLiteral("Houve uma falha na geração do Arquivo DIEF: ")))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.onde))) << m.toStdString();
        EXPECT_EQ(linhas(), QStringList { QStringLiteral("anterior") });
        // The window's answers are stored with the file only.
        EXPECT_TRUE(banco(QStringLiteral("NOME_CONTADOR_DIEF"), 500).isNull());
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
}

// Refusals before anything is stored: no responsible, codes outside their
// lists, and documents with ST under a CFOP without "Operação ST DIEF"
// (each CFOP once, sorted).
TEST_F(ExportacaoDIEFTest, RecusasAntesDeGravar)
{
    script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO, UF, CFOP,
  SITUACAO_NFE, CPF_CNPJ, VALOR_CONTABIL, VALOR_ICMS_ST) VALUES
  (10, 21, '2001', '2023-03-08', 'PA', '5102', 'A', '45.678.912/0001-55', 100, 5),
  (11, 22, '2002', '2023-03-09', 'PA', '5102', 'A', '45.678.912/0001-55', 100, 5),
  (10, 23, '2003', '2023-03-09', 'PA', '5910', 'A', '45.678.912/0001-55', 100, 1);
)"));
    dief::CabecalhoDIEF semContador = cabecalho();
    semContador.nomeContador = QStringLiteral("  ");
    dief::CabecalhoDIEF tipoErrado = cabecalho();
    tipoErrado.tipoDeclaracao = QStringLiteral("04");
    const struct {
        const char* nome;
        dief::CabecalhoDIEF cabecalho;
        QString mensagem;
    } casos[] = {
        { "sem responsável", semContador,
            QStringLiteral("É necessário informar o responsável. Por favor, verifique!") },
        { "tipo de declaração", tipoErrado, QStringLiteral("Tipo Declaração \"04\" inválido.") },
        { "CFOP sem operação ST", cabecalho(),
            QStringLiteral(
                "Atenção! Encontramos CFOPs no registros do tipo 88 - Subtipo 23 - Anexo II com o campo "
                "\"Operação ST DIEF\" sem preenchimento! Por favor, verifique os códigos (5102, 5910)") },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs::ScopedScriptedDialogs d;
        dief::ExportacaoDIEF run(db(), parametros(), c.cabecalho);
        EXPECT_THROW(run.gerar(), dialogs::SilentAbort);
        EXPECT_EQ(d->texts_shown(), QStringList { c.mensagem });
        EXPECT_FALSE(run.concluido());
        EXPECT_TRUE(banco(QStringLiteral("NOME_CONTADOR_DIEF"), 500).isNull());
        EXPECT_FALSE(QFile::exists(arquivo));
    }
}

// The header the window opens with: the defaults and the fiscal-year
// accountant for the group's first DIEF (another company's header does not
// count), then the group's last generated header, whatever assessment it was.
TEST_F(ExportacaoDIEFTest, CabecalhoInicial)
{
    dief::CabecalhoDIEF c = dief::CabecalhoDIEF::carrega(db(), 10, QDate(2023, 3, 1), QDate(2023, 3, 31));
    EXPECT_EQ(c.tipoDeclaracao, QStringLiteral("01"));
    EXPECT_EQ(c.tipoTributacao, 0);
    EXPECT_EQ(c.formaTributacao, 1);
    EXPECT_EQ(c.tipoContribuinte, 0);
    EXPECT_EQ(c.nomeContador, QStringLiteral("Marta Ferreira Lopes"));
    EXPECT_EQ(c.telefoneContador, QStringLiteral("(91) 98877-6655"));
    EXPECT_EQ(c.ufContador, QStringLiteral("PA"));

    script(QStringLiteral(
        "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET TIPO_DECLARACAO_DIEF = '02', "
        "TIPO_TRIBUTACAO_IMPOSTO_DIEF = '2', FORMA_TRIBUTACAO_IMPOSTO_DIEF = '2', "
        "TIPO_CONTRIBUINTE_DIEF = '3', TROCA_MUNICIPIO_DIEF = '1', NOME_CONTADOR_DIEF = 'João Silva', "
        "USUARIO_GERACAO_DIEF = 'FISCAL' WHERE ID_APURACAO_ICMS = 499;"));
    c = dief::CabecalhoDIEF::carrega(db(), 10, QDate(2023, 3, 1), QDate(2023, 3, 31));
    EXPECT_EQ(c.tipoDeclaracao, QStringLiteral("02"));
    EXPECT_EQ(c.tipoTributacao, 2);
    EXPECT_EQ(c.formaTributacao, 2);
    EXPECT_EQ(c.tipoContribuinte, 3);
    EXPECT_EQ(c.trocaMunicipio, 1);
    EXPECT_EQ(c.nomeContador, QStringLiteral("João Silva"));
    EXPECT_FALSE(c.geraDadosAnoAnterior);
}

// The annex III rows: a new row's values, the checks before saving and the
// duplicate code, which the row's own saved code is not.
TEST_F(ExportacaoDIEFTest, LinhaDoAnexoIII)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.DIEF_ANEXO_III\" (ID_DIEF_ANEXO_III, ID_APURACAO_ICMS, "
        "ID_DIEF_OUTRAS_OBRIGACOES, VALOR, RESSARCIMENTO, VALOR_TOTAL) VALUES (900, 500, 1, 10, 0, 10);"));
    kdb::Dataset q(db());
    dief::AnexoIIIDIEF::prepara(q, 500);
    q.onNewRecord = [](kdb::Dataset& ds) { dief::AnexoIIIDIEF::novaLinha(ds, 500, QDate(2023, 3, 1)); };
    q.open();
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.field(QStringLiteral("REFERENCIA")).asString(), QStringLiteral("03/2023"));
    EXPECT_FALSE(dief::AnexoIIIDIEF::validaCodigoReceita(q).has_value()); // its own code

    q.append();
    EXPECT_EQ(q.field(QStringLiteral("REFERENCIA")).asString(), QStringLiteral("03/2023"));
    EXPECT_EQ(q.field(QStringLiteral("RESSARCIMENTO")).asDouble(), 0);
    const QString obrigatorio
        = QStringLiteral("Código da Receita e Valor, campos Obrigatório informar no Anexo III !");
    EXPECT_EQ(dief::AnexoIIIDIEF::recusaGravacao(q), obrigatorio);
    q.setField(QStringLiteral("CODIGO"), 1113);
    EXPECT_EQ(dief::AnexoIIIDIEF::validaCodigoReceita(q),
        QStringLiteral("Código da Receita, já informado no Anexo III !"));
    q.setField(QStringLiteral("CODIGO"), 9999); // unknown: no revenue row
    EXPECT_FALSE(dief::AnexoIIIDIEF::validaCodigoReceita(q).has_value());
    q.setField(QStringLiteral("VALOR"), 50.0);
    EXPECT_EQ(dief::AnexoIIIDIEF::recusaGravacao(q), obrigatorio);
    q.setField(QStringLiteral("CODIGO"), 1120);
    EXPECT_FALSE(dief::AnexoIIIDIEF::validaCodigoReceita(q).has_value());
    EXPECT_EQ(
        q.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("ICMS Diferencial de Alíquota"));
    q.setField(QStringLiteral("RESSARCIMENTO"), QVariant());
    EXPECT_FALSE(dief::AnexoIIIDIEF::recusaGravacao(q).has_value());
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("VALOR_TOTAL")).asDouble(), 50);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(
        db().selectValue(
                QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.DIEF_ANEXO_III WHERE ID_APURACAO_ICMS = 500"))
            .toInt(),
        2);
}

// The row editor as it is typed: "Valor" and "Ressarcimento" take no minus
// sign, and a reimbursement above the value (a negative total) is refused
// where it is typed, the focus back on it; the save refuses it too.
TEST_F(ExportacaoDIEFTest, RessarcimentoNegativoOuMaiorQueOValorRecusado)
{
    kdb::Dataset q(db());
    dief::AnexoIIIDIEF::prepara(q, 500);
    q.onNewRecord = [](kdb::Dataset& ds) { dief::AnexoIIIDIEF::novaLinha(ds, 500, QDate(2023, 3, 1)); };
    q.open();
    dialogs::ScopedScriptedDialogs d;
    bool visto = false;
    ModalShow::Scoped modal([&](QDialog& w) {
        auto& e = static_cast<TF_ExportarDIEFDetImpostosDevidos&>(w);
        visto = true;
        e.show();
        e.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&e));
        auto digita = [&](QLineEdit* campo, const char* texto) {
            campo->setFocus(Qt::TabFocusReason);
            campo->selectAll();
            QTest::keyClicks(campo, QString::fromLatin1(texto));
            QTest::keyClick(campo, Qt::Key_Tab);
        };
        digita(e.dbeValor, "-100");
        EXPECT_EQ(d->texts_shown().value(0), QStringLiteral("O campo \"Valor\" não aceita valor negativo (\"-100\")."));
        digita(e.dbeValor, "100");
        digita(e.dbeRessarcimento, "-5");
        EXPECT_EQ(d->texts_shown().value(1),
                  QStringLiteral("O campo \"Ressarcimento\" não aceita valor negativo (\"-5\")."));
        EXPECT_TRUE(e.dbeRessarcimento->hasFocus());
        digita(e.dbeRessarcimento, "865");
        EXPECT_EQ(d->texts_shown().value(2),
                  QStringLiteral("O Ressarcimento/Compensação (865,00) não pode ser maior que o Valor ICMS (100,00) "
                                 "no Anexo III!"));
        EXPECT_TRUE(e.dbeRessarcimento->hasFocus());
        EXPECT_NE(q.field(QStringLiteral("VALOR_TOTAL")).asDouble(), -765.0);
        // The save refuses the row while it stands so.
        q.setField(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES"), 1);
        EXPECT_EQ(dief::AnexoIIIDIEF::recusaGravacao(q),
                  QStringLiteral("O Ressarcimento/Compensação (865,00) não pode ser maior que o Valor ICMS (100,00) "
                                 "no Anexo III!"));
        digita(e.dbeRessarcimento, "30");
        EXPECT_EQ(d->texts_shown().size(), 3);
        EXPECT_DOUBLE_EQ(q.field(QStringLiteral("VALOR_TOTAL")).asDouble(), 70.0);
        e.hide();
        return int(QDialog::Rejected);
    });
    TF_ExportarDIEFDetImpostosDevidos editor(nullptr, q);
    editor.NovoRegistro(&q);
    EXPECT_TRUE(visto);
}

// The window: the header as it opens, "Ano Anterior" only in February, and
// a generation from its controls.
TEST_F(ExportacaoDIEFTest, JanelaGeraOArquivo)
{
    TF_ExportacaoDIEF janela(nullptr, parametros());
    janela.show();
    EXPECT_FALSE(janela.pgcImpostos->isTabVisible(0));
    EXPECT_EQ(janela.pgcImpostos->currentWidget(), janela.tabApuracao);
    EXPECT_EQ(janela.dbeContador->text(), QStringLiteral("Marta Ferreira Lopes"));
    ASSERT_EQ(janela.Q_88_Subtipo20_B.rowCount(), 9);
    janela.Q_88_Subtipo20_B.moveTo(5);
    EXPECT_DOUBLE_EQ(janela.Q_88_Subtipo20_B.field(QStringLiteral("VALOR")).asDouble(), 700);
    janela.grab().save(shotsFolder(dir) + QStringLiteral("/dief_janela.png"));

    // The row editor opens on a new row of the reference month; closing it
    // unsaved leaves no row.
    janela.pgcImpostos->setCurrentWidget(janela.tabAnexoIII);
    janela.grab().save(shotsFolder(dir) + QStringLiteral("/dief_janela_anexo3.png"));
    {
        ModalShow::Scoped modal([this](QDialog& editor) {
            editor.show();
            editor.findChild<QLineEdit*>(QStringLiteral("dbeReceita"))->setText(QStringLiteral("1113"));
            editor.grab().save(shotsFolder(dir) + QStringLiteral("/dief_editor_anexo3.png"));
            EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("dbeReferencia"))->text(),
                QStringLiteral("03/2023"));
            return int(QDialog::Rejected);
        });
        janela.btnIncluirAnexoIII->click();
    }
    EXPECT_EQ(janela.Q_AnexoIII.rowCount(), 0);

    janela.dbeContador->clear();
    {
        dialogs::ScopedScriptedDialogs d;
        EXPECT_THROW(janela.B_VisualizaClick(nullptr), dialogs::SilentAbort);
        EXPECT_EQ(d->texts_shown(),
            QStringList { QStringLiteral("É necessário informar o responsável. Por favor, verifique!") });
        EXPECT_FALSE(janela.concluido());
    }
    janela.dbeContador->setText(QStringLiteral("Marta Ferreira Lopes"));
    dialogs::ScopedScriptedDialogs d;
    janela.B_VisualizaClick(nullptr);
    EXPECT_TRUE(janela.concluido());
    EXPECT_EQ(linhas().value(0), linha8810(QStringLiteral("1")));
}

} // namespace

namespace {

// Bad data of the ERP's documents and summary, each recorded with record,
// field and document while the file is still written: a Null amount a line
// sums (counted as 0), a Null amount of the summary (written 0), a CFOP of
// the other direction in 88-11.
class DadoRuimDIEFTest : public ExportacaoDIEFTest, public ::testing::WithParamInterface<CasoDadoRuim> { };

TEST_P(DadoRuimDIEFTest, IsRecordedWithItsDocument)
{
    script(QString::fromUtf8(GetParam().sql));
    dialogs::ScopedScriptedDialogs d;
    dief::ExportacaoDIEF run(db(), parametros(), cabecalho());
    run.gerar();
    ASSERT_TRUE(run.concluido());
    confereCaso(GetParam(), textosInconsistencias(run.inconsistencias()), linhas());
    ASSERT_EQ(d->texts_shown().size(), 1);
    EXPECT_TRUE(d->texts_shown().front().startsWith(
        QStringLiteral("Arquivo DIEF gerado com sucesso!\r\rO arquivo tem ")));
    EXPECT_TRUE(QFile::exists(run.caminhoRelatorio()));
}

INSTANTIATE_TEST_SUITE_P(Casos, DadoRuimDIEFTest,
    ::testing::Values(
        CasoDadoRuim { "EntradaSemValorContabil",
            "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET VALOR_CONTABIL = NULL WHERE ID_NOTA_FISCAL = 2",
            { "8811 VALOR_CONTABIL nota de entrada 102: valor nulo, somado como 0" } },
        CasoDadoRuim { "SaidaComSTSemValorContabil",
            "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = NULL WHERE ID_NOTA_FISCAL = 12",
            { "8811 VALOR_CONTABIL nota de saída 1002: valor nulo, somado como 0",
                "8823 V_VALOR_CONTABIL nota de saída 1002: valor nulo, somado como 0" } },
        CasoDadoRuim { "EntradaDeForaSemST",
            "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET VALOR_ICMS_ST = NULL WHERE ID_NOTA_FISCAL = 4",
            { "8823 V_VALOR_ICMS_ST nota de entrada 104: valor nulo, somado como 0" } },
        CasoDadoRuim { "ResumoSemSaldoATransferir",
            "UPDATE \"KORVA_FIS.V_APURACAO_DIEF\" SET SALDOCR_TRANS_SEGUINTE_ICMS = NULL WHERE "
            "ID_APURACAO_ICMS = 500",
            { "8820 V_SALDO_CREDOR_TRANSF apuração 500: valor nulo, escrito como 0" } },
        CasoDadoRuim { "CfopDeOutroSentido", R"(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = '5102' WHERE ID_NOTA_FISCAL = 2;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = '1102' WHERE ID_NOTA_FISCAL = 11;)",
            { "8811 CFOP CFOP 5102: CFOP de saída num documento de entrada",
                "8811 CFOP CFOP 1102: CFOP de entrada num documento de saída" } }),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace

namespace {

// Our connection and another user's on one database file of the group.
class ExportacaoDIEFDoisUsuarios : public ::testing::Test {
protected:
    void SetUp() override
    {
        nosso = erp::openDatabase(banco.file(QStringLiteral("korva.db")));
        outro = erp::openDatabase(banco.file(QStringLiteral("korva.db")));
        erp::setUser(nosso, QStringLiteral("FISCAL"));
        erp::execScript(nosso, dadosDoGrupo());
        db.adopt(nosso);
    }
    void TearDown() override
    {
        db.dropHandle();
        sqlite3_close_v2(nosso);
        sqlite3_close_v2(outro);
    }
    // The other user begins writing (and holds the write lock until it ends).
    bool outroEscreve()
    {
        return sqlite3_exec(outro,
                   "BEGIN IMMEDIATE; UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET USUARIO_APURACAO = 'OUTRO' "
                   "WHERE ID_APURACAO_ICMS = 499",
                   nullptr, nullptr, nullptr)
            == SQLITE_OK;
    }

    TempDir banco;
    TempDir alvo;
    sqlite3* nosso = nullptr;
    sqlite3* outro = nullptr;
    kdb::Connection db;
};

// Two users on one database file: the other user's transaction holds the
// write lock, not yet committed, when ours generates the DIEF. After the
// wait the generation fails with the error window's words in the user's
// language (not SQLite's), the header is not stored and no file is left in
// the target's folder, not even a temporary one.
TEST_F(ExportacaoDIEFDoisUsuarios, BancoBloqueadoPorOutroUsuario)
{
    ASSERT_TRUE(outroEscreve()) << sqlite3_errmsg(outro);
    sqlite3_busy_timeout(nosso, 50); // the length of the wait is not what is tested

    const QString arquivo = alvo.file(QStringLiteral("DIEF.txt"));
    bool gravou = false;
    for (const TextoBancoEmUso& i : textosBancoEmUso()) {
        SCOPED_TRACE(i.idioma);
        TranslationDispatcher tradutor;
        ASSERT_TRUE(tradutor.setActiveLanguage(i.idioma));
        dialogs::ScopedScriptedDialogs d;
        dief::ExportacaoDIEF run(db,
            { 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), arquivo, [&](const QByteArray&) { gravou = true; } },
            cabecalhoDaContadora());
        try {
            run.gerar();
            ADD_FAILURE() << "generated under the other user's lock";
        } catch (const kdb::DbError& e) {
            EXPECT_TRUE(e.busy()) << e.databaseText().toStdString();
            EXPECT_EQ(TF_Erro::textOf(e).message, QString::fromUtf8(i.texto));
        }
        EXPECT_FALSE(run.concluido());
        EXPECT_TRUE(d->texts_shown().isEmpty()) << d->texts_shown().join(u'\n').toStdString();
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(QDir(alvo.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }
    EXPECT_FALSE(gravou);
    ASSERT_EQ(sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(db.selectValue(QStringLiteral("SELECT NOME_CONTADOR_DIEF FROM KORVA_FIS.APURACAO_ICMS "
                                              "WHERE ID_APURACAO_ICMS = 500"))
                    .isNull());
}

// The unit is committed before the file replaces the earlier one: a commit
// that fails (a deferred constraint that the store broke) leaves the earlier
// file, no header, no copy and no temporary beside it.
TEST_F(ExportacaoDIEFDoisUsuarios, AFailedCommitKeepsTheEarlierFile)
{
    const QString arquivo = alvo.file(QStringLiteral("DIEF.txt"));
    escreveArquivoAnterior(arquivo);
    db.execute(QStringLiteral("CREATE TEMP TABLE PAI (ID INTEGER PRIMARY KEY)"));
    db.execute(QStringLiteral("CREATE TEMP TABLE FILHO (ID_PAI INTEGER REFERENCES PAI (ID) DEFERRABLE INITIALLY DEFERRED)"));
    const auto grava = [&](const QByteArray& conteudo) {
        db.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ARQUIVO_DIEF = :ARQUIVO WHERE ID_APURACAO_ICMS = 500"),
            { { QStringLiteral("ARQUIVO"), conteudo } });
        db.execute(QStringLiteral("INSERT INTO FILHO VALUES (1)"));
    };
    dialogs::ScopedScriptedDialogs d;
    dief::ExportacaoDIEF run(db, { 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), arquivo, grava }, cabecalhoDaContadora());
    try {
        run.gerar();
        ADD_FAILURE() << "generated although the commit failed";
    } catch (const decl::ErroDeclaracao& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Houve uma falha na geração do Arquivo DIEF: ")))
            << e.mensagem().toStdString();
    }
    EXPECT_FALSE(run.concluido());
    EXPECT_TRUE(d->texts_shown().isEmpty()) << d->texts_shown().join(u'\n').toStdString();
    EXPECT_FALSE(db.inTransaction());
    EXPECT_TRUE(db.selectValue(QStringLiteral("SELECT NOME_CONTADOR_DIEF FROM KORVA_FIS.APURACAO_ICMS "
                                              "WHERE ID_APURACAO_ICMS = 500")).isNull());
    EXPECT_TRUE(db.selectValue(QStringLiteral("SELECT ARQUIVO_DIEF FROM KORVA_FIS.APURACAO_ICMS "
                                              "WHERE ID_APURACAO_ICMS = 500")).isNull());
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(alvo.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("DIEF.txt") });
}

// Answers every message as the scripted dialogs do and runs `aoMostrar`
// when a message beginning with `inicio` is shown.
class DialogosComAcao : public dialogs::ScriptedDialogs {
public:
    QString inicio;
    std::function<void()> aoMostrar;

    int message(QWidget* parent, dialogs::Icon icon, const QString& caption, const QString& text, int buttons,
        int defaultButton) override
    {
        if (aoMostrar && text.startsWith(inicio))
            aoMostrar();
        return ScriptedDialogs::message(parent, icon, caption, text, buttons, defaultButton);
    }
};

// The header, the file's copy and the stamps are one unit with the file.
// Another user who writes as soon as the success is shown finds the unit
// committed, with everything of it. A store that fails leaves nothing of
// the unit: no header, no copy, no stamps, the earlier file as it was and no
// temporary beside it.
TEST_F(ExportacaoDIEFDoisUsuarios, CabecalhoArquivoECarimbosNumaSoUnidade)
{
    sqlite3_busy_timeout(nosso, 50);
    const QString arquivo = alvo.file(QStringLiteral("DIEF.txt"));
    const auto grava = [&](const QByteArray& conteudo) {
        db.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ARQUIVO_DIEF = :ARQUIVO, "
                                  "USUARIO_GERACAO_DIEF = 'FISCAL', DATA_GERACAO_DIEF = '2023-04-03 09:00:00' "
                                  "WHERE ID_APURACAO_ICMS = 500"),
            { { QStringLiteral("ARQUIVO"), conteudo } });
    };
    const auto gravado = [&](const char* coluna) {
        return db.selectValue(QStringLiteral("SELECT %1 FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 500")
                                  .arg(QLatin1String(coluna)));
    };

    // The store fails inside the unit.
    escreveArquivoAnterior(arquivo);
    ASSERT_EQ(sqlite3_exec(nosso,
                  "CREATE TEMP TRIGGER RECUSA_ARQUIVO BEFORE UPDATE OF ARQUIVO_DIEF ON \"KORVA_FIS.APURACAO_ICMS\" "
                  "BEGIN SELECT RAISE(ABORT, 'cópia recusada'); END",
                  nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(nosso);
    {
        dialogs::ScopedScriptedDialogs d;
        dief::ExportacaoDIEF run(
            db, { 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), arquivo, grava }, cabecalhoDaContadora());
        try {
            run.gerar();
            ADD_FAILURE() << "generated although the store failed";
        } catch (const decl::ErroDeclaracao& e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Houve uma falha na geração do Arquivo DIEF: ")));
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("cópia recusada"))) << e.mensagem().toStdString();
        }
        EXPECT_FALSE(run.concluido());
        EXPECT_TRUE(d->texts_shown().isEmpty()) << d->texts_shown().join(u'\n').toStdString();
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_TRUE(gravado("NOME_CONTADOR_DIEF").isNull());
    EXPECT_TRUE(gravado("ARQUIVO_DIEF").isNull());
    EXPECT_TRUE(gravado("USUARIO_GERACAO_DIEF").isNull());
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("anterior\r\n"));
    anterior.close();
    EXPECT_EQ(QDir(alvo.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("DIEF.txt") });
    ASSERT_EQ(sqlite3_exec(nosso, "DROP TRIGGER RECUSA_ARQUIVO", nullptr, nullptr, nullptr), SQLITE_OK);

    // The other user writes while the success is shown.
    {
        auto dialogos = std::make_unique<DialogosComAcao>();
        DialogosComAcao* d = dialogos.get();
        d->inicio = QStringLiteral("Arquivo DIEF gerado com sucesso!");
        d->aoMostrar = [&] {
            EXPECT_TRUE(outroEscreve()) << sqlite3_errmsg(outro);
        };
        auto anteriores = dialogs::setProvider(std::move(dialogos));
        dief::ExportacaoDIEF run(
            db, { 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), arquivo, grava }, cabecalhoDaContadora());
        run.gerar();
        EXPECT_TRUE(run.concluido());
        EXPECT_EQ(d->texts_shown().size(), 1);
        dialogs::setProvider(std::move(anteriores));
    }
    EXPECT_FALSE(db.inTransaction());
    QFile gerado(arquivo);
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    const QByteArray conteudo = gerado.readAll();
    EXPECT_TRUE(conteudo.startsWith("8810")) << conteudo.left(20).toStdString();
    EXPECT_EQ(gravado("ARQUIVO_DIEF").toByteArray(), conteudo);
    EXPECT_EQ(gravado("USUARIO_GERACAO_DIEF").toString(), QStringLiteral("FISCAL"));
    EXPECT_EQ(gravado("NOME_CONTADOR_DIEF").toString(), cabecalhoDaContadora().nomeContador);
    ASSERT_EQ(sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
}

} // namespace
