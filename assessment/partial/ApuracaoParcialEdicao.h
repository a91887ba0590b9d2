#pragma once
// What the detail window's Q_ApuracaoParcial does besides showing the
// partials of the current assessment: its SQL and update SQL
// (Upd_ApuracaoParcial), the defaults of a new partial taken from the
// principal's row, the period rules before a save, and the link and the
// delete cascade inside the save's and the delete's transaction. The windows
// wire these to the dataset's hooks.
#include <db/Connection.h>
#include <db/Dataset.h>

#include <QDate>
#include <QString>
#include <QVariant>

class ApuracaoParcialEdicao {
public:
    // SQL, update SQL and cached updates of Q_ApuracaoParcial.
    static void configura(kdb::Dataset& parciais);

    // Q_ApuracaoParcialNewRecord and AfterInsert: a new id from
    // KORVA_FIS.SQ_APURACAO_ICMS, zero results, TIPO 'P', the principal's period
    // and options, and the company group's code `empresaGrupo`.
    static void novoRegistro(kdb::Dataset& parciais, const kdb::Dataset& principal, const QVariant& empresaGrupo);

    // Q_ApuracaoParcialBeforePost: the period rules against the principal's
    // period; on success ANO and MES follow the first day. The refusal text, or
    // empty.
    static QString antesDeGravar(kdb::Dataset& parciais, const QDate& inicioPrincipal, const QDate& fimPrincipal);

    // After the row was written in the save's transaction: the link row.
    static void gravaVinculo(kdb::Dataset& parciais);
    // Q_ApuracaoParcialBeforeDelete: the cascade (ExclusaoApuracaoParcial).
    static void antesDeExcluir(kdb::Dataset& parciais);

    // Amount fields shown with ",0.00" in the tab's grid.
    static const QStringList& camposValor();
};
