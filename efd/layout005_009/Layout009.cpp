#include "Layout009.h"

#include "BlocoKEFD009.h"

#include <efd/layout010_013/Layout010.h>
#include <efd/export/EstadoExportacao.h>

#include <efd/frame/RunContext.h>

namespace efd {

namespace {

bool modelo07(const kdb::Query* documento, RunContext&)
{
    return documento && documento->field(QStringLiteral("COD_MOD")).asString().trimmed() == QLatin1String("07");
}

} // namespace

QString pastaSql009()
{
    return QStringLiteral(":/efd/layout005_009/sql009");
}

LayoutDef layout009()
{
    LayoutDef l = layout010().patched(QStringLiteral("009"), pastaSql009());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD214");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.14");
    // The account the window ends with is stored with the generation.
    l.window.handsAccountBack = true;

    // Table 009 (guide 2.0.17, for 2015): no C101, D101 nor E300 to E316.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout005_009/campos009.txt")));
    l.remove({QStringLiteral("C101"), QStringLiteral("D101"), QStringLiteral("E300")}, LayoutDef::Removal::Register);
    l.remove({QStringLiteral("E312"), QStringLiteral("E313")}, LayoutDef::Removal::FieldTable);
    // Listed by table 009 and not written: the CF-e registers and the card
    // operations (so 1010's IND_CART is "N"), with their collections, and the
    // participants of the card operations.
    l.remove({QStringLiteral("C800"), QStringLiteral("C860"), QStringLiteral("1600")}, LayoutDef::Removal::Lines);
    l.block(QStringLiteral("0"))->removeStep(QStringLiteral("coleta1600"));

    // D110 and D120 under the documents of model 07 only.
    for (const char* r : {"D110", "D120"}) {
        RegisterDef* d = l.find(QString::fromLatin1(r));
        d->when = modelo07;
        wrapHook(*d, Hook::When, QStringLiteral("009"));
    }

    // Block K only when the assessment asks for it (no K001 nor K990 else),
    // its production orders recorded by the database.
    blocoK009(l);
    return l;
}

} // namespace efd
