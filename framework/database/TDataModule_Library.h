#pragma once
// The database module: holds the module's one connection, "Data_Base".
#include <db/Connection.h>

#include <QObject>

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    kdb::Connection Database1;

    // Creation event: loads the optional localizer file beside the host's executable.
    void DataModuleCreate();
    // Runs on every connection the module opens by itself (not on adoption).
    void Database1AfterConnect();
    // Sets the connection's current company.
    void SetEmpresa(double empresa);
};

// The global database module, from start to LibExit.
extern TDataModule_Library* DataModule_Library;

// The connection every query of the module runs on. Throws when the database
// module does not exist.
kdb::Connection& Data_Base();
