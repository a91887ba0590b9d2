// The host's connection parameters: read in n_value order, the marker removed,
// and exactly the rows read deleted.
#include <framework/routines/SessionParameters.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>

namespace {

class SessionParametersTest : public FrameworkFixture {
protected:
    QStringList remainingNames()
    {
        QStringList names;
        kdb::Query q(db(), QStringLiteral("SELECT NAME FROM KORVA.KORVA_SESSION ORDER BY NAME"));
        for (q.open(); !q.eof(); q.next())
            names << q.value(0).toString();
        return names;
    }
};

TEST_F(SessionParametersTest, LinesInOrderAndRowsDeleted)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA.KORVA_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES "
        "('*BDE*USER NAME', 'FISCAL', 3),"
        "('*BDE*LANGUAGE', '2', 1),"
        "('*BDE*DEFAULT COMPANY', '5', 2),"
        "('*BDE*DATABASE NAME', NULL, 4),"
        "('OUTRO', 'fica', 0),"
        "('X*BDE*MEIO', 'fica', 5);"));
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("LANGUAGE=2\r\nDEFAULT COMPANY=5\r\nUSER NAME=FISCAL\r\n"
                                                   "DATABASE NAME=\r\n"));
    EXPECT_EQ(remainingNames(), (QStringList{QStringLiteral("OUTRO"), QStringLiteral("X*BDE*MEIO")}));
    EXPECT_EQ(LeParametrosSessao(), QString());
}

TEST_F(SessionParametersTest, MarkerRemovedWhereverItStands)
{
    script(QStringLiteral("INSERT INTO \"KORVA.KORVA_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES "
                          "('*BDE*A*BDE*B', 'v', 1), ('*bde*LOWER', 'w', 2);"));
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("AB=v\r\nLOWER=w\r\n"));
    EXPECT_TRUE(remainingNames().isEmpty());
}

} // namespace
