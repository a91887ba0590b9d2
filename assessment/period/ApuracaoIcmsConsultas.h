#pragma once
// The list window's two queries, as the other windows and the tests use them:
// the company groups (QryEmpresa) and the principal assessments of a group
// (MainTable with its update statements UPD_MainTable).
#include <db/Dataset.h>

#include <QString>

class ApuracaoIcmsConsultas {
public:
    static QString QryEmpresaSql();
    static QString MainTableSql();
    static kdb::UpdateSql UpdMainTable();

    // Sets the SQL, the update statements and cached updates of a MainTable
    // dataset; its beforeDelete runs the deletion checks and the removal of the
    // dependent rows (ApuracaoIcmsExclusao::MainTableBeforeDelete).
    static void configuraMainTable(kdb::Dataset& mainTable);
};
