#pragma once
// Single-value look-ups on the module's connection, Data_Base(): configuration
// columns, a column of a table by key, the connection's current company, its
// name and logo, the database user, the server clock and sequence numbers.
//
// Each routine runs one statement of its own and keeps nothing. Database errors
// reach the caller as kdb::DbError unless a routine says otherwise.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

// The column `coluna` of the first row of KORVA.CONFIG_KORVA; Null when the
// table has no row. The name must be a plain identifier written in code
// (FrameworkError otherwise); an unknown column gives the database's error.
QVariant BuscaConfiguracao(const QString& coluna);

// The column `coluna` of the first row of `tabela` whose `colunaChave` equals
// `valorChave`, Null when no row matches.
//
// `tabela` must name a table or view of the database as the connection's name
// rewriting resolves it (an ERP name such as KORVA_FIS.EMPRESA is the object
// "KORVA_FIS.EMPRESA"); `coluna` and `colunaChave` must be columns of it.
// Anything else is refused with FrameworkError before a statement runs, so no
// text outside the catalogue reaches the SQL.
//
// `condicao`, when not empty, is added as "AND (condicao)". It is SQL text and
// must come from code, never from anything a user typed.
//
// The key is bound with its own type: numbers as numbers, text as text, a date
// as ISO text ("YYYY-MM-DD", with " HH:MM:SS" when it has a time of day).
QVariant BuscaValorCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                         const QString& condicao, const QVariant& valorChave);

// The connection's current company (KORVA.PKG_KORVA.GET_EMPRESA); 0 when Null.
int RetornaEmpresa();

// "<Todas>" for a code not above 0 (no query); otherwise RAZAO_SOCIAL of that
// company with the letters a to z in upper case (accented letters unchanged);
// empty when there is no such company.
QString RetornaNomeEmpresa(double codigoEmpresa);

// LOGOTIPO of the current company. A null image when there is no row, the
// column is Null, the bytes are not an image, or anything else fails; never throws.
QImage RetornaLogotipoEmpresa();

// The database user of the connection (USER).
QString RetornaUsuarioBanco();

// The database server's current date and time (SYSDATE). Throws FrameworkError
// when the server's answer is not a date-time.
QDateTime DataServidor();

// The next value of the sequence `nome` (schema-qualified, e.g.
// "KORVA_FIS.SQ_INVENTARIO_EFD"). Any failure throws FrameworkError with the
// message "Sequence " + trimmed name + " não existe!" and the underlying error
// as its technical text.
double ProximoSequencial(const QString& nome);
