#pragma once
// "Detalhes Informações Adicionais": one additional-information row of an ICMS
// adjustment line (the editor's Q_Adicional). Saving stores the line first.
#include <framework/windows/TF_DetailGrid5.h>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TF_ApuracaoICMSInserirCadHistorico;

namespace widgets {
class FieldBinder;
}

class TF_ApuracaoICMSInserirInfoAdicional : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoICMSInserirInfoAdicional(TF_ApuracaoICMSInserirCadHistorico* AOwner);
    ~TF_ApuracaoICMSInserirInfoAdicional() override;

    QLineEdit* DBEDocArrecadacao = nullptr;
    QComboBox* RxDBCOrigem = nullptr;
    QPlainTextEdit* DBMDesc = nullptr;
    QLineEdit* DBENumeroProcesso = nullptr;
    QPlainTextEdit* DBMComplementar = nullptr;

    void B_GravaClick() override;

private:
    TF_ApuracaoICMSInserirCadHistorico* editor_;
    widgets::FieldBinder* binder_ = nullptr;
};

extern TF_ApuracaoICMSInserirInfoAdicional* F_ApuracaoICMSInserirInfoAdicional;
