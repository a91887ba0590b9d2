#include "ShownWindows.h"

#include <framework/support/FrameworkFixture.h>

#include <framework/core/FrameworkError.h>
#include <framework/error/TF_Erro.h>

#include <db/DbError.h>
#include <dialogs/SlotGuard.h>
#include <efd/frame/EfdError.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace {

class TF_ErroTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        window = std::make_unique<TF_Erro>();
    }
    void TearDown() override
    {
        window.reset();
        FrameworkFixture::TearDown();
    }
    int count(const char* table) { return db().selectValue(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    void pendingInconsistencies(int n)
    {
        for (int i = 1; i <= n; ++i)
            script(QStringLiteral("INSERT INTO \"KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE\" "
                                  "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                                  "VALUES (1, '2024-03-0%1', 'K%1', 'NFE', '10%1', 'Conta não informada')")
                       .arg(i));
    }

    ShownWindows windows;
    std::unique_ptr<TF_Erro> window;
};

struct PlainCase {
    const char* name;
    std::function<void()> raise;
    const char* memo;      // what the user reads
    const char* technical; // what "Copiar informações técnicas" carries

    friend void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }
};

class PlainRoad : public TF_ErroTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainRoad, ShowsTheDatabaseWordingAndKeepsTheRawText)
{
    try {
        GetParam().raise();
    } catch (...) {
        window->Translate(std::current_exception());
    }
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_EQ(windows.shown[0].className, QStringLiteral("TF_Erro"));
    EXPECT_EQ(windows.shown[0].memo, QString::fromUtf8(GetParam().memo));
    EXPECT_EQ(windows.shown[0].technical, QString::fromUtf8(GetParam().technical));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PlainRoad,
    ::testing::Values(
        PlainCase{"ApplicationError",
                  [] { throw kdb::DbError(QStringLiteral("ORA-20001: Período fechado.\nORA-06512: at line 1")); },
                  "Período fechado.", "ORA-20001: Período fechado.\nORA-06512: at line 1"},
        PlainCase{"ConstraintError",
                  [] { throw kdb::DbError(QStringLiteral("UNIQUE constraint failed: T.ID"), QStringLiteral("INSERT")); },
                  "Registro já existe (chave duplicada: T.ID).", "UNIQUE constraint failed: T.ID"},
        PlainCase{"BusyDatabaseSaysItIsInUse",
                  [] { throw kdb::DbError(5, QStringLiteral("database is locked"), QStringLiteral("INSERT")); },
                  "O banco de dados está em uso por outro usuário. Aguarde alguns instantes e tente novamente.",
                  "database is locked"},
        PlainCase{"EfdErrorShowsItsText",
                  [] {
                      throw efd::EfdError(QStringLiteral("Registro C100: a consulta não tem a coluna do campo COD_PART."),
                                          QStringLiteral("SELECT 1"));
                  },
                  "Registro C100: a consulta não tem a coluna do campo COD_PART.",
                  "Registro C100: a consulta não tem a coluna do campo COD_PART."},
        PlainCase{"PlainException", [] { throw std::runtime_error("Falha ao gravar"); }, "Falha ao gravar",
                  "Falha ao gravar"},
        PlainCase{"FrameworkErrorKeepsItsTechnicalText",
                  [] {
                      throw FrameworkError(QStringLiteral("Sequence KORVA.SQ_X não existe!"),
                                           QStringLiteral("no such function: NEXTVAL"));
                  },
                  "Sequence KORVA.SQ_X não existe!", "no such function: NEXTVAL"},
        PlainCase{"UnknownException", [] { throw 42; }, "Erro desconhecido.", "Erro desconhecido."}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TF_ErroTest, SilentAbortShowsNothing)
{
    window->Translate(std::make_exception_ptr(dialogs::SilentAbort()));
    window->Translate(dialogs::SilentAbort());
    EXPECT_TRUE(windows.shown.isEmpty());
}

TEST_F(TF_ErroTest, WithoutTheDatabaseTheRawTextShows)
{
    db().dropHandle(); // no handle and no parameters to log in with
    window->Translate(kdb::DbError(QStringLiteral("ORA-20001: Período fechado.")));
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_EQ(windows.shown[0].memo, QStringLiteral("ORA-20001: Período fechado."));
}

TEST_F(TF_ErroTest, AnErrorWhileShowingGetsAWindowOfItsOwn)
{
    windows.reaction = [this](QDialog& d) {
        if (&d == window.get())
            window->Translate(std::runtime_error("segundo"));
    };
    window->Translate(std::runtime_error("primeiro"));
    ASSERT_EQ(windows.shown.size(), 2);
    EXPECT_EQ(windows.shown[0].memo, QStringLiteral("primeiro"));
    EXPECT_EQ(windows.shown[1].memo, QStringLiteral("segundo"));
    EXPECT_EQ(window->Memo1->toPlainText(), QStringLiteral("primeiro"));
}

TEST_F(TF_ErroTest, GuardedSlotErrorsReachTheWindow)
{
    dialogs::setErrorHandler([this](std::exception_ptr e) { window->Translate(e); });
    dialogs::guarded([] { throw kdb::DbError(QStringLiteral("ORA-20001: Sem direito.")); });
    dialogs::setErrorHandler(nullptr);
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_EQ(windows.shown[0].memo, QStringLiteral("Sem direito."));
}

TEST_F(TF_ErroTest, AccountingErrorWithRowsShowsTheListNotTheTextAndClearsUp)
{
    pendingInconsistencies(3);
    window->Translate(kdb::DbError(QStringLiteral("ORA-20999: CTB_ONLINE lançamento recusado")));
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_EQ(windows.shown[0].className, QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(windows.shown[0].caption, QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(windows.shown[0].rows, 3);
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"), 0);
}

TEST_F(TF_ErroTest, AccountingErrorWithoutRowsStillTellsTheUser)
{
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\" (CODIGO_EMPRESA) VALUES (9)"));
    // Rows left by an earlier run are listed too: the report table is cleared only at the end.
    window->Translate(kdb::DbError(QStringLiteral("ORA-20999: CTB_ONLINE sem pendências")));
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_EQ(windows.shown[0].rows, 1);
    windows.shown.clear();

    window->Translate(kdb::DbError(QStringLiteral("ORA-20999: CTB_ONLINE sem pendências")));
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_EQ(windows.shown[0].className, QStringLiteral("TF_Erro"));
    EXPECT_EQ(windows.shown[0].memo, QStringLiteral("CTB_ONLINE sem pendências"));
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST_F(TF_ErroTest, AFailureWhileTheListIsUpStillClearsAndShowsTheRawText)
{
    pendingInconsistencies(2);
    windows.reaction = [](QDialog& d) {
        if (qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&d))
            throw std::runtime_error("falha na janela");
    };
    window->Translate(kdb::DbError(QStringLiteral("CTB_ONLINE falhou")));
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"), 0);
    ASSERT_EQ(windows.shown.size(), 2);
    EXPECT_EQ(windows.shown[1].className, QStringLiteral("TF_Erro"));
    EXPECT_EQ(windows.shown[1].memo, QStringLiteral("CTB_ONLINE falhou"));
}

TEST_F(TF_ErroTest, TechnicalInformationOnTheClipboard)
{
    window->Translate(kdb::DbError(QStringLiteral("ORA-20001: Linha um\nLinha dois")));
    window->Copiarinformaestcnicas1Click();
    const QString expected = QStringLiteral("****** Mensagem Exibida ******\r\n"
                                            "Linha um\r\nLinha dois\r\n"
                                            "\r\n\r\n"
                                            "****** Mensagem Técnica ******\r\n"
                                            "ORA-20001: Linha um\nLinha dois\r\n");
    EXPECT_EQ(window->TechnicalInformation(), expected);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST_F(TF_ErroTest, WindowShape)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->Memo1->isReadOnly());
    EXPECT_EQ(window->SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(window->Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(window->Fechar1->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(window->Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(TF_ErroTest, OkAndFecharCloseWithOk)
{
    for (QAction* close : {static_cast<QAction*>(nullptr), window->Fechar1}) {
        window->setResult(QDialog::Rejected);
        window->show();
        if (close)
            close->trigger();
        else
            window->SpeedButton1->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
    }
}

TEST_F(TF_ErroTest, EnterInTheMemoCloses)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Memo1->setFocus();
    QTest::keyClick(window->Memo1, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

} // namespace
