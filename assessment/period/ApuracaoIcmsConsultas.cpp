#include "ApuracaoIcmsConsultas.h"

#include "ApuracaoIcmsExclusao.h"

#include <assessment/SqlResource.h>

QString ApuracaoIcmsConsultas::QryEmpresaSql()
{
    return assessmentSql(QStringLiteral("QryEmpresa.sql"));
}

QString ApuracaoIcmsConsultas::MainTableSql()
{
    return assessmentSql(QStringLiteral("MainTable.sql"));
}

kdb::UpdateSql ApuracaoIcmsConsultas::UpdMainTable()
{
    return { assessmentSql(QStringLiteral("UPD_MainTable_Modify.sql")),
        assessmentSql(QStringLiteral("UPD_MainTable_Insert.sql")),
        assessmentSql(QStringLiteral("UPD_MainTable_Delete.sql")) };
}

void ApuracaoIcmsConsultas::configuraMainTable(kdb::Dataset& mainTable)
{
    mainTable.setSql(MainTableSql());
    mainTable.setUpdateSql(UpdMainTable());
    mainTable.setCachedUpdates(true);
    mainTable.beforeDelete = [](kdb::Dataset& ds) {
        ApuracaoIcmsExclusao::MainTableBeforeDelete(
            ds.connection(), ds.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble());
    };
}
