#pragma once
// The book window "Apuração ICMS/IPI": book number, first page, print date
// and the books to print (ICMS, IPI, ICMS ST, DIFAL). "&Visualiza" previews
// each chosen book in its own preview window, one after the other;
// "&Imprime" sends each to the printer chosen in the printer dialog (a file
// printer included). The work is ImpressaoLivro's.
#include "ImpressaoLivro.h"

#include <framework/print/TF_Print_Form5.h>

#include <QDate>

class QCheckBox;
class TNumEdit;

namespace widgets {
class DateEditor;
}

class TF_Apuracao_icms_ipi : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Apuracao_icms_ipi(QWidget* parent = nullptr);
    ~TF_Apuracao_icms_ipi() override;

    TNumEdit* NumLivro = nullptr;
    TNumEdit* NumFolha = nullptr;
    widgets::DateEditor* dtedtImpressao = nullptr;
    QCheckBox* chkICMS = nullptr;
    QCheckBox* chkIPI = nullptr;
    QCheckBox* chkST = nullptr;
    QCheckBox* chkDifal = nullptr;

    double FCodigoEmpresa = 0;
    double FCodigoApuracao = 0;
    QDate FDataFinal;
    QDate FDataInicial;

    void setDataInicial(const QDate& d) { FDataInicial = d; }
    void setDataFinal(const QDate& d) { FDataFinal = d; }
    void setCodigoEmpresa(double c) { FCodigoEmpresa = c; }
    void setCodigoApuracao(double c) { FCodigoApuracao = c; }

    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void dtedtImpressaoExit();
    // Checks, reads and lays out the chosen books, then previews or prints
    // each; the books laid out last (tests look at their pages).
    void Imprimir_Relatorio(bool imprime);
    const std::vector<ImpressaoLivro::Livro>& livros() const { return livros_; }

protected:
    void FormShow() override;

private:
    ImpressaoLivro::Pedido pedido() const;
    std::vector<ImpressaoLivro::Livro> livros_;
};

extern TF_Apuracao_icms_ipi* F_Apuracao_icms_ipi;
