#pragma once
// Runs, on the demo database, the exporter the detail window would run for a
// closed month of 2023: the registry's exporter of the declaration and
// layout, with the company's assessment of that month, its period, the
// company group's state and a file in `pasta`. For the tests that walk the
// export windows (the exporter shows its window through the modal hook).
#include <assessment/launch/RegistroExportadores.h>

#include <db/Connection.h>

#include <support/TempDir.h>

#include <gtest/gtest.h>

#include <QDate>

namespace exportacao_demo {

// The first assessment of the company in that month of 2023.
inline int apuracao(kdb::Connection& db, int empresa, int mes)
{
    return db
        .selectValue(QStringLiteral("SELECT ID_APURACAO_ICMS FROM KORVA_FIS.APURACAO_ICMS WHERE "
                                    "CODIGO_EMPRESA = :E AND MES = :M AND ANO = 2023 "
                                    "ORDER BY ID_APURACAO_ICMS"),
                     {{QStringLiteral("E"), empresa}, {QStringLiteral("M"), mes}})
        .toInt();
}

inline void exporta(kdb::Connection& db, const TempDir& pasta, Declaracao::Tipo tipo, const QString& versao,
                    int empresa, int mes, const QString& uf)
{
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(tipo, versao);
    ASSERT_TRUE(bool(exportador));
    ArgumentosExportacao a;
    a.codigoEmpresa = empresa;
    a.idApuracaoIcms = apuracao(db, empresa, mes);
    a.dataInicial = QDate(2023, mes, 1);
    a.dataFinal = a.dataInicial.addMonths(1).addDays(-1);
    a.caminhoArquivo = pasta.file(QStringLiteral("arquivo.txt"));
    a.ufEmpresa = uf;
    a.versao = versao;
    exportador(nullptr, a);
}

} // namespace exportacao_demo
