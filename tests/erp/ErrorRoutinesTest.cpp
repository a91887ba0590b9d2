// korva.pkg_erro.mensagem_erro: the wording the error window shows.
#include "ErpHandle.h"

#include <gtest/gtest.h>

namespace {

struct WordingCase {
    const char* name;
    const char* raw;
    const char* wording;
};

// Names the case in test output.
void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.name; }

const WordingCase kCases[] = {
    {"ApplicationError", "ORA-20001: Período já encerrado.", "Período já encerrado."},
    {"ApplicationErrorWithStack",
     "ORA-20001: Período já encerrado.\nORA-06512: at \"KORVA_FIS.PKG_APURACAO_ICMS\", line 120\n"
     "ORA-06512: at line 1",
     "Período já encerrado."},
    {"TriggerStack", "ORA-20100: Não permitido.\nORA-04088: error during execution of trigger 'KORVA.T'",
     "Não permitido."},
    {"MissingSequence", "ORA-02289: sequence does not exist: KORVA_FIS.SQ_X",
     "sequence does not exist: KORVA_FIS.SQ_X"},
    {"Unique", "UNIQUE constraint failed: KORVA_FIS.APURACAO_ICMS.ID_APURACAO_ICMS",
     "Registro já existe (chave duplicada: KORVA_FIS.APURACAO_ICMS.ID_APURACAO_ICMS)."},
    {"ForeignKey", "FOREIGN KEY constraint failed", "Operação não permitida: registro relacionado a outros dados."},
    {"NotNull", "NOT NULL constraint failed: T.NOME", "Campo obrigatório não informado: T.NOME."},
    {"Check", "CHECK constraint failed: VALOR > 0", "Valor inválido: VALOR > 0."},
    {"Locked", "database is locked", "O banco de dados está ocupado por outra operação. Tente novamente."},
    {"OtherTextUnchanged", "no such table: KORVA_FIS.NADA", "no such table: KORVA_FIS.NADA"},
};

class ErpErrorWording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(ErpErrorWording, Table)
{
    ErpHandle e;
    EXPECT_EQ(e.text(QStringLiteral("SELECT korva.pkg_erro.mensagem_erro(:1) AS mensagem FROM dual"),
                     {{QStringLiteral("1"), QString::fromUtf8(GetParam().raw)}})
                  .toStdString(),
              std::string(GetParam().wording));
}

INSTANTIATE_TEST_SUITE_P(Table, ErpErrorWording, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WordingCase>& i) { return std::string(i.param.name); });

// The texts SQLite itself gives for broken constraints are worded, not shown raw.
TEST(ErpErrorWording, RealConstraintErrors)
{
    ErpHandle e;
    e.exec(QStringLiteral("CREATE TABLE PAI (ID INTEGER PRIMARY KEY)"));
    e.exec(QStringLiteral("CREATE TABLE FILHO (ID INTEGER PRIMARY KEY, PAI_ID INTEGER NOT NULL REFERENCES PAI (ID), "
                          "VALOR REAL CHECK (VALOR > 0))"));
    e.exec(QStringLiteral("INSERT INTO PAI VALUES (1)"));
    e.exec(QStringLiteral("INSERT INTO FILHO VALUES (1, 1, 1)"));
    const struct {
        const char* sql;
        const char* wording;
    } cases[] = {
        {"INSERT INTO PAI VALUES (1)", "Registro já existe (chave duplicada: PAI.ID)."},
        {"INSERT INTO FILHO VALUES (2, 9, 1)", "Operação não permitida: registro relacionado a outros dados."},
        {"INSERT INTO FILHO VALUES (2, NULL, 1)", "Campo obrigatório não informado: FILHO.PAI_ID."},
        {"INSERT INTO FILHO VALUES (2, 1, -1)", "Valor inválido: VALOR > 0."},
        {"DELETE FROM PAI", "Operação não permitida: registro relacionado a outros dados."},
    };
    for (const auto& c : cases) {
        const QString raw = e.error(QString::fromUtf8(c.sql));
        ASSERT_FALSE(raw.isEmpty()) << c.sql;
        EXPECT_EQ(e.text(QStringLiteral("SELECT KORVA.PKG_ERRO.MENSAGEM_ERRO(:M) FROM DUAL"), {{QStringLiteral("M"), raw}})
                      .toStdString(),
                  std::string(c.wording))
            << c.sql;
    }
    EXPECT_TRUE(e.value(QStringLiteral("SELECT KORVA.PKG_ERRO.MENSAGEM_ERRO(NULL) FROM DUAL")).isNull());
}

} // namespace
