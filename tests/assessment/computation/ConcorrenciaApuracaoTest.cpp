// Two users on one database file: closing, reopening and computing take the
// write lock before their checks read the stored rows. The other user's
// connection is half way through its own closing or reopening (its writes
// not yet committed) when ours starts; ours waits, and the other commits
// while it waits. The checks then read what the other user stored, so
// April is never closed on an open March, nor one month closed twice. When
// the other user keeps the lock past the wait, the error tells the user, in
// the user's language, that the database is in use.
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/RecusaApuracao.h>
#include <erp/ErpDatabase.h>
#include <framework/core/FrameworkError.h>
#include <framework/error/TF_Erro.h>
#include <i18n/TranslationDispatcher.h>

#include <db/Connection.h>

#include <support/BancoEmUso.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace {

struct Corrida {
    const char* nome;
    // What the other user has written, uncommitted, when ours starts.
    const char* doOutro;
    std::function<void(kdb::Connection&)> nosso;
    // The refusal ours gets once the other committed.
    const char* recusa;
    // ID:DATA_FECHAMENTO of March (3) and April (4) afterwards ('-' open).
    const char* depois;
};

void PrintTo(const Corrida& c, std::ostream* os)
{
    *os << c.nome;
}

class ConcorrenciaApuracaoTest : public ::testing::TestWithParam<Corrida> {
protected:
    void SetUp() override
    {
        nosso_ = erp::openDatabase(dir_.file(QStringLiteral("korva.db")));
        outro_ = erp::openDatabase(dir_.file(QStringLiteral("korva.db")));
        erp::setUser(nosso_, QStringLiteral("FISCAL"));
        erp::setClock(nosso_, QDateTime(QDate(2023, 5, 5), QTime(10, 0)));
        // March closed; April computed after it, with nothing due.
        erp::execScript(nosso_, QStringLiteral(
            "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES"
            " (1, 'Alfa Matriz', '11222333000181', 'MS');"
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS\" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL,"
            " DATA_APURACAO, USUARIO_APURACAO, DATA_FECHAMENTO, USUARIO_FECHAMENTO) VALUES"
            " (3, 1, 'P', '2023-03-01', '2023-03-31', '2023-04-02 09:00:00', 'FISCAL', '2023-04-03 10:00:00', 'FISCAL'),"
            " (4, 1, 'P', '2023-04-01', '2023-04-30', '2023-05-02 09:00:00', 'FISCAL', NULL, NULL);"));
        db_.adopt(nosso_);
    }
    void TearDown() override
    {
        db_.dropHandle();
        sqlite3_close_v2(nosso_);
        sqlite3_close_v2(outro_);
    }
    QString estado()
    {
        return db_.selectValue(QStringLiteral("SELECT group_concat(ID_APURACAO_ICMS || ':' || COALESCE(DATA_FECHAMENTO, '-'),"
                                              " ' ') FROM (SELECT * FROM KORVA_FIS.APURACAO_ICMS ORDER BY 1)"))
            .toString();
    }
    // The other user's work, begun and written, not committed.
    void outroComeca(const char* sql)
    {
        ASSERT_EQ(sqlite3_exec(outro_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(outro_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(outro_);
    }
    // While ours waits for the lock, the other user commits.
    void outroTerminaEnquantoEspero()
    {
        sqlite3_busy_handler(
            nosso_,
            [](void* outro, int vezes) {
                if (vezes == 0)
                    sqlite3_exec(static_cast<sqlite3*>(outro), "COMMIT", nullptr, nullptr, nullptr);
                return vezes < 100 ? 1 : 0;
            },
            outro_);
    }

    TempDir dir_;
    sqlite3* nosso_ = nullptr;
    sqlite3* outro_ = nullptr;
    kdb::Connection db_;
};

TEST_P(ConcorrenciaApuracaoTest, ChecaDepoisDoOutro)
{
    outroComeca(GetParam().doOutro);
    outroTerminaEnquantoEspero();
    try {
        GetParam().nosso(db_);
        ADD_FAILURE() << "no refusal";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(GetParam().recusa));
    }
    EXPECT_FALSE(db_.inTransaction());
    EXPECT_EQ(estado(), QString::fromUtf8(GetParam().depois));
}

INSTANTIATE_TEST_SUITE_P(
    DoisUsuarios, ConcorrenciaApuracaoTest,
    ::testing::Values(
        Corrida{"ReabrirMarcoEnquantoAbrilFecha",
                "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET DATA_FECHAMENTO = '2023-05-05 09:59:00', USUARIO_FECHAMENTO = 'OUTRO'"
                " WHERE ID_APURACAO_ICMS = 4",
                [](kdb::Connection& db) { FechamentoApuracao(db).Reabre(3); },
                FechamentoApuracao::kPosterioresFechados, "3:2023-04-03 10:00:00 4:2023-05-05 09:59:00"},
        Corrida{"FecharAbrilEnquantoMarcoReabre",
                "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL"
                " WHERE ID_APURACAO_ICMS = 3",
                [](kdb::Connection& db) { FechamentoApuracao(db).Fecha(4); }, FechamentoApuracao::kAnterioresEmAberto,
                "3:- 4:-"},
        Corrida{"FecharAbrilDuasVezes",
                "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET DATA_FECHAMENTO = '2023-05-05 09:59:00', USUARIO_FECHAMENTO = 'OUTRO'"
                " WHERE ID_APURACAO_ICMS = 4",
                [](kdb::Connection& db) { FechamentoApuracao(db).Fecha(4); }, FechamentoApuracao::kJaFechada,
                "3:2023-04-03 10:00:00 4:2023-05-05 09:59:00"},
        Corrida{"ApurarAbrilEnquantoFecha",
                "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET DATA_FECHAMENTO = '2023-05-05 09:59:00', USUARIO_FECHAMENTO = 'OUTRO'"
                " WHERE ID_APURACAO_ICMS = 4",
                [](kdb::Connection& db) { CalculoApuracao(db).Apura(4); }, CalculoApuracao::kTextoApuracaoFechada,
                "3:2023-04-03 10:00:00 4:2023-05-05 09:59:00"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The other user keeps the lock: after the wait ours writes nothing and the
// user reads that the database is in use, in the language chosen.
TEST_F(ConcorrenciaApuracaoTest, EsperaEsgotadaDizQueOBancoEstaEmUso)
{
    outroComeca("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET USUARIO_APURACAO = 'OUTRO' WHERE ID_APURACAO_ICMS = 4");
    sqlite3_busy_timeout(nosso_, 50); // the length of the wait is not what is tested
    for (const TextoBancoEmUso& i : textosBancoEmUso()) {
        TranslationDispatcher tradutor;
        ASSERT_TRUE(tradutor.setActiveLanguage(i.idioma));
        try {
            FechamentoApuracao(db_).Fecha(4);
            ADD_FAILURE() << "closed under the other user's lock";
        } catch (const kdb::DbError& e) {
            EXPECT_TRUE(e.busy()) << e.databaseText().toStdString();
            EXPECT_EQ(TF_Erro::textOf(e).message, QString::fromUtf8(i.texto));
        }
        EXPECT_FALSE(db_.inTransaction());
    }
    ASSERT_EQ(sqlite3_exec(outro_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(estado(), QStringLiteral("3:2023-04-03 10:00:00 4:-"));
}

} // namespace
