#pragma once
// Builds the SQL of a browse query restricted by filter criteria.
//
// Every value is a bound parameter (:FILTRO_<criterion>_<item>), never text in
// the statement; a column name must be one of the query's fields and is written
// in double quotes. Text operators compare case-sensitively, as the ERP's
// database does: "INICIADO", "FINALIZADO" and "CONTENDO" are GLOB patterns with
// the typed text escaped, so '%', '_', '*' or quotes in it are plain characters.
//
// When the part of the SQL in front of the WHERE marker has a clause of its
// own (a WHERE, GROUP BY, UNION ...), it is wrapped as a sub-select so that the
// criteria still apply.
#include "CriterioFiltro.h"

#include <db/Connection.h>
#include <widgets/FieldKinds.h>

#include <QStringList>
#include <QVector>

#include <stdexcept>

class MontaFiltro {
public:
    // A criterion on a date column whose value is not dd/mm/yyyy.
    class DataInvalida : public std::runtime_error {
    public:
        DataInvalida()
            : std::runtime_error("Data Inválida!")
        {
        }
    };
    // A criterion the database could not take (unknown column, text in a number, ...).
    class CriterioInvalido : public std::runtime_error {
    public:
        explicit CriterioInvalido(const QString& why)
            : std::runtime_error(why.toStdString())
        {
        }
    };

    struct Resultado {
        QStringList linhas; // the statement without its ordering
        QStringList ordem; // the ordering lines (from the ORDER BY marker on), may be empty
        kdb::Params parametros;
        QString sql() const; // linhas followed by ordem
        QString sqlTeste() const; // the statement made to return no row, for a test open
    };

    // The operators a criterion may use, in the drop-down list's (sorted) order.
    static const QStringList& operadores();

    // Throws DataInvalida or CriterioInvalido.
    static Resultado monta(const QString& sql, const QVector<CriterioFiltro>& criterios,
        const QStringList& campos, const QVector<widgets::FieldKind>& tipos);
};
