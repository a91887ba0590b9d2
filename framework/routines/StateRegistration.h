#pragma once
// The state-registration check the exporters call.
#include <QString>

// 1 when `inscricao` is not a valid state registration of state `uf`, 0 when it
// is. The exact word "ISENTO" is valid without a check; otherwise the dots are
// removed and the rest goes to statereg::ConsisteInscricaoEstadual (so "isento"
// is checked like any number). Never throws.
int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf);
