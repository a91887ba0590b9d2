#include "Layout016.h"

#include "Layout017.h"

namespace efd {

QString pastaSql016()
{
    return QStringLiteral(":/efd/layout014_017/sql016");
}

LayoutDef layout016()
{
    LayoutDef l = layout017().patched(QStringLiteral("016"), pastaSql016());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD308");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 3.0.8");

    // Registers of "017" that the table of "016" lacks. The block-K layout
    // type that K010 declares comes from 0000's control column instead.
    l.remove({QStringLiteral("C855"), QStringLiteral("C895"), QStringLiteral("K010")}, LayoutDef::Removal::Register);
    // The field tables of the registers of "017" that no step writes (C857
    // and C897 are built by their parents), and those whose fields differ in
    // guide 3.0.8.
    l.remove({QStringLiteral("0221"), QStringLiteral("C857"), QStringLiteral("C897"), QStringLiteral("D700"),
              QStringLiteral("D730"), QStringLiteral("D731"), QStringLiteral("D735"), QStringLiteral("D737"),
              QStringLiteral("D750"), QStringLiteral("D760"), QStringLiteral("D761")},
             LayoutDef::Removal::FieldTable);
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout014_017/campos016.txt")));

    // D190 under the documents of "017" but model 67.
    RegisterDef* d190 = l.find(QStringLiteral("D190"));
    d190->when = [antes = d190->when, os = modelos({QStringLiteral("67")})](const kdb::Query* documento,
                                                                             RunContext& ctx) {
        return antes(documento, ctx) && !os(documento, ctx);
    };

    l.reportSections.removeAll(QStringLiteral("Q_InconsistenciaAgencia"));
    return l;
}

} // namespace efd
