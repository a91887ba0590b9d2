#pragma once
// "Detalhes Impostos Devidos no Mês Referência": one annex III row of the
// DIEF window's Q_AnexoIII, edited in place and saved at once.
#include <framework/windows/TF_DetailGrid5.h>

class QLabel;
class QLineEdit;
class QToolButton;

namespace widgets {
class FieldBinder;
}

class TF_ExportarDIEFDetImpostosDevidos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `anexo`: the window's Q_AnexoIII.
    TF_ExportarDIEFDetImpostosDevidos(QWidget* AOwner, kdb::Dataset& anexo);

    QLineEdit* dbeReferencia = nullptr;
    QLineEdit* dbeReceita = nullptr;
    QToolButton* btnBuscaReceita = nullptr;
    QLineEdit* dbeDescricao = nullptr;
    QLineEdit* dbeValor = nullptr;
    QLineEdit* dbeRessarcimento = nullptr;
    QLineEdit* dbeTotal = nullptr;

    void btnBuscaReceitaClick();
    void dbeReceitaExit();
    void CalculaValorTotal();
    void ValidaCodigoReceita();
    void B_GravaClick() override;

private:
    kdb::Dataset& anexo_;
    widgets::FieldBinder* binder_ = nullptr;
};
