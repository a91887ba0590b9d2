#include "TF_ExportacaoNovaGIA.h"

TF_ExportacaoNovaGIA::TF_ExportacaoNovaGIA(QWidget* AOwner)
    : TF_ExportacaoNovaGIA0210(AOwner, gia::Geracao::Anterior)
{
    setObjectName(QStringLiteral("F_ExportacaoNovaGIA"));
}
