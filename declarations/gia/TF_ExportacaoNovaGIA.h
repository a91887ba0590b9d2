#pragma once
// The earlier GIA generation's window, for companies whose VERSAO_PREF is
// not "0210": the same window and layouts, its queries switched to the
// earlier selections (the company alone, no assessment id).
#include "TF_ExportacaoNovaGIA0210.h"

class TF_ExportacaoNovaGIA : public TF_ExportacaoNovaGIA0210 {
    Q_OBJECT
public:
    explicit TF_ExportacaoNovaGIA(QWidget* AOwner);
};
