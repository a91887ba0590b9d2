#pragma once
// What the assessment routines of KORVA_FIS (PKG_APURACAO_ICMS, _ICMS_ST,
// _DIFAL) share: the assessment's period, the company group, the SQL pieces
// that select the regular documents of a period, and the replacement of a
// routine's own automatic lines.
//
// The routines never begin or commit a transaction: they run inside the
// caller's, so a computation that fails half way leaves nothing behind.
#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

struct sqlite3;

namespace erp::apuracao {

// A date argument: ISO text with or without time; invalid for anything else.
QDate argData(const QVariant& v);
// The date as the tables store it (ISO text), Null for an invalid date.
QVariant valorData(const QDate& d);

struct Apuracao {
    double id = 0;
    double empresa = 0;
    QDate inicio;
    QDate fim;
};
// The stored assessment row; raises ORA-20001 when there is none.
Apuracao leApuracao(sqlite3* db, double idApuracao);

// The first five arguments of a routine that computes lines of an
// assessment: company, first and last day, assessment and partial (0: none).
// `alvo` is the assessment the lines go to: the partial when one is given.
struct ArgumentosApuracao {
    double empresa = 0;
    QDate inicio;
    QDate fim;
    double idApuracao = 0;
    double idParcial = 0;
    double alvo = 0;
};
// Raises ORA-20001 when the target assessment does not exist or the period
// is not two dates.
ArgumentosApuracao leArgumentosApuracao(sqlite3* db, const QVariantList& a);

// The companies a routine sums: the company itself and, when `consolidar`,
// every company with the same trimmed CNPJ. A SQL condition on the column
// CODIGO_EMPRESA of the row source, bound as ?1 (company) and ?2 (0 or 1).
QString condicaoGrupo(const QString& coluna = QStringLiteral("CODIGO_EMPRESA"));
// A document of the period that is not cancelled, denied or voided
// (COD_SIT other than 02 to 05); `coluna` is the view's date, bound as ?3
// (first day) and ?4 (last day, whole day included).
QString condicaoPeriodoRegular(const QString& coluna);

// An entry CFOP that returns goods the company sold (x.201-x.204, x.208,
// x.209 sales and production, x.410 and x.411 sales under tax substitution).
QString condicaoCfopDevolucao(const QString& coluna = QStringLiteral("CFOP"));

// Amounts are stored rounded half away from zero to 2 decimals, once.
double arredonda(double valor);

// The principal assessment (not a partial) of the company that starts exactly
// one month before `inicio`; 0 when there is none. Its carried balances are
// the opening balances of the period.
double apuracaoAnterior(sqlite3* db, double empresa, const QDate& inicio);

// The state (UF) of a company; empty when unknown.
QString ufEmpresa(sqlite3* db, double empresa);

// The next number of a sequence of KORVA.SEQUENCES.
double proximo(sqlite3* db, const char* sequencia);

struct LinhaAutomatica {
    double idHistorico = 0;
    QString codigoAjuste;
    double valor = 0;
    QString observacao;
    QDate vencimentoPadrao; // used only when the stored line has none
    QString tipoAjuste;
};

// Replaces the automatic lines (AUTOMATICO 1) of one origin of an assessment
// by `linhas`, matched by history and adjustment code: a matched line keeps
// its id and its stored due date, a new one is inserted, a line no longer
// produced is deleted. Lines typed by the user (AUTOMATICO 0 or Null) and a
// principal's copies of partial lines are never touched. A valid `vencimento`
// is written on every line (the due date the user gave for this run).
// Returns the ids of the lines written, in the order of `linhas`.
std::vector<double> substituiLinhasAutomaticas(sqlite3* db, double idApuracao, const QString& origem,
                                               const std::vector<LinhaAutomatica>& linhas,
                                               const QDate& vencimento = {});

// Keeps the principal's copies of a partial's automatic lines of one origin
// equal to those lines (ID_APURACAO_ICMS_ITEM_PARCIAL = the partial's line).
void copiaLinhasParaPrincipal(sqlite3* db, double idPrincipal, double idParcial, const QString& origem);

// The first day of the month after `data`'s, moved to `dia`.
QDate diaDoMesSeguinte(const QDate& data, int dia);

} // namespace erp::apuracao
