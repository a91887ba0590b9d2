// Sequences: NAME.NEXTVAL and NAME.CURRVAL as the module writes them.
#include "ErpHandle.h"

#include <support/TempDir.h>

#include <gtest/gtest.h>

namespace {

void addSequence(ErpHandle& e, const QString& name, int start, int step)
{
    e.exec(QStringLiteral("INSERT INTO KORVA.SEQUENCES (NOME, VALOR, INCREMENTO) VALUES (:N, :V, :I)"),
           {{QStringLiteral("N"), name}, {QStringLiteral("V"), start}, {QStringLiteral("I"), step}});
}

TEST(ErpSequences, NextvalAdvancesAndCurrvalRepeats)
{
    ErpHandle e;
    addSequence(e, QStringLiteral("KORVA_FIS.SQ_TESTE"), 0, 1);
    addSequence(e, QStringLiteral("KORVA_FIS.SQ_PASSO"), 100, 5);
    const QString next = QStringLiteral("SELECT korva_fis.sq_teste.nextval SEQUENCIAL FROM DUAL");
    EXPECT_EQ(e.value(next).toInt(), 1);
    EXPECT_EQ(e.value(next).toInt(), 2);
    EXPECT_EQ(e.value(QStringLiteral("SELECT KORVA_FIS.SQ_TESTE.CURRVAL FROM DUAL")).toInt(), 2);
    EXPECT_EQ(e.value(QStringLiteral("SELECT KORVA_FIS.SQ_PASSO.NEXTVAL FROM DUAL")).toInt(), 105);
    // one value per row of a statement
    EXPECT_EQ(e.text(QStringLiteral("SELECT group_concat(V, ',') FROM (SELECT KORVA_FIS.SQ_PASSO.NEXTVAL V "
                                    "FROM (VALUES (1), (2)))")),
              QStringLiteral("110,115"));
    // in an insert
    e.exec(QStringLiteral("CREATE TABLE X (ID INTEGER)"));
    e.exec(QStringLiteral("INSERT INTO X (ID) VALUES (KORVA_FIS.SQ_TESTE.NEXTVAL)"));
    EXPECT_EQ(e.value(QStringLiteral("SELECT ID FROM X")).toInt(), 3);
}

TEST(ErpSequences, MissingSequenceRaisesOracleError)
{
    ErpHandle e;
    EXPECT_EQ(e.error(QStringLiteral("SELECT KORVA_FIS.SQ_NADA.NEXTVAL FROM DUAL")),
              QStringLiteral("ORA-02289: sequence does not exist: KORVA_FIS.SQ_NADA"));
    EXPECT_EQ(e.error(QStringLiteral("SELECT KORVA_FIS.SQ_NADA.CURRVAL FROM DUAL")),
              QStringLiteral("ORA-02289: sequence does not exist: KORVA_FIS.SQ_NADA"));
}

TEST(ErpSequences, CurrvalBelongsToTheConnection)
{
    TempDir dir;
    const QString file = dir.file(QStringLiteral("korva.db"));
    ErpHandle a(file);
    ErpHandle b(file);
    addSequence(a, QStringLiteral("KORVA_FIS.SQ_NOTA"), 0, 1);
    const QString next = QStringLiteral("SELECT KORVA_FIS.SQ_NOTA.NEXTVAL FROM DUAL");
    const QString curr = QStringLiteral("SELECT KORVA_FIS.SQ_NOTA.CURRVAL FROM DUAL");
    EXPECT_TRUE(b.error(curr).startsWith(QStringLiteral("ORA-08002: "))) << b.error(curr).toStdString();
    EXPECT_EQ(a.value(next).toInt(), 1);
    EXPECT_EQ(b.value(next).toInt(), 2);
    EXPECT_EQ(a.value(curr).toInt(), 1);
    EXPECT_EQ(b.value(curr).toInt(), 2);
}

} // namespace
