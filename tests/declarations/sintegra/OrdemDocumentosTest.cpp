// The documents of a record sorted by their keys in memory: the same sets,
// in the same order, as SQLite's own ORDER BY of those keys (Null, numbers
// of either type, texts by their bytes), each set's documents once; batches
// that keep a set whole or divide it; a row without its document refused.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/sintegra/OrdemDocumentos.h>

#include <db/Connection.h>
#include <db/Query.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using Entrada = std::tuple<qint64, QString, qint64>; // set, direction, id

class OrdemDocumentosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &handle_), SQLITE_OK);
        db_ = std::make_unique<kdb::Connection>();
        db_->adopt(handle_);
        db_->execute(QStringLiteral("CREATE TABLE R (K1, K2, DIRECAO TEXT, ID)"));
    }
    void TearDown() override
    {
        db_.reset();
        sqlite3_close_v2(handle_);
    }

    void linha(const QVariant& k1, const QVariant& k2, const char* direcao, const QVariant& id)
    {
        db_->execute(QStringLiteral("INSERT INTO R VALUES (:K1, :K2, :D, :ID)"),
                     {{QStringLiteral("K1"), k1},
                      {QStringLiteral("K2"), k2},
                      {QStringLiteral("D"), QString::fromLatin1(direcao)},
                      {QStringLiteral("ID"), id}});
    }

    void le(sintegra::OrdemDocumentos& ordem)
    {
        kdb::Query q(*db_, QStringLiteral("SELECT K1, K2, DIRECAO, ID FROM R"));
        ordem.le(q, QStringLiteral("54"));
    }

    // Every batch's entries, and the sizes of the batches.
    std::vector<Entrada> lotes(const sintegra::OrdemDocumentos& ordem, bool divide, std::vector<qint64>* tamanhos)
    {
        kdb::Query lote(*db_, QStringLiteral("SELECT J.value ->> 0 C, J.value ->> 1 D, J.value ->> 2 ID, "
                                             "(SELECT count(1) FROM R WHERE R.DIRECAO = J.value ->> 1 "
                                             "AND R.ID = J.value ->> 2 AND R.K1 IS J.value ->> 3 "
                                             "AND R.K2 IS J.value ->> 4) CHAVES_DO_DOCUMENTO "
                                             "FROM json_each(:LOTE) J"));
        std::vector<Entrada> todas;
        for (std::pair<qint64, qint64> p{0, 0}; p.first < ordem.conjuntos();) {
            p = ordem.vincula(p.first, p.second, lote, divide);
            qint64 n = 0;
            for (lote.open(); !lote.eof(); lote.next(), ++n) {
                EXPECT_GT(lote.value(3).toLongLong(), 0) << "the keys of no row of the document";
                todas.emplace_back(lote.value(0).toLongLong(), lote.value(1).toString(), lote.value(2).toLongLong());
            }
            lote.close();
            if (tamanhos)
                tamanhos->push_back(n);
        }
        return todas;
    }

    // SQLite's order of the same keys: the set a document's keys rank in
    // (peers of the ORDER BY, 2 and 2.0 alike), each document once per set.
    std::vector<Entrada> esperado()
    {
        kdb::Query q(*db_, QStringLiteral("SELECT DENSE_RANK() OVER (ORDER BY K1, K2) - 1, DIRECAO, ID "
                                          "FROM (SELECT DISTINCT K1, K2, DIRECAO, ID FROM R) "
                                          "ORDER BY K1, K2, DIRECAO, ID"));
        std::vector<Entrada> e;
        for (q.open(); !q.eof(); q.next())
            e.emplace_back(q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong());
        return e;
    }

    sqlite3* handle_ = nullptr;
    std::unique_ptr<kdb::Connection> db_;
};

TEST_F(OrdemDocumentosTest, SetsFollowSqlitesOrderOfMixedKeys)
{
    // Texts compare by their bytes ("10" before "2", "ab" before "abc",
    // "Z" before "Á"); numbers of both types by value, below every text and
    // above Null; a document's rows, together or apart, make one entry.
    const QVariant nulo;
    const struct {
        QVariant k1, k2;
        const char* direcao;
        qint64 id;
    } linhas[] = {
        {QStringLiteral("2"), 1, "S", 7},
        {QStringLiteral("10"), 1, "S", 3},
        {QStringLiteral("Á"), 1, "E", 9},
        {QStringLiteral("Z"), 1, "E", 4},
        {QStringLiteral("abc"), 1, "S", 5},
        {QStringLiteral("ab"), 1, "S", 6},
        {QStringLiteral("ab"), 1, "S", 6},
        {2, 2.5, "S", 11},
        {2.0, 2.5, "E", 12},
        {2, 3, "S", 13},
        {2.5, nulo, "S", 14},
        {nulo, QStringLiteral("x"), "S", 15},
        {nulo, nulo, "E", 16},
        {QStringLiteral("2"), 1, "S", 8},
        {QStringLiteral("2"), 1, "E", 8},
        {QStringLiteral("2"), 1, "S", 7},
        {QStringLiteral(""), 1, "S", 17},
        {qint64(1) << 40, 1, "S", 18},
    };
    for (const auto& l : linhas)
        linha(l.k1, l.k2, l.direcao, l.id);

    sintegra::OrdemDocumentos ordem;
    le(ordem);
    const std::vector<Entrada> e = esperado();
    ASSERT_EQ(e.size(), 16u);
    EXPECT_EQ(ordem.conjuntos(), std::get<0>(e.back()) + 1);
    EXPECT_EQ(lotes(ordem, false, nullptr), e);
}

TEST_F(OrdemDocumentosTest, BatchesKeepSetsWholeUnlessTheyDivide)
{
    const qint64 lote = sintegra::OrdemDocumentos::kDocumentosPorLote;
    // Set 0 of 10 documents, set 1 larger than a batch, then single ones.
    qint64 id = 1;
    for (int i = 0; i < 10; ++i)
        linha(QStringLiteral("a"), 0, "S", id++);
    for (qint64 i = 0; i < lote + 5; ++i)
        linha(QStringLiteral("b"), 0, "E", id++);
    for (qint64 i = 0; i < lote; ++i)
        linha(QStringLiteral("c"), i, "S", id++);

    sintegra::OrdemDocumentos ordem;
    le(ordem);
    const std::vector<Entrada> e = esperado();

    std::vector<qint64> inteiros;
    EXPECT_EQ(lotes(ordem, false, &inteiros), e);
    // The sets before the large one fill a batch; it has a batch of its
    // own; the rest fill theirs.
    EXPECT_EQ(inteiros, (std::vector<qint64>{10, lote + 5, lote}));

    std::vector<qint64> divididos;
    EXPECT_EQ(lotes(ordem, true, &divididos), e);
    EXPECT_EQ(divididos, (std::vector<qint64>{lote, lote, 15}));
}

TEST_F(OrdemDocumentosTest, RowWithoutItsDocumentStopsTheRun)
{
    linha(QStringLiteral("a"), 0, "S", 1);
    linha(QStringLiteral("a"), 0, "S", QVariant());
    sintegra::OrdemDocumentos ordem;
    try {
        le(ordem);
        FAIL() << "a row without its document was sorted";
    } catch (const decl::ErroDeclaracao& e) {
        EXPECT_EQ(e.registro(), QStringLiteral("54"));
        EXPECT_EQ(e.campo(), QStringLiteral("ID_NOTA_FISCAL"));
    }
}

} // namespace
