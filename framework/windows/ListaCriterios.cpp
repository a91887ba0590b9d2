#include "ListaCriterios.h"

QString ListaCriterios::sql()
{
    return QStringLiteral("SELECT CAST(NULL AS TEXT) AS CONECTOR, CAST(NULL AS TEXT) AS CAMPO,\n"
                          "       CAST(NULL AS TEXT) AS OPERADOR, CAST(NULL AS TEXT) AS VALOR1,\n"
                          "       CAST(NULL AS TEXT) AS VALOR2\n"
                          "  FROM DUAL\n"
                          " WHERE 1 = 0");
}

void ListaCriterios::prepara(kdb::Dataset& lista)
{
    lista.setSql(sql());
    lista.setCachedUpdates(true);
    // Nothing of the list is ever applied; statements that change nothing.
    lista.setUpdateSql({ QStringLiteral("SELECT 1 /* nada a gravar */"),
        QStringLiteral("SELECT 1 /* nada a gravar */"), QStringLiteral("SELECT 1 /* nada a gravar */") });
}

void ListaCriterios::copia(kdb::Dataset& origem, kdb::Dataset& destino)
{
    origem.post();
    destino.close();
    destino.open();
    const int colunas = std::min(int(origem.fieldNames().size()), int(destino.fieldNames().size()));
    for (int r = 0; r < origem.rowCount(); ++r) {
        destino.append();
        for (int c = 0; c < colunas; ++c)
            destino.setField(destino.fieldNames()[c], origem.value(r, c));
        destino.post();
    }
    destino.first();
}

QVector<CriterioFiltro> ListaCriterios::le(const kdb::Dataset& lista)
{
    QVector<CriterioFiltro> out;
    const auto col = [&](const char* name) { return lista.fieldIndex(QLatin1String(name)); };
    for (int r = 0; r < lista.rowCount(); ++r) {
        CriterioFiltro c;
        c.conector = lista.value(r, col("CONECTOR")).toString();
        c.campo = lista.value(r, col("CAMPO")).toString();
        c.operador = lista.value(r, col("OPERADOR")).toString();
        c.valor1 = lista.value(r, col("VALOR1")).toString();
        c.valor2 = lista.value(r, col("VALOR2")).toString();
        out << c;
    }
    return out;
}
