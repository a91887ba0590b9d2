// Tagged SQL sections switched on a query and a dataset: the parameters of a
// removed section are no parameters, a round trip restores the text, and a
// marker without its partner is refused.
#include <framework/routines/SqlSwitch.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Dataset.h>
#include <db/Query.h>
#include <db/SqlSections.h>

namespace {

const QString kLive = QStringLiteral(
    "SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA WHERE 1 = 1\n"
    "/*UF(I)*/ AND UF = :UF /*UF(F)*/\n"
    "/*CRITERIO-A(I)*/ AND CODIGO_EMPRESA >= :MINIMO /*CRITERIO-A(F)*/\n"
    "/*CRITERIO-A(I)*/ AND CODIGO_EMPRESA <= :MAXIMO /*CRITERIO-A(F)*/\n"
    "ORDER BY CODIGO_EMPRESA");

const QString kRemoved = QStringLiteral(
    "SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA WHERE 1 = 1\n"
    "/*UF(I)*/ AND UF = :UF /*UF(F)*/\n"
    "/*CRITERIO-A(R) AND CODIGO_EMPRESA >= ::MINIMO CRITERIO-A(R)*/\n"
    "/*CRITERIO-A(R) AND CODIGO_EMPRESA <= ::MAXIMO CRITERIO-A(R)*/\n"
    "ORDER BY CODIGO_EMPRESA");

class SqlSwitchTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, UF) VALUES "
                              "(1, 'MS'), (2, 'MS'), (3, 'MS'), (4, 'MT');"));
    }
    static QList<qint64> codes(kdb::Query& q)
    {
        QList<qint64> out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toLongLong();
        return out;
    }
};

TEST_F(SqlSwitchTest, OffRemovesEverySectionOfTheTagAndOnRestoresIt)
{
    kdb::Query q(db(), kLive);
    q.setParam(QStringLiteral("UF"), QStringLiteral("MS"));
    q.setParam(QStringLiteral("MINIMO"), 2);
    q.setParam(QStringLiteral("MAXIMO"), 2);
    EXPECT_EQ(codes(q), (QList<qint64>{2}));

    AlternaHintsSQL(q, {QStringLiteral("CRITERIO-A")}, false);
    EXPECT_EQ(q.sql(), kRemoved);
    EXPECT_EQ(codes(q), (QList<qint64>{1, 2, 3}));
    AlternaHintsSQL(q, {QStringLiteral("CRITERIO-A")}, false); // already removed
    EXPECT_EQ(q.sql(), kRemoved);

    AlternaHintsSQL(q, {QStringLiteral("CRITERIO-A"), QStringLiteral("NAO-HA")}, true);
    EXPECT_EQ(q.sql(), kLive);
    EXPECT_EQ(codes(q), (QList<qint64>{2})); // the values bound before stay
}

TEST_F(SqlSwitchTest, RemovedSectionNeedsNoParameter)
{
    kdb::Query q(db(), kLive);
    AlternaHintsSQL(q, {QStringLiteral("UF"), QStringLiteral("CRITERIO-A")}, false);
    EXPECT_EQ(codes(q), (QList<qint64>{1, 2, 3, 4}));
}

TEST_F(SqlSwitchTest, DatasetSqlIsSwitchedToo)
{
    kdb::Dataset ds(db(), kLive);
    AlternaHintsSQL(ds, {QStringLiteral("CRITERIO-A")}, false);
    EXPECT_EQ(ds.sql(), kRemoved);
    ds.setParam(QStringLiteral("UF"), QStringLiteral("MT"));
    ds.open();
    EXPECT_EQ(ds.rowCount(), 1);
}

TEST_F(SqlSwitchTest, MarkerWithoutPartnerIsRefused)
{
    const QString broken = QStringLiteral("SELECT 1 FROM DUAL /*UF(I)*/ WHERE 1 = :UM");
    kdb::Query q(db(), broken);
    EXPECT_THROW(AlternaHintsSQL(q, {QStringLiteral("UF")}, false), kdb::SqlSectionError);
    EXPECT_EQ(q.sql(), broken);
}

} // namespace
