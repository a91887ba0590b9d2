#pragma once
// What a caller gives the multi-select lookup window before Open.
#include "pgStyle.h"

#include <QString>
#include <QVariant>

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1; // from 1; with multi-select, over the columns after SEL
    QVariant DefaultField = 2; // the search column preselected, from 1
    QVariant DefaultOperator = 3; // from 1 over the operator list
    QString nomeCampoAtivo; // the active-flag column; "ATIVO" when the SQL names one
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;

    // Back to the values above.
    void reset() { *this = TParametrosPesquisa(); }
};
