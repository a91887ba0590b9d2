#include "BlocoCEFD017.h"

#include "Layout017.h"

namespace efd {

QList<RegisterDef> familiaC100()
{
    RegisterDef c100;
    c100.code = QStringLiteral("C100");
    c100.queryFile = sql017(QStringLiteral("Q_RegistroC100"));
    c100.fields = 29;
    c100.count = RegisterDef::Count::IfFamily;
    return {c100};
}

} // namespace efd
