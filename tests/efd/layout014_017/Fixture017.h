#pragma once
// A small company group and month for the layout "017" tests: companies 1
// and 2 share a CNPJ, company 3 stands alone; the closed assessment 100 of
// January 2023 of company 1; an accountant and office; participants of
// every kind the choice of registrations meets; items, units, conversions,
// natures, observations and one CIAP good.
#include <efd/export/ExportacaoEFD.h>
#include <efd/layout014_017/Layout017.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <QStringList>

class Fixture017 : public FrameworkFixture {
protected:
    void SetUp() override;

    efd::ExportacaoEFDParams params(const QString& file) const;
    // A stock ledger of December 2022 for block H: product 101 made in the
    // warehouses of companies 1 (4,10) and 2 (4,30), 10 each, and 5 of it held
    // for supplier 20 (IND_PROP 2); materials 2000 (6 at an average of 0,15)
    // and 4000 (1 without cost, market cost 0,333333); 3000 of a family out
    // of the inventory; price table 10 and the stock account 51 ("1.1.4.01").
    void estoque();
    // params() with block H of base date 31/12/2022 valued by `custo`.
    efd::ExportacaoEFDParams comInventario(const QString& file, int custo = 0) const;
    // Runs the export with the dialogs scripted; returns the written file's lines.
    QStringList exporta(const efd::ExportacaoEFDParams& p);
    QStringList exporta() { return exporta(params(QStringLiteral("efd.txt"))); }
    // The same for another layout (a patch of "017" that exists only in a test).
    QStringList exporta(const efd::LayoutDef& layout, const efd::ExportacaoEFDParams& p);
    // A layout "900" of the tests: "017" patched, its own query folder dir.
    efd::LayoutDef leiauteDeTeste() const;
    // A query component of leiauteDeTeste()'s own folder.
    void consultaDeTeste(const QString& component, const QByteArray& sql);
    // The lines of a file whose register starts with the block's letter.
    static QStringList doBloco(const QStringList& arquivo, QChar bloco);
    // The fields of a register in the layout "017"'s field table, REG included; -1 without a table.
    static int camposDaTabela(const QString& reg);
    // The count block 9 declares for a register, 0 without a 9900 line.
    static int declarado(const QStringList& arquivo, const QString& reg);
    // The lines of a written file (CR LF split, no empty last line).
    static QStringList lines(const QString& path);
    // Rows (CARACTER|NUMERO) of one scratch key, sorted.
    QStringList scratch(int key);
    // Entry items of January 2023 with a rate difference on code
    // "MS70000001", routed to C100: company 1's 30,129 and 20,00 (note 901),
    // a cancelled one of 99,00 (902) and company 2's 77,00 (903).
    void difalDeEntradas();
    // ICMS histories 1 to 9 (debits, credits, a credit reversal, a deduction,
    // extra-assessment and fund debits) and the obligation codes 000, 002,
    // 003, 006 and 090 (ids 1, 3, 4, 8, 6).
    void historicosIcms();

    TempDir dir;
};

// The file of an assessment's company and period in a layout, written to
// `caminho` with the dialogs scripted, block H with the stock of `inventario`
// when it is valid; `problemas` (when given) receives the run's problem count.
QStringList exportaApuracao(kdb::Connection& db, const efd::LayoutDef& layout, int idApuracao, const QString& caminho,
                            qsizetype* problemas = nullptr, const QDate& inventario = {});
