// The generate buttons of the detail window's "Arquivos" tabs: their
// refusals in order, what each hands its exporter, and the generation stamp
// and stored file, set only once the exporter has finished the file.
#include "LancamentoFixture.h"

#include <assessment/launch/Declaracao.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using Tipo = Declaracao::Tipo;
using Botao = QPushButton* TF_ApuracaoIcmsIPIDetalheArquivos::*;
using Campo = QLineEdit* TF_ApuracaoIcmsIPIDetalheArquivos::*;

// Takes the same word that names the button in kBotoes, so fechadaExigida("GIA") gives the text
// naming "Arquivo GIA". The tests compare whole messages, so the trailing space after "verifique!"
// is part of the expected text.
QString fechadaExigida(const char* palavra)
{
    return QStringLiteral("Atenção! Para gerar o Arquivo ") + QString::fromLatin1(palavra)
        + QStringLiteral(" é necessário que a Apuração ICMS para este período esteja Fechada! Por favor, verifique! ");
}

// Compared as a whole, including the space before the first exclamation mark; tidying the wording
// here makes the comparison fail.
const QString kNotasPendentes = QStringLiteral(
    "Não é possível gerar o arquivo EFD. O período possui Notas \"Em Digitação\" e \"Em Processamento\" ! Favor "
    "verificar as notas com problema, apurar e tentar novamente!");
const QString kContingencia
    = QStringLiteral("Encontramos notas em Contingência no período não autorizadas! Deseja continuar? ");
// Expected where the launch has already saved the pending edits when it finds the path blank;
// kSemCaminho belongs to GIA and Sintegra, which refuse before saving.
const QString kSemArquivo = QStringLiteral("Por favor especifique o arquivo antes de continuar.");
const QString kSemCaminho = QStringLiteral("Por favor especifique o caminho do arquivo antes de continuar.");

// Holds pointers to members instead of widgets, because each test builds its own window. They are
// resolved against detalhe->arquivos at the moment of use.
struct Botoes {
    // Serves both as trace label and as the word fechadaExigida puts into the refusal, so its
    // spelling and capitals matter.
    const char* nome;
    Botao gera;
    Campo caminho;
};
// The tests pick entries by position: 0 is EFD, 1 Sintegra, 2 GIA, 3 DMA, 4 DIME, 5 PGVAT and 6
// DIEF. Append new entries at the end, or adjust each kBotoes[n] below.
const Botoes kBotoes[] = {
    {"EFD", &TF_ApuracaoIcmsIPIDetalheArquivos::SpeedButton10, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmEFD},
    {"SINTEGRA", &TF_ApuracaoIcmsIPIDetalheArquivos::SpeedButton12, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmSintegra},
    {"GIA", &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoGIA, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmGIA},
    {"DMA", &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDMA, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmDma},
    {"DIME", &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDIME, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmDIME},
    {"PGVAT", &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoPGVAT, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmPGVAT},
    {"DIEF", &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDIEF, &TF_ApuracaoIcmsIPIDetalheArquivos::edtSalvarEmDIEF},
};

class LancamentoJanelaTest : public LancamentoFixture {
protected:
    void SetUp() override
    {
        // Must come first: it creates the windows and points exportadores at registro, the
        // registry that the next line fills with recording exporters.
        LancamentoFixture::SetUp();
        registraTodos();
    }
    // A pending edit of the row, to see whether the launch saved it.
    void editaContador() { lista->MainTable.setField(QStringLiteral("NOME_CONTADOR"), QStringLiteral("Bia")); }
    // Reads the table and not the dataset, so an edit still pending in the row counts as not
    // saved. A test that visits the same assessment repeatedly has to put another name back when
    // it expects false.
    bool contadorGravado(int id) { return banco(QStringLiteral("NOME_CONTADOR"), id).toString() == "Bia"; }
    // The path has to be in its edit before the click. click() runs the connected slots
    // synchronously, so messages, recorded calls and stamps can be examined as soon as this
    // returns.
    void clica(const Botoes& b, const QString& caminho)
    {
        (detalhe->arquivos->*b.caminho)->setText(caminho);
        (detalhe->arquivos->*b.gera)->click();
    }
    // The 03 is the month of assessment 10; assessments of other months use their own literal
    // names.
    QString arquivoEFD() const { return pasta.file(QStringLiteral("EFD-03.txt")); }
};

// An open assessment: each button refuses with its own word before anything
// else, saves nothing and opens no exporter.
TEST_F(LancamentoJanelaTest, ApuracaoAbertaRecusaCadaDeclaracaoComSuaPalavra)
{
    for (const Botoes& b : kBotoes) {
        SCOPED_TRACE(b.nome);
        dialogos->shown.clear();
        // Assessment 11 is April 2023, which SetUp inserts without a closing date.
        comDetalhe(11, [&] {
            editaContador();
            clica(b, pasta.file(QStringLiteral("arquivo.txt")));
        });
        // Comparing the entire list also proves that no second message followed the refusal.
        EXPECT_EQ(mensagens(), QStringList{fechadaExigida(b.nome)});
        EXPECT_FALSE(contadorGravado(11));
    }
    // chamadas is not cleared inside the loop, so this covers the clicks on all the buttons
    // together.
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// The two inconsistency checks of the EFD launch come before the closed check;
// documents in a contingency form only ask.
TEST_F(LancamentoJanelaTest, InconsistenciasAntesDaApuracaoFechada)
{
    struct Nota {
        int empresa;
        const char* situacao;
        const char* forma;
    };
    // Companies 1 and 2 count as one group and company 3 does not: a pending note of company 2
    // blocks the launch of company 1, while one of company 3 is ignored. When a pending normal
    // note and a contingency note meet, only the refusal appears and the question is never asked.
    const struct {
        const char* nome;
        int apuracao;
        std::vector<Nota> notas;
        // Queued in every case, even when no question is expected; it matters only for the
        // contingency question.
        int resposta;
        QStringList mensagens;
        bool exporta;
    } casos[] = {
        {"pendente, aberta", 11, {{1, "D", "1"}}, dialogs::Yes, {kNotasPendentes}, false},
        {"pendente e contingência", 10, {{2, "P", "1"}, {1, "P", "2"}}, dialogs::Yes, {kNotasPendentes}, false},
        {"contingência, não", 10, {{1, "P", "4"}}, dialogs::No, {kContingencia}, false},
        {"contingência, sim, aberta", 11, {{1, "D", "5"}}, dialogs::Yes, {kContingencia, fechadaExigida("EFD")}, false},
        {"contingência, sim, fechada", 10, {{1, "D", "3"}}, dialogs::Yes, {kContingencia}, true},
        {"autorizada", 10, {{1, "A", "1"}}, dialogs::Yes, {}, true},
        {"outro grupo", 10, {{3, "D", "1"}}, dialogs::Yes, {}, true},
    };
    // Keeps counting across the cases, so notes of one case never share keys. The second case uses
    // numbers 2 and 3, which notaPendente turns into item ids 20 and 30.
    int numero = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("DELETE FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\";"));
        // The note must fall inside the period of the assessment being launched: April for 11,
        // March for 10.
        const char* data = c.apuracao == 11 ? "2023-04-12" : "2023-03-12";
        for (const Nota& n : c.notas)
            notaPendente(n.empresa, data, n.situacao, n.forma, numero++);
        dialogos->shown.clear();
        // A case that asks nothing, such as "autorizada", leaves its answer in the queue, and a
        // later question would take it as its reply.
        dialogos->answers.clear();
        dialogos->answers.enqueue(c.resposta);
        chamadas.clear();
        // kBotoes[0] is the EFD button, the one whose launch makes these checks.
        comDetalhe(c.apuracao, [&] { clica(kBotoes[0], arquivoEFD()); });
        EXPECT_EQ(mensagens(), c.mensagens);
        EXPECT_EQ(chamadas.size(), c.exporta ? 1 : 0);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// The EFD launch with block K active is refused while the group has open production orders and the
// server date is past the end of the period. The message lists the orders, at most ten of them.
TEST_F(LancamentoJanelaTest, BlocoKRecusaComOrdensDeProducaoAbertas)
{
    linhasProducao();
    const struct {
        const char* nome;
        int ordens;
        int geraBlocoK;
        QDate hoje;
        // With twelve orders the list stops at the tenth, dated 10 March, and closes with "e mais
        // ..."; with nine it is complete and ends with orders 8 and 9.
        const char* fimDaLista; // nullptr: no refusal, the exporter opens
    } casos[] = {
        {"doze", 12, 1, QDate(2023, 6, 15), "10-10/03/2023 e mais ..."},
        {"nove", 9, 1, QDate(2023, 6, 15), "8-08/03/2023, 9-09/03/2023"},
        {"último dia é hoje", 12, 1, QDate(2023, 3, 31), nullptr},
        {"sem bloco K", 12, 0, QDate(2023, 6, 15), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("DELETE FROM \"KORVA_PCP.TABELA_PCP\";"));
        for (int i = 1; i <= c.ordens; ++i)
            ordem(i, i % 2 ? 1 : 2, QDate(2023, 3, i).toString(Qt::ISODate).toLatin1().constData());
        // With 0 the same twelve open orders no longer hinder the export.
        db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET GERA_BLOCO_K = :K WHERE ID_APURACAO_ICMS = 10"),
                     {{QStringLiteral("K"), c.geraBlocoK}});
        // The period ends on 31 March 2023. On that very day the launch still goes through; on 15
        // June it is refused.
        setServerDate(c.hoje);
        dialogos->shown.clear();
        chamadas.clear();
        comDetalhe(10, [&] { clica(kBotoes[0], arquivoEFD()); });
        if (c.fimDaLista) {
            // An assertion that ends the test, because the next lines index the first message.
            ASSERT_EQ(dialogos->shown.size(), 1);
            EXPECT_EQ(dialogos->shown[0].icon, dialogs::Icon::Error);
            EXPECT_TRUE(dialogos->shown[0].text.startsWith(
                QStringLiteral("Atenção! Para gerar o Arquivo EFD com a opção \"Gera Bloco K\" ativo")));
            EXPECT_TRUE(dialogos->shown[0].text.endsWith(QString::fromLatin1(c.fimDaLista)))
                << dialogos->shown[0].text.toStdString();
            EXPECT_TRUE(chamadas.isEmpty());
        } else {
            EXPECT_EQ(chamadas.size(), 1);
        }
    }
}

// Assessment 13, May 2013, has layout "007", which requires an accounting office on the assessment
// and an e-mail address on that office's entity. The two omissions have separate messages.
TEST_F(LancamentoJanelaTest, Versao007ExigeOEmailDoEscritorio)
{
    const QString semEscritorio = QStringLiteral(
        "Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem que ser preechido o "
        "campo \"Escritório Contabilidade\" na aba \"Parâmetros\"! Por favor, reabra a apuração e verifique! ");
    const QString semEmail = QStringLiteral(
        "Atenção! Na versão 007 do EFD é obrigatório informar o email do contador! Por favor, verifique o cadastro "
        "de entidade do contador informado nos Parâmetros! ");
    // A missing office is reported first, even though entity 50 has an address in that case. Null,
    // blank and an office id other than 50 all end in the e-mail message, while an address with
    // spaces around it is accepted.
    const struct {
        // QVariant, so that a case can write Null into the column as well as a number.
        QVariant escritorio;
        QVariant email;
        QString mensagem; // empty: the exporter of "007" opens
    } casos[] = {
        {QVariant(), QStringLiteral("contador@pantanal.com.br"), semEscritorio},
        {50, QVariant(), semEmail},
        {50, QStringLiteral("   "), semEmail},
        {999, QStringLiteral("contador@pantanal.com.br"), semEmail},
        {50, QStringLiteral(" contador@pantanal.com.br "), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escritorio.toString().toStdString() + " / " + c.email.toString().toStdString());
        db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ID_ENTIDADE_ESCRITORIO = :E"
                                    " WHERE ID_APURACAO_ICMS = 13"),
                     {{QStringLiteral("E"), c.escritorio}});
        // The address always goes to entity 50, whatever office the case names. In the 999 case
        // the address is therefore present, but not on the office the assessment points to.
        db().execute(QStringLiteral("UPDATE KORVA_VEN.ENTIDADE SET E_MAIL = :M WHERE ID_ENTIDADE = 50"),
                     {{QStringLiteral("M"), c.email}});
        dialogos->shown.clear();
        chamadas.clear();
        comDetalhe(13, [&] { clica(kBotoes[0], pasta.file(QStringLiteral("EFD-05.txt"))); });
        if (c.mensagem.isEmpty()) {
            ASSERT_EQ(chamadas.size(), 1);
            // The layout comes from the period of the assessment; the click passes no version.
            EXPECT_EQ(chamadas[0].argumentos.versao, QStringLiteral("007"));
        } else {
            EXPECT_EQ(mensagens(), QStringList{c.mensagem});
            EXPECT_TRUE(chamadas.isEmpty());
        }
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// A refusal of the dispatcher (or a path the exporter could not write) leaves
// the earlier stamp alone and creates no file.
TEST_F(LancamentoJanelaTest, RecusasDoDespachanteNaoCarimbam)
{
    // An old stamp on each row makes both an overwritten and a cleared stamp visible.
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET USUARIO_GERACAO_EFD = 'ANTIGO';"));
    // Only a name inside the temporary folder; the folder is not created, which is what the second
    // case needs.
    const QString falta = pasta.file(QStringLiteral("falta"));
    // The cases are a blank path, a file in a missing folder, a path that is itself a folder, and
    // assessment 12, whose layout "016" registraTodos leaves out of the registry.
    const struct {
        int apuracao;
        QString caminho;
        QString mensagem;
    } casos[] = {
        {10, QStringLiteral("   "), kSemArquivo},
        {10, falta + QStringLiteral("/EFD-03.txt"),
         QStringLiteral("A pasta \"%1\" não existe. Por favor, escolha uma pasta existente para o arquivo.")
             .arg(QDir::toNativeSeparators(falta))},
        {10, pasta.path(),
         QStringLiteral("O caminho \"%1\" é uma pasta. Por favor, informe também o nome do arquivo.")
             .arg(QDir::toNativeSeparators(pasta.path()))},
        {12, pasta.file(QStringLiteral("EFD-05.txt")),
         QStringLiteral("A geração do arquivo EFD na versão 016 não está disponível nesta versão do sistema.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        dialogos->shown.clear();
        comDetalhe(c.apuracao, [&] {
            editaContador();
            clica(kBotoes[0], c.caminho);
        });
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        // These refusals come after the save, so the pending edit has reached the table although
        // nothing was exported.
        EXPECT_TRUE(contadorGravado(c.apuracao));
        EXPECT_EQ(banco(QStringLiteral("USUARIO_GERACAO_EFD"), c.apuracao).toString(), QStringLiteral("ANTIGO"));
        EXPECT_TRUE(banco(QStringLiteral("ARQUIVO_EFD_FISCAL"), c.apuracao).isNull());
    }
    EXPECT_TRUE(chamadas.isEmpty());
    // The path of the layout "016" case was usable, so the file would be here if anything had been
    // created before the refusal.
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("EFD-05.txt"))));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// Plays the ways an exporter can end and checks that the stamp and stored bytes need both a result
// reported as finished and a file on disk. An exception after writing prevents both, and its text
// arrives in erros.
TEST_F(LancamentoJanelaTest, CarimboEArquivoSoDepoisDoArquivoConcluido)
{
    // conclui, escreve and lanca are copied to the fixture and steer gravador; the remaining
    // fields are what the launch should make of it.
    const struct {
        const char* nome;
        bool conclui;
        bool escreve;
        bool lanca;
        bool carimba;
        QString mensagem;
        QString erro;
    } casos[] = {
        {"concluído", true, true, false, true, {}, {}},
        {"janela fechada sem gerar", false, false, false, false, {}, {}},
        {"erro depois de criar o arquivo", false, true, false, false, {}, {}},
        {"concluído sem arquivo", true, false, false, false,
         QStringLiteral("O arquivo \"%1\" não foi encontrado. A geração não foi registrada.")
             .arg(QDir::toNativeSeparators(pasta.file(QStringLiteral("EFD-03.txt")))),
         {}},
        {"erro que passa", true, true, true, false, {}, QStringLiteral("Erro na geração do arquivo!!!")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases use assessment 10, so the stamp, date, stored file and accountant go back to
        // known values each time.
        script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET USUARIO_GERACAO_EFD = 'ANTIGO',"
                              " DATA_GERACAO_EFD = NULL, ARQUIVO_EFD_FISCAL = NULL, NOME_CONTADOR = 'Ana';"));
        // The case "erro depois de criar o arquivo" leaves a file behind. Without this removal the
        // next case, finished but without a file, would find that one and be stamped.
        QFile::remove(arquivoEFD());
        // The registered exporters read these members through the captured fixture when they run,
        // so setting them after registraTodos still takes effect.
        conclui = c.conclui;
        escreve = c.escreve;
        lanca = c.lanca;
        dialogos->shown.clear();
        erros.clear();
        // Starts as Browse, different from the expected Edit, so the check below cannot pass on an
        // unassigned value.
        kdb::Dataset::State estado = kdb::Dataset::State::Browse;
        QString carimboNaLinha;
        comDetalhe(10, [&] {
            editaContador();
            // The leading space tests the trimming: gravador writes at the trimmed path, and the
            // launch has to look for the file there too. The message about a missing file also
            // shows the path without the space.
            clica(kBotoes[0], QStringLiteral(" ") + arquivoEFD());
            // State and stamp are read while the detail window is still open, to show what the
            // user has in front of them after the launch.
            estado = lista->MainTable.state();
            carimboNaLinha = lista->MainTable.field(QStringLiteral("USUARIO_GERACAO_EFD")).asString();
        });
        EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        EXPECT_EQ(erros, c.erro.isEmpty() ? QStringList{} : QStringList{c.erro});
        // The pending edits were saved before the exporter, whatever it did.
        EXPECT_TRUE(contadorGravado(10));
        if (c.carimba) {
            EXPECT_EQ(banco(QStringLiteral("USUARIO_GERACAO_EFD || ' ' || DATA_GERACAO_EFD"), 10).toString(),
                      QStringLiteral("FISCAL 2023-06-15 10:30:00"));
            // The stored bytes must equal what gravador wrote, including the CRLF line ends.
            EXPECT_EQ(banco(QStringLiteral("ARQUIVO_EFD_FISCAL"), 10).toByteArray(), conteudo());
            EXPECT_EQ(carimboNaLinha, QStringLiteral("FISCAL"));
            // After stamping, the row is in edit state again, so work in the open window can
            // continue.
            EXPECT_EQ(estado, kdb::Dataset::State::Edit);
        } else {
            // The old user remains and the date is still Null, so the stamp was not written even
            // in part.
            EXPECT_EQ(banco(QStringLiteral("USUARIO_GERACAO_EFD"), 10).toString(), QStringLiteral("ANTIGO"));
            EXPECT_TRUE(banco(QStringLiteral("DATA_GERACAO_EFD"), 10).isNull());
            EXPECT_TRUE(banco(QStringLiteral("ARQUIVO_EFD_FISCAL"), 10).isNull());
        }
    }
}

// Clicks each button on the same closed assessment with all exporters recording, then compares the
// arguments received and the columns filled in.
TEST_F(LancamentoJanelaTest, CadaDeclaracaoRecebeSeusArgumentosEGuardaSuaGeracao)
{
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET CODIGO_CONTA_CONTABIL = '4455';"));
    const struct {
        const Botoes& botao;
        Tipo tipo;
        // An empty text here also matches a null QString, since Qt compares the two as equal.
        const char* versao;
        bool aparado; // the exporter gets the path trimmed
        const char* usuario; // nullptr: the launch stamps nothing
        // DMA and DIME keep only the stamp; the bytes of their files are not stored in the row.
        const char* arquivo; // nullptr: nothing stored
    } casos[] = {
        {kBotoes[0], Tipo::EFD, "017", false, "USUARIO_GERACAO_EFD", "ARQUIVO_EFD_FISCAL"},
        {kBotoes[1], Tipo::Sintegra, "", true, "USUARIO_GERACAO_SINTEGRA", "ARQUIVO_SINTEGRA"},
        {kBotoes[2], Tipo::GIA, "", true, "USUARIO_GERACAO_GIA", "ARQUIVO_GIA"},
        {kBotoes[3], Tipo::DMA, "", false, "USUARIO_GERACAO_DMA", nullptr},
        {kBotoes[4], Tipo::DIME, "", false, "USUARIO_GERACAO_DIME", nullptr},
        {kBotoes[5], Tipo::PGVAT, "01", false, "USUARIO_GERACAO_PGVAT", "ARQUIVO_PGVAT"},
        {kBotoes[6], Tipo::DIEF, "", false, "USUARIO_GERACAO_DIEF", "ARQUIVO_DIEF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao.nome);
        chamadas.clear();
        // Spaces on both sides reveal who trims: Sintegra and GIA pass the path without them, the
        // others pass it as typed. gravador trims in either case, so the launch finds the file.
        const QString caminho = QStringLiteral(" ") + pasta.file(QString::fromLatin1(c.botao.nome)) + QStringLiteral(" ");
        comDetalhe(10, [&] { clica(c.botao, caminho); });
        ASSERT_EQ(chamadas.size(), 1);
        const ArgumentosExportacao& a = chamadas[0].argumentos;
        EXPECT_EQ(chamadas[0].tipo, c.tipo);
        EXPECT_EQ(a.versao, QString::fromLatin1(c.versao));
        EXPECT_EQ(a.codigoEmpresa, 1);
        EXPECT_EQ(a.idApuracaoIcms, 10);
        // The period is derived from the assessment's month: March 2023 runs from the 1st to the
        // 31st.
        EXPECT_EQ(a.dataInicial, QDate(2023, 3, 1));
        EXPECT_EQ(a.dataFinal, QDate(2023, 3, 31));
        EXPECT_EQ(a.caminhoArquivo, c.aparado ? caminho.trimmed() : caminho);
        EXPECT_EQ(a.ufEmpresa, QStringLiteral("MS"));
        EXPECT_EQ(a.contaContabil.toString(), QStringLiteral("4455"));
        EXPECT_EQ(a.geraBloco1010, 1);
        if (c.usuario) {
            EXPECT_EQ(banco(QString::fromLatin1(c.usuario), 10).toString(), QStringLiteral("FISCAL"));
        }
        if (c.arquivo) {
            EXPECT_EQ(banco(QString::fromLatin1(c.arquivo), 10).toByteArray(), conteudo());
        }
    }
    // The newer GIA of a group with VERSAO_PREF "0210".
    script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET VERSAO_PREF = '0210';"));
    // The update went straight to the table, so the company query already open in the list has to
    // be read again before the launch can see the new value.
    lista->QryEmpresa.refresh();
    chamadas.clear();
    comDetalhe(10, [&] { clica(kBotoes[2], pasta.file(QStringLiteral("NOVAGIA-03.txt"))); });
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].argumentos.versao, QStringLiteral("0210"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// The account an exporter of layouts "008" and "009" ends with is saved with
// the generation.
TEST_F(LancamentoJanelaTest, ContaContabilFinalDoExportadorEGravada)
{
    // gravador returns this account in its result. In the other tests it stays without a value,
    // and the account of the assessment is left alone.
    contaFinal = QVariant(QStringLiteral("7788"));
    comDetalhe(10, [&] { clica(kBotoes[0], arquivoEFD()); });
    EXPECT_EQ(banco(QStringLiteral("CODIGO_CONTA_CONTABIL"), 10).toString(), QStringLiteral("7788"));
    EXPECT_EQ(banco(QStringLiteral("USUARIO_GERACAO_EFD"), 10).toString(), QStringLiteral("FISCAL"));
}

// The exporters this version lacks say so and stamp nothing.
TEST_F(LancamentoJanelaTest, ExportacoesAindaNaoDisponiveisAvisam)
{
    // Replaces the recording registry set up by the fixture with the system's own, so the answer
    // comes from the real table of exporters.
    detalhe->arquivos->exportadores = nullptr;
    // May 2024: layout "018", which this version does not write.
    insereMes(14, 1, 2024, 5, QDateTime(QDate(2024, 6, 5), QTime(17, 0)));
    // The update in SetUp ran before this row existed, so assessment 14 needs its own.
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET ID_HISTORICO_ICMS = 10 WHERE ID_APURACAO_ICMS = 14;"));
    const struct {
        const Botoes& botao;
        int apuracao;
        const char* mensagem;
    } casos[] = {
        {kBotoes[0], 14, "A geração do arquivo EFD na versão 018 não está disponível nesta versão do sistema."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao.nome);
        dialogos->shown.clear();
        comDetalhe(c.apuracao, [&] { clica(c.botao, pasta.file(QStringLiteral("arquivo.txt"))); });
        EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // Checks the launched assessment 14 and also 10, which was never opened here.
    for (const char* coluna : {"USUARIO_GERACAO_EFD", "USUARIO_GERACAO_SINTEGRA", "USUARIO_GERACAO_DIME"})
        EXPECT_TRUE(banco(QString::fromLatin1(coluna), 10).isNull() && banco(QString::fromLatin1(coluna), 14).isNull())
            << coluna;
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("arquivo.txt"))));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// A period before 2009 has no EFD ICMS/IPI: the button says so at once, before
// asking for a closed assessment, and nothing is stamped or written.
TEST_F(LancamentoJanelaTest, EfdAntesDe2009NaoExiste)
{
    // December 2008 is the last month before the limit. The assessment is left open on purpose: a
    // single message proves that the period is checked before the closing.
    insereMes(15, 1, 2008, 12);
    dialogos->shown.clear();
    comDetalhe(15, [&] { clica(kBotoes[0], pasta.file(QStringLiteral("EFD-12.txt"))); });
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Não existe arquivo da EFD ICMS/IPI para períodos anteriores a 2009.")});
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(banco(QStringLiteral("USUARIO_GERACAO_EFD"), 15).isNull());
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("EFD-12.txt"))));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// An empty path: GIA and Sintegra refuse before saving; the others save the
// pending edits first and then refuse.
TEST_F(LancamentoJanelaTest, CaminhoVazioPorDeclaracao)
{
    // Two spaces count as an empty path. The messages are references to the constants above, which
    // outlive the table.
    const struct {
        const Botoes& botao;
        const QString& mensagem;
        bool gravouPendentes;
    } casos[] = {
        {kBotoes[0], kSemArquivo, true}, {kBotoes[1], kSemCaminho, false}, {kBotoes[2], kSemCaminho, false},
        {kBotoes[3], kSemArquivo, true}, {kBotoes[4], kSemArquivo, true},  {kBotoes[5], kSemArquivo, true},
        {kBotoes[6], kSemArquivo, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao.nome);
        // Each case edits the same row. Without going back to 'Ana', the name saved by the EFD
        // case would make Sintegra and GIA look as if they had saved too.
        script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET NOME_CONTADOR = 'Ana';"));
        dialogos->shown.clear();
        comDetalhe(10, [&] {
            editaContador();
            clica(c.botao, QStringLiteral("  "));
        });
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(contadorGravado(10), c.gravouPendentes);
    }
    EXPECT_TRUE(chamadas.isEmpty());
}

// Only the layouts of the registry open an exporter: another layout code
// (a period whose layout this version does not write) says that it is not
// available; a text that is no layout code opens nothing and says nothing.
TEST_F(LancamentoJanelaTest, DespachantesSoAbremOsLayoutsDaTabela)
{
    // Calls the dispatchers directly, without the buttons, so that any version text can be given
    // and the checks of the button launch do not intervene.
    comDetalhe(10, [&] {
        const QDate inicio(2023, 3, 1);
        const QDate fim(2023, 3, 31);
        const QString caminho = arquivoEFD();
        // Three digits have the form of a layout code, so the EFD dispatcher answers with a
        // message even for "001".
        for (const char* versao : {"018", "020", "001"}) {
            dialogos->shown.clear();
            EXPECT_FALSE(detalhe->arquivos->GerenciarExportacaoEFD(10, 1, 0, inicio, fim, QString::fromLatin1(versao), caminho)
                             .concluido);
            EXPECT_EQ(mensagens(), QStringList{QStringLiteral("A geração do arquivo EFD na versão %1 não está disponível "
                                                              "nesta versão do sistema.")
                                                   .arg(QString::fromLatin1(versao))})
                << versao;
        }
        dialogos->shown.clear();
        // Texts of zero, two and four characters do not have that form and are dropped silently.
        for (const char* versao : {"", "17", "0170"})
            EXPECT_FALSE(detalhe->arquivos->GerenciarExportacaoEFD(10, 1, 0, inicio, fim, QString::fromLatin1(versao), caminho)
                             .concluido)
                << versao;
        // PGVAT knows only "01"; unlike the EFD, it stays silent even for "02", which has the
        // right length.
        for (const char* versao : {"02", "", "1"})
            EXPECT_FALSE(detalhe->arquivos->GerenciarExportacaoPGVAT(10, 1, inicio, fim, QString::fromLatin1(versao), caminho)
                             .concluido)
                << versao;
        EXPECT_TRUE(mensagens().isEmpty());
        // Company 0 is refused with a warning although the layouts are valid, so the message can
        // only be about the company.
        EXPECT_FALSE(detalhe->arquivos->GerenciarExportacaoEFD(10, 0, 0, inicio, fim, QStringLiteral("017"), caminho).concluido);
        EXPECT_FALSE(detalhe->arquivos->GerenciarExportacaoPGVAT(10, 0, inicio, fim, QStringLiteral("01"), caminho).concluido);
        // Inside the lambda a failed assertion leaves only the lambda; the checks after comDetalhe
        // still run.
        ASSERT_EQ(dialogos->shown.size(), 2);
        for (const dialogs::ShownMessage& m : dialogos->shown) {
            EXPECT_EQ(m.text, QStringLiteral("É necessário informar a empresa!"));
            EXPECT_EQ(m.icon, dialogs::Icon::Warning);
        }
        // The one call with both a company and a registered layout. It accounts for the single
        // recorded call expected below.
        EXPECT_TRUE(detalhe->arquivos->GerenciarExportacaoEFD(10, 1, 0, inicio, fim, QStringLiteral("017"), caminho).concluido);
    });
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].argumentos.versao, QStringLiteral("017"));
}

// The folder buttons propose the period's file name in the home folder and
// put the chosen name into their path edit.
TEST_F(LancamentoJanelaTest, BotoesDePastaPropoemONomeDoPeriodo)
{
    // Notes the path each save dialog is offered and leaves the answer to the scripted base class,
    // which takes it from fileNames.
    struct Gravador : dialogs::ScriptedDialogs {
        QStringList propostos;
        QString saveFileName(QWidget* p, const QString& caption, const QString& dir, const QString& filter,
                             const QString& suffix) override
        {
            propostos << dir;
            return ScriptedDialogs::saveFileName(p, caption, dir, filter, suffix);
        }
    };
    auto proprio = std::make_unique<Gravador>();
    // Ownership passes to setProvider on the next line, so this plain pointer is the only way left
    // to reach the recorder. It must not be used once the former provider is back.
    Gravador* gravador = proprio.get();
    auto anterior = dialogs::setProvider(std::move(proprio));
    // EFD, Sintegra, GIA and PGVAT carry the month, 03 for assessment 10; DMA, DIME and DIEF
    // propose a fixed name.
    const struct {
        Botao pasta;
        Campo caminho;
        const char* nome;
    } casos[] = {
        {&TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioEFD, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmEFD, "EFD-03.txt"},
        {&TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioSintegra, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmSintegra,
         "Sintegra-03.txt"},
        {&TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioGIA, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmGIA, "NOVAGIA-03.txt"},
        {&TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioDMA, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmDma, "ADMA.txt"},
        {&TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioDIME, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmDIME, "DIME.txt"},
        {&TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioPGVAT, &TF_ApuracaoIcmsIPIDetalheArquivos::EdtSalvarEmPGVAT, "PGVAT-03.txt"},
        {&TF_ApuracaoIcmsIPIDetalheArquivos::b_DiretorioDIEF, &TF_ApuracaoIcmsIPIDetalheArquivos::edtSalvarEmDIEF, "DIEF.txt"},
    };
    comDetalhe(10, [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            gravador->propostos.clear();
            // Differs from the proposed name, so the edit can show it only by taking the dialog's
            // answer.
            const QString escolhido = pasta.file(QStringLiteral("escolhido-") + QString::fromLatin1(c.nome));
            // One name for two clicks: the first uses it up, and the second finds the queue empty,
            // which stands for cancelling.
            gravador->fileNames.enqueue(escolhido);
            (detalhe->arquivos->*c.pasta)->click();
            // Checked before the second click, which records another proposal.
            EXPECT_EQ(gravador->propostos, QStringList{QDir(QDir::homePath()).filePath(QString::fromLatin1(c.nome))});
            EXPECT_EQ((detalhe->arquivos->*c.caminho)->text(), QDir::toNativeSeparators(escolhido));
            // Cancelling keeps the path.
            (detalhe->arquivos->*c.pasta)->click();
            EXPECT_EQ((detalhe->arquivos->*c.caminho)->text(), QDir::toNativeSeparators(escolhido));
        }
    });
    // Gives the fixture back its own dialogs, and has to come after the last use of gravador.
    dialogs::setProvider(std::move(anterior));
}

} // namespace

namespace {

// The DMA tab belongs to Bahia and the DIME tab to Santa Catarina: opening
// the detail window on groups of other states, one after another, takes them
// off the bar and puts them back after the GIA tab.
TEST_F(LancamentoJanelaTest, AbasEstaduaisSeguemOEstadoDoGrupo)
{
    // The order of the states matters: SC after MS adds the DIME tab, BA swaps it for DMA, SP
    // removes both, and the second SC shows that DIME returns to its place after having been
    // hidden.
    const struct {
        const char* uf;
        QStringList abas;
    } casos[] = {
        {"MS", {"EFD", "Sintegra", "GIA", "PGVAT", "DIEF"}},
        {"SC", {"EFD", "Sintegra", "GIA", "DIME", "PGVAT", "DIEF"}},
        {"BA", {"EFD", "Sintegra", "GIA", "DMA", "PGVAT", "DIEF"}},
        {"SP", {"EFD", "Sintegra", "GIA", "PGVAT", "DIEF"}},
        {"SC", {"EFD", "Sintegra", "GIA", "DIME", "PGVAT", "DIEF"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        // No WHERE clause: every company gets the state, so it does not matter which one of the
        // group is consulted.
        db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET UF = :UF"), {{QStringLiteral("UF"), QString::fromLatin1(c.uf)}});
        // Without reading the query again, the window would still see the state of the previous
        // case.
        lista->QryEmpresa.refresh();
        comDetalhe(10, [&] {
            QTabWidget* abas = detalhe->arquivos->PgcArquivos;
            // count() includes hidden tabs, so only the visible ones are collected, in the order
            // of the bar.
            QStringList titulos;
            for (int i = 0; i < abas->count(); ++i)
                if (abas->isTabVisible(i))
                    titulos << abas->tabText(i);
            EXPECT_EQ(titulos, c.abas);
            // Each opening starts on the EFD tab, whatever tabs were shown or hidden before.
            EXPECT_EQ(abas->currentIndex(), 0);
        });
    }
}

} // namespace
