/*
 * Supplies the shared steps by which routines compute and store the lines of an assessment in
 * SQLite. A routine turns its argument list into a checked period and target with
 * leArgumentosApuracao, then sums documents under the SQL conditions built here. Their
 * placeholders ?1 to ?4 are fixed, so company, group flag, first day and last day must be bound in
 * that order. The sums go to substituiLinhasAutomaticas, which reconciles them with the stored
 * rows; copiaLinhasParaPrincipal comes after it, because it reads those rows back. No state is
 * held between calls except in the database.
 */
#include "ApuracaoRoutinesComum.h"

#include "Session.h"

#include <textfile/NumberFormat.h>

#include <QHash>

#include <cmath>

namespace erp::apuracao {

QDate argData(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Ten characters hold the date part, so "2024-03-15 08:30:00" is read as 2024-03-15; text that
    // does not parse gives an invalid date, which callers must test.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QVariant valorData(const QDate& d)
{
    // ISO text sorts in date order, which the >= and < comparisons in the SQL conditions rely on.
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

Apuracao leApuracao(sqlite3* db, double idApuracao)
{
    Apuracao a;
    // Tells a missing row from one whose columns are Null, which would also leave zeros and
    // invalid dates in the struct.
    bool achou = false;
    forEachRow(db,
               QStringLiteral("SELECT ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL"
                              " FROM \"KORVA_FIS.APURACAO_ICMS\" WHERE ID_APURACAO_ICMS = ?1"),
               {idApuracao}, [&](const QVariantList& r) {
                   a.id = r.value(0).toDouble();
                   a.empresa = r.value(1).toDouble();
                   a.inicio = argData(r.value(2));
                   a.fim = argData(r.value(3));
                   achou = true;
               });
    if (!achou)
        raiseApplicationError(-20001, QStringLiteral("Apuração %1 não encontrada.").arg(idApuracao, 0, 'f', 0));
    return a;
}

ArgumentosApuracao leArgumentosApuracao(sqlite3* db, const QVariantList& a)
{
    ArgumentosApuracao r;
    r.empresa = a.value(0).toDouble();
    r.inicio = argData(a.value(1));
    r.fim = argData(a.value(2));
    r.idApuracao = a.value(3).toDouble();
    r.idParcial = a.value(4).toDouble();
    // A Null or absent partial converts to 0 and so counts as none: assessment 100 with partial 0
    // targets 100, with partial 101 it targets 101.
    r.alvo = r.idParcial != 0 ? r.idParcial : r.idApuracao;
    // Called only for the error it raises when the target is missing; company and period come from
    // the arguments, not from the stored row.
    leApuracao(db, r.alvo);
    if (!r.inicio.isValid() || !r.fim.isValid())
        raiseApplicationError(-20001, QStringLiteral("Período da apuração inválido."));
    return r;
}

QString condicaoGrupo(const QString& coluna)
{
    // An empty or missing CNPJ groups nothing: such a company stands alone.
    return coluna
         + QStringLiteral(
               " IN (SELECT g.CODIGO_EMPRESA FROM \"KORVA_FIS.EMPRESA\" g"
               " WHERE g.CODIGO_EMPRESA = ?1 OR (?2 = 1 AND NULLIF(trim(g.CGC), '') ="
               " (SELECT NULLIF(trim(p.CGC), '') FROM \"KORVA_FIS.EMPRESA\" p WHERE p.CODIGO_EMPRESA = ?1)))");
}

QString condicaoPeriodoRegular(const QString& coluna)
{
    // Dates may carry a time of day: the last day counts whole.
    return coluna + QStringLiteral(" >= ?3 AND ") + coluna
         + QStringLiteral(" < date(?4, '+1 day') AND COALESCE(COD_SIT, '00') NOT IN ('02', '03', '04', '05')");
}

QString condicaoCfopDevolucao(const QString& coluna)
{
    // Dots are removed first, so "1.201" and "1201" both split into 1 and 201. "5.201" fails on
    // its first digit, being an exit.
    return QStringLiteral("(substr(%1, 1, 1) IN ('1', '2', '3') AND substr(%1, 2, 3) IN"
                          " ('201', '202', '203', '204', '208', '209', '410', '411'))")
        .arg(QStringLiteral("replace(") + coluna + QStringLiteral(", '.', '')"));
}

double arredonda(double valor)
{
    // An infinity or NaN becomes 0 here, so a caller that drops zero amounts, as linhasDoFundo
    // does, drops these too.
    if (!std::isfinite(valor))
        return 0;
    return textfile::roundHalfAway(valor, 2);
}

double apuracaoAnterior(sqlite3* db, double empresa, const QDate& inicio)
{
    if (!inicio.isValid())
        return 0;
    // Oracle's ADD_MONTHS: the last day of a month goes to the last day.
    QDate anterior = inicio.addMonths(-1);
    // addMonths only shortens a day that does not fit: 31 March gives the end of February, but 30
    // April gives 30 March. This step moves the latter to 31 March.
    if (inicio.day() == inicio.daysInMonth())
        anterior = QDate(anterior.year(), anterior.month(), anterior.daysInMonth());
    // Partials are recognised by their row in RELACIONAMENTO_APURACAO_ICMS and skipped. If several
    // principals start on that day, the lowest id wins.
    return selectValue(db,
                       QStringLiteral("SELECT a.ID_APURACAO_ICMS FROM \"KORVA_FIS.APURACAO_ICMS\" a"
                                      " WHERE a.CODIGO_EMPRESA = ?1 AND substr(a.DATA_INICIAL, 1, 10) = ?2"
                                      " AND NOT EXISTS (SELECT 1 FROM \"KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS\" r"
                                      " WHERE r.ID_APURACAO_ICMS_PARCIAL = a.ID_APURACAO_ICMS)"
                                      " ORDER BY a.ID_APURACAO_ICMS LIMIT 1"),
                       {empresa, valorData(anterior)})
        .toDouble();
}

QString ufEmpresa(sqlite3* db, double empresa)
{
    // Trimmed because linhasDoFundo compares the result with a trimmed UF column.
    return selectValue(db, QStringLiteral("SELECT trim(UF) FROM \"KORVA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1"),
                       {empresa})
        .toString();
}

double proximo(sqlite3* db, const char* sequencia)
{
    // NEXTVAL is not built into SQLite, so the connection must have it registered before this
    // runs.
    return selectValue(db, QStringLiteral("SELECT NEXTVAL(?1)"), {QString::fromLatin1(sequencia)}).toDouble();
}

namespace {

QString chave(const QVariant& historico, const QVariant& codigo)
{
    // A Null code and a blank one give the same key, "12|" for history 12, so a line stored
    // without a code still matches a computed one with an empty code.
    return QString::number(historico.toDouble(), 'f', 0) + QLatin1Char('|') + codigo.toString().trimmed();
}

} // namespace

// Works in three passes: index the stored lines by key, update or insert each computed line, then
// delete what was not matched. An empty `linhas` therefore clears the automatic lines of that
// origin, which apuraFundo uses when a fund does not apply.
std::vector<double> substituiLinhasAutomaticas(sqlite3* db, double idApuracao, const QString& origem,
                                               const std::vector<LinhaAutomatica>& linhas, const QDate& vencimento)
{
    struct Existente {
        double id;
        QVariant vencimento;
        bool usada = false;
    };
    QHash<QString, Existente> existentes;
    std::vector<double> extras; // a second automatic line with the same key: not ours to keep
    forEachRow(db,
               QStringLiteral("SELECT ID_APURACAO_ICMS_ITEM, ID_HISTORICO_ICMS, CODIGO_AJUSTE, DATA_VENCIMENTO"
                              " FROM \"KORVA_FIS.APURACAO_ICMS_ITEM\""
                              " WHERE ID_APURACAO_ICMS = ?1 AND ORIGEM = ?2 AND COALESCE(AUTOMATICO, 0) = 1"
                              " AND ID_APURACAO_ICMS_ITEM_PARCIAL IS NULL ORDER BY ID_APURACAO_ICMS_ITEM"),
               {idApuracao, origem}, [&](const QVariantList& r) {
                   // Rows arrive by ascending id, so the oldest line of a key is kept and later
                   // duplicates go to `extras`.
                   const QString k = chave(r.value(1), r.value(2));
                   if (existentes.contains(k))
                       extras.push_back(r.value(0).toDouble());
                   else
                       existentes.insert(k, Existente{r.value(0).toDouble(), r.value(3)});
               });

    std::vector<double> ids;
    ids.reserve(linhas.size());
    for (const LinhaAutomatica& l : linhas) {
        const QString k = chave(l.idHistorico, l.codigoAjuste);
        const QVariant codigo = l.codigoAjuste.trimmed().isEmpty() ? QVariant() : QVariant(l.codigoAjuste.trimmed());
        const QVariant tipo = l.tipoAjuste.isEmpty() ? QVariant() : QVariant(l.tipoAjuste);
        auto it = existentes.find(k);
        // A stored line serves one computed line only. If `linhas` repeats a key, the first takes
        // the stored row and the second is inserted under a new id.
        if (it != existentes.end() && !it->usada) {
            it->usada = true;
            // The order of preference is the run's date, the stored date, then the default: a
            // stored 2024-02-05 survives a default of 2024-02-10 unless `vencimento` is valid.
            QVariant venc = it->vencimento;
            if (vencimento.isValid())
                venc = valorData(vencimento);
            else if (venc.isNull())
                venc = valorData(l.vencimentoPadrao);
            execSql(db,
                    QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS_ITEM\" SET VALOR = ?2, OBSERVACAO = ?3,"
                                   " DATA_VENCIMENTO = ?4, TIPO_AJUSTE = ?5 WHERE ID_APURACAO_ICMS_ITEM = ?1"),
                    {it->id, arredonda(l.valor), l.observacao, venc, tipo});
            ids.push_back(it->id);
            continue;
        }
        const double id = proximo(db, "KORVA_FIS.SQ_APURACAO_ICMS_ITEM");
        const QVariant venc = valorData(vencimento.isValid() ? vencimento : l.vencimentoPadrao);
        execSql(db,
                QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS,"
                               " ID_HISTORICO_ICMS, VALOR, OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO,"
                               " DATA_VENCIMENTO, TIPO_AJUSTE) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, ?8, ?9)"),
                {id, idApuracao, l.idHistorico, arredonda(l.valor), l.observacao, codigo, origem, venc, tipo});
        ids.push_back(id);
    }

    // Must follow the loop above, since `usada` is final only once every computed line has looked
    // for its match.
    for (const Existente& e : std::as_const(existentes))
        if (!e.usada)
            extras.push_back(e.id);
    for (double id : extras) {
        // The principal's copies of a line go with it.
        execSql(db,
                QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_ICMS_ITEM\" WHERE ID_APURACAO_ICMS_ITEM_PARCIAL = ?1"),
                {id});
        execSql(db, QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_ICMS_ITEM\" WHERE ID_APURACAO_ICMS_ITEM = ?1"),
                {id});
    }
    return ids;
}

void copiaLinhasParaPrincipal(sqlite3* db, double idPrincipal, double idParcial, const QString& origem)
{
    // Finds old copies through the partial's lines that still exist. Copies of lines already
    // removed were deleted with them by substituiLinhasAutomaticas.
    execSql(db,
            QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_ICMS_ITEM\" WHERE ID_APURACAO_ICMS = ?1"
                           " AND ID_APURACAO_ICMS_ITEM_PARCIAL IN (SELECT ID_APURACAO_ICMS_ITEM"
                           " FROM \"KORVA_FIS.APURACAO_ICMS_ITEM\" WHERE ID_APURACAO_ICMS = ?2 AND ORIGEM = ?3)"),
            {idPrincipal, idParcial, origem});
    // Rows are collected before any insert because the inserts go into the table being read, and
    // an open SELECT could otherwise meet the new rows.
    std::vector<QVariantList> linhas;
    forEachRow(db,
               QStringLiteral("SELECT ID_APURACAO_ICMS_ITEM, ID_HISTORICO_ICMS, VALOR, OBSERVACAO, CODIGO_AJUSTE,"
                              " DATA_VENCIMENTO, TIPO_AJUSTE FROM \"KORVA_FIS.APURACAO_ICMS_ITEM\""
                              " WHERE ID_APURACAO_ICMS = ?1 AND ORIGEM = ?2 AND COALESCE(AUTOMATICO, 0) = 1"
                              " AND ID_APURACAO_ICMS_ITEM_PARCIAL IS NULL ORDER BY ID_APURACAO_ICMS_ITEM"),
               {idParcial, origem}, [&](const QVariantList& r) { linhas.push_back(r); });
    for (const QVariantList& r : linhas) {
        // Copies are recreated on each run, so their ids change; the lasting link is the partial's
        // line id stored in ID_APURACAO_ICMS_ITEM_PARCIAL.
        const double id = proximo(db, "KORVA_FIS.SQ_APURACAO_ICMS_ITEM");
        execSql(db,
                QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS,"
                               " ID_HISTORICO_ICMS, VALOR, OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO,"
                               " ID_APURACAO_ICMS_ITEM_PARCIAL, DATA_VENCIMENTO, TIPO_AJUSTE)"
                               " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, ?8, ?9, ?10)"),
                {id, idPrincipal, r.value(1), r.value(2), r.value(3), r.value(4), origem, r.value(0), r.value(5),
                 r.value(6)});
    }
}

QDate diaDoMesSeguinte(const QDate& data, int dia)
{
    if (!data.isValid())
        return {};
    const QDate seguinte = QDate(data.year(), data.month(), 1).addMonths(1);
    // The day is capped at the month's length: 31 asked for a date in January 2024 gives 29
    // February. December rolls into the next year, so day 5 after 2024-12-31 is 2025-01-05.
    return QDate(seguinte.year(), seguinte.month(), qMin(dia, seguinte.daysInMonth()));
}

} // namespace erp::apuracao
