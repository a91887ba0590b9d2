// Every CNPJ, CPF and state registration of the demo database carries valid
// check digits: the walk reads every column of every table whose name says it
// holds one, so a document added to the demo later is checked too.
#include "ErpHandle.h"

#include <db/Query.h>
#include <erp/demo/Demo.h>
#include <statereg/FiscalIds.h>
#include <statereg/ValidaInscricaoEstadual.h>

#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Mod-11 check digits of the first `n` digits, weights from `first` down to 2
// (CPF) or cycling 2..9 from the right (CNPJ).
int digito(const QString& d, int n, bool cnpj)
{
    int soma = 0;
    for (int i = 0; i < n; ++i) {
        const int peso = cnpj ? 2 + (n - 1 - i) % 8 : n + 1 - i;
        soma += d[i].digitValue() * peso;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

bool documentoValido(const QString& valor)
{
    QString d = valor;
    d.remove(QRegularExpression(QStringLiteral("[./ -]")));
    if (!QRegularExpression(QStringLiteral("^(\\d{11}|\\d{14})$")).match(d).hasMatch())
        return false;
    const bool cnpj = d.size() == 14;
    const int n = d.size() - 2;
    return digito(d, n, cnpj) == d[n].digitValue() && digito(d, n + 1, cnpj) == d[n + 1].digitValue();
}

// Calls `f` with every table of the database and its column names (upper case).
void cadaTabela(kdb::Connection& db, const std::function<void(const QString&, const QStringList&)>& f)
{
    kdb::Query tabelas(db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"));
    for (tabelas.open(); !tabelas.eof(); tabelas.next()) {
        const QString t = tabelas.value(0).toString();
        QStringList colunas;
        kdb::Query info(db, QStringLiteral("SELECT name FROM pragma_table_info(:T)"));
        info.setParam(QStringLiteral("T"), t);
        for (info.open(); !info.eof(); info.next())
            colunas << info.value(0).toString().toUpper();
        f(t, colunas);
    }
}

TEST(DemoDocuments, EveryCnpjCpfAndStateRegistrationIsValid)
{
    // The checks themselves, on numbers known to be valid and one digit off.
    ASSERT_TRUE(documentoValido(QStringLiteral("11.222.333/0001-81")));
    ASSERT_TRUE(documentoValido(QStringLiteral("529.982.247-25")));
    ASSERT_FALSE(documentoValido(QStringLiteral("11222333000182")));
    ASSERT_FALSE(documentoValido(QStringLiteral("52998224724")));

    ErpHandle e;
    erp::fillDemo(e.handle());
    const QRegularExpression documento(QStringLiteral("CGC|CNPJ|CPF"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression inscricao(QStringLiteral("^(INSCRICAO_ESTADUAL|RG_INSCRICAO)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    int vistos = 0;
    cadaTabela(e.db(), [&](const QString& t, const QStringList& colunas) {
        for (const QString& c : colunas) {
            const bool doc = documento.match(c).hasMatch();
            const bool ie = inscricao.match(c).hasMatch();
            if (!doc && !ie)
                continue;
            // A registration is checked against the state of its own row.
            const bool temUf = colunas.contains(QStringLiteral("UF"));
            kdb::Query q(e.db(), QStringLiteral("SELECT \"%1\", %2 FROM \"%3\" WHERE NULLIF(trim(\"%1\"), '') IS NOT NULL")
                                      .arg(c, temUf ? QStringLiteral("UF") : QStringLiteral("NULL"), t));
            for (q.open(); !q.eof(); q.next()) {
                const QString v = q.value(0).toString().trimmed();
                const std::string onde = t.toStdString() + "." + c.toStdString() + " " + v.toStdString();
                ++vistos;
                if (doc) {
                    EXPECT_TRUE(documentoValido(v)) << onde;
                } else {
                    ASSERT_TRUE(temUf) << onde << ": no state to check it against";
                    const std::string uf = q.value(1).toString().toStdString();
                    EXPECT_EQ(statereg::ValidaInscricaoEstadual(v.toStdString(), uf), 0) << onde << " (" << uf << ")";
                }
            }
        }
    });
    EXPECT_GT(vistos, 40); // the walk did reach the demo's documents
}

// Every access key the demo stores (a column named CHAVE, CHAVE_ACESSO or
// CHV_..., a value of digits) is 44 digits with its check digit.
TEST(DemoDocuments, EveryAccessKeyHasItsCheckDigit)
{
    ErpHandle e;
    erp::fillDemo(e.handle());
    const QRegularExpression coluna(QStringLiteral("^(CHAVE|CHAVE_ACESSO|CHAVE_NFE|CHV_.*)$"),
                                    QRegularExpression::CaseInsensitiveOption);
    int vistas = 0;
    cadaTabela(e.db(), [&](const QString& t, const QStringList& colunas) {
        for (const QString& c : colunas) {
            if (!coluna.match(c).hasMatch())
                continue;
            // Digits only, longer than any other use of the name (a scratch key, a log key).
            kdb::Query q(e.db(), QStringLiteral("SELECT DISTINCT trim(\"%1\") FROM \"%2\" WHERE length(trim(\"%1\")) > 20 "
                                               "AND trim(\"%1\") NOT GLOB '*[^0-9]*'")
                                      .arg(c, t));
            for (q.open(); !q.eof(); q.next()) {
                const std::string v = q.value(0).toString().toStdString();
                ++vistas;
                EXPECT_TRUE(statereg::ChaveAcessoValida(v)) << t.toStdString() << "." << c.toStdString() << " " << v;
            }
        }
    });
    EXPECT_GT(vistas, 40);
}

// A demo company group (the companies of one CNPJ) lies in one state.
TEST(DemoDocuments, EachCompanyGroupIsOneCnpjInOneState)
{
    ErpHandle e;
    erp::fillDemo(e.handle());
    kdb::Query q(e.db(), QStringLiteral("SELECT trim(CGC), group_concat(CODIGO_EMPRESA), count(DISTINCT UF) "
                                        "FROM KORVA_FIS.EMPRESA GROUP BY trim(CGC)"));
    int grupos = 0;
    for (q.open(); !q.eof(); q.next()) {
        ++grupos;
        EXPECT_EQ(q.value(2).toInt(), 1) << q.value(0).toString().toStdString() << ": companies "
                                         << q.value(1).toString().toStdString();
    }
    EXPECT_GT(grupos, 8);
}

} // namespace
