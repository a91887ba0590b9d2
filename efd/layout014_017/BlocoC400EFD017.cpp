#include "BlocoCEFD017.h"

#include "Layout017.h"

namespace efd {

namespace {

RegisterDef topo(const QString& code, int fields)
{
    RegisterDef r;
    r.code = code;
    r.queryFile = sql017(QStringLiteral("Q_Registro") + code);
    r.fields = fields;
    return r;
}

} // namespace

QList<RegisterDef> familiaC400() { return {topo(QStringLiteral("C400"), 5)}; }
QList<RegisterDef> familiaC500() { return {topo(QStringLiteral("C500"), 40)}; }
QList<RegisterDef> familiaC800() { return {topo(QStringLiteral("C800"), 17)}; }
QList<RegisterDef> familiaC860() { return {topo(QStringLiteral("C860"), 6)}; }

} // namespace efd
