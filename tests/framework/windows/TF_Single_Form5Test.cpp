#include "WindowsFixture.h"

#include <framework/windows/TF_Consult_Form5.h>
#include <framework/windows/TFilter5.h>

#include <widgets/DbGrid.h>

#include <QBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A query window with two edits, a memo and a grid.
class ConsultaTeste : public TF_Consult_Form5 {
public:
    ConsultaTeste()
        : dados(Data_Base(), QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM_TESTE"))
    {
        auto* l = new QVBoxLayout(ClientArea);
        edit1 = new QLineEdit(ClientArea);
        edit2 = new QLineEdit(ClientArea);
        memo = new QPlainTextEdit(ClientArea);
        grade = new widgets::DbGrid(ClientArea);
        grade->setDataset(&dados);
        for (QWidget* w : { static_cast<QWidget*>(edit1), static_cast<QWidget*>(edit2),
                 static_cast<QWidget*>(memo), static_cast<QWidget*>(grade) })
            l->addWidget(w);
        dados.open();
    }
    kdb::Dataset dados;
    QLineEdit* edit1;
    QLineEdit* edit2;
    QPlainTextEdit* memo;
    widgets::DbGrid* grade;
};

class ParametrosTeste : public TFilter5 {
public:
    ParametrosTeste()
    {
        auto* l = new QVBoxLayout(ClientArea);
        edit1 = new QLineEdit(ClientArea);
        memo = new QPlainTextEdit(ClientArea);
        l->addWidget(edit1);
        l->addWidget(memo);
    }
    QLineEdit* edit1;
    QPlainTextEdit* memo;
};

} // namespace

using TF_Single_Form5Test = WindowsFixture;

TEST_F(TF_Single_Form5Test, ToolBarAndMenuAsTheBaseGivesThem)
{
    ConsultaTeste w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(w.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(w.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
    EXPECT_EQ(w.B_Sair->size(), QSize(70, 26));
    EXPECT_EQ(w.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(w.B_Localiza->toolTip(), QStringLiteral("Localiza um registro"));
    EXPECT_EQ(w.b_detalhe->text(), QStringLiteral("&Detalhes"));
    EXPECT_EQ(w.b_imprime->toolTip(), QStringLiteral("Imprimir os dados da consulta"));
    EXPECT_FALSE(TF_Global_Form5::visivel(w.b_grafico));
    EXPECT_TRUE(TF_Global_Form5::visivel(w.B_Localiza));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    TF_Single_Form5 s;
    EXPECT_EQ(s.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
}

TEST_F(TF_Single_Form5Test, EscRunsSairAndCloses)
{
    ConsultaTeste w;
    w.show();
    w.edit1->setFocus();
    EXPECT_TRUE(w.ExecutaAtalho(w.edit1, QKeySequence(Qt::Key_Escape)));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TF_Single_Form5Test, EnterMovesOnButMemosKeepIt)
{
    ConsultaTeste w;
    w.show();
    w.edit1->setFocus();
    QTest::keyClick(w.edit1, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.edit2);
    w.memo->setFocus();
    QTest::keyClick(w.memo, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.memo);
    EXPECT_EQ(w.memo->toPlainText(), QStringLiteral("\n"));
    // In a grid the column moves right and wraps to the first.
    w.grade->setFocus();
    w.grade->setCurrentIndex(w.grade->model()->index(1, 1));
    QTest::keyClick(w.grade, Qt::Key_Return);
    EXPECT_EQ(w.grade->currentIndex().column(), 2);
    QTest::keyClick(w.grade, Qt::Key_Return);
    EXPECT_EQ(w.grade->currentIndex().column(), 0);
    EXPECT_EQ(w.grade->currentIndex().row(), 1);
    EXPECT_EQ(w.focusWidget(), w.grade);
}

TEST_F(TF_Single_Form5Test, ParameterDialogMovesOnFromMemosAndEndsWithItsButtons)
{
    ParametrosTeste p;
    p.show();
    p.memo->setFocus();
    QTest::keyClick(p.memo, Qt::Key_Return);
    EXPECT_TRUE(p.memo->toPlainText().isEmpty());
    onModal([](QDialog& d) { static_cast<ParametrosTeste&>(d).SpeedButton2->click(); });
    EXPECT_EQ(p.ShowModal(), QDialog::Accepted);
    onModal([](QDialog& d) { static_cast<ParametrosTeste&>(d).SpeedButton1->click(); });
    EXPECT_EQ(p.ShowModal(), QDialog::Rejected);
}

TEST_F(TF_Single_Form5Test, ConsultTitleClickAddsMarkersOnceAndReopens)
{
    ConsultaTeste w;
    w.CliqueTitulo(w.grade, 1);
    EXPECT_EQ(w.dados.sql(),
        QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM_TESTE\n/* Clausula WHERE */\n"
                       "/* Clausula ORDER BY */\nORDER BY \"NOME\""));
    EXPECT_EQ(w.dados.field(QStringLiteral("NOME")).asString(), QStringLiteral("ABCD"));
    w.CliqueTitulo(w.grade, 0);
    EXPECT_EQ(w.dados.sql(),
        QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM_TESTE\n/* Clausula WHERE */\n"
                       "/* Clausula ORDER BY */\nORDER BY \"ID\""));
    EXPECT_EQ(w.dados.rowCount(), 5);
}
