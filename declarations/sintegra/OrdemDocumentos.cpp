/*
 * Turns the rows of a keys query into sorted sets of documents and hands them out in batches as
 * JSON. le() must run first: it keeps each column's texts once, ranks them, sorts row numbers
 * instead of rows and marks where each set begins. vincula() only reads that state, so the caller
 * carries the position, passing back the set and document it returned until the set reaches
 * conjuntos(). The sort and the cut into sets both rely on compara(), so they agree on which keys
 * are equal.
 */
#include "OrdemDocumentos.h"

#include <declarations/common/ErroDeclaracao.h>

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace sintegra {

namespace {

// A text as a JSON string.
QByteArray textoJson(const QByteArray& t)
{
    QByteArray j = "\"";
    for (const char ch : t) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\')
            j += '\\';
        if (u < 0x20)
            j += "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            j += ch;
    }
    return j + '"';
}

int sinal(double a, double b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

void OrdemDocumentos::le(kdb::Query& chaves, const QString& registro)
{
    nomes_.clear();
    textos_.clear();
    posicao_.clear();
    chaves_.clear();
    documentos_.clear();
    ordem_.clear();
    conjuntos_.clear();
    if (!chaves.isOpen())
        chaves.open();
    const int colunas = chaves.fieldCount() - 2;
    for (int c = 0; c < colunas; ++c)
        nomes_ << chaves.fieldName(c);
    textos_.resize(std::size_t(colunas));
    std::vector<QHash<QByteArray, qint32>> indices(static_cast<std::size_t>(colunas));
    // Rows gather in locals and reach the members only after the loop. If a row without its id
    // throws, conjuntos_ is still empty and conjuntos() gives -1.
    std::vector<Valor> lidas;
    std::vector<Documento> documentos;
    std::vector<Valor> linha(static_cast<std::size_t>(colunas));
    for (; !chaves.eof(); chaves.next()) {
        for (int c = 0; c < colunas; ++c) {
            const kdb::Query::Column v = chaves.column(c);
            Valor& k = linha[std::size_t(c)];
            k = Valor();
            switch (v.type) {
            case SQLITE_INTEGER:
                k.classe = 1;
                k.inteiro = v.integer;
                break;
            case SQLITE_FLOAT:
                k.classe = 2;
                k.numero = v.number;
                break;
            case SQLITE_NULL:
                break;
            default: {
                k.classe = 3;
                const QByteArray t(v.text.data(), qsizetype(v.text.size()));
                // A key holds only its text's index, given in order of first appearance; it says
                // nothing about sort order until posicao_ maps it to a rank.
                auto& indice = indices[std::size_t(c)];
                auto it = indice.constFind(t);
                if (it == indice.constEnd()) {
                    it = indice.insert(t, qint32(textos_[std::size_t(c)].size()));
                    textos_[std::size_t(c)].push_back(t);
                }
                k.texto = *it;
            }
            }
        }
        const kdb::Query::Column direcao = chaves.column(colunas);
        const kdb::Query::Column id = chaves.column(colunas + 1);
        if (id.type != SQLITE_INTEGER)
            throw decl::ErroDeclaracao(QStringLiteral("item sem o identificador numérico da sua nota"), registro,
                                       QStringLiteral("ID_NOTA_FISCAL"));
        const Documento d{direcao.text.empty() ? 'S' : direcao.text.front(), id.integer};
        // A document's rows come together: one row of keys for them.
        const std::size_t n = documentos.size();
        // Only the row just kept is compared, so a repeat further away is stored again and dropped
        // after the sort.
        if (n > 0 && documentos[n - 1].direcao == d.direcao && documentos[n - 1].id == d.id
            && std::equal(linha.begin(), linha.end(), lidas.end() - colunas))
            continue;
        lidas.insert(lidas.end(), linha.begin(), linha.end());
        documentos.push_back(d);
    }
    chaves.close();

    // Each column's texts ranked by their bytes, as SQLite compares them.
    posicao_.resize(std::size_t(colunas));
    // Texts read as "B", "A", "C" sort as indices 1, 0, 2 and get the ranks 1, 0, 2. The texts are
    // distinct, so equal ranks mean the same text and the sort compares small integers instead of
    // bytes.
    for (std::size_t c = 0; c < std::size_t(colunas); ++c) {
        const std::vector<QByteArray>& t = textos_[c];
        std::vector<qint32> ordem(t.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        std::sort(ordem.begin(), ordem.end(),
                  [&t](qint32 a, qint32 b) { return t[std::size_t(a)] < t[std::size_t(b)]; });
        posicao_[c].resize(t.size());
        for (std::size_t r = 0; r < ordem.size(); ++r)
            posicao_[c][std::size_t(ordem[r])] = qint32(r);
    }

    // compara() reads chaves_ and posicao_, so both must be filled before the sort starts.
    chaves_ = std::move(lidas);
    documentos_ = std::move(documentos);
    std::vector<qint64> ordem(documentos_.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [this](qint64 a, qint64 b) {
        const int r = compara(a, b);
        if (r != 0)
            return r < 0;
        // Within a set 'E' comes before 'S', then ids rise. This puts one document's rows side by
        // side, so the pass below can drop repeats by looking at the last kept row alone.
        const Documento& da = documentos_[std::size_t(a)];
        const Documento& db = documentos_[std::size_t(b)];
        return da.direcao != db.direcao ? da.direcao < db.direcao : da.id < db.id;
    });
    ordem_.reserve(ordem.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const qint64 r = ordem[i];
        const bool novo = i == 0 || compara(ordem[i - 1], r) != 0;
        const Documento& d = documentos_[std::size_t(r)];
        // ordem_ is empty only for the first row, where `novo` is already true; the choice just
        // avoids back() on an empty vector.
        const Documento& antes = documentos_[std::size_t(ordem_.empty() ? r : ordem_.back())];
        if (!novo && antes.direcao == d.direcao && antes.id == d.id)
            continue;
        if (novo)
            conjuntos_.push_back(qint64(ordem_.size()));
        ordem_.push_back(r);
    }
    // The closing entry lets set c run from conjuntos_[c] to conjuntos_[c + 1]. Sets of 2, 1 and 4
    // documents give 0, 2, 3, 7; no rows give a single 0 and so no sets.
    conjuntos_.push_back(qint64(ordem_.size()));
}

// Stricter than compara(): integer 5 and real 5.0 differ here but share a set there, so both rows
// are stored and the repeat goes after the sort. Two Nulls are equal.
bool OrdemDocumentos::Valor::operator==(const Valor& o) const
{
    if (classe != o.classe)
        return false;
    if (classe == 1)
        return inteiro == o.inteiro;
    if (classe == 2)
        return numero == o.numero;
    return classe != 3 || texto == o.texto;
}

int OrdemDocumentos::compara(qint64 a, qint64 b) const
{
    const qint64 n = nomes_.size();
    for (qint64 c = 0; c < n; ++c) {
        const Valor& x = chaves_[std::size_t(a * n + c)];
        const Valor& y = chaves_[std::size_t(b * n + c)];
        // Integers and reals share one class and compare by value, so 2 sorts before 2.5. Two
        // integers are compared without conversion to double, which would round them beyond 2^53.
        const int cx = x.classe == 2 ? 1 : x.classe;
        const int cy = y.classe == 2 ? 1 : y.classe;
        if (cx != cy)
            return cx < cy ? -1 : 1;
        int r = 0;
        if (cx == 1)
            r = x.classe == 1 && y.classe == 1 ? (x.inteiro < y.inteiro ? -1 : (y.inteiro < x.inteiro ? 1 : 0))
                                               : sinal(x.comoNumero(), y.comoNumero());
        else if (cx == 3)
            r = posicao_[std::size_t(c)][std::size_t(x.texto)] - posicao_[std::size_t(c)][std::size_t(y.texto)];
        if (r != 0)
            return r < 0 ? -1 : 1;
    }
    return 0;
}

// With sets of 200 and 100 documents, a call from 0, 0 without `divide` binds the first set and
// returns {1, 0}, since 300 exceeds 256. With `divide` it adds 56 documents of the second and
// returns {1, 56}; the next call binds the other 44.
std::pair<qint64, qint64> OrdemDocumentos::vincula(qint64 c, qint64 d, kdb::Query& linhas, bool divide) const
{
    const qint64 n = nomes_.size();
    QByteArray lote = "[";
    qint64 documentos = 0;
    for (; c < conjuntos(); ++c, d = 0) {
        const qint64 primeiro = conjuntos_[std::size_t(c)];
        const qint64 fim = conjuntos_[std::size_t(c + 1)];
        // The test on `documentos` admits a first set larger than the limit whole; without it such
        // a set would never be bound and the caller would not advance.
        if (documentos > 0
            && (divide ? documentos >= kDocumentosPorLote : documentos + fim - primeiro > kDocumentosPorLote))
            break;
        QByteArray chaves;
        for (qint64 k = 0; k < n; ++k) {
            // Rows of a set compare equal, so the first row's keys serve all its documents.
            const Valor& v = chaves_[std::size_t(ordem_[std::size_t(primeiro)] * n + k)];
            chaves += ',';
            if (v.classe == 1)
                chaves += QByteArray::number(v.inteiro);
            else if (v.classe == 2)
                chaves += QByteArray::number(v.numero, 'g', 17);
            else if (v.classe == 3)
                chaves += textoJson(textos_[std::size_t(k)][std::size_t(v.texto)]);
            else
                chaves += "null";
        }
        for (; primeiro + d < fim; ++d) {
            if (divide && documentos >= kDocumentosPorLote) {
                linhas.setParam(QStringLiteral("LOTE"), QString::fromUtf8(lote + ']'));
                return {c, d};
            }
            const Documento& doc = documentos_[std::size_t(ordem_[std::size_t(primeiro + d)])];
            if (lote.size() > 1)
                lote += ',';
            // Entry 1520 of set 3 with the keys 55 and Null becomes [3,"E",1520,55,null]. `chaves`
            // brings its own leading commas, so a row without keys is still valid JSON.
            lote += '[' + QByteArray::number(c) + (doc.direcao == 'E' ? ",\"E\"," : ",\"S\",")
                  + QByteArray::number(doc.id) + chaves + ']';
            ++documentos;
        }
    }
    linhas.setParam(QStringLiteral("LOTE"), QString::fromUtf8(lote + ']'));
    return {c, 0};
}

} // namespace sintegra
