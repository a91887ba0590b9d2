#include "RegisterDef.h"

namespace efd {

RegisterDef registro(const QString& code, RegisterDef::Count count, const QString& parent,
                     QList<ParentBinding> bindings, RegisterDef::Occurrence occurrence)
{
    RegisterDef r;
    r.code = code;
    r.query = QStringLiteral("Q_Registro") + code;
    r.parent = parent;
    r.bindings = std::move(bindings);
    r.occurrence = occurrence;
    r.count = count;
    return r;
}

RegisterDef lidoDe(RegisterDef r, const QString& query)
{
    r.query = query;
    return r;
}

} // namespace efd
