#pragma once
// "Detalhes Bloco K": which registers of block K each option of the
// assessment writes. A window without behaviour of its own, closed with "&Sair".
#include <framework/windows/TF_Single_Form5.h>

class QTableWidget;

class TF_ApuracaoIcmsIPIDetalheBlocoK : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPIDetalheBlocoK(QWidget* parent = nullptr);

    QTableWidget* tblRegistros = nullptr;
};
