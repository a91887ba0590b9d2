#pragma once
// A small company group and month for the layout "017" tests: companies 1
// and 2 share a CNPJ, company 3 stands alone; the closed assessment 100 of
// January 2023 of company 1; an accountant and office; participants of
// every kind the choice of registrations meets; items, units, conversions,
// natures, observations and one CIAP good.
#include <efd/layout014_017/ExportacaoEFD017.h>
#include <efd/layout014_017/Layout017.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <QStringList>

class Fixture017 : public FrameworkFixture {
protected:
    void SetUp() override;

    efd::ExportacaoEFD017Params params(const QString& file) const;
    // Runs the export with the dialogs scripted; returns the written file's lines.
    QStringList exporta(const efd::ExportacaoEFD017Params& p);
    QStringList exporta() { return exporta(params(QStringLiteral("efd.txt"))); }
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

    TempDir dir;
};
