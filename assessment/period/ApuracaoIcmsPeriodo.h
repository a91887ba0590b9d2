#pragma once
// Periods of the principal assessments of a company: whether a month is free,
// whether a period collides with another assessment, and the period proposed
// for a new assessment. Only TIPO 'P' rows count; partial assessments are such
// rows too.
#include <db/Connection.h>

#include <QDate>

class ApuracaoIcmsPeriodo {
public:
    explicit ApuracaoIcmsPeriodo(kdb::Connection& connection);

    // VerificaSeDataDisponivel: true when no assessment of the company touches
    // the month of `data` (first to last day, bounds included).
    bool VerificaSeDataDisponivel(double codigoEmpresa, const QDate& data);
    // True when an assessment of the company other than `idApuracao` and its
    // own partials overlaps [inicio, fim], bounds included.
    bool ExistePeriodoSobreposto(
        double codigoEmpresa, const QDate& inicio, const QDate& fim, double idApuracao);
    // BuscaPeriodoCadastrar: the server date when its month is free, else the
    // month after the company's latest assessment (which may leave a gap).
    QDate BuscaPeriodoCadastrar(double codigoEmpresa);

    // The first and last day of a date's month.
    static QDate primeiroDia(const QDate& data);
    static QDate ultimoDia(const QDate& data);

private:
    int contaSobrepostos(
        double codigoEmpresa, const QDate& inicio, const QDate& fim, double idApuracao, bool excluiApuracao);

    kdb::Connection& db_;
};
