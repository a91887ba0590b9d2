// The PGVAT file of a small group in Bahia (head office 10, branch 11) for
// March 2023: the whole file line by line (no outer separators, blanks kept,
// documents ordered by date), the field counts of the table, block 9 against
// the lines written, the refusal of a company without a postal code, and the
// report of the participants whose registration failed.
#include <declarations/pgvat/ExportacaoPGVAT.h>
#include <declarations/pgvat/TF_ExportacaoPGVAT.h>
#include <efd/export/ExportacaoEFD.h>
#include <efd/export/RB_Inscricao.h>
#include <framework/print/TF_Preview.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>
#include <support/CasoDadoRuim.h>
#include <support/ExternalTool.h>
#include <support/LinhasArquivo.h>
#include <support/ShotsFolder.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>
#include <efd/frame/FieldTable.h>
#include <report/Report.h>
#include <report/ReportRenderer.h>

#include <QCoreApplication>
#include <QDir>

#include <QFile>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QHash>
#include <QRegularExpression>

namespace {

const char* const kChave11 = "29230366778899000186550010000550011000550010";
const char* const kChave21 = "29230313344455000176550020000010011000010016";

class ExportacaoPGVATTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(R"(
INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (1, 'Salvador', 'BA', 2927408);
INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('40010-000', 1);
INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, UF, CEP, TIPO_PESSOA) VALUES
  (10, 'Cacau Recôncavo Alimentos Ltda', '13344455000176', '123.456.748', 'BA', '40010-000', 'J'),
  (11, 'Cacau Recôncavo Alimentos Ltda', '13344455000176', '076543224', 'BA', '40010-000', 'J');
INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF, CODIGO_MUNICIPIO,
  ENDERECO, NUMERO, BAIRRO, CEP, TELEFONE, CODIGO_PAIS) VALUES
  (700, 'Fazenda Boa Vista Ltda', 'J', '66.778.899/0001-86', '307.123.464', 'BA', 2927408, 'Rodovia BA-093',
   'km 12', 'Zona Rural', '40010-000', '(71) 3333-1234', 1058),
  (701, 'Importadora Atlântica S.A.', 'E', NULL, NULL, 'EX', NULL, 'Av. Atlântica', '1', 'Porto', NULL, NULL, 2496),
  (702, 'João Pereira', 'F', '123.456.789-09', NULL, 'BA', 2927408, 'Rua das Flores', '10', 'Barra', '40020-000',
   NULL, 1058);
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, DESCRICAO_FUNDAMENTACAO_LEGAL, TIPO, ESTORNO)
VALUES (1, 'Outros débitos', 'Outros débitos do período', 'D', 0),
       (2, 'Outros créditos', 'Outros créditos do período', 'C', 0);
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, ANO, MES,
  DATA_FECHAMENTO) VALUES (500, 10, '2023-03-01', '2023-03-31', 2023, 3, '2023-04-05');
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR)
VALUES (1, 500, 1, 50), (2, 500, 2, 40);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, NUMERO, SERIE,
  DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, REGISTRO_EFD, CODIGO_CHAVE, CHAVE, ID_ENTIDADE, UF, CFOP,
  CODIGO_PRODUTO, CODIGO_MATERIAL, NCM, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_TOTAL,
  BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (10, 11, 1, '55001', '1', '2023-02-27', '2023-03-02', '00', 'C100', 31, '%1',
   700, 'BA', '1102', 'M120', 120, '1801.00.00', 'Cacau em amêndoas', 'KG', 1000.0005, 1500, 2000, 1500, 12, 180),
  (10, 11, 2, '55001', '1', '2023-02-27', '2023-03-02', '00', 'C100', 31, '%1',
   700, 'BA', '1604', 'P77', 77, '', 'Transferência de crédito', 'UN', 1, 500, 2000, 500, 12, 60),
  (11, 12, 3, '55002', '1', '2023-03-10', '2023-03-10', '03', 'C100', 31, NULL,
   702, 'BA', '1102', 'P10', NULL, '18063210', 'Chocolate 70%', 'CX', 5, 150, 150, 150, 12, 18),
  (10, 13, 4, '55009', '1', '2023-03-30', '2023-04-02', '00', 'C100', 31, NULL,
   700, 'BA', '1102', 'P99', NULL, '18063210', 'Fora do período', 'CX', 5, 150, 150, 150, 12, 18);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, NUMERO, SERIE,
  DATA_EMISSAO, COD_SIT, REGISTRO_EFD, CODIGO_CHAVE, CHAVE, ID_ENTIDADE, UF, CFOP, CODIGO_PRODUTO, NCM,
  DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_FRETE, VALOR_TOTAL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS) VALUES
  (10, 21, 5, '1001', '2', '2023-03-05', '00', 'C100', 31, '%2', 701, 'EX',
   '7101', 'P10', '18063210', 'Chocolate 70%', 'CX', 10, 300, 20, 320, 0, 0, 0),
  (10, 22, 6, '1002', '2', '2023-03-01', '00', 'C100', 31, NULL, 702, 'BA', '5102', 'P10', '18063210',
   'Chocolate 70%', 'CX', 2.5, 75.55, 0, 75.55, 75.55, 18, 13.599);
)")
                   .arg(QString::fromLatin1(kChave11), QString::fromLatin1(kChave21)));
        arquivo = dir.file(QStringLiteral("PGVAT-03.txt"));
    }

    efd::EfdRunParams params(int apuracao = 500) const
    {
        return {.codigoEmpresa = 10, .idApuracaoIcms = apuracao, .dataInicial = QDate(2023, 3, 1),
                .dataFinal = QDate(2023, 3, 31), .caminhoArquivo = arquivo};
    }

    QStringList linhas() const
    {
        return linhasCrLf(arquivo);
    }

    TempDir dir;
    QString arquivo;
};

TEST_F(ExportacaoPGVATTest, WritesTheWholeFile)
{
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    run.gerar();
    EXPECT_TRUE(run.concluido());
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});

    const QStringList esperado{
        QStringLiteral("0000|PRODCRED|01|01|032023|Cacau Recôncavo Alimentos Ltda|13344455000176|123456748"),
        QStringLiteral("0001|0"),
        QStringLiteral("0150|700|Fazenda Boa Vista Ltda|01058|66778899000186|307123464|BA|40010000|Rodovia BA-093|"
                       "km 12| |Zona Rural|2927408|7133331234"),
        QStringLiteral("0150|701|Importadora Atlântica S.A.|02496| | | | | | | | | | "),
        QStringLiteral("0150|702|João Pereira|01058|12345678909| |BA|40020000|Rua das Flores|10| |Barra|2927408| "),
        QStringLiteral("0300|99120|18010000|Cacau em amendoas|KG"),
        QStringLiteral("0300|P10|18063210|Chocolate 70%|CX"),
        QStringLiteral("0300|P77||Transferencia de credito|UN"),
        QStringLiteral("0990|9"),
        QStringLiteral("5001|0"),
        QStringLiteral("5200|0|27022023|31|  1|55001|700|02032023|2000,00|2000,00|240,00|") + QString::fromLatin1(kChave11),
        QStringLiteral("5220|1102|99120|1000,00|1500,00|1500,00|12,00"),
        QStringLiteral("5220|1604|||500,00|500,00|0,00"),
        QStringLiteral("5200|0| |31|  1|55002| | | | | |"),
        QStringLiteral("5400|01032023|31|  2|1002|702|01032023|75,55|75,55|13,59|"),
        QStringLiteral("5440|5102|P10|2,50|75,55|75,55|18,00|13,59"),
        QStringLiteral("5400|05032023|31|  2|1001|701|05032023|320,00|0,00|0,00|") + QString::fromLatin1(kChave21),
        QStringLiteral("5440|7101|P10|10,00|320,00|0,00|0,00|0,00"),
        QStringLiteral("5800|40,00|Outros créditos do período"),
        QStringLiteral("5990|11"),
        QStringLiteral("9001|0"),
        QStringLiteral("9900|0000|1"),
        QStringLiteral("9900|0001|1"),
        QStringLiteral("9900|0150|3"),
        QStringLiteral("9900|0300|3"),
        QStringLiteral("9900|0990|1"),
        QStringLiteral("9900|5001|1"),
        QStringLiteral("9900|5200|2"),
        QStringLiteral("9900|5220|2"),
        QStringLiteral("9900|5400|2"),
        QStringLiteral("9900|5440|2"),
        QStringLiteral("9900|5800|1"),
        QStringLiteral("9900|5990|1"),
        QStringLiteral("9900|9001|1"),
        QStringLiteral("9900|9900|16"),
        QStringLiteral("9900|9990|1"),
        QStringLiteral("9900|9999|1"),
        QStringLiteral("9990|18"),
        QStringLiteral("9999|39"),
    };
    const QStringList got = linhas();
    EXPECT_EQ(got.size(), esperado.size());
    for (int i = 0; i < qMin(got.size(), esperado.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), esperado[i].toStdString()) << "line " << i + 1;
    EXPECT_TRUE(run.problems().isEmpty()) << run.problems().front().reg.toStdString() << " "
                                          << run.problems().front().field.toStdString() << " "
                                          << run.problems().front().problem.toStdString();

    // Every line has the fields of its register's table; 9900 counts the lines.
    const efd::FieldTable campos = efd::FieldTable::load(QStringLiteral(":/declarations/pgvat/camposPGVAT.txt"));
    QHash<QString, int> contagem;
    for (const QString& l : got) {
        const QString reg = l.left(4);
        ++contagem[reg];
        if (const efd::RegisterFields* r = campos.find(reg)) {
            EXPECT_EQ(l.count(u'|') + 1, r->size()) << l.toStdString();
        }
    }
    for (const QString& l : got.filter(QRegularExpression(QStringLiteral("^9900\\|")))) {
        const QStringList f = l.split(u'|');
        EXPECT_EQ(contagem.value(f[1]), f[2].toInt()) << l.toStdString();
    }
}

// An item without NCM whose material's type asks for one gets "I" and the
// material code; a service type or an item without type leaves it empty.
TEST_F(ExportacaoPGVATTest, AnItemWithoutNcmIsNamedByItsMaterialWhenItsTypeNeedsOne)
{
    script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.TIPO_ITEM_EFD" (ID_TIPO_ITEM_EFD, CODIGO) VALUES (1, '04'), (2, '09');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD) VALUES
  (77, 'Crédito de ICMS transferido', 'UN', 1), (120, NULL, NULL, 2);
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET NCM = NULL WHERE ID_ITEM_NOTA = 1;
)"));
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    run.gerar();
    const QStringList got = linhas().filter(QRegularExpression(QStringLiteral("^0300\\|")));
    EXPECT_EQ(got, (QStringList{QStringLiteral("0300|99120||Cacau em amendoas|KG"),
                                QStringLiteral("0300|P10|18063210|Chocolate 70%|CX"),
                                QStringLiteral("0300|P77|I77|Credito de ICMS transferido|UN")}));
}

TEST_F(ExportacaoPGVATTest, APeriodWithoutDocumentsHasNoMovement)
{
    script(QStringLiteral("DELETE FROM \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\"; DELETE FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\";"));
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    run.gerar();
    const QStringList got = linhas();
    EXPECT_EQ(got.mid(2, 6), (QStringList{QStringLiteral("0990|3"), QStringLiteral("5001|1"),
                                          QStringLiteral("5800|40,00|Outros créditos do período"),
                                          QStringLiteral("5990|3"), QStringLiteral("9001|0"),
                                          QStringLiteral("9900|0000|1")}));
}

// Without a postal code the producer has no 0000: refused, the earlier file stays.
TEST_F(ExportacaoPGVATTest, ACompanyWithoutPostalCodeIsRefused)
{
    script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET CEP = NULL WHERE CODIGO_EMPRESA = 10"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    try {
        run.gerar();
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("Registro 0000: a empresa 10 - Cacau")), -1)
            << e.what();
    }
    EXPECT_FALSE(run.concluido());
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_EQ(linhas(), QStringList{QStringLiteral("anterior")});
}

TEST_F(ExportacaoPGVATTest, TheWindowGeneratesTheChosenPurpose)
{
    dialogs::ScopedScriptedDialogs d;
    TF_ExportacaoPGVAT janela(nullptr, 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31),
                              QStringLiteral(" ") + arquivo + QStringLiteral(" "));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("PGVAT Versão 1.0.0.2"));
    EXPECT_FALSE(janela.concluido());
    janela.cxRadioGroup1Itens->button(1)->setChecked(true);
    janela.B_ImprimeClick(nullptr);
    EXPECT_TRUE(janela.concluido());
    EXPECT_EQ(linhas().value(0).left(22), QStringLiteral("0000|PRODCRED|01|02|03"));
}

// A participant whose registration fails its check: the run keeps it in key 7
// and the window asks; Yes shows the EFD's report in the preview with that
// one section, No shows nothing; both end with the closing message.
TEST_F(ExportacaoPGVATTest, AFailedRegistrationIsOfferedInTheReport)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA.CONFIG_KORVA\" (VALIDAR_INSCRICAO_ESTADUAL) VALUES (1);"
        "UPDATE \"KORVA_VEN.ENTIDADE\" SET RG_INSCRICAO = '307.123.465' WHERE ID_ENTIDADE = 700;"));
    {
        dialogs::ScopedScriptedDialogs d;
        pgvat::ExportacaoPGVAT run(db(), params());
        run.gerar(); // no viewer: no question
        EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
        ASSERT_EQ(run.inconsistencias().size(), 1);
        const efd::LinhaInconsistencia& l = run.inconsistencias().first();
        EXPECT_EQ(QStringList({l.relatorio, l.colunaCodigo, l.colunaNome, l.colunaDetalhe, l.colunaUf, l.nome,
                               l.rgInscricao, l.uf})
                      .join(u'|'),
                  QStringLiteral("Inconsistências Inscrição Estadual|Código|Nome|Inscrição|UF|Fazenda Boa Vista "
                                 "Ltda|307.123.465|BA"));
        EXPECT_EQ(l.contador, 1);

        // The printed report, kept as a picture.
        efd::InconsistenciasModel modelo(run.inconsistencias());
        const auto rb = RB_Inscricao(&modelo);
        const QString shots = shotsFolder(dir);
        const QString pdf = shots + QStringLiteral("/pgvat_inconsistencias.pdf");
        kreport::ReportRenderer(*rb).writePdf(pdf);
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                             QStringLiteral("-singlefile"), pdf,
                                             shots + QStringLiteral("/pgvat_inconsistencias")});
        const QString texto = pdfPages(pdf).join(u'\f');
        for (const char* t : {"Inconsistências Inscrição Estadual", "Fazenda Boa Vista Ltda", "307.123.465"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Numero de inconsistências encontradas:\\s*1\\b"))));
    }
    for (const int resposta : {int(dialogs::Yes), int(dialogs::No)}) {
        SCOPED_TRACE(resposta);
        TF_ExportacaoPGVAT janela(nullptr, 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31), arquivo);
        janela.show();
        dialogs::ScopedScriptedDialogs d;
        d->answers.enqueue(resposta);
        int mostrados = 0;
        ModalShow::Scoped modal([&](QDialog& preview) {
            EXPECT_NE(dynamic_cast<TF_Preview*>(&preview), nullptr);
            ++mostrados;
            preview.resize(900, 700);
            preview.show();
            QCoreApplication::processEvents();
            preview.grab().save(shotsFolder(dir) + QStringLiteral("/pgvat_preview_inconsistencias.png"));
            return int(QDialog::Accepted);
        });
        janela.B_ImprimeClick(nullptr);
        EXPECT_EQ(d->texts_shown(), QStringList({efd::ExportacaoEFD::kPerguntaInconsistencias,
                                                 QStringLiteral("Processamento Concluído!")}));
        EXPECT_EQ(mostrados, resposta == int(dialogs::Yes) ? 1 : 0);
        EXPECT_TRUE(janela.concluido());
    }
}

// A run that fails offers no report.
TEST_F(ExportacaoPGVATTest, AFailedRunOffersNoReport)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA.CONFIG_KORVA\" (VALIDAR_INSCRICAO_ESTADUAL) VALUES (1);"
        "UPDATE \"KORVA_VEN.ENTIDADE\" SET RG_INSCRICAO = '307.123.465' WHERE ID_ENTIDADE = 700;"
        "DROP TABLE \"KORVA_FIS.APURACAO_ICMS_ITEM\";"));
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    run.setVisualizador([](const QList<efd::LinhaInconsistencia>&) { ADD_FAILURE() << "report shown"; });
    EXPECT_ANY_THROW(run.gerar());
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_TRUE(run.inconsistencias().isEmpty());
}

// The goods of an export: the items of an exit of a finished order shipped in
// a container of an invoice whose bill of lading is dated in the period are
// goods of 0300, even when the exit is not one of the period's documents.
TEST_F(ExportacaoPGVATTest, TheGoodsOfAnExportInThePeriodAreListed)
{
    struct Caso {
        const char* nome;
        const char* conhecimento;
        const char* situacao;
        const char* emissao;
        bool listado;
    };
    const Caso casos[] = {
        {"bill of lading in the period", "2023-03-20", "F", "2023-03-15", true},
        {"bill of lading in April", "2023-04-02", "F", "2023-03-15", false},
        {"order not finished", "2023-03-20", "A", "2023-03-15", false},
        {"exit issued in February", "2023-03-20", "F", "2023-02-27", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral(R"(
DELETE FROM "KORVA_FIS.PAIS"; DELETE FROM "KORVA_VEN.ORDEM_VENDA"; DELETE FROM "KORVA_VEN.INVOICE";
DELETE FROM "KORVA_VEN.CONTAINER"; DELETE FROM "KORVA_VEN.PEDIDO"; DELETE FROM "KORVA_MAT.NOTA_SAIDA";
DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE ID_NOTA_FISCAL = 24;
INSERT INTO "KORVA_FIS.PAIS" (CODIGO_PAIS, NOME, CODIGO_BACEN, CODIGO_SISCOMEX) VALUES (2496, 'Estados Unidos', '2496', '249');
INSERT INTO "KORVA_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_PAIS_DESTINO) VALUES (80, 10, 2496);
INSERT INTO "KORVA_VEN.INVOICE" (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, DATA_CONHECIMENTO) VALUES (70, 80, 'INV-7', '%1');
INSERT INTO "KORVA_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE, NUMERO) VALUES (60, 70, 'MSCU1234565');
INSERT INTO "KORVA_VEN.PEDIDO" (ID_PEDIDO, CODIGO_EMPRESA, ID_ENTIDADE, SITUACAO, ID_CONTAINER) VALUES (50, 10, 701, '%2', 60);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_PEDIDO) VALUES (900, 10, 24, 50);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO, SERIE,
  DATA_EMISSAO, COD_SIT, CODIGO_CHAVE, ID_ENTIDADE, UF, CFOP, CODIGO_PRODUTO, NCM, DESCRICAO, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, VALOR_TOTAL) VALUES
  (10, 24, 8, 900, '1004', '2', '%3', '00', 1, 701, 'EX', '7101', 'P55', '18050000', 'Cacau em pó', 'KG', 100, 900, 900);
)")
                   .arg(QString::fromLatin1(c.conhecimento), QString::fromLatin1(c.situacao),
                        QString::fromLatin1(c.emissao)));
        dialogs::ScopedScriptedDialogs d;
        pgvat::ExportacaoPGVAT run(db(), params());
        run.gerar();
        const QStringList got = linhas();
        EXPECT_EQ(got.contains(QStringLiteral("0300|P55|18050000|Cacau em po|KG")), c.listado);
        // Not one of the period's documents: no 5400 of its own.
        EXPECT_TRUE(got.filter(QStringLiteral("|1004|")).isEmpty());
        // Block 0 and block 9 still agree with the lines written.
        const QStringList r0300 = got.filter(QRegularExpression(QStringLiteral("^0300\\|")));
        EXPECT_TRUE(got.contains(QStringLiteral("9900|0300|%1").arg(r0300.size())));
        EXPECT_TRUE(got.contains(QStringLiteral("0990|%1").arg(6 + r0300.size())));
    }
}

} // namespace

namespace {

// The run's field problems as the bad-data tests name them.
QStringList textosProblemas(const QList<efd::FieldProblem>& problemas)
{
    QStringList textos;
    for (const efd::FieldProblem& p : problemas)
        textos << p.reg + u' ' + p.field + u' ' + p.document + QStringLiteral(": ") + p.problem;
    return textos;
}

// What the PGVAT's lines hold against the layout is recorded, each line still
// written: a document naming a participant that no 0150 declares, an item
// without its unit, an access key of another number, an exit CFOP on an entry
// item. The closing message lists them.
TEST_F(ExportacaoPGVATTest, BadDataIsRecordedWithRegisterFieldAndDocument)
{
    script(QStringLiteral(R"(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET ID_ENTIDADE = 999 WHERE ID_NOTA_FISCAL = 11;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET UNIDADE_MEDIDA = NULL, CODIGO_MATERIAL = NULL, CODIGO_PRODUTO = 'P88',
  CFOP = '5102' WHERE ID_ITEM_NOTA = 1;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET NUMERO = '1009' WHERE ID_NOTA_FISCAL = 21;
)"));
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    run.gerar();
    ASSERT_TRUE(run.concluido());
    const QStringList textos = textosProblemas(run.problems());
    for (const QString& esperado :
         {QStringLiteral("5200 COD_REMETENTE 55001: participante sem registro 0150"),
          QStringLiteral("0300 UNIDADE P88: item sem unidade de medida"),
          QStringLiteral("5400 CHAVE_ACESSO 1009: chave de acesso de outro número"),
          QStringLiteral("5220 CFOP 55001: CFOP de saída num documento de entrada")})
        EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << "\n" << textos.join(u'\n').toStdString();
    ASSERT_EQ(d->texts_shown().size(), 1);
    EXPECT_TRUE(d->texts_shown().front().startsWith(QStringLiteral("Processamento Concluído!\r\rO arquivo tem ")));
}

// The declarant's own CNPJ with wrong check digits is recorded in 0000.
TEST_F(ExportacaoPGVATTest, TheDeclarantsCnpjIsChecked)
{
    script(QStringLiteral(
        "UPDATE \"KORVA_FIS.EMPRESA\" SET CGC = '13344455000177' WHERE CODIGO_EMPRESA IN (10, 11);"));
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    run.gerar();
    ASSERT_TRUE(run.concluido());
    const QStringList textos = textosProblemas(run.problems());
    EXPECT_TRUE(textos.contains(QStringLiteral("0000 CNPJ 10: CNPJ com dígitos verificadores inválidos")))
        << textos.join(u'\n').toStdString();
}

} // namespace

namespace {

// A Null amount of the ERP's documents or assessment lines is recorded with
// register, field and document: a document's base or ICMS summed from its
// items with the Null as 0, an item's value, base or ICMS, a document's total
// and a credit line's value written 0 (the line as the layout wants it).
class ValorNuloPGVATTest : public ExportacaoPGVATTest, public ::testing::WithParamInterface<CasoDadoRuim> { };

TEST_P(ValorNuloPGVATTest, IsRecordedWithItsDocument)
{
    script(QString::fromUtf8(GetParam().sql));
    dialogs::ScopedScriptedDialogs d;
    pgvat::ExportacaoPGVAT run(db(), params());
    run.gerar();
    ASSERT_TRUE(run.concluido());
    confereCaso(GetParam(), textosProblemas(run.problems()), linhas());
    // The report beside the file holds them, and the closing message names it.
    QFile relatorio(run.caminhoRelatorio());
    ASSERT_TRUE(relatorio.open(QIODevice::ReadOnly)) << run.caminhoRelatorio().toStdString();
    EXPECT_TRUE(relatorio.readAll().contains("valor nulo"));
    ASSERT_EQ(d->texts_shown().size(), 1);
    EXPECT_TRUE(d->texts_shown().front().endsWith(QDir::toNativeSeparators(run.caminhoRelatorio())))
        << d->texts_shown().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorNuloPGVATTest,
    ::testing::Values(
        CasoDadoRuim { "EntradaSemBase",
            "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET BASE_CALCULO_ICMS = NULL WHERE ID_ITEM_NOTA = 2",
            { "5200 VL_BC_ICMS 55001: valor nulo, somado como 0",
                "5220 VL_BC_ICMS 55001: valor nulo, escrito como 0" },
            { "5220|1604|||500,00|0,00|0,00" } },
        CasoDadoRuim { "SaidaSemValores",
            "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET TOTAL_ITEM = NULL, VALOR_ICMS = NULL, VALOR_TOTAL = "
            "NULL "
            "WHERE ID_NOTA_FISCAL = 22",
            { "5400 VL_ICMS 1002: valor nulo, somado como 0", "5400 VL_DOC 1002: valor nulo, escrito como 0",
                "5440 VL_SAI 1002: valor nulo, escrito como 0",
                "5440 VL_ICMS 1002: valor nulo, escrito como 0" },
            { "5400|01032023|31|  2|1002|702|01032023|0,00|75,55|0,00|",
                "5440|5102|P10|2,50|0,00|75,55|18,00|0,00" } },
        CasoDadoRuim { "CreditoSemValor",
            "UPDATE \"KORVA_FIS.APURACAO_ICMS_ITEM\" SET VALOR = NULL WHERE ID_APURACAO_ICMS_ITEM = 2",
            { "5800 VL_CRED lançamento de ajuste 2: valor nulo, escrito como 0" },
            { "5800|0,00|Outros créditos do período" } }),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
