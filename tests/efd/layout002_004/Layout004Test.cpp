// Layout "004": the run over a company list for a typed period, its
// refusals, block 0's head with the state-registration passes, block E from
// the period's assessment, the empty blocks and block 9.
#include "Fixture004.h"

#include "../layout014_017/VerificaLeiaute017.h"

#include <efd/LeiautesEFD.h>
#include <efd/export/EstadoExportacao.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout004.h>

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <support/LinhasArquivo.h>

#include <db/Query.h>

namespace {

using Icon = dialogs::Icon;

class Layout004 : public Fixture004 {};

// Each refusal shows its own text as its own kind of box and leaves the
// earlier file as it was.
struct Recusa {
    const char* nome;
    std::function<void(efd::EfdRunParams&, kdb::Connection&)> prepara;
    Icon icone;
    QString texto;
};

TEST_F(Layout004, EachRefusalShowsItsTextAndKeepsTheEarlierFile)
{
    const QString anterior = QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2010 utilizar "
                                            "a versão anterior");
    const QString posterior = QStringLiteral("Período não permitido nesta versão. Para datas maiores de 31/12/2011 "
                                             "utilizar a versão anterior (2.0.3)");
    const Recusa casos[] = {
        {"first day in 2010", [](efd::EfdRunParams& p, kdb::Connection&) { p.dataInicial = QDate(2010, 12, 31); },
         Icon::Warning, anterior},
        {"last day in 2010", [](efd::EfdRunParams& p, kdb::Connection&) { p.dataFinal = QDate(2010, 12, 31); },
         Icon::Warning, anterior},
        {"last day in 2012", [](efd::EfdRunParams& p, kdb::Connection&) { p.dataFinal = QDate(2012, 1, 1); },
         Icon::Warning, posterior},
        {"first day in 2012",
         [](efd::EfdRunParams& p, kdb::Connection&) {
             p.dataInicial = QDate(2012, 1, 1);
             p.dataFinal = QDate(2012, 1, 31);
         },
         Icon::Warning, posterior},
        {"no line in the list", [](efd::EfdRunParams& p, kdb::Connection&) { p.empresas.clear(); }, Icon::Error,
         QStringLiteral("É necessário informar a empresa!")},
        {"an unknown company", [](efd::EfdRunParams& p, kdb::Connection&) { p.empresas << QStringLiteral("99"); },
         Icon::Error, QStringLiteral("Empresa (99) não cadastrada!")},
        {"a line that is no number", [](efd::EfdRunParams& p, kdb::Connection&) { p.empresas << QStringLiteral("1a"); },
         Icon::Error, QStringLiteral("Empresa (1a) não cadastrada!")},
        {"a company the user may not access",
         [](efd::EfdRunParams& p, kdb::Connection& db) {
             db.execute(QStringLiteral("INSERT INTO KORVA.PERMISSAO_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                                           "VALUES ('FISCAL', 1)"));
             p.empresas << QStringLiteral("2");
         },
         Icon::Error, QStringLiteral("Empresa (2) não cadastrada!")},
        {"a company of another CNPJ", [](efd::EfdRunParams& p, kdb::Connection&) { p.empresas << QStringLiteral("3"); },
         Icon::Error,
         QStringLiteral("Empresa (3) possui CNPJ diferente da empresa do arquivo! Gere um arquivo para cada "
                        "estabelecimento.")},
        {"only blank lines: no company, so no configuration",
         [](efd::EfdRunParams& p, kdb::Connection&) { p.empresas = {QStringLiteral(" "), QString()}; }, Icon::Error,
         QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ")},
        {"no target path", [](efd::EfdRunParams& p, kdb::Connection&) { p.caminhoArquivo = QStringLiteral("  "); },
         Icon::Information, QStringLiteral("Por favor especifique o arquivo antes de continuar.")},
        {"no fiscal-year configuration",
         [](efd::EfdRunParams&, kdb::Connection& db) {
             db.execute(QStringLiteral("DELETE FROM KORVA_FIS.CONFIGURACAO_EXERCICIO WHERE DATA_INICIO = '2011-01-01'"));
         },
         Icon::Error,
         QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ")},
    };
    for (const Recusa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        efd::EfdRunParams p = params();
        caso.prepara(p, db());
        escreveArquivoAnterior(params().caminhoArquivo);
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
        EXPECT_THROW(run.gerar(), dialogs::SilentAbort);
        ASSERT_EQ(d->shown.size(), 1);
        EXPECT_EQ(d->shown[0].icon, caso.icone);
        EXPECT_EQ(d->shown[0].text, caso.texto);
        EXPECT_EQ(linhasCrLf(params().caminhoArquivo), QStringList{QStringLiteral("anterior")});
        db().execute(QStringLiteral("DELETE FROM KORVA.PERMISSAO_USUARIO_EMPRESA"));
    }
}

// The whole file of January 2011: 0000 and 0005 of the handed company, the
// participants and states of the passes, block E from the assessment, every
// other block its opener and closer, block 9.
TEST_F(Layout004, January2011IsWrittenWholeFromTheList)
{
    dialogs::ScopedScriptedDialogs d;
    efd::EfdRunParams p = params();
    // Blank lines are skipped; a company typed twice changes nothing.
    p.empresas = {QStringLiteral("1"), QStringLiteral(" "), QStringLiteral("2"), QStringLiteral("1")};
    efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
    run.gerar();
    const QStringList arquivo = linhasCrLf(p.caminhoArquivo);
    const QStringList esperado{
        QStringLiteral("|0000|004|0|01012011|31012011|Laticínios Boa Vista Ltda|11222333000181||MS|280405383|5002704|"
                       "12345||B|0|"),
        QStringLiteral("|0001|0|"),
        QStringLiteral("|0005|Boa Vista|79002000|Rua das Flores|100||Centro|6733214567||fiscal@boavista.com.br|"),
        // PE: the entity's own registration, which differs from the note's.
        QStringLiteral("|0015|PE|032141840|"),
        QStringLiteral("|0100|Maria Souza|12345678909|MS012345O5|22333444000181|79004010|Av. Afonso Pena|2000|Sala 5|"
                       "Centro|6733456789||contato@exata.com.br|5002704|"),
        QStringLiteral("|0150|20|Fornecedora Paulista Ltda|01058|33444555000181||110042490114|3550308||Av. Paulista|"
                       "1500||Bela Vista|"),
        QStringLiteral("|0150|22|Comercial Pernambucana Ltda|01058|55666777000181||032141840|2611606||Rua da Aurora|"
                       "300||Boa Vista|"),
        QStringLiteral("|0990|8|"),
        QStringLiteral("|C001|1|"),
        QStringLiteral("|C990|2|"),
        QStringLiteral("|D001|1|"),
        QStringLiteral("|D990|2|"),
        QStringLiteral("|E001|0|"),
        QStringLiteral("|E100|01012011|31012011|"),
        QStringLiteral("|E110|1000,00|0,00|100,00|30,00|400,00|0,00|80,50|20,00|0,00|629,50|50,00|579,50|0,00|0,00|"),
        QStringLiteral("|E111|MS009999|Outros débitos|100,00|"),
        QStringLiteral("|E111|MS029999|Outros créditos|80,50|"),
        QStringLiteral("|E111|MS019999|Estorno de crédito|30,00|"),
        QStringLiteral("|E111|MS039999|Estorno de débito|20,00|"),
        QStringLiteral("|E111|MS049999|Dedução  de incentivo|50,00|"),
        QStringLiteral("|E116|000|579,50|10022011|046-2|||||012011|"),
        QStringLiteral("|E200|PE|01012011|31012011|"),
        QStringLiteral("|E210|1|0,00|0,00|0,00|0,00|0,00|80,00|10,00|0,00|90,00|0,00|90,00|0,00|0,00|"),
        QStringLiteral("|E220|PE109999|Outros débitos|10,00|"),
        QStringLiteral("|E250|002|90,00|09022011|100048|||||012011|"),
        QStringLiteral("|E500|0|01012011|31012011|"),
        QStringLiteral("|E510|6401|50|1100,00|1000,00|100,00|"),
        QStringLiteral("|E520|0,00|100,00|0,00|0,00|0,00|0,00|100,00|"),
        QStringLiteral("|E990|17|"),
        QStringLiteral("|G001|1|"),
        QStringLiteral("|G990|2|"),
        QStringLiteral("|H001|1|"),
        QStringLiteral("|H990|2|"),
        QStringLiteral("|1001|1|"),
        QStringLiteral("|1990|2|"),
    };
    ASSERT_GE(arquivo.size(), esperado.size());
    for (qsizetype i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(arquivo[i].toStdString(), esperado[i].toStdString()) << "line " << i + 1;
    // The participants of the notes stand in 0150 while no category routes
    // the notes to block C, whose lines would name them; the assessment's
    // debits and credits have no analytic line behind them.
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields),
              (QStringList{QStringLiteral("0150 20 sem registro que o refira"),
                           QStringLiteral("0150 22 sem registro que o refira"),
                           QStringLiteral("E110 VL_TOT_DEBITOS: 1000,00, as linhas analíticas das saídas dão 0.00"),
                           QStringLiteral("E110 VL_TOT_CREDITOS: 400,00, as linhas analíticas das entradas dão 0.00")}));
    EXPECT_TRUE(run.problems().isEmpty());
    // The run's companies in key 1, once each; no report, the closing message.
    EXPECT_EQ(scratch(efd::kChaveEmpresas), (QStringList{QStringLiteral("|1"), QStringLiteral("|2")}));
    EXPECT_TRUE(run.inconsistencias().isEmpty());
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
}

// A line whose history fits no own-ICMS code is recorded, not written; the
// report shows it and, with a registration that fails its check, asks the
// layout's question.
TEST_F(Layout004, ALineWithoutCodeIsRecordedAndTheReportAsks)
{
    db().execute(QStringLiteral("INSERT INTO KORVA_FIS.APURACAO_ICMS_ITEM (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, "
                                "ID_HISTORICO_ICMS, VALOR) VALUES (6, 200, 6, 7)"));
    db().execute(QStringLiteral("UPDATE KORVA_NFE.NOTA_FISCAL SET INSCRICAO_ESTADUAL_DESTINATARIO = '0321418-41' "
                                "WHERE ID_NOTA_FISCAL = 1002"));
    db().execute(QStringLiteral("UPDATE KORVA_VEN.ENTIDADE SET RG_INSCRICAO = '0321418-49' WHERE ID_ENTIDADE = 22"));
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::Yes);
    efd::ExportacaoEFDLista run(db(), efd::layout004(), params());
    QList<efd::LinhaInconsistencia> vistas;
    run.setVisualizador([&](const QList<efd::LinhaInconsistencia>& l) { vistas = l; });
    run.gerar();
    const QStringList arquivo = linhasCrLf(params().caminhoArquivo);
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("E111")).size(), 5);
    ASSERT_EQ(run.problems().size(), 1);
    EXPECT_EQ(run.problems()[0].reg, QStringLiteral("E111"));
    EXPECT_EQ(run.problems()[0].field, QStringLiteral("COD_AJ_APUR"));
    EXPECT_EQ(scratch(efd::ChaveInscricaoInvalida), QStringList{QStringLiteral("I|22")});
    EXPECT_EQ(d->texts_shown(),
              (QStringList{QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                           QStringLiteral("Processamento Concluído!")}));
    QStringList secoes;
    for (const efd::LinhaInconsistencia& l : vistas)
        secoes << l.relatorio + u':' + l.codigo;
    EXPECT_EQ(secoes, (QStringList{QStringLiteral("Inconsistências Inscrição Estadual:C22"),
                                   QStringLiteral("Problemas nos Campos do Arquivo:E111")}));
}

// An exit of a fiscal-printer category whose series no equipment has goes to
// key 12 and the report's section; the file is still written.
TEST_F(Layout004, AFiscalPrinterSeriesWithoutEquipmentIsReported)
{
    db().execute(QStringLiteral(
        "INSERT INTO KORVA_VEN.CATEGORIA_PEDIDO (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, EFD_REGISTROC400) "
        "VALUES (3, 'Cupons', 1, 1)"));
    db().execute(QStringLiteral("INSERT INTO KORVA_FIN.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA) VALUES (1, 1, 'ECF1')"));
    db().execute(QStringLiteral(
        "INSERT INTO KORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, MODELO, SERIE, "
        "NUMERO, DATA_EMISSAO) VALUES (1004, 1, 1, 3, '2D', 'ECF9', '77', '2011-01-22'), "
        "(1005, 1, 1, 3, '2D', 'ECF1', '78', '2011-01-22'), (1006, 1, 1, 3, '2D', 'ECF9', '79', '2011-02-01')"));
    db().execute(QStringLiteral("INSERT INTO KORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) "
                                "VALUES (604, 1, 1004), (605, 1, 1005), (606, 1, 1006)"));
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::Yes);
    efd::ExportacaoEFDLista run(db(), efd::layout004(), params());
    QList<efd::LinhaInconsistencia> vistas;
    run.setVisualizador([&](const QList<efd::LinhaInconsistencia>& l) { vistas = l; });
    run.gerar();
    EXPECT_EQ(scratch(efd::ChaveSerieEcf), QStringList{QStringLiteral("|604")});
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].relatorio,
              QStringLiteral("Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF"));
    EXPECT_EQ(vistas[0].codigo, QStringLiteral("77"));
    EXPECT_EQ(vistas[0].nome, QStringLiteral("ECF9"));
}

// Without any assessment, note or configuration but the year's, block E
// still has its four lines of zeros.
TEST_F(Layout004, AMonthWithoutAssessmentWritesBlockEOfZeros)
{
    dialogs::ScopedScriptedDialogs d;
    efd::EfdRunParams p = params();
    p.dataInicial = QDate(2011, 3, 1);
    p.dataFinal = QDate(2011, 3, 31);
    const QStringList arquivo = exporta(p);
    QStringList e;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|E")))
            e << l;
    EXPECT_EQ(e, (QStringList{QStringLiteral("|E001|0|"), QStringLiteral("|E100|01032011|31032011|"),
                              QStringLiteral("|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                              QStringLiteral("|E500|0|01032011|31032011|"),
                              QStringLiteral("|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"), QStringLiteral("|E990|6|")}));
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields), QStringList());
}

// 0000 and 0005 are the handed company's, not the connection's current one;
// its profile, "B" when it has none.
TEST_F(Layout004, BlockZeroIsTheHandedCompanys)
{
    db().execute(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(1) FROM DUAL"));
    // Company 2 is a branch of 1, whose configuration gives 0100.
    db().execute(QStringLiteral("INSERT INTO KORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, COLIGADA) "
                                "VALUES (1, 2, 0)"));
    dialogs::ScopedScriptedDialogs d;
    efd::EfdRunParams p = params();
    p.codigoEmpresa = 2;
    p.empresas = {QStringLiteral("2")};
    const QStringList arquivo = exporta(p);
    ASSERT_GE(arquivo.size(), 3);
    EXPECT_EQ(arquivo[0].toStdString(), "|0000|004|0|01012011|31012011|Laticínios Boa Vista Ltda|11222333000181||MS|"
                                        "280405383|5002704|||A|0|");
    EXPECT_EQ(arquivo[2].toStdString(), "|0005|Boa Vista Filial|79002000|Rua B|7||Centro||||");
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0100")).size(), 1);
    EXPECT_EQ(d->texts_shown(), QStringList());
}

// The registry finds "004" and its scope: a list of companies, no assessment.
TEST_F(Layout004, TheRegistryHasTheListLayout)
{
    const auto l = efd::leiauteEFD(QStringLiteral("004"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l().scope, efd::LayoutDef::Scope::List);
    EXPECT_EQ(l().windowClass, QStringLiteral("TF_ExportacaoEFD203"));
    EXPECT_EQ(l().windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.3"));
}

} // namespace
