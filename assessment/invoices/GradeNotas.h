#pragma once
// The columns and bands of the item grids of the detail window ("Notas
// Saídas" and "Notas Entradas"), as data: every column with its caption,
// field, display format and footer; the bands as runs of those columns. Only
// the mark and the three presumed-credit codes are editable.
#include "CabecalhoBandas.h"

#include <widgets/DbGridColumn.h>

#include <QColor>
#include <QVector>

class GradeNotas {
public:
    struct Layout {
        QVector<widgets::DbGridColumn> colunas;
        QVector<CabecalhoBandas::Banda> bandas;
    };

    // `saida`: the exit grid, else the entry grid.
    static Layout layout(bool saida);

    // The three presumed-credit code fields (editable while the assessment is open).
    static const QStringList& camposCodigo();
    // The light background of the code cells while they can be edited.
    static QColor fundoEditavel();
    // The column shown only when its flag column says so: exits "Estorno Débito
    // Indevido" (QTDE_ESTORNO_DEBITO_INDEVIDO), entries "Valor Desoneração"
    // (QTDE_VALOR_DESONERACAO_ICMS).
    static QString campoCondicional(bool saida);
    static QString campoQuantidade(bool saida);
};
