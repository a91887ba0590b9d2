#pragma once
// The assessment list, the window the host's call opens: a company group
// selector and the group's principal assessments, newest first. "Novo",
// "Altera" and "Exclui" work through the one detail window, which edits this
// window's current row (MainTable).
//
// Other windows read MainTable (the current assessment) and QryEmpresa (the
// selected group: codigo_empresa, UF, versao_pref, CGC, data_vigencia_bloco_k,
// QTDE_CGC, LISTA_EMPRESA) and cmbEmpresa's key.
#include <framework/windows/TF_EntryGrid5.h>

#include <db/Dataset.h>

#include <QDate>

class QComboBox;
class QLabel;
class TF_ApuracaoIcmsIPIDetalhe;

namespace widgets {
class DbGrid;
}

class TF_ApuracaoIcmsIPI : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPI(QWidget* parent = nullptr);
    ~TF_ApuracaoIcmsIPI() override;

    // The company groups; its current row is the selected group.
    kdb::Dataset QryEmpresa;
    QLabel* Label1 = nullptr;
    QComboBox* cmbEmpresa = nullptr;
    widgets::DbGrid* cxGrid1 = nullptr;
    TF_ApuracaoIcmsIPIDetalhe* F_ApuracaoIcmsIPIDetalhe = nullptr;

    // The selected group's code (0 when there is none).
    double codigoEmpresaSelecionada() const;
    // cmbEmpresa's key value: the selected company code, Null when none.
    QVariant cmbEmpresaKeyValue() const;
    // Selects a group by its code; false when the list does not offer it.
    bool selecionaEmpresa(double codigoEmpresa);

    QDate BuscaPeriodoCadastrar(double vCodigoEmpresa);
    bool VerificaSeDataDisponivel(double vCodigoEmpresa, const QDate& vData);

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void cxGrid1DBTableView1CellDblClick();

protected:
    void FormShow() override;
    void MainTableAfterPost() override;

    void MainTableBeforeOpen();
    void MainTableNewRecord();
    void MainTableBeforePost();
    void QryEmpresaAfterScroll();
    void cmbEmpresaChange(int index);

private:
    void carregaEmpresas();
    bool loadingCompanies_ = false;
};

// The list window while it exists (the last one created).
extern TF_ApuracaoIcmsIPI* F_ApuracaoIcmsIPI;
