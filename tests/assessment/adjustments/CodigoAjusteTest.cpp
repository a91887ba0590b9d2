// The adjustment code against the code table's shape: every category of
// every tax takes its own tax and kind digits and the state of its table;
// anything else is refused with the reason, naming the field.
#include "LinhasAjusteFixture.h"

#include <assessment/adjustments/CodigoAjuste.h>

#include <gtest/gtest.h>

namespace {

struct Categoria {
    const char* legenda;
    char tipo; // the kind digit its codes carry
};

// The captions of the "Detalhes" links, in the order of the category table.
const Categoria kCategorias[] = {
    {"Outros Débitos", '0'},
    {"Estorno de Créditos", '1'},
    {"Outros Créditos", '2'},
    {"Estorno de Débitos", '3'},
    {"Deduções", '4'},
    {"Valores recolhidos ou a recolher extra-apuração", '5'},
};

const std::pair<TipoApuracao, char> kImpostos[] = {
    {TipoApuracao::Icms, '0'}, {TipoApuracao::Feef, '0'}, {TipoApuracao::St, '1'},
    {TipoApuracao::Difal, '2'}, {TipoApuracao::Fcp, '3'}};

QString codigo(char imposto, char tipo)
{
    return QStringLiteral("MS") + QChar::fromLatin1(imposto) + QChar::fromLatin1(tipo) + QStringLiteral("0099");
}

// Every code of the table's digits against every category of every tax:
// exactly the category's kind under the tax's digit fits (FEEF also takes
// deductions); the reason names the character that is wrong.
TEST(CodigoAjuste, CodigosPorCategoriaEImposto)
{
    for (const auto& [tipo, digitoImposto] : kImpostos) {
        for (const Categoria& c : kCategorias) {
            const CategoriaAjuste categoria = CategoriaAjuste::daLegenda(QString::fromUtf8(c.legenda));
            for (char imposto = '0'; imposto <= '3'; ++imposto) {
                for (char kind = '0'; kind <= '9'; ++kind) {
                    const QString cod = codigo(imposto, kind);
                    const auto r = CodigoAjuste::recusa(cod, tipo, categoria, QStringLiteral("MS"));
                    const bool tipoAceito = kind == c.tipo || (tipo == TipoApuracao::Feef && kind == '4');
                    const bool cabe = imposto == digitoImposto && tipoAceito;
                    EXPECT_EQ(!r.has_value(), cabe) << nomeTipoApuracao(tipo).toStdString() << ' ' << c.legenda
                                                    << ' ' << cod.toStdString();
                    if (r && imposto != digitoImposto) {
                        EXPECT_TRUE(r->contains(QStringLiteral("terceiro caractere deve ser ")
                                        + QChar::fromLatin1(digitoImposto)))
                            << r->toStdString();
                    } else if (r) {
                        EXPECT_TRUE(r->contains(QStringLiteral("quarto caractere deve ser ")
                                        + QChar::fromLatin1(c.tipo)))
                            << r->toStdString();
                    }
                }
            }
        }
    }
}

TEST(CodigoAjuste, FormaEEstado)
{
    const CategoriaAjuste debitos = CategoriaAjuste::daLegenda(QStringLiteral("Outros Débitos - ICMS"));
    const struct {
        const char* codigo;
        const char* uf;
        const char* recusa; // the start of the message; nullptr when it fits
    } casos[] = {
        {"MS000099", "MS", nullptr},
        {" MS000099 ", "ms", nullptr},
        {"MS000099", "", nullptr},
        {"XX999999", "MS", "Código Ajuste \"XX999999\": o código deve ser da UF MS."},
        {"PR000001", "MS", "Código Ajuste \"PR000001\": o código deve ser da UF MS."},
        {"MS00009", "MS", "Código Ajuste \"MS00009\": o código tem 8 caracteres"},
        {"MS0000999", "MS", "Código Ajuste \"MS0000999\": o código tem 8 caracteres"},
        {"ms000099", "MS", "Código Ajuste \"ms000099\": o código tem 8 caracteres"},
        {"M1000099", "MS", "Código Ajuste \"M1000099\": o código tem 8 caracteres"},
        {"MS00A099", "MS", "Código Ajuste \"MS00A099\": o código tem 8 caracteres"},
        {"MS100099", "MS", "Código Ajuste \"MS100099\": o terceiro caractere deve ser 0 (ICMS próprio)."},
        {"MS020099", "MS",
         "Código Ajuste \"MS020099\": o quarto caractere deve ser 0 (outros débitos) nesta categoria."},
    };
    for (const auto& c : casos) {
        const auto r = CodigoAjuste::recusa(
            QString::fromLatin1(c.codigo), TipoApuracao::Icms, debitos, QString::fromLatin1(c.uf));
        if (!c.recusa) {
            EXPECT_FALSE(r.has_value()) << c.codigo << ": " << r->toStdString();
        } else {
            ASSERT_TRUE(r.has_value()) << c.codigo;
            EXPECT_TRUE(r->startsWith(QString::fromUtf8(c.recusa))) << r->toStdString();
        }
    }
    EXPECT_FALSE(CodigoAjuste::recusa(QStringLiteral("XX"), TipoApuracao::Ipi, debitos, QStringLiteral("MS")))
        << "IPI keeps no adjustment code";
    EXPECT_FALSE(CodigoAjuste::recusa(QString(), TipoApuracao::Icms, debitos, QStringLiteral("MS")))
        << "an empty code is the required check's";
}

class CodigoAjusteLinhasTest : public LinhasAjusteFixture {};

// The state of each window's table: the company's (MS) for ICMS, the ST
// row's (PR) and the DIFAL/FCP row's (RJ) for those taxes; the save refuses
// an own-ICMS code on an ST line and stores nothing.
TEST_F(CodigoAjusteLinhasTest, EstadoDaTabelaEGravacao)
{
    const LinhasAjuste icms(db(), QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 1, 3, false);
    const LinhasAjuste st(db(), QStringLiteral("ST"), QStringLiteral("Outros Débitos - ICMS ST"), 1, idSt(), false);
    const LinhasAjuste difal(
        db(), QStringLiteral("DIFAL"), QStringLiteral("Deduções - DIFAL"), 1, idDifal("D"), false);
    const LinhasAjuste fcp(
        db(), QStringLiteral("FCP"), QStringLiteral("Outros Créditos - FCP"), 1, idDifal("F"), false);
    EXPECT_EQ(icms.ufCodigoAjuste(), QStringLiteral("MS"));
    EXPECT_EQ(st.ufCodigoAjuste(), QStringLiteral("PR"));
    EXPECT_EQ(difal.ufCodigoAjuste(), QStringLiteral("RJ"));
    EXPECT_EQ(fcp.ufCodigoAjuste(), QStringLiteral("RJ"));
    EXPECT_EQ(codigoAjuste(difal), QStringLiteral("RJ240099"));
    EXPECT_EQ(codigoAjuste(fcp), QStringLiteral("RJ320099"));

    const auto contaSt = [&] {
        return db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM")).toInt();
    };
    const int antes = contaSt();
    for (const char* errado : {"PR000001", "MS100001", "XX999999", "PR120001"}) {
        const auto r = grava(st, 2, 10, errado);
        ASSERT_TRUE(r.has_value()) << errado;
        EXPECT_EQ(r->campo, LinhasAjuste::Recusa::Campo::CodigoAjuste) << errado;
        EXPECT_TRUE(r->mensagem.startsWith(QStringLiteral("Código Ajuste \"") + QString::fromLatin1(errado)))
            << r->mensagem.toStdString();
    }
    EXPECT_EQ(contaSt(), antes);
    EXPECT_FALSE(grava(st, 2, 10, "PR100001"));
    EXPECT_EQ(contaSt(), antes + 1);
}

} // namespace
