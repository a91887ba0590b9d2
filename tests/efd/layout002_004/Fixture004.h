#pragma once
// A small company group and month for the layout "004" tests: companies 1
// and 2 share a CNPJ, company 3 has another one; the fiscal-year
// configuration of 2011 of company 1 with its accountant; the closed
// assessment 200 of January 2011 of company 1 with one adjustment line of
// each history, its ICMS ST for PE and its IPI; a sale to PE with ST and IPI
// and a purchase from SP in the raw note tables.
#include <efd/frame/EfdRun.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <QStringList>

class Fixture004 : public FrameworkFixture {
protected:
    void SetUp() override;

    // Company 1's stock at 31/12/2010 (company 2's warehouse holds more):
    //   1001 Leite (principal product of material 100)  123,4567 UN at the
    //        production cost 2,80 (1001CX, not principal, is no item)
    //   1002 Queijo (material 101)     10 kg in each of two warehouses at 21,50
    //   M200 Leite cru                 1 500 LT at the average 2,05
    //   M201 Garrafa                   1 000 UN at the market cost 0,32 (no cost of its own)
    //   M202 Fermento                  none left; M300 Tanque of a family outside the inventory
    // and the stock account (classified "246") H010 names.
    void estoque();

    // January 2011 of company 1, the list holding company 1.
    efd::EfdRunParams params(const QString& file = QStringLiteral("efd.txt")) const;
    // Runs layout "004" with the dialogs as they are; returns the file's lines.
    QStringList exporta(const efd::EfdRunParams& p);
    QStringList exporta() { return exporta(params()); }
    // The lines whose register is `reg`.
    static QStringList doRegistro(const QStringList& arquivo, const QString& reg);
    // Rows (CARACTER|NUMERO) of one scratch key, sorted.
    QStringList scratch(int key);

    TempDir dir;
};
