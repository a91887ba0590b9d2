// Single-value look-ups: configuration, any column by key with the catalogue
// check, the current company with its name and logo, user, clock, sequences.
#include <framework/core/FrameworkError.h>
#include <framework/routines/ClausulaIn.h>
#include <framework/routines/DatabaseRoutines.h>
#include <framework/support/FrameworkFixture.h>

#include <db/DbError.h>

#include <QBuffer>
#include <QImage>

namespace {

class DatabaseRoutinesTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, CGC) VALUES "
            "(1, 'Açúcar e ação ltda', 'MS', '11222333000181'), (2, 'Outra', 'MT', '11222333000181'),"
            "(3, 'Terceira', 'MS', '99888777000166');"));
    }
};

TEST_F(DatabaseRoutinesTest, ConfigurationWithoutRowIsNull)
{
    EXPECT_TRUE(BuscaConfiguracao(QStringLiteral("validar_inscricao_estadual")).isNull());
}

TEST_F(DatabaseRoutinesTest, ConfigurationReadsFirstRow)
{
    script(QStringLiteral("INSERT INTO \"KORVA.CONFIG_KORVA\" (VALIDAR_INSCRICAO_ESTADUAL, ATIVA_LOG_AUDITORIA) "
                          "VALUES (1, NULL);"));
    EXPECT_EQ(BuscaConfiguracao(QStringLiteral("validar_inscricao_estadual")).toInt(), 1);
    EXPECT_TRUE(BuscaConfiguracao(QStringLiteral("ATIVA_LOG_AUDITORIA")).isNull());
}

TEST_F(DatabaseRoutinesTest, ConfigurationUnknownColumnIsTheDatabaseError)
{
    EXPECT_THROW(BuscaConfiguracao(QStringLiteral("nao_existe")), kdb::DbError);
    EXPECT_THROW(BuscaConfiguracao(QStringLiteral("1 FROM DUAL --")), FrameworkError);
    EXPECT_THROW(BuscaConfiguracao(QStringLiteral("\"nao_existe\"")), FrameworkError);
}

struct LookupCase {
    const char* name;
    const char* table;
    const char* column;
    const char* keyColumn;
    const char* condition;
    QVariant key;
    QVariant expected; // invalid: Null
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

const LookupCase kLookups[] = {
    {"by_number", "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QVariant(2), QVariant("Outra")},
    {"by_double", "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QVariant(3.0), QVariant("Terceira")},
    {"names_in_any_case", "korva_fis.empresa", "razao_social", "codigo_empresa", "", QVariant(2), QVariant("Outra")},
    {"quoted_name", "\"KORVA_FIS.EMPRESA\"", "UF", "CODIGO_EMPRESA", "", QVariant(3), QVariant("MS")},
    {"by_text", "KORVA_FIS.EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL", "", QVariant("Terceira"), QVariant(3LL)},
    {"first_row_of_many", "KORVA_FIS.EMPRESA", "CODIGO_EMPRESA", "CGC", "UF = 'MT'", QVariant("11222333000181"),
     QVariant(2LL)},
    {"condition_excludes", "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "UF = 'MT'", QVariant(1), QVariant()},
    {"no_row", "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QVariant(99), QVariant()},
    {"null_key", "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QVariant(), QVariant()},
    {"bare_table", "DUAL", "DUMMY", "DUMMY", "", QVariant("X"), QVariant("X")},
};

class BuscaValorCampoFound : public DatabaseRoutinesTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(BuscaValorCampoFound, ReturnsFirstValueOrNull)
{
    const LookupCase& c = GetParam();
    const QVariant v = BuscaValorCampo(QString::fromUtf8(c.table), QString::fromUtf8(c.column),
                                       QString::fromUtf8(c.keyColumn), QString::fromUtf8(c.condition), c.key);
    if (!c.expected.isValid())
        EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
    else
        EXPECT_EQ(v, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, BuscaValorCampoFound, ::testing::ValuesIn(kLookups),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(DatabaseRoutinesTest, LookupDateKeyMatchesStoredIsoText)
{
    // The scratch set is the connection's TEMP copy: found as SQLite resolves it.
    InsereClausulaIn(5, QDate(2024, 3, 5));
    db().execute(QStringLiteral("UPDATE KORVA.CLAUSULA_IN SET CARACTER = 'março' WHERE CHAVE = 5"));
    EXPECT_EQ(BuscaValorCampo(QStringLiteral("KORVA.CLAUSULA_IN"), QStringLiteral("CARACTER"), QStringLiteral("DATA"),
                              QString(), QDate(2024, 3, 5)),
              QVariant(QStringLiteral("março")));
    EXPECT_EQ(BuscaValorCampo(QStringLiteral("KORVA.CLAUSULA_IN"), QStringLiteral("CARACTER"), QStringLiteral("DATA"),
                              QString(), QDateTime(QDate(2024, 3, 5), QTime(0, 0))),
              QVariant(QStringLiteral("março")));
}

struct RefusedLookup {
    const char* name;
    const char* table;
    const char* column;
    const char* keyColumn;
};

void PrintTo(const RefusedLookup& c, std::ostream* os) { *os << c.name; }

const RefusedLookup kRefusedLookups[] = {
    {"unknown_table", "KORVA_FIS.NAO_EXISTE", "X", "Y"},
    {"table_with_alias", "KORVA_FIS.EMPRESA e", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
    {"table_with_statement", "KORVA_FIS.EMPRESA; DELETE FROM KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
    {"subquery_as_table", "(SELECT 1 X)", "X", "X"},
    {"unknown_column", "KORVA_FIS.EMPRESA", "NAO_EXISTE", "CODIGO_EMPRESA"},
    {"expression_as_column", "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL || CGC", "CODIGO_EMPRESA"},
    {"expression_as_key", "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "1 = 1 OR CODIGO_EMPRESA"},
    {"column_of_another_table", "KORVA_FIS.EMPRESA", "ATIVA_LOG_AUDITORIA", "CODIGO_EMPRESA"},
};

class BuscaValorCampoRefused : public DatabaseRoutinesTest, public ::testing::WithParamInterface<RefusedLookup> {};

TEST_P(BuscaValorCampoRefused, RefusesNamesOutsideTheCatalogue)
{
    const RefusedLookup& c = GetParam();
    EXPECT_THROW(BuscaValorCampo(QString::fromUtf8(c.table), QString::fromUtf8(c.column),
                                 QString::fromUtf8(c.keyColumn), QString(), QVariant(1)),
                 FrameworkError);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA")).toLongLong(), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, BuscaValorCampoRefused, ::testing::ValuesIn(kRefusedLookups),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(DatabaseRoutinesTest, CurrentCompany)
{
    erp::setCurrentCompany(handle(), 2);
    EXPECT_EQ(RetornaEmpresa(), 2);
}

TEST_F(DatabaseRoutinesTest, CompanyNameUpperCasesPlainLettersOnly)
{
    EXPECT_EQ(RetornaNomeEmpresa(1), QStringLiteral("AçúCAR E AçãO LTDA"));
    EXPECT_EQ(RetornaNomeEmpresa(99), QString());
}

TEST_F(DatabaseRoutinesTest, AllCompaniesWithoutQuery)
{
    db().dropHandle(); // any query would now fail
    EXPECT_EQ(RetornaNomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(RetornaNomeEmpresa(-3), QStringLiteral("<Todas>"));
}

TEST_F(DatabaseRoutinesTest, LogoOfCurrentCompany)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 2"),
                 {{QStringLiteral("L"), png}});
    db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 3"),
                 {{QStringLiteral("L"), QByteArray("not an image")}});

    erp::setCurrentCompany(handle(), 2);
    EXPECT_EQ(RetornaLogotipoEmpresa().size(), QSize(3, 2));
    erp::setCurrentCompany(handle(), 1); // LOGOTIPO Null
    EXPECT_TRUE(RetornaLogotipoEmpresa().isNull());
    erp::setCurrentCompany(handle(), 3); // bytes that are no image
    EXPECT_TRUE(RetornaLogotipoEmpresa().isNull());
    erp::setCurrentCompany(handle(), 42); // no row
    EXPECT_TRUE(RetornaLogotipoEmpresa().isNull());
    script(QStringLiteral("DROP TABLE \"KORVA_FIS.EMPRESA\";"));
    EXPECT_TRUE(RetornaLogotipoEmpresa().isNull());
}

TEST_F(DatabaseRoutinesTest, UserAndServerClock)
{
    erp::setClock(handle(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    EXPECT_EQ(RetornaUsuarioBanco(), QStringLiteral("FISCAL"));
    EXPECT_EQ(DataServidor(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
}

TEST_F(DatabaseRoutinesTest, SequenceGivesNextValues)
{
    script(QStringLiteral("INSERT OR REPLACE INTO \"KORVA.SEQUENCES\" (NOME, VALOR, INCREMENTO) "
                          "VALUES ('KORVA_FIS.SQ_INVENTARIO_EFD', 10, 5);"));
    EXPECT_EQ(ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_INVENTARIO_EFD")), 15.0);
    EXPECT_EQ(ProximoSequencial(QStringLiteral("  korva_fis.sq_inventario_efd ")), 20.0);
}

TEST_F(DatabaseRoutinesTest, MissingSequenceKeepsTheOriginalError)
{
    try {
        ProximoSequencial(QStringLiteral(" KORVA_FIS.SQ_NAO_EXISTE "));
        FAIL() << "no error";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence KORVA_FIS.SQ_NAO_EXISTE não existe!"));
        EXPECT_TRUE(e.technicalText().contains(QLatin1String("sequence does not exist"))) << e.technicalText().toStdString();
    }
}

TEST_F(DatabaseRoutinesTest, SequenceWithoutConnectionIsTheSameMessage)
{
    db().dropHandle();
    try {
        ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_X"));
        FAIL() << "no error";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence KORVA_FIS.SQ_X não existe!"));
        EXPECT_FALSE(e.technicalText().isEmpty());
    }
}

} // namespace
