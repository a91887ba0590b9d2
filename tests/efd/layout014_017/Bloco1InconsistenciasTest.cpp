// The inconsistency report of a run: one section per kind of problem from a
// fixture with one problem of each kind, identical rows counted once, the
// order by section then code, the printed report, and the export window's
// question and preview.
#include "Fixture017.h"

#include <efd/export/RB_Inscricao.h>
#include <efd/export/TF_ExportacaoEFD.h>
#include <framework/print/TF_Preview.h>
#include <framework/start/ModalShow.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <report/Report.h>
#include <report/ReportRenderer.h>
#include <support/ExternalTool.h>
#include <support/QtPrinters.h>
#include <support/ShotsFolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

namespace {

class Bloco1InconsistenciasTest : public Fixture017 {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        // One problem of each kind, written into the keys after a run (which
        // clears them and leaves the run's companies in EFD_EMPRESA_RUN).
        exporta();
        script(QStringLiteral(R"SQL(
DELETE FROM "KORVA.CLAUSULA_IN" WHERE CHAVE <> 2;
INSERT INTO "KORVA.CLAUSULA_IN" (CHAVE, CARACTER, NUMERO) VALUES
  (7, 'I', 23), (8, 'I', 3000), (9, 'Fita sem cadastro', NULL), (12, NULL, 604), (16, NULL, 501),
  (17, 'XX', NULL), (18, 'CX', 1000), (19, 'S', 602), (20, 'E110 VL_AJ_DEBITOS', -12.5),
  (21, 'C170' || char(9) || 'UNID' || char(9) || 'campo obrigatório vazio' || char(9) || '123' || char(9), NULL),
  (21, 'C170' || char(9) || 'UNID' || char(9) || 'campo obrigatório vazio' || char(9) || '123' || char(9), NULL),
  (21, '0200' || char(9) || 'DESCR_ITEM' || char(9) || 'texto maior que o campo (250)' || char(9) || '101'
       || char(9) || 'Leite', NULL);
-- A card coupon through a platform without entity, and the agencies of a
-- bank credit: one without CNPJ, one with an invalid CNPJ.
INSERT INTO "KORVA_PDV.CARTAO_OPERADORA" (ID_CARTAO_OPERADORA, ID_ENTIDADE) VALUES (1, 10);
INSERT INTO "KORVA_PDV.CARTAO_TARIFA" (ID_CARTAO_TARIFA, ID_CARTAO_OPERADORA) VALUES (1, 1);
INSERT INTO "KORVA_PDV.CATEGORIA_PEDIDO" (ID_CATEGORIA_PEDIDO, CNPJ_INTERMEDIADOR) VALUES (5, '91.234.567/0001-88');
INSERT INTO "KORVA_PDV.CUPOM" (ID_CUPOM, CODIGO_EMPRESA, DATA_EMISSAO, SITUACAO, ID_CATEGORIA_PEDIDO) VALUES
  (77, 2, '2023-01-09', 'A', 5);
INSERT INTO "KORVA_PDV.CUPOM_RECEBIMENTO" (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_CARTAO_TARIFA, VALOR) VALUES (1, 77, 1, 10);
UPDATE "KORVA_FIS.EMPRESA" SET GERAR_REGISTRO_1601 = 1 WHERE CODIGO_EMPRESA = 1;
INSERT INTO "KORVA_FIN.AGENCIA" (CODIGO_AGENCIA, NOME, CNPJ) VALUES
  ('0002-7', 'Banco Sem CNPJ', NULL), ('0003-5', 'Banco CNPJ Errado', '92.345.678/0011-05');
INSERT INTO "KORVA_FIN.CONTA_CORRENTE" (ID_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_AGENCIA) VALUES
  (1, 1, '0002-7'), (2, 1, '0003-5');
INSERT INTO "KORVA_FIS.EMPRESA_HISTORICO_BANCARIO_EFD" (CODIGO_EMPRESA, CODIGO_HISTORICO) VALUES (1, 7);
INSERT INTO "KORVA_FIN.MOVIMENTO_BANCARIO" (ID_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, ID_CONTA_CORRENTE, DATA_MOVIMENTO,
  ESPECIE, ORIGEM, CODIGO_HISTORICO) VALUES (1, 1, 1, '2023-01-20', 'C', 'R', 7), (2, 1, 2, '2023-01-20', 'C', 'R', 7);
)SQL"));
    }

    QList<efd::LinhaInconsistencia> linhas()
    {
        const efd::LayoutDef l = efd::layout017();
        return efd::RelatorioInconsistencias(db(), l).linhas(1, QDate(2023, 1, 1), QDate(2023, 1, 31));
    }
};

QString mostra(const efd::LinhaInconsistencia& l)
{
    return QStringList{l.relatorio,  l.colunaCodigo,
                       l.colunaNome, l.colunaDetalhe,
                       l.colunaUf,   l.codigo,
                       l.nome,       l.rgInscricao,
                       l.uf,         QString::number(l.contador)}
        .join(u'|');
}

TEST_F(Bloco1InconsistenciasTest, OneSectionPerKind)
{
    QStringList got;
    for (const efd::LinhaInconsistencia& l : linhas())
        got << mostra(l);
    const QString ecf = QStringLiteral(
        "Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF");
    const QString difal = QStringLiteral(
        "Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste");
    const QStringList esperado = {
        QStringLiteral("Inconsistências Inscrição Estadual|Código|Nome|Inscrição|UF|23|Distribuidora Errada Ltda|"
                       "28.040.538-4|MS|1"),
        QStringLiteral("Inconsistências NCM|Código|Nome|||3000|Detergente neutro|||1"),
        QStringLiteral("Inconsistências NCM|Código|Nome||||Fita sem cadastro|||1"),
        ecf + QStringLiteral("|Número Nota Saída|Serie Nota |||77|ECF9|||1"),
        difal + QStringLiteral("|Nota Entrada|Serie Nota|Categoria Entrada||123|1|1||1"),
        QStringLiteral("CNPJ do Intermediador sem Cadastro de Entidade|Cupom|CNPJ|Categoria Saída||77|"
                       "91234567000188|5||1"),
        QStringLiteral("Agência do Intermediador com CNPJ inválido |Código|Nome|CNPJ||35|Banco CNPJ Errado|"
                       "92.345.678/0011-05||1"),
        QStringLiteral("Agência do Intermediador sem Cadastro de CNPJ  |Código|Nome|||27|Banco Sem CNPJ|||1"),
        QStringLiteral("Unidades de Medida sem Cadastro|Unidade||||XX||||1"),
        QStringLiteral("Conversões de Unidade sem Fator de Conversão|Material|Nome|Unidade||1000|"
                       "Leite UHT Integral 1L|CX||1"),
        QStringLiteral("Documentos de Transporte fora do Bloco D por Empresa sem Cidade|Documento|Série|Origem||"
                       "4502|1|Saída||1"),
        QStringLiteral("Diferenças na Conferência da Apuração (E110/E116)|Campo|Diferença|||E110 VL_AJ_DEBITOS|"
                       "-12,50|||1"),
        // Identical rows once, with their number; by code within the section.
        QStringLiteral("Problemas nos Campos do Arquivo|Registro|Campo|Documento|Valor|0200|"
                       "DESCR_ITEM: texto maior que o campo (250)|101|Leite|1"),
        QStringLiteral("Problemas nos Campos do Arquivo|Registro|Campo|Documento|Valor|C170|"
                       "UNID: campo obrigatório vazio|123||2"),
    };
    EXPECT_EQ(got, esperado);
}

// The table names the keys its sections read: every key a run of layout
// "017" fills for the report has a section.
TEST_F(Bloco1InconsistenciasTest, EveryReportKeyHasASection)
{
    QSet<int> chaves;
    for (const efd::SecaoInconsistencia& s : efd::secoesInconsistenciaEFD())
        for (int k : s.chaves)
            chaves << k;
    for (int k : {7, 8, 9, 12, 16, 17, 18, 19, 20, 21})
        EXPECT_TRUE(chaves.contains(k)) << k;
}

// A run without problems has no rows; the sections of another block slot in
// as rows of the table.
TEST_F(Bloco1InconsistenciasTest, NoRowsWithoutProblemsAndSectionsSlotIn)
{
    script(QStringLiteral("DELETE FROM \"KORVA.CLAUSULA_IN\" WHERE CHAVE <> 2; DELETE FROM \"KORVA_PDV.CUPOM\"; "
                          "DELETE FROM \"KORVA_FIN.MOVIMENTO_BANCARIO\""));
    EXPECT_TRUE(linhas().isEmpty());
    script(QStringLiteral("INSERT INTO \"KORVA.CLAUSULA_IN\" (CHAVE, CARACTER) VALUES (17, 'ZZ'), (17, 'AA')"));
    QList<efd::SecaoInconsistencia> secoes = efd::secoesInconsistenciaEFD();
    efd::SecaoInconsistencia nova;
    nova.chaves = {17};
    nova.titulo = QStringLiteral("Seção de outro bloco");
    nova.colunaCodigo = QStringLiteral("Código");
    nova.consulta = QStringLiteral("Q_InconsistenciaUnidade");
    secoes.prepend(nova);
    const efd::LayoutDef l = efd::layout017();
    const auto got = efd::RelatorioInconsistencias(db(), l, secoes).linhas(1, QDate(2023, 1, 1), QDate(2023, 1, 31));
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[0].relatorio + u'|' + got[0].codigo, QStringLiteral("Seção de outro bloco|AA"));
    EXPECT_EQ(got[1].relatorio + u'|' + got[1].codigo, QStringLiteral("Seção de outro bloco|ZZ"));
    EXPECT_EQ(got[2].relatorio, QStringLiteral("Unidades de Medida sem Cadastro"));
}

// The printed report: a group per section with its title, captions, rows and
// the number of inconsistencies; its first page kept as a picture.
TEST_F(Bloco1InconsistenciasTest, PrintedReport)
{
    efd::InconsistenciasModel modelo(linhas());
    const auto rb = RB_Inscricao(&modelo);
    const QString shots = shotsFolder(dir);
    const QString pdf = shots + QStringLiteral("/efd017_inconsistencias_secoes.pdf");
    kreport::ReportRenderer(*rb).writePdf(pdf);
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-singlefile"), pdf,
             shots + QStringLiteral("/efd017_inconsistencias_secoes")});
    const QString texto = pdfPages(pdf).join(u'\f');
    for (const char* t : {"Inconsistências Inscrição Estadual", "Distribuidora Errada Ltda", "Inconsistências NCM",
                          "Problemas nos Campos do Arquivo", "UNID: campo obrigatório vazio"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    for (int n : {2, 3})
        EXPECT_TRUE(texto.contains(
            QRegularExpression(QStringLiteral("Numero de inconsistências encontradas:\\s*%1\\b").arg(n))))
            << n;
    // The two NCM sections are one group: their two rows count together.
    EXPECT_EQ(texto.count(QStringLiteral("Inconsistências NCM")), 1);
}

// The field problems' long texts stand whole on the page beside the
// registrations' section, as a run with an old inventory has them: the
// problem and its date each on one line; with an access key and a value
// longer than the page's share of its column, that value wraps at its words.
TEST_F(Bloco1InconsistenciasTest, LongFieldProblemsAreWholeOnThePage)
{
    script(QStringLiteral("DELETE FROM \"KORVA.CLAUSULA_IN\" WHERE CHAVE NOT IN (2, 7, 21);"
                          "DELETE FROM \"KORVA_PDV.CUPOM\"; DELETE FROM \"KORVA_FIN.MOVIMENTO_BANCARIO\""));
    const QString longo = QStringLiteral("Leite pasteurizado integral tipo A em embalagem cartonada de um litro com "
                                         "tampa de rosca, caixa com doze unidades, lote de exportação");
    const struct {
        const char* nome;
        QList<QStringList> problemas; // register, field, problem, document, value
        QStringList umaLinha;         // texts each on one line of the page
        QString quebrado;             // a text wrapped over lines
    } casos[] = {
        {"inventário antigo",
         {{QStringLiteral("H005"), QStringLiteral("DT_INV"),
           QStringLiteral("inventário de data anterior ao segundo mês antes do período"), QString(),
           QStringLiteral("31122010")}},
         {QStringLiteral("DT_INV: inventário de data anterior ao segundo mês antes do período"),
          QStringLiteral("31122010"), QStringLiteral("UNID: campo obrigatório vazio"),
          QStringLiteral("Distribuidora Errada Ltda"), QStringLiteral("28.040.538-4")},
         {}},
        {"chave e valor mais longo que a página",
         {{QStringLiteral("C100"), QStringLiteral("CHV_NFE"), QStringLiteral("chave de acesso inválida"),
           QStringLiteral("4410"), QStringLiteral("35230133444555000181550010000044101000044109")},
          {QStringLiteral("0200"), QStringLiteral("DESCR_ITEM"), QStringLiteral("texto longo"), QStringLiteral("101"),
           longo}},
         {QStringLiteral("35230133444555000181550010000044101000044109"),
          QStringLiteral("CHV_NFE: chave de acesso inválida"), QStringLiteral("DESCR_ITEM: texto longo"),
          QStringLiteral("Distribuidora Errada Ltda")},
         longo},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QStringList& p : c.problemas)
            db().execute(QStringLiteral("INSERT INTO \"KORVA.CLAUSULA_IN\" (CHAVE, CARACTER) VALUES (21, :P)"),
                         {{QStringLiteral("P"), p.join(u'\t')}});
        efd::InconsistenciasModel modelo(linhas());
        const auto rb = RB_Inscricao(&modelo);
        const QString nome = shotsFolder(dir) + QStringLiteral("/efd_inconsistencias_campos%1").arg(++n);
        kreport::ReportRenderer(*rb).writePdf(nome + QStringLiteral(".pdf"));
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                             QStringLiteral("-singlefile"), nome + QStringLiteral(".pdf"), nome});
        const QString pagina = pdfPages(nome + QStringLiteral(".pdf")).join(u'\f');
        for (const QString& t : c.umaLinha)
            EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.toStdString();
        if (!c.quebrado.isEmpty()) {
            EXPECT_TRUE(pagina.simplified().contains(c.quebrado)) << pagina.toStdString();
        }
    }
}

// After a run with problems the window asks; Yes shows the report in the
// preview, No shows nothing; both end with the closing message.
TEST_F(Bloco1InconsistenciasTest, WindowAsksAndShowsThePreview)
{
    for (const int resposta : {int(dialogs::Yes), int(dialogs::No)}) {
        SCOPED_TRACE(resposta);
        TF_ExportacaoEFD w(nullptr, 1, 100, 1, QDate(2023, 1, 1), QDate(2023, 1, 31),
                           dir.file(QStringLiteral("janela.txt")), QVariant(), efd::layout017());
        w.show();
        dialogs::ScopedScriptedDialogs d;
        d->answers.enqueue(resposta);
        int mostrados = 0;
        ModalShow::Scoped modal([&](QDialog& janela) {
            EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
            ++mostrados;
            // The preview as the user sees it, for a person to look at.
            janela.resize(900, 700);
            janela.show();
            QCoreApplication::processEvents();
            janela.grab().save(shotsFolder(dir) + QStringLiteral("/efd017_preview_inconsistencias.png"));
            return int(QDialog::Accepted);
        });
        w.B_Imprime->click();
        EXPECT_TRUE(d->texts_shown().contains(efd::ExportacaoEFD::kPerguntaInconsistencias));
        EXPECT_EQ(d->texts_shown().last(), QStringLiteral("Processamento Concluído!"));
        EXPECT_EQ(mostrados, resposta == int(dialogs::Yes) ? 1 : 0);
        EXPECT_TRUE(w.concluido());
    }
}

} // namespace
