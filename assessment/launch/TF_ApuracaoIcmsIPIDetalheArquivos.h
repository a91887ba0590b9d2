#pragma once
// The "Arquivos" tabs of the detail window's "Fechamento" page: per
// declaration the path, its file button, the last generation and the
// generate button. Each generate button checks the assessment, saves the
// row's pending edits, hands company, assessment, period and path to the
// exporter of its declaration and, once the exporter has finished its file,
// stamps the generation and stores the file in the row.
#include <QDate>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;
class RegistroExportadores;
class TF_ApuracaoIcmsIPIDetalhe;
struct ArgumentosExportacao;
struct Declaracao;
struct ResultadoExportacao;

class TF_ApuracaoIcmsIPIDetalheArquivos : public QWidget {
    Q_OBJECT
public:
    // Builds the tabs on `janela`'s row; the window places the widget.
    explicit TF_ApuracaoIcmsIPIDetalheArquivos(TF_ApuracaoIcmsIPIDetalhe* janela);

    QTabWidget* PgcArquivos = nullptr;
    QLineEdit* EdtSalvarEmEFD = nullptr;
    QPushButton* b_diretorioEFD = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    QLineEdit* EdtSalvarEmSintegra = nullptr;
    QPushButton* b_diretorioSintegra = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    QLineEdit* EdtSalvarEmGIA = nullptr;
    QPushButton* b_diretorioGIA = nullptr;
    QPushButton* b_GerarArquivoGIA = nullptr;
    QLineEdit* EdtSalvarEmDma = nullptr;
    QPushButton* b_diretorioDMA = nullptr;
    QPushButton* b_GerarArquivoDMA = nullptr;
    QLineEdit* EdtSalvarEmDIME = nullptr;
    QPushButton* b_diretorioDIME = nullptr;
    QPushButton* b_GerarArquivoDIME = nullptr;
    QLineEdit* EdtSalvarEmPGVAT = nullptr;
    QPushButton* b_diretorioPGVAT = nullptr;
    QPushButton* b_GerarArquivoPGVAT = nullptr;
    QLineEdit* edtSalvarEmDIEF = nullptr;
    QPushButton* b_DiretorioDIEF = nullptr;
    QPushButton* b_GerarArquivoDIEF = nullptr;
    QWidget* tabDIME = nullptr;
    QWidget* tabDMA = nullptr;

    // The exporters the generate buttons reach; null: RegistroExportadores::padrao().
    RegistroExportadores* exportadores = nullptr;
    // The EFD dispatcher: the company and path checks, then the exporter of
    // the layout code. A code outside "002" to "017" opens nothing.
    ResultadoExportacao GerenciarExportacaoEFD(int idApuracaoIcms, int codigoEmpresa, int geraBloco1010,
                                               const QDate& dataInicial, const QDate& dataFinal,
                                               const QString& versaoEFD, const QString& caminhoArquivo);
    // The PGVAT dispatcher (versaoEFD carries the PGVAT layout code).
    ResultadoExportacao GerenciarExportacaoPGVAT(int idApuracaoIcms, int codigoEmpresa, const QDate& dataInicial,
                                                 const QDate& dataFinal, const QString& versaoEFD,
                                                 const QString& caminhoArquivo);
    // The current period has inconsistent documents of the ICMS/IPI assessment;
    // flag "S" leaves those in a contingency form out.
    bool ExisteDocumentoInconsistente(const QString& flag);
    // The current period has inconsistent documents in a contingency form.
    bool ExisteNotaContingencia();
    // The store step: the file at `caminho` into the column of the kind word
    // `tipo`; false (nothing stored) when there is no file there.
    bool GravaArquivoApuracao(double idApuracao, const QString& caminho, const QString& tipo);

    // The window is shown: the first tab, the paths cleared, DIME only for a
    // company group of SC and DMA only for one of BA.
    void FormShow(const QString& ufEmpresa);

    void SpeedButton10Click();
    void SpeedButton12Click();
    void b_GerarArquivoGIAClick();
    void b_GerarArquivoDMAClick();
    void b_GerarArquivoDIMEClick();
    void b_GerarArquivoPGVATClick();
    void b_GerarArquivoDIEFClick();
    void b_diretorioEFDClick();
    void b_diretorioSintegraClick();
    void b_diretorioGIAClick();
    void b_diretorioDMAClick();
    void b_diretorioDIMEClick();
    void b_diretorioPGVATClick();
    void b_DiretorioDIEFClick();

private:
    void monta();
    void ligaControles();
    RegistroExportadores& registroExportadores() const;
    void exigeApuracaoFechada(const Declaracao& declaracao);
    void gravaPendentes();
    void escolheArquivo(const Declaracao& declaracao, QLineEdit* caminho);
    bool exigeCaminho(QLineEdit* caminho, const QString& mensagem, bool aborta);
    void carimbaEGrava(const Declaracao& declaracao, const QString& caminho, const ResultadoExportacao& resultado);
    void mostraCarimbo(const Declaracao& declaracao, const QString& usuario, const QString& dataHora);
    ArgumentosExportacao argumentosDaLinha(const QString& versao, const QString& caminho) const;
    ResultadoExportacao exporta(const Declaracao& declaracao, const ArgumentosExportacao& argumentos);

    TF_ApuracaoIcmsIPIDetalhe* janela_;
};
