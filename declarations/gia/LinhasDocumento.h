#pragma once
// The document rows behind the lines of a GIA record that sums documents
// (CR10, CR14, CR30, MS 01 and 04, the MT elements): each row of a run
// table names its document by DIRECAO ("S" outgoing, "E" incoming), NUMERO
// and, where it has one, CFOP; and the adjustment lines behind CR20, MS 02
// and the MT APURACAO and ANEXOVI. What a line counts as 0 or leaves out, and a
// CFOP of the other direction, is recorded with record, field and that
// document, once per document, in the run's inconsistencies.
#include <declarations/common/ArquivoDeclaracao.h>

#include <QSet>
#include <QString>

#include <initializer_list>
#include <utility>

namespace kdb {
class Query;
}

namespace gia {

class LinhasDocumento {
public:
    explicit LinhasDocumento(decl::ArquivoDeclaracao& arquivo)
        : arquivo_(arquivo)
    {
    }

    // "nota de saída 1002, CFOP 6109" (without CFOP when the row has none).
    static QString documento(const kdb::Query& q);

    // Each column of `colunas` (column, field of `registro`) that is Null:
    // "valor nulo, somado como 0", or "valor nulo" for a row the record
    // leaves out (`fora`).
    void nulos(const QString& registro, const kdb::Query& q,
               std::initializer_list<std::pair<const char*, const char*>> colunas, bool fora = false);
    // The row's CFOP against its direction, as the content of the record's
    // CFOP field `campo` (Verificacao's Cfop check).
    void cfop(const QString& registro, const QString& campo, const kdb::Query& q);
    // A row left out of the record's lines.
    void fora(const QString& registro, const QString& campo, const kdb::Query& q, const QString& valor,
              const QString& motivo);
    // An adjustment line (ID_APURACAO_ICMS_ITEM of assessment
    // ID_APURACAO_ICMS, code CODIGO_SUBITEM) the record leaves out or sums as 0.
    void ajuste(const QString& registro, const QString& campo, const kdb::Query& q, const QString& motivo);

private:
    void registra(const QString& registro, const QString& campo, const QString& documento, const QString& valor,
                  const QString& motivo);

    decl::ArquivoDeclaracao& arquivo_;
    QSet<QString> registradas_;
};

} // namespace gia
