#include "SomaGrupos.h"

#include <utility>

namespace decl {

namespace {

// The key's column of the table that tells a Null key (0) from the others
// (1); the key itself is stored as '' then, so that the primary key holds.
QString definido(const QString& chave)
{
    return chave + QStringLiteral("_DEFINIDO");
}

} // namespace

SomaGrupos::SomaGrupos(QString nome, QStringList chaves, QList<Valor> valores)
    : nome_(std::move(nome))
    , tabela_(nome_ + QStringLiteral("_RUN"))
    , chaves_(std::move(chaves))
    , valores_(std::move(valores))
{
}

QList<SomaGrupos::Valor> SomaGrupos::valores(std::initializer_list<const char*> somas,
                                             std::initializer_list<const char*> juntas)
{
    QList<Valor> v;
    for (const char* n : somas)
        v << Valor{QString::fromLatin1(n), Tipo::Soma};
    for (const char* n : juntas)
        v << Valor{QString::fromLatin1(n), Tipo::Junta};
    return v;
}

void SomaGrupos::soma(kdb::Connection& db, const QString& linhas, const kdb::Params& params) const
{
    QStringList colunas;
    QStringList primaria;
    QStringList selecao;
    for (const QString& c : chaves_) {
        colunas << definido(c) << c;
        primaria << definido(c) << c;
        selecao << c + QStringLiteral(" IS NOT NULL") << QStringLiteral("IFNULL(%1, '')").arg(c);
    }
    QStringList somas;
    for (const Valor& v : valores_) {
        colunas << v.nome;
        if (v.tipo == Tipo::Maior) {
            // max() of two keeps the first of equal values, as MAX does.
            selecao << v.nome;
            somas << QStringLiteral("%1 = coalesce(max(%1, excluded.%1), %1, excluded.%1)").arg(v.nome);
            continue;
        }
        // As SUM and group_concat take a value: a number, a text.
        const QString op = v.tipo == Tipo::Soma ? QStringLiteral("+") : QStringLiteral("||");
        selecao << (v.tipo == Tipo::Soma ? QStringLiteral("(%1) + 0") : QStringLiteral("(%1) || ''")).arg(v.nome);
        somas << QStringLiteral("%1 = CASE WHEN %1 IS NULL THEN excluded.%1 WHEN excluded.%1 IS NULL THEN %1 "
                                "ELSE %1 %2 excluded.%1 END")
                     .arg(v.nome, op);
    }
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2, PRIMARY KEY (%3)) WITHOUT ROWID")
                   .arg(tabela_, colunas.join(QStringLiteral(", ")), primaria.join(QStringLiteral(", "))));
    QStringList leitura;
    for (const QString& c : chaves_)
        leitura << QStringLiteral("CASE WHEN %1 THEN %2 END %2").arg(definido(c), c);
    for (const Valor& v : valores_)
        leitura << v.nome;
    QStringList ordem;
    for (const QString& c : primaria)
        ordem << tabela_ + u'.' + c;
    db.execute(QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS %1 AS SELECT %2 FROM %3 ORDER BY %4")
                   .arg(nome_, leitura.join(QStringLiteral(", ")), tabela_, ordem.join(QStringLiteral(", "))));
    db.execute(QStringLiteral("DELETE FROM %1").arg(tabela_));
    db.execute(QStringLiteral("INSERT INTO %1 (%2)\nSELECT %3 FROM (\n%4\n) WHERE 1\nON CONFLICT DO UPDATE SET %5")
                   .arg(tabela_, colunas.join(QStringLiteral(", ")), selecao.join(QStringLiteral(", ")), linhas,
                        somas.join(QStringLiteral(", "))),
               params);
}

} // namespace decl
