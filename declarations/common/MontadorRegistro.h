#pragma once
// Builds one line of a record from raw values by field name: each field is
// formatted from its kind (Formatos), its width checked, and the whole line
// checked against the record's width in Windows-1252 bytes. Any problem
// raises ErroDeclaracao naming record, field and document; a misaligned
// line is never returned. With a Verificacao each field's content is
// checked too (Verificacao.h) and a text's characters outside Windows-1252
// counted: what fails is recorded, the line still written.
#include "TabelaRegistros.h"
#include "Verificacao.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace kdb {
class Query;
}

namespace decl {

// Where a line's checks look (the run's period) and what they record into.
struct Verificacao {
    ContextoVerificacao contexto;
    RegistroInconsistencias* inconsistencias = nullptr;
};

class MontadorRegistro {
public:
    // The raw value of a field by name; a field the source lacks raises.
    using Fonte = std::function<QVariant(const QString& campo)>;

    static QString monta(const DefRegistro& registro, const Fonte& fonte, const QString& documento = {},
                         const Verificacao* verificacao = nullptr);
    // From a query's current row: each non-constant field is read from the
    // column of its name (a missing column raises).
    static QString monta(const DefRegistro& registro, const kdb::Query& linha, const QString& documento = {},
                         const Verificacao* verificacao = nullptr);

    // One field as the line holds it. Throws ErroDeclaracao with the field's
    // record, name and the document.
    static QString campo(const DefRegistro& registro, const CampoRegistro& campo, const QVariant& valor,
                         const QString& documento = {}, const Verificacao* verificacao = nullptr);

    // The column reader of a query's current row (a missing column raises).
    static Fonte fonte(const DefRegistro& registro, const kdb::Query& linha, const QString& documento);
};

} // namespace decl
