// The DIME window: its answers reach record 21, its grids the records 33,
// 46, 47 and 80 to 84; a refusal or a failure is shown and leaves the run
// unfinished, so the launcher does not stamp it.
#include "DimeFixture.h"

#include <support/ShotsFolder.h>
#include <assessment/launch/RegistroExportadores.h>
#include <declarations/dime/GradeQuadro.h>
#include <declarations/dime/TF_ExportacaoDIME.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QCoreApplication>
#include <QDir>
#include <QProgressBar>
#include <QRadioButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QTabWidget>
#include <QAbstractItemModel>
#include <QTableView>
#include <QToolButton>
#include <QRegularExpression>

namespace {

// An amount as the file holds it: cents on 17 digits.

class TF_ExportacaoDIMETest : public DimeFixture {
protected:
    std::unique_ptr<TF_ExportacaoDIME> janela()
    {
        return std::make_unique<TF_ExportacaoDIME>(nullptr, 10, 500, QDate(2023, 3, 1), QDate(2023, 3, 31),
                                                   arquivo + QStringLiteral("  "));
    }
    static QString linha21(const QStringList& l)
    {
        const QStringList d = l.filter(QStringLiteral("2100"));
        return d.isEmpty() ? QString() : d.front().mid(69);
    }
};

TEST_F(TF_ExportacaoDIMETest, TheAnswersAreTheCodesOfRecord21)
{
    const struct {
        const char* nome;
        std::function<void(TF_ExportacaoDIME&)> responde;
        const char* codigos; // the eleven answers and the workers
    } casos[] = {
        {"the defaults", [](TF_ExportacaoDIME&) {}, "1231112331100001"},
        {"small company, consolidator, received credits",
         [](TF_ExportacaoDIME& j) {
             j.RadioButton[9]->setChecked(true);
             j.RadioButton[13]->setChecked(true);
             j.RadioButton[17]->setChecked(true);
         },
         "1222132331100001"},
        {"presumed credits, no movement, incentives",
         [](TF_ExportacaoDIME& j) {
             j.RadioGroup1Itens->button(0)->setChecked(true);
             j.RadioGroup2Itens->button(0)->setChecked(true);
             j.RadioButton[19]->setChecked(true);
         },
         "1231111111100001"},
        {"joint substitute, books at the head office, 37 workers",
         [](TF_ExportacaoDIME& j) {
             j.RadioButton[24]->setChecked(true);
             j.RadioButton[27]->setChecked(true);
             j.cxSpinEdit1->setValue(37);
         },
         "1231112333300037"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto j = janela();
        c.responde(*j);
        dialogs::ScopedScriptedDialogs d;
        j->B_Visualiza->click();
        EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
        EXPECT_TRUE(j->concluido());
        EXPECT_EQ(linha21(linhas()), QString::fromLatin1(c.codigos));
    }
}

// The grids' rows reach the file; a new row left untouched does not.
TEST_F(TF_ExportacaoDIMETest, TheGridsBecomeTheirRecords)
{
    auto j = janela();
    j->Q_Tipo33->define(0, QStringLiteral("ORIGEM"), QStringLiteral("1"));
    j->Q_Tipo33->define(0, QStringLiteral("CODIGO_RECEITA"), QStringLiteral("1449"));
    j->Q_Tipo33->define(0, QStringLiteral("DATA"), QStringLiteral("10/04/2023"));
    j->Q_Tipo33->define(0, QStringLiteral("VALOR"), QStringLiteral("1.234,565"));
    j->Q_Tipo33->define(0, QStringLiteral("CLASSE"), QStringLiteral("10014"));
    j->Q_Tipo33->insere();
    j->Q_Tipo46->define(0, QStringLiteral("IDENT_COD_REG"), QStringLiteral("777"));
    j->Q_Tipo46->define(0, QStringLiteral("VALOR"), QStringLiteral("12,5"));
    j->Q_Tipo46->define(0, QStringLiteral("ORIGEM"), QStringLiteral("2"));
    j->Q_Tipo47->define(0, QStringLiteral("COD_MUNICIPIO"), QStringLiteral("8354"));
    j->Q_Tipo47->define(0, QStringLiteral("VALOR_COMPRA"), QStringLiteral("300"));
    j->CheckBox2->click();
    EXPECT_TRUE(j->PageControl1->isTabVisible(1));
    // The active annual tab starts with a new row; its captions are quadro 80's.
    EXPECT_EQ(j->Q_Tipo8x[0]->Grid->model()->rowCount(), 1);
    EXPECT_EQ(j->Query1.size(), 3);
    j->Q_Tipo8x[0]->define(0, QStringLiteral("ITEM"), QStringLiteral("20"));
    j->Q_Tipo8x[0]->define(0, QStringLiteral("CONTEUDO"), QStringLiteral("4500"));
    EXPECT_EQ(j->Q_Tipo8x[0]->texto(0, QStringLiteral("DS")), QStringLiteral("Estoque no fim do exercicio"));
    j->PageControl3->setCurrentIndex(4);
    EXPECT_EQ(j->Query1.front().first, 411);
    j->resize(900, 720);
    j->show();
    QCoreApplication::processEvents();
    j->PageControl3->setCurrentIndex(0);
    j->PageControl1->setCurrentIndex(1);
    j->grab().save(shotsFolder(dir) + QStringLiteral("/dime_anual.png"));
    j->PageControl1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    j->grab().save(shotsFolder(dir) + QStringLiteral("/dime_janela.png"));

    dialogs::ScopedScriptedDialogs d;
    j->B_Visualiza->click();
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
    const QStringList l = linhas();
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^(33|46|47|8[0-4])"))),
              QStringList({QStringLiteral("3312" "1" "1449" "10042023") + v(123457) + QStringLiteral("10014")
                               + QString(15, u'0'),
                           QStringLiteral("4646" "001" "000000000000777") + v(1250) + QStringLiteral("02"),
                           QStringLiteral("4646" "990") + QString(15, u'0') + v(1250) + QStringLiteral("00"),
                           QStringLiteral("4747" "08354") + v(30000), QStringLiteral("4747" "99999") + v(30000),
                           QStringLiteral("8080" "020") + v(450000)}));
    j->close();

    // Unchecking discards the annual rows; checking again gives empty grids.
    j->CheckBox2->click();
    j->CheckBox2->click();
    EXPECT_TRUE(j->Q_Tipo8x[0]->linhas().isEmpty());
    EXPECT_TRUE(j->quadros().anuais[0].isEmpty());
}

// Numbers typed into the grids go through the one amount parser and the
// column's sign rule when the cell is left: a text they refuse is named with
// its column and never reaches the cell (nor the file).
TEST_F(TF_ExportacaoDIMETest, TypedCellsAreCheckedWhereTheyAreTyped)
{
    auto j = janela();
    j->show();
    j->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
    GradeQuadro* g = j->Q_Tipo33;
    g->insere();
    const struct {
        const char* campo;
        int coluna;
        const char* digitado;
        const char* guardado;  // the cell afterwards
        const char* mensagem;  // empty: accepted
    } casos[] = {
        {"VALOR", 3, "2500.75", "", "\"2500.75\" não é um valor válido para o campo \"Valor\". Digite o número no formato 1.250,50."},
        {"VALOR", 3, "abc", "", "\"abc\" não é um valor válido para o campo \"Valor\". Digite o número no formato 1.250,50."},
        {"VALOR", 3, "-5", "", "O campo \"Valor\" não aceita valor negativo (\"-5\")."},
        {"VALOR", 3, "1,255", "", "O campo \"Valor\" aceita no máximo 2 casas decimais (\"1,255\")."},
        {"VALOR", 3, "2.500,75", "2.500,75", ""},
        {"ORIGEM", 0, "1,5", "", "O campo \"Origem\" aceita apenas números inteiros (\"1,5\")."},
        {"ORIGEM", 0, "1", "1", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogs::ScopedScriptedDialogs d;
        const QModelIndex i = g->Grid->model()->index(0, c.coluna);
        g->Grid->setFocus();
        g->Grid->setCurrentIndex(i);
        QTest::keyClick(g->Grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
        static_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.digitado));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(g->texto(0, QString::fromLatin1(c.campo)), QString::fromLatin1(c.guardado));
        EXPECT_EQ(d->texts_shown(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    }
    EXPECT_DOUBLE_EQ(g->numero(0, QStringLiteral("VALOR")).toDouble(), 2500.75);
}

// Each refusal is shown with its own text before the file is touched; a
// failure of the run names its reason; neither finishes the run.
TEST_F(TF_ExportacaoDIMETest, RefusalsAndFailuresAreShownAndNotFinished)
{
    const struct {
        const char* nome;
        std::function<void(TF_ExportacaoDIME&)> prepara;
        const char* fixture;
        dialogs::Icon icone;
        const char* texto; // the start of the message
    } casos[] = {
        {"annual asked and empty", [](TF_ExportacaoDIME& j) { j.CheckBox2->click(); }, "", dialogs::Icon::Information,
         "Por favor Preencher a Declaração Complementar Anual"},
        {"a due date of quadro 12 missing",
         [](TF_ExportacaoDIME& j) { j.Q_Tipo33->define(0, QStringLiteral("ORIGEM"), QStringLiteral("1")); }, "",
         dialogs::Icon::Error, "Por favor verifique a data de vencimento informada nos registros do quadro 12!"},
        {"origin 0 of quadro 12",
         [](TF_ExportacaoDIME& j) {
             j.Q_Tipo33->define(0, QStringLiteral("ORIGEM"), QStringLiteral("0"));
             j.Q_Tipo33->define(0, QStringLiteral("DATA"), QStringLiteral("10/04/2023"));
         },
         "", dialogs::Icon::Error, "Erro no  Processo !\n\nRegistro 33, campo ORIGEM"},
        {"no accountant", [](TF_ExportacaoDIME&) {}, "DELETE FROM \"KORVA_FIS.CONFIGURACAO_EXERCICIO\";",
         dialogs::Icon::Error, "Erro no  Processo !\n\nRegistro 20"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("SAVEPOINT caso;") + QString::fromLatin1(c.fixture));
        arquivoAnterior();
        auto j = janela();
        c.prepara(*j);
        dialogs::ScopedScriptedDialogs d;
        j->B_Visualiza->click();
        ASSERT_EQ(d->shown.size(), 1);
        EXPECT_EQ(d->shown[0].icon, c.icone);
        EXPECT_TRUE(d->shown[0].text.startsWith(QString::fromUtf8(c.texto))) << d->shown[0].text.toStdString();
        EXPECT_FALSE(j->concluido());
        EXPECT_EQ(linhas(), QStringList{QStringLiteral("anterior")});
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
}

// The launcher's DIME exporter opens the window and tells whether its file
// was finished: only then is the generation stamped.
TEST_F(TF_ExportacaoDIMETest, TheLauncherLearnsWhetherTheFileWasFinished)
{
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(Declaracao::Tipo::DIME, QString());
    ASSERT_TRUE(exportador);
    ArgumentosExportacao a;
    a.codigoEmpresa = 10;
    a.idApuracaoIcms = 500;
    a.dataInicial = QDate(2023, 3, 1);
    a.dataFinal = QDate(2023, 3, 31);
    a.caminhoArquivo = arquivo;
    for (const bool semContador : {false, true}) {
        SCOPED_TRACE(semContador);
        script(QStringLiteral("SAVEPOINT caso;"));
        if (semContador)
            script(QStringLiteral("DELETE FROM \"KORVA_FIS.CONFIGURACAO_EXERCICIO\";"));
        dialogs::ScopedScriptedDialogs d;
        int janelas = 0;
        ModalShow::Scoped modal([&](QDialog& w) {
            auto* dime = dynamic_cast<TF_ExportacaoDIME*>(&w);
            EXPECT_NE(dime, nullptr);
            ++janelas;
            if (dime)
                dime->B_Visualiza->click();
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(exportador(nullptr, a).concluido, !semContador);
        EXPECT_EQ(janelas, 1);
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
}

} // namespace
