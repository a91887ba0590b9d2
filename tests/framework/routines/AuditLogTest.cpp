// The audit log: its three gates, and that it never commits a caller's work.
#include <framework/routines/AuditLog.h>
#include <framework/support/FrameworkFixture.h>

#include <db/DbError.h>
#include <db/Query.h>

namespace {

class AuditLogTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        LogAuditoriaAtivo = false;
        erp::setClock(handle(), QDateTime(QDate(2024, 3, 5), QTime(14, 20, 30)));
    }
    void TearDown() override
    {
        LogAuditoriaAtivo = false;
        FrameworkFixture::TearDown();
    }
    qint64 rows() { return db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.LOG_KORVA")).toLongLong(); }
    void configure(const char* value)
    {
        script(QStringLiteral("INSERT INTO \"KORVA.CONFIG_KORVA\" (ATIVA_LOG_AUDITORIA) VALUES (%1);")
                   .arg(QLatin1String(value)));
    }
    void allGatesOpen()
    {
        configure("0");
        LogAuditoriaAtivo = true;
    }
};

struct GateCase {
    const char* name;
    const char* config; // nullptr: no configuration row
    const char* user;
    bool switchOn;
    qint64 rows;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

const GateCase kGates[] = {
    {"all_gates_open", "0", "FISCAL", true, 1},
    {"zero_as_real", "0.0", "FISCAL", true, 1},
    {"config_one", "1", "FISCAL", true, 0},
    {"config_two", "2", "FISCAL", true, 0},
    {"config_null", "NULL", "FISCAL", true, 0},
    {"config_text", "'zero'", "FISCAL", true, 0},
    {"no_config_row", nullptr, "FISCAL", true, 0},
    {"schema_owner", "0", "KORVA", true, 0},
    {"owner_compared_exactly", "0", "korva", true, 1},
    {"switch_off", "0", "FISCAL", false, 0},
};

class AuditLogGates : public AuditLogTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AuditLogGates, WritesOnlyWhenEveryGateHolds)
{
    const GateCase& c = GetParam();
    if (c.config)
        configure(c.config);
    erp::setUser(handle(), QString::fromLatin1(c.user));
    LogAuditoriaAtivo = c.switchOn;
    GravaLogAuditoria(QStringLiteral("observação"), QStringLiteral("Regerar"), QStringLiteral("TF_Teste"));
    EXPECT_EQ(rows(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Table, AuditLogGates, ::testing::ValuesIn(kGates),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AuditLogTest, RowCarriesUserDateAndTexts)
{
    allGatesOpen();
    GravaLogAuditoria(QStringLiteral("Inventário regerado"), QStringLiteral("Regerar"), QStringLiteral("TF_Exportacao"));
    kdb::Query q(db(), QStringLiteral("SELECT USUARIO, DATA, FORM, ACTION, OBSERVACAO FROM KORVA.LOG_KORVA"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("FISCAL"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2024-03-05 14:20:30"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("TF_Exportacao"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Regerar"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Inventário regerado"));
}

TEST_F(AuditLogTest, OutsideATransactionTheRowIsCommitted)
{
    allGatesOpen();
    GravaLogAuditoria(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    EXPECT_FALSE(db().inTransaction());
    db().startTransaction();
    db().rollback();
    EXPECT_EQ(rows(), 1);
}

TEST_F(AuditLogTest, InsideATransactionNothingIsCommitted)
{
    allGatesOpen();
    db().startTransaction();
    db().execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'pendente')"));
    GravaLogAuditoria(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    ASSERT_TRUE(db().inTransaction());
    EXPECT_EQ(rows(), 1);
    db().rollback();
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA")).toLongLong(), 0);
    EXPECT_EQ(rows(), 0);
}

TEST_F(AuditLogTest, InsertFailureIsSwallowed)
{
    allGatesOpen();
    script(QStringLiteral("DROP TABLE \"KORVA.LOG_KORVA\";"));
    EXPECT_NO_THROW(GravaLogAuditoria(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")));
}

TEST_F(AuditLogTest, ConfigurationErrorReachesCaller)
{
    LogAuditoriaAtivo = true;
    script(QStringLiteral("DROP TABLE \"KORVA.CONFIG_KORVA\";"));
    EXPECT_THROW(GravaLogAuditoria(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")), kdb::DbError);
}

} // namespace
