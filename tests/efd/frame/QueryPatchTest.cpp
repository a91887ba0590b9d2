// Query files of an older layout that replace named regions of the newer
// layout's file: the regions replaced, markers gone from the prepared text,
// a chain of two patches, and every malformed patch refused by name.
#include <efd/frame/EfdError.h>
#include <efd/frame/LayoutDef.h>
#include <efd/frame/QueryPatch.h>
#include <support/TempDir.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kBase = QStringLiteral("SELECT /*BEGIN COLS*/A, B/*END COLS*/\n"
                                     "  FROM T\n"
                                     " WHERE /*BEGIN COND*/X = 1/*END COND*/\n"
                                     "   AND Y = 2 /*BEGIN COND*/OR X = 1/*END COND*/");

TEST(QueryPatch, ReplacesEveryRegionOfTheNameAndKeepsItsMarkers)
{
    const QString patch = QStringLiteral("-- older layout: no B, X is 3\n"
                                         "/*REPLACE COLS*/A/*END*/\n\n"
                                         "/*REPLACE COND*/X = 3/*END*/\n");
    ASSERT_TRUE(efd::isQueryPatch(patch));
    EXPECT_FALSE(efd::isQueryPatch(kBase));
    const QString out = efd::applyQueryPatch(kBase, patch, QStringLiteral("p"));
    EXPECT_EQ(out, QStringLiteral("SELECT /*BEGIN COLS*/A/*END COLS*/\n"
                                  "  FROM T\n"
                                  " WHERE /*BEGIN COND*/X = 3/*END COND*/\n"
                                  "   AND Y = 2 /*BEGIN COND*/X = 3/*END COND*/"));
    EXPECT_EQ(efd::withoutRegionMarkers(out), QStringLiteral("SELECT A\n  FROM T\n WHERE X = 3\n   AND Y = 2 X = 3"));
    // An empty block removes the region's text.
    EXPECT_EQ(efd::withoutRegionMarkers(efd::applyQueryPatch(kBase, QStringLiteral("/*REPLACE COLS*//*END*/"), {})),
              QStringLiteral("SELECT \n  FROM T\n WHERE X = 1\n   AND Y = 2 OR X = 1"));
}

// Only a whole marker of a named region goes; every other comment stays.
TEST(QueryPatch, TakesOutOnlyTheRegionsMarkers)
{
    const struct {
        const char* sql;
        const char* sem;
    } casos[] = {
        {"SELECT 1", "SELECT 1"},
        {"/*BEGIN A*/x/*END A*/", "x"},
        {"a /*BEGIN A_1*//*BEGIN B*/b/*END B*//*END A_1*/ c", "a b c"},
        {"/* note */ 1 / 2 /*BEGIN*/ /*BEGIN */ /*END*/ /*BEGIN A-B*/ /*END A */ /*begin A*/",
         "/* note */ 1 / 2 /*BEGIN*/ /*BEGIN */ /*END*/ /*BEGIN A-B*/ /*END A */ /*begin A*/"},
        {"x /*/*END A*/ y /*BEGIN A", "x /* y /*BEGIN A"},
        {"é/*BEGIN A*/ç/*END A*/", "éç"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(efd::withoutRegionMarkers(QString::fromUtf8(c.sql)), QString::fromUtf8(c.sem)) << c.sql;
}

TEST(QueryPatch, RefusesAMalformedPatchNamingTheFileAndTheFault)
{
    const struct {
        const char* nome;
        const char* patch;
        const char* texto;
    } casos[] = {
        {"region the base lacks", "/*REPLACE NADA*/x/*END*/", "NADA"},
        {"block without its end", "/*REPLACE COLS*/x", "COLS"},
        {"text outside the blocks", "/*REPLACE COLS*/x/*END*/ AND Z = 1", "AND Z = 1"},
        {"text before the first block", "SELECT 1\n/*REPLACE COLS*/x/*END*/", "SELECT 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            efd::applyQueryPatch(kBase, QString::fromLatin1(c.patch), QStringLiteral("sql900/Q_X.sql"));
            ADD_FAILURE() << "no error";
        } catch (const efd::EfdError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("sql900/Q_X.sql"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromLatin1(c.texto))) << e.text().toStdString();
        }
    }
    // A region whose end is missing in the base.
    EXPECT_THROW(efd::applyQueryPatch(QStringLiteral("SELECT /*BEGIN COLS*/A"),
                                      QStringLiteral("/*REPLACE COLS*/B/*END*/"), {}),
                 efd::EfdError);
}

// A layout's query resolves along its folders: a plain file stands as it is,
// a patch applies to what the later folders resolve to, so a patch of a
// patch sees the first patch's text; the prepared text has no markers.
TEST(QueryPatch, LayoutResolvesAChainOfPatches)
{
    TempDir tmp;
    const QString novo = tmp.file(QStringLiteral("novo"));
    const QString medio = tmp.file(QStringLiteral("medio"));
    const QString velho = tmp.file(QStringLiteral("velho"));
    for (const QString& d : {novo, medio, velho})
        ASSERT_TRUE(QDir().mkpath(d));
    auto escreve = [](const QString& path, const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    escreve(novo + QStringLiteral("/Q_X.sql"), kBase);
    escreve(medio + QStringLiteral("/Q_X.sql"), QStringLiteral("/*REPLACE COND*/X = 2/*END*/"));
    escreve(velho + QStringLiteral("/Q_X.sql"), QStringLiteral("/*REPLACE COLS*/B/*END*/"));
    escreve(medio + QStringLiteral("/Q_Y.sql"), QStringLiteral("SELECT /*BEGIN C*/1/*END C*/"));

    efd::LayoutDef l;
    l.codVer = QStringLiteral("900");
    l.sqlFolders = {velho, medio, novo};
    EXPECT_EQ(l.querySql(QStringLiteral("Q_X")),
              QStringLiteral("SELECT B\n  FROM T\n WHERE X = 2\n   AND Y = 2 X = 2"));
    EXPECT_EQ(l.querySql(QStringLiteral("Q_Y")), QStringLiteral("SELECT 1"));
    l.sqlFolders = {medio, novo};
    EXPECT_EQ(l.querySql(QStringLiteral("Q_X")),
              QStringLiteral("SELECT A, B\n  FROM T\n WHERE X = 2\n   AND Y = 2 X = 2"));

    // A patch with nothing below it to patch.
    l.sqlFolders = {velho};
    try {
        l.querySql(QStringLiteral("Q_X"));
        FAIL() << "no error";
    } catch (const efd::EfdError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Q_X"))) << e.text().toStdString();
    }
}

// A patch naming its base is a query of its own name: its blocks apply to
// the base as the layout resolves it (an older folder's patch of the base
// included), and an older folder may patch it in turn; a base that leads
// back to itself is refused.
TEST(QueryPatch, AQueryOfItsOwnNamePatchesItsBase)
{
    TempDir tmp;
    const QString novo = tmp.file(QStringLiteral("novo"));
    const QString velho = tmp.file(QStringLiteral("velho"));
    for (const QString& d : {novo, velho})
        ASSERT_TRUE(QDir().mkpath(d));
    auto escreve = [](const QString& path, const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    escreve(novo + QStringLiteral("/Q_X.sql"), kBase);
    escreve(novo + QStringLiteral("/Q_Z.sql"),
            QStringLiteral("-- Q_X for another register\n/*BASE Q_X*/\n/*REPLACE COLS*/C/*END*/\n"));
    escreve(novo + QStringLiteral("/Q_W.sql"), QStringLiteral("/*BASE Q_W*/\n/*REPLACE COLS*/C/*END*/\n"));

    efd::LayoutDef l;
    l.codVer = QStringLiteral("900");
    l.sqlFolders = {novo};
    EXPECT_EQ(l.querySql(QStringLiteral("Q_Z")),
              QStringLiteral("SELECT C\n  FROM T\n WHERE X = 1\n   AND Y = 2 OR X = 1"));

    escreve(velho + QStringLiteral("/Q_X.sql"), QStringLiteral("/*REPLACE COND*/X = 2/*END*/"));
    l.sqlFolders = {velho, novo};
    EXPECT_EQ(l.querySql(QStringLiteral("Q_Z")),
              QStringLiteral("SELECT C\n  FROM T\n WHERE X = 2\n   AND Y = 2 X = 2"));
    escreve(velho + QStringLiteral("/Q_Z.sql"), QStringLiteral("/*REPLACE COND*/X = 3/*END*/"));
    EXPECT_EQ(l.querySql(QStringLiteral("Q_Z")),
              QStringLiteral("SELECT C\n  FROM T\n WHERE X = 3\n   AND Y = 2 X = 3"));
    EXPECT_EQ(l.querySql(QStringLiteral("Q_X")),
              QStringLiteral("SELECT A, B\n  FROM T\n WHERE X = 2\n   AND Y = 2 X = 2"));
    EXPECT_THROW(l.querySql(QStringLiteral("Q_W")), efd::EfdError);
}

} // namespace
