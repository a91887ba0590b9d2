#pragma once
// "Detalhes Documentos": one document of an ICMS adjustment line (the
// editor's Q_Documentos) with its material items, whose adjustment values may
// not add up to more than the line's value.
#include <framework/windows/TF_DetailGrid5.h>

#include <db/Dataset.h>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TF_ApuracaoICMSInserirCadHistorico;

namespace widgets {
class DateEditor;
class DbGrid;
class FieldBinder;
}

class TF_ApuracaoICMSInserirDocumentos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoICMSInserirDocumentos(TF_ApuracaoICMSInserirCadHistorico* AOwner);
    ~TF_ApuracaoICMSInserirDocumentos() override;

    QLineEdit* DBEDocumento = nullptr;
    QRadioButton* rbEntrada = nullptr; // DBRDG_Tipo
    QRadioButton* rbSaida = nullptr;
    QLabel* lblEmitente = nullptr;
    QLineEdit* DBEEmitente = nullptr;
    QPushButton* B_Emitente = nullptr;
    QLabel* txtNomeEmitente = nullptr;
    QLineEdit* DBESerie = nullptr;
    QLineEdit* DBESubSerie = nullptr;
    QLineEdit* DBEModelo = nullptr;
    QPushButton* B_Modelo = nullptr;
    QLabel* txtModelo = nullptr;
    widgets::DateEditor* CXD_Emissao = nullptr;
    QLineEdit* DBEChaveAcesso = nullptr;
    widgets::DbGrid* grdItens = nullptr;
    QPushButton* B_Add = nullptr;
    QPushButton* B_Remove = nullptr;

    kdb::Dataset Q_Itens;

    void DBEEmitenteExit();
    void DBEModeloExit();
    void B_EmitenteClick();
    void B_ModeloClick();
    void B_AddClick();
    void B_RemoveClick();
    // A typed adjustment value of the current item: refused when not above
    // 0; stored when the items' sum stays within the line's value, else the
    // sum error, the value cleared and a silent abort.
    void ValorAjusteDigitado(const QVariant& valor);
    void B_GravaClick() override;
    void B_SairClick() override;

protected:
    void FormShow() override;

private:
    kdb::Dataset& documento() const;
    void regraChaveAcesso();
    void abreItens();
    void exigeItensComValor();

    TF_ApuracaoICMSInserirCadHistorico* editor_;
    widgets::FieldBinder* binder_ = nullptr;
};

extern TF_ApuracaoICMSInserirDocumentos* F_ApuracaoICMSInserirDocumentos;
