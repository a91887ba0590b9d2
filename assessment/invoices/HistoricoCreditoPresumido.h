#pragma once
// The history code of presumed credit as a grid cell or the change window
// takes it: any KORVA_FIS.HISTORICO_ICMS row, read by the code typed (bound
// as text, so a code that is no number finds nothing), and its lookup.
#include <db/Connection.h>

#include <QString>
#include <QVariant>

class QWidget;

class HistoricoCreditoPresumido {
public:
    struct Resultado {
        bool encontrado = false;
        QString descricao;
    };
    static Resultado le(kdb::Connection& db, const QString& codigo);
    // "Código Histórico " + code + " inválido ou não cadastrado."
    static QString mensagemInvalido(const QString& codigo);
    // The lookup window over every history; the chosen id, or Null.
    static QVariant pesquisa(QWidget* dono, int campoPadrao);
};
