#include "SomaGrupos.h"

#include <db/Grouping.h>
#include <db/Query.h>
#include <db/Savepoint.h>
#include <db/Statement.h>

#include <utility>
#include <vector>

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
    for (const QString& c : chaves_) {
        colunas << definido(c) << c;
        primaria << definido(c) << c;
    }
    QStringList selecao = chaves_;
    std::vector<kdb::Grouping::Kind> tipos;
    for (const Valor& v : valores_) {
        colunas << v.nome;
        switch (v.tipo) {
        case Tipo::Soma:
            selecao << v.nome;
            tipos.push_back(kdb::Grouping::Kind::Sum);
            break;
        case Tipo::Junta:
            // As group_concat takes a value: its text.
            selecao << QStringLiteral("(%1) || '' %1").arg(v.nome);
            tipos.push_back(kdb::Grouping::Kind::Concat);
            break;
        case Tipo::Maior:
            selecao << v.nome;
            tipos.push_back(kdb::Grouping::Kind::Max);
            break;
        }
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

    const std::size_t nChaves = std::size_t(chaves_.size());
    kdb::Grouping grupos(db, tipos);
    kdb::Query q(db, QStringLiteral("SELECT %1 FROM (\n%2\n)").arg(selecao.join(QStringLiteral(", ")), linhas));
    q.setParams(params);
    kdb::Grouping::Key chave(nChaves);
    kdb::SqlValue valor;
    for (q.open(); !q.eof(); q.next()) {
        const kdb::Query::RowHold hold(q);
        for (std::size_t k = 0; k < nChaves; ++k)
            chave[k].assign(q.column(int(k)));
        auto& grupo = grupos.group(chave);
        for (std::size_t v = 0; v < tipos.size(); ++v) {
            valor.assign(q.column(int(nChaves + v)));
            grupos.add(grupo, v, valor);
        }
    }
    q.close();

    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    kdb::Statement inclui(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(tabela_, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    // The groups go in as one transaction of the temporary table's.
    kdb::Savepoint lote(db, QStringLiteral("SOMA_GRUPOS"));
    for (const auto& [chaves, somas] : grupos.groups()) {
        int i = 1;
        for (const kdb::SqlValue& c : chaves) {
            inclui.bind(i++, qint64(c.isNull() ? 0 : 1));
            if (c.isNull())
                inclui.bindText(i++, std::string_view(""));
            else
                inclui.bind(i++, c);
        }
        for (std::size_t v = 0; v < tipos.size(); ++v)
            inclui.bind(i++, grupos.result(somas, v));
        inclui.execute();
    }
    lote.release();
}

} // namespace decl
