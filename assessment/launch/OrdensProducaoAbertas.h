#pragma once
// The block-K check of the EFD launch: the production orders of the company
// group that are still open although the period is over (query Q_ValidaOps).
#include <db/Connection.h>

#include <QDate>
#include <QStringList>

class OrdensProducaoAbertas {
public:
    explicit OrdensProducaoAbertas(kdb::Connection& db);

    // At most `limite` orders ("id-DD/MM/YYYY") of the group of `codigoEmpresa`
    // programmed from `inicio` to `fim` and due before `data`.
    QStringList lista(const QVariant& codigoEmpresa, const QDate& inicio, const QDate& fim, const QDate& data,
                      int limite = kLimite) const;

    // The refusal for the orders read: the first ten joined by ", "; a tenth
    // order is followed by " e mais ...", whether more are open or not.
    static QString mensagem(const QStringList& ordens);

    static constexpr int kLimite = 10;

private:
    kdb::Connection& db_;
};
