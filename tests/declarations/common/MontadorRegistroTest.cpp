// The record tables and the builder: widths from the fields, every field
// checked, and errors that name record, field and document.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/TabelaRegistros.h>

#include <gtest/gtest.h>

#include <QHash>

namespace {

using namespace decl;

DefRegistro registro()
{
    return {QStringLiteral("08"),
            {CampoRegistro::fixo(QStringLiteral("TIPO_REGISTRO"), QStringLiteral("08")),
             CampoRegistro::inteiro(QStringLiteral("INSCRICAO_ESTADUAL"), 8),
             CampoRegistro::texto(QStringLiteral("UF"), 2), CampoRegistro::valor(QStringLiteral("VALOR"), 12),
             CampoRegistro::zeros(QStringLiteral("ZERADO"), 3)}};
}

MontadorRegistro::Fonte fonte(QHash<QString, QVariant> valores)
{
    return [valores](const QString& campo) {
        if (!valores.contains(campo))
            throw ErroDeclaracao(QStringLiteral("sem valor"), {}, campo);
        return valores.value(campo);
    };
}

TEST(TabelaRegistrosTest, WidthIsTheSumOfTheFieldsAndBadTablesAreRefused)
{
    TabelaRegistros t;
    t.adiciona(registro());
    EXPECT_EQ(t.registro(QStringLiteral("08")).largura(), 2 + 8 + 2 + 12 + 3);
    EXPECT_THROW(t.adiciona(registro()), ErroDeclaracao);
    EXPECT_THROW(t.registro(QStringLiteral("09")), ErroDeclaracao);

    DefRegistro repetido = registro();
    repetido.tipo = QStringLiteral("10");
    repetido.campos << CampoRegistro::texto(QStringLiteral("uf"), 2);
    EXPECT_THROW(t.adiciona(repetido), ErroDeclaracao);
    DefRegistro constante{QStringLiteral("11"), {{QStringLiteral("X"), 3, CampoRegistro::Tipo::Constante,
                                                  QStringLiteral("AB")}}};
    EXPECT_THROW(t.adiciona(constante), ErroDeclaracao);
}

TEST(MontadorRegistroTest, BuildsTheLineFieldByField)
{
    const QString linha = MontadorRegistro::monta(
        registro(), fonte({{QStringLiteral("INSCRICAO_ESTADUAL"), QStringLiteral("12345674")},
                           {QStringLiteral("UF"), QStringLiteral("SP")},
                           {QStringLiteral("VALOR"), 1234.56}}));
    EXPECT_EQ(linha, QStringLiteral("0812345674SP000000123456000"));
}

struct Recusa {
    const char* nome;
    const char* campo;
    QVariant valor;
};

void PrintTo(const Recusa& r, std::ostream* os)
{
    *os << r.nome;
}

class RecusaTest : public ::testing::TestWithParam<Recusa> {};

TEST_P(RecusaTest, NamesRecordFieldAndDocument)
{
    const Recusa& r = GetParam();
    QHash<QString, QVariant> v{{QStringLiteral("INSCRICAO_ESTADUAL"), QStringLiteral("12345674")},
                               {QStringLiteral("UF"), QStringLiteral("SP")},
                               {QStringLiteral("VALOR"), 1.0}};
    v[QString::fromLatin1(r.campo)] = r.valor;
    try {
        MontadorRegistro::monta(registro(), fonte(v), QStringLiteral("NF 1001"));
        FAIL() << "no error";
    } catch (const ErroDeclaracao& e) {
        EXPECT_EQ(e.registro(), QStringLiteral("08"));
        EXPECT_EQ(e.campo(), QString::fromLatin1(r.campo));
        EXPECT_EQ(e.documento(), QStringLiteral("NF 1001"));
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Registro 08, campo %1, documento NF 1001: ")
                                                .arg(QString::fromLatin1(r.campo))))
            << e.mensagem().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Campos, RecusaTest,
                         ::testing::Values(Recusa{"valor_largo", "VALOR", 1e10},
                                           Recusa{"valor_negativo", "VALOR", -0.01},
                                           Recusa{"inscricao_isento", "INSCRICAO_ESTADUAL", QStringLiteral("ISENTO")},
                                           Recusa{"inscricao_larga", "INSCRICAO_ESTADUAL",
                                                  QStringLiteral("123456789")}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(MontadorRegistroTest, AMissingColumnIsNamed)
{
    try {
        MontadorRegistro::monta(registro(), fonte({{QStringLiteral("UF"), QStringLiteral("BA")}}));
        FAIL() << "no error";
    } catch (const ErroDeclaracao& e) {
        EXPECT_EQ(e.campo(), QStringLiteral("INSCRICAO_ESTADUAL"));
    }
}

// A text is measured after NFC, as Windows-1252 bytes: a decomposed accent
// does not shorten the field, an emoji takes one byte as "?".
TEST(MontadorRegistroTest, TextWidthsAreWindows1252Bytes)
{
    const DefRegistro r{QStringLiteral("01"),
                        {CampoRegistro::fixo(QStringLiteral("TIPO_REGISTRO"), QStringLiteral("01")),
                         CampoRegistro::texto(QStringLiteral("NOME"), 6)}};
    EXPECT_EQ(MontadorRegistro::monta(r, fonte({{QStringLiteral("NOME"), QStringLiteral("Sa\u0303o Jo")}})),
              QStringLiteral("01São Jo"));
    EXPECT_EQ(MontadorRegistro::monta(r, fonte({{QStringLiteral("NOME"), QStringLiteral("\U0001F600")}})),
              QStringLiteral("01?     "));
}

} // namespace
