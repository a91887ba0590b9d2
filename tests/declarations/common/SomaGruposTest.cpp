// The groups summed into a table read as SQLite's GROUP BY gives them: the
// same groups (Null keys a group of their own, 0 and 0.0 one group), the
// same sums to the last bit (the rows' order kept), integers where every
// value is one, Null where every value is, the texts joined in the rows'
// order, the largest value the first of equal ones; a second run replaces
// the first's groups.
#include <declarations/common/SomaGrupos.h>

#include <db/Connection.h>
#include <db/Query.h>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QVariant>

namespace {

using decl::SomaGrupos;

struct Linha {
    QVariantList valores;
};

QList<Linha> le(kdb::Connection& db, const QString& sql)
{
    QList<Linha> linhas;
    kdb::Query q(db, sql);
    for (q.open(); !q.eof(); q.next()) {
        Linha l;
        for (int i = 0; i < q.fieldCount(); ++i)
            l.valores << q.value(i);
        linhas << l;
    }
    return linhas;
}

TEST(SomaGruposTest, TheGroupsAreTheGroupBysToTheLastBit)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
    kdb::Connection db;
    db.adopt(handle);
    db.execute(QStringLiteral("CREATE TABLE R (K1, K2, V, T)"));
    // M: the largest of V (1 and 1.0 equal: the first kept).
    const QString linhas = QStringLiteral(R"(
INSERT INTO R VALUES
  ('b', 1, 0.1, 'x'), (NULL, 0, 0.2, NULL), ('a', 0.0, 1e16, 'p'), ('b', 1, 0.2, NULL), ('a', 0, 1, 'q'),
  (NULL, 0, NULL, 'n'), ('b', 1, 0.3, 'y'), ('a', 0, -1e16, 'r'), ('c', 2, NULL, NULL), ('a', 0.0, 0.5, 'p'),
  ('d', 3, 2, 'i'), ('d', 3, 5, 'j'), ('d', 3, 5.0, 'k'), (NULL, NULL, 7, 'z'), ('b', 1, 1e-17, 'x')
)");
    db.execute(linhas);
    const SomaGrupos grupos(QStringLiteral("TESTE_GRUPOS"), {QStringLiteral("K1"), QStringLiteral("K2")},
                            {{QStringLiteral("V"), SomaGrupos::Tipo::Soma},
                             {QStringLiteral("T"), SomaGrupos::Tipo::Junta},
                             {QStringLiteral("M"), SomaGrupos::Tipo::Maior}});
    const QString esperado = QStringLiteral(
        "SELECT K1, K2, SUM(V), group_concat(T, ''), typeof(SUM(V)), MAX(V), typeof(MAX(V)) FROM R "
        "GROUP BY K1, K2 ORDER BY K1, K2");
    const QString lido = QStringLiteral(
        "SELECT K1, K2, V, T, typeof(V), M, typeof(M) FROM TESTE_GRUPOS ORDER BY K1, K2");
    for (int rodada = 0; rodada < 2; ++rodada) {
        SCOPED_TRACE(rodada);
        if (rodada == 1)
            db.execute(QStringLiteral("DELETE FROM R WHERE K1 = 'd'"));
        grupos.soma(db, QStringLiteral("SELECT K1, K2, V, T, V M FROM R"), {});
        const QList<Linha> a = le(db, esperado);
        const QList<Linha> b = le(db, lido);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(a.size(), rodada == 0 ? 6 : 5);
        for (qsizetype i = 0; i < a.size(); ++i)
            for (qsizetype c = 0; c < a[i].valores.size(); ++c) {
                SCOPED_TRACE(testing::Message() << "row " << i << " column " << c);
                const QVariant& x = a[i].valores[c];
                const QVariant& y = b[i].valores[c];
                EXPECT_EQ(x.isNull(), y.isNull());
                EXPECT_EQ(x.typeId(), y.typeId());
                if (x.typeId() == QMetaType::Double)
                    EXPECT_EQ(x.toDouble(), y.toDouble()); // exact, not near
                else
                    EXPECT_EQ(x, y);
            }
    }
    db.dropHandle();
    sqlite3_close(handle);
}

} // namespace
