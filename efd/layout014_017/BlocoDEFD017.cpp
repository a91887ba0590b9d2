#include "BlocoDEFD017.h"

#include "Layout017.h"

namespace efd {

QList<RegisterDef> familiaD100()
{
    RegisterDef d100;
    d100.code = QStringLiteral("D100");
    d100.queryFile = sql017(QStringLiteral("Q_RegistroD100"));
    d100.fields = 25;
    d100.count = RegisterDef::Count::IfFamily;
    return {d100};
}

QList<RegisterDef> familiaD500()
{
    RegisterDef d500;
    d500.code = QStringLiteral("D500");
    d500.queryFile = sql017(QStringLiteral("Q_RegistroD500"));
    d500.fields = 24;
    return {d500};
}

} // namespace efd
