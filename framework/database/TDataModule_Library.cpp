#include "TDataModule_Library.h"

#include <db/DbError.h>

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner)
{
    Database1.setAfterConnect([this](kdb::Connection&) { Database1AfterConnect(); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    Database1.dropHandle();
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

void TDataModule_Library::DataModuleCreate()
{
}

void TDataModule_Library::Database1AfterConnect()
{
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    Database1.execute(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:empresa)"), {{QStringLiteral("empresa"), empresa}});
}

kdb::Connection& Data_Base()
{
    if (!DataModule_Library)
        throw kdb::DbError(QStringLiteral("Módulo de dados não criado."));
    return DataModule_Library->Database1;
}
