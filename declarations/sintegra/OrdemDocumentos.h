#pragma once
// The order of a record whose lines sort by fields the file formats (the
// participant's CNPJ, a series or number as written), which no index holds:
// one query gives every row's sort keys and its document, unsorted; the keys
// are sorted here, in SQLite's order (Null, numbers, texts by their bytes),
// into sets of equal keys, each with its documents. The record's lines are
// then read a batch of sets at a time: their keys and documents bound to
// the lines' query, whose own sort holds only that batch's lines.
//
// The keys query ends with DIRECAO ('S' exits, 'E' entries) and
// ID_NOTA_FISCAL (or a row's rowid); every column before them is a key, in
// the order of the sort. The memory is some 16 bytes a key and document,
// never a line.
#include <db/Query.h>

#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

namespace sintegra {

class OrdemDocumentos {
public:
    // Reads every row of `chaves` and sorts the keys. A row without its
    // document's id stops the run (record `registro`).
    void le(kdb::Query& chaves, const QString& registro);

    qint64 conjuntos() const { return qint64(conjuntos_.size()) - 1; }
    // Binds :LOTE to `linhas`: the documents from set `c`'s document `d` on,
    // until some kDocumentosPorLote of them, as a JSON array of [set,
    // direction, id, keys...] per document, sets in order and each set's
    // documents by direction and id. A set stays whole unless `divide` (a
    // query that orders a set's lines by the document's id alone); returns
    // the set and document the next batch starts at.
    std::pair<qint64, qint64> vincula(qint64 c, qint64 d, kdb::Query& linhas, bool divide) const;

    static constexpr qint64 kDocumentosPorLote = 256;

private:
    struct Valor {
        qint32 classe = 0; // 0 Null, 1 integer, 2 real, 3 text
        qint32 texto = 0;  // the text's index in its column
        union {
            qint64 inteiro = 0;
            double numero;
        };
        double comoNumero() const { return classe == 1 ? double(inteiro) : numero; }
        bool operator==(const Valor& o) const;
    };
    struct Documento {
        char direcao = 'S';
        qint64 id = 0;
    };
    int compara(qint64 a, qint64 b) const;

    QStringList nomes_;
    std::vector<std::vector<QByteArray>> textos_; // per key column
    std::vector<std::vector<qint32>> posicao_;    // a text's rank in its column
    std::vector<Valor> chaves_;                   // nomes_.size() per row, as read
    std::vector<Documento> documentos_;           // one per row
    std::vector<qint64> ordem_;                   // the rows sorted, each document once per set
    std::vector<qint64> conjuntos_;               // each set's first place in ordem_, then its size
};

} // namespace sintegra
