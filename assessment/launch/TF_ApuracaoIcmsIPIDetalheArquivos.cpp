/*
 * Builds the tab page from which tax declaration files are generated, with a path, a folder
 * button, the last stamp and a generate button per declaration. A generate click checks the
 * current assessment row, saves pending edits, gathers arguments from the row, and hands them to
 * an exporter found by declaration and layout code. A finished result then goes back into the row
 * as user and date stamps together with a stored copy of the file; DIEF stores these during the
 * export instead. The row and the edit state belong to the owning window, reached through janela_,
 * and refusals end in a message and a return or a silent abort.
 */
#include "TF_ApuracaoIcmsIPIDetalheArquivos.h"

#include "ArquivoApuracao.h"
#include "CaminhoArquivo.h"
#include "Declaracao.h"
#include "ExportadorDeclaracao.h"
#include "InconsistenciaFiscal.h"
#include "OrdensProducaoAbertas.h"
#include "RegistroExportadores.h"

#include <assessment/SqlResource.h>
#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/controls/Controles.h>
#include <assessment/controls/DbLabel.h>

#include <framework/database/TDataModule_Library.h>
#include <framework/routines/DatabaseRoutines.h>

#include <db/Transaction.h>
#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Tipo = Declaracao::Tipo;

// A text of blanks counts as empty too, so "   " is treated like a null field.
bool vazio(const kdb::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// The static string lives until the program ends, which is what makes returning a reference valid.
// This wording serves the dispatchers and the DMA, DIME and DIEF buttons; GIA and Sintegra use the
// next one.
const QString& mensagemSemArquivo()
{
    static const QString m = QStringLiteral("Por favor especifique o arquivo antes de continuar.");
    return m;
}

const QString& mensagemSemCaminho()
{
    static const QString m = QStringLiteral("Por favor especifique o caminho do arquivo antes de continuar.");
    return m;
}

// The dispatchers' own refusals: no company, no path.
bool dispatcherAceita(QWidget* janela, int codigoEmpresa, const QString& caminhoArquivo)
{
    // The company is tested before the path, so when both are missing only the company message
    // appears. Zero and negative codes are refused alike.
    if (codigoEmpresa <= 0) {
        dialogs::warning(QStringLiteral("É necessário informar a empresa!"), janela);
        return false;
    }
    if (caminhoArquivo.trimmed().isEmpty()) {
        dialogs::information(mensagemSemArquivo(), janela);
        return false;
    }
    return true;
}

} // namespace

// monta() has to run first: it fills the button pointers that ligaControles() connects.
TF_ApuracaoIcmsIPIDetalheArquivos::TF_ApuracaoIcmsIPIDetalheArquivos(TF_ApuracaoIcmsIPIDetalhe* janela)
    : janela_(janela)
{
    setObjectName(QStringLiteral("pnlArquivos"));
    monta();
    ligaControles();
}

// Builds the tabs from one table: each row names the controls of a declaration, and the loop
// creates them and stores their addresses in the form's fields. A new declaration needs a row
// here, its fields, and its two connections in ligaControles().
void TF_ApuracaoIcmsIPIDetalheArquivos::monta()
{
    using controles::botao;
    using controles::botaoPesquisa;
    using controles::editor;
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PgcArquivos = controles::nomeado(new QTabWidget(this), QStringLiteral("PgcArquivos"));
    PgcArquivos->setDocumentMode(true);
    raiz->addWidget(PgcArquivos);
    // The double pointers hold the addresses of the form's own fields, so the loop can assign the
    // widgets it creates. usuario and data are column names of the assessment row and also give
    // the labels their object names, such as txt_DATA_GERACAO_EFD. aba is null for a tab that
    // nobody needs to reach later.
    struct Aba {
        const char* titulo;
        QLineEdit** caminho;
        const char* nomeCaminho;
        QPushButton** pasta;
        const char* nomePasta;
        QPushButton** gera;
        const char* nomeGera;
        const char* rotuloGera;
        const char* usuario;
        const char* data;
        QWidget** aba;
    };
    // The order of the rows is the order of the tabs. Only DMA and DIME keep their page, because
    // FormShow() takes those two out and puts them back by state.
    const Aba abas[] = {
        {"EFD", &EdtSalvarEmEFD, "EdtSalvarEmEFD", &b_diretorioEFD, "b_diretorioEFD", &SpeedButton10, "SpeedButton10",
         "G&erar Arquivo", "USUARIO_GERACAO_EFD", "DATA_GERACAO_EFD", nullptr},
        {"Sintegra", &EdtSalvarEmSintegra, "EdtSalvarEmSintegra", &b_diretorioSintegra, "b_diretorioSintegra",
         &SpeedButton12, "SpeedButton12", "G&erar Arquivo", "USUARIO_GERACAO_SINTEGRA", "DATA_GERACAO_SINTEGRA", nullptr},
        {"GIA", &EdtSalvarEmGIA, "EdtSalvarEmGIA", &b_diretorioGIA, "b_diretorioGIA", &b_GerarArquivoGIA,
         "b_GerarArquivoGIA", "G&erar Arquivo", "USUARIO_GERACAO_GIA", "DATA_GERACAO_GIA", nullptr},
        {"DMA", &EdtSalvarEmDma, "EdtSalvarEmDma", &b_diretorioDMA, "b_diretorioDMA", &b_GerarArquivoDMA,
         "b_GerarArquivoDMA", "G&erar Arquivo", "USUARIO_GERACAO_DMA", "DATA_GERACAO_DMA", &tabDMA},
        {"DIME", &EdtSalvarEmDIME, "EdtSalvarEmDIME", &b_diretorioDIME, "b_diretorioDIME", &b_GerarArquivoDIME,
         "b_GerarArquivoDIME", "G&erar Arquivo", "USUARIO_GERACAO_DIME", "DATA_GERACAO_DIME", &tabDIME},
        {"PGVAT", &EdtSalvarEmPGVAT, "EdtSalvarEmPGVAT", &b_diretorioPGVAT, "b_diretorioPGVAT", &b_GerarArquivoPGVAT,
         "b_GerarArquivoPGVAT", "G&erar Arquivo", "USUARIO_GERACAO_PGVAT", "DATA_GERACAO_PGVAT", nullptr},
        {"DIEF", &edtSalvarEmDIEF, "edtSalvarEmDIEF", &b_DiretorioDIEF, "b_DiretorioDIEF", &b_GerarArquivoDIEF,
         "b_GerarArquivoDIEF", "G&erar Arquivo", "USUARIO_GERACAO_DIEF", "DATA_GERACAO_DIEF", nullptr},
    };
    kdb::Dataset* linha = &janela_->linha();
    for (const Aba& a : abas) {
        // The page is created without a parent; addTab() at the end of the loop hands it to the
        // tab widget, which then owns it.
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("tab") + QString::fromLatin1(a.titulo));
        auto* g = new QGridLayout(w);
        g->addWidget(new QLabel(QStringLiteral("Salvar em"), w), 0, 0);
        *a.caminho = editor(QString::fromLatin1(a.nomeCaminho), w);
        *a.pasta = botaoPesquisa(QString::fromLatin1(a.nomePasta), w);
        (*a.pasta)->setToolTip(QStringLiteral("Escolher o arquivo"));
        g->addWidget(*a.caminho, 0, 1);
        g->addWidget(*a.pasta, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Última geração"), w), 1, 0);
        auto* usuario = new DbLabel(linha, QString::fromLatin1(a.usuario), w);
        usuario->setObjectName(QStringLiteral("txt_") + QString::fromLatin1(a.usuario));
        auto* quando = new DbLabel(linha, QString::fromLatin1(a.data), w, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        quando->setObjectName(QStringLiteral("txt_") + QString::fromLatin1(a.data));
        // The button on the line of the last generation: the closing tab fits a 768-pixel screen.
        *a.gera = botao(QString::fromLatin1(a.nomeGera), QString::fromUtf8(a.rotuloGera), w);
        auto* linhaGeracao = new QWidget(w);
        auto* lg = new QHBoxLayout(linhaGeracao);
        lg->setContentsMargins(0, 0, 0, 0);
        lg->addWidget(usuario);
        lg->addWidget(quando);
        lg->addStretch(1);
        lg->addWidget(*a.gera);
        g->addWidget(linhaGeracao, 1, 1);
        g->setColumnStretch(1, 1);
        // Row 2 holds no widget. Its stretch takes the spare height and keeps the two lines at the
        // top of the page.
        g->setRowStretch(2, 1);
        PgcArquivos->addTab(w, QString::fromLatin1(a.titulo));
        if (a.aba)
            *a.aba = w;
    }
}

// Ties every generate and folder button to its handler. Handlers may leave through
// dialogs::abortSilently(), so a new button should be connected through the same guarded helper
// and not with a plain connect().
void TF_ApuracaoIcmsIPIDetalheArquivos::ligaControles()
{
    // Takes the handler as a member function pointer and drops the checked flag of clicked(),
    // which the handlers have no use for.
    auto clique = [this](QAbstractButton* b, void (TF_ApuracaoIcmsIPIDetalheArquivos::*h)()) {
        dialogs::connectGuarded(b, &QAbstractButton::clicked, this, [this, h](bool) { (this->*h)(); });
    };
    clique(SpeedButton10, &TF_ApuracaoIcmsIPIDetalheArquivos::SpeedButton10Click);
    clique(SpeedButton12, &TF_ApuracaoIcmsIPIDetalheArquivos::SpeedButton12Click);
    clique(b_GerarArquivoGIA, &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoGIAClick);
    clique(b_GerarArquivoDMA, &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDMAClick);
    clique(b_GerarArquivoDIME, &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDIMEClick);
    clique(b_GerarArquivoPGVAT, &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoPGVATClick);
    clique(b_GerarArquivoDIEF, &TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDIEFClick);
    clique(b_diretorioEFD, &TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioEFDClick);
    clique(b_diretorioSintegra, &TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioSintegraClick);
    clique(b_diretorioGIA, &TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioGIAClick);
    clique(b_diretorioDMA, &TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioDMAClick);
    clique(b_diretorioDIME, &TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioDIMEClick);
    clique(b_diretorioPGVAT, &TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioPGVATClick);
    clique(b_DiretorioDIEF, &TF_ApuracaoIcmsIPIDetalheArquivos::b_DiretorioDIEFClick);
}

// Prepares the page for a company each time the window is shown: first tab in front, paths of the
// previous use cleared, and the state tabs rebuilt from ufEmpresa. The comparison is exact, so the
// state has to arrive as "BA" or "SC", upper case and without blanks.
void TF_ApuracaoIcmsIPIDetalheArquivos::FormShow(const QString& ufEmpresa)
{
    PgcArquivos->setCurrentIndex(0);
    for (QLineEdit* e : {EdtSalvarEmEFD, EdtSalvarEmGIA, EdtSalvarEmSintegra, EdtSalvarEmDIME, EdtSalvarEmDma})
        e->clear();
    // The state's own tabs are taken out and put back in place: a tab made
    // visible again while the page control is hidden stays off its bar.
    const struct {
        // depoisDe is the page the tab follows when that page is on the bar. DIME names DMA, which
        // may itself be absent, hence the fallback to GIA in the insert loop.
        QWidget* aba;
        const char* titulo;
        QWidget* depoisDe;
        bool visivel;
    } estaduais[] = {
        {tabDMA, "DMA", EdtSalvarEmGIA->parentWidget(), ufEmpresa == QLatin1String("BA")},
        {tabDIME, "DIME", tabDMA, ufEmpresa == QLatin1String("SC")},
    };
    // Both tabs are removed before either is inserted, so the positions computed below start from
    // the same bar whatever the last company was. removeTab() does not delete the page, so tabDMA
    // and tabDIME stay valid for later calls.
    for (const auto& e : estaduais) {
        const int i = PgcArquivos->indexOf(e.aba);
        if (i >= 0)
            PgcArquivos->removeTab(i);
    }
    for (const auto& e : estaduais) {
        if (!e.visivel)
            continue;
        // For "SC" the DMA page is off the bar and indexOf() gives -1, so the GIA page is used:
        // with EFD 0, Sintegra 1 and GIA 2, DIME goes in at 3. For "BA" DMA lands at 3 in the same
        // way. For another state neither is inserted and PGVAT follows GIA.
        int depois = PgcArquivos->indexOf(e.depoisDe);
        if (depois < 0)
            depois = PgcArquivos->indexOf(EdtSalvarEmGIA->parentWidget());
        PgcArquivos->insertTab(depois + 1, e.aba, QString::fromLatin1(e.titulo));
    }
    PgcArquivos->setCurrentIndex(0);
}

// --- shared steps ----------------------------------------------------------------

RegistroExportadores& TF_ApuracaoIcmsIPIDetalheArquivos::registroExportadores() const
{
    // A registry set in exportadores takes the place of the system's own one, for the lookup in
    // exporta().
    return exportadores ? *exportadores : RegistroExportadores::padrao();
}

// The buffer's DATA_FECHAMENTO decides, as the closed check of every button.
void TF_ApuracaoIcmsIPIDetalheArquivos::exigeApuracaoFechada(const Declaracao& declaracao)
{
    // A row that is not open is refused with the same message as an open assessment. Code after
    // this call can therefore read the row without testing linhaAberta() again.
    if (janela_->linhaAberta() && !janela_->linha().field(QStringLiteral("DATA_FECHAMENTO")).isNull())
        return;
    dialogs::information(QStringLiteral("Atenção! Para gerar o Arquivo ") + declaracao.palavra
                             + QStringLiteral(" é necessário que a Apuração ICMS para este período esteja Fechada! "
                                              "Por favor, verifique! "),
                         janela_);
    // Callers do not test a result: they count on this call not coming back to them.
    dialogs::abortSilently();
}

// Called before the export in each generate handler, so that exporters find the row's edits
// already stored. It does nothing when the row is not being edited.
void TF_ApuracaoIcmsIPIDetalheArquivos::gravaPendentes()
{
    if (janela_->editando())
        janela_->Grava();
}

// An empty path, a missing folder or a folder: the message and the focus on
// the edit; then a silent abort, or false to let the handler return.
bool TF_ApuracaoIcmsIPIDetalheArquivos::exigeCaminho(QLineEdit* caminho, const QString& mensagem, bool aborta)
{
    // recusa holds the text to show, and stays without a value when the path is accepted. A blank
    // path gets the caller's wording; any other path gets the reason given by CaminhoArquivo.
    std::optional<QString> recusa;
    if (caminho->text().trimmed().isEmpty())
        recusa = mensagem;
    else
        recusa = CaminhoArquivo::recusa(caminho->text());
    if (!recusa)
        return true;
    dialogs::information(*recusa, janela_);
    // The focus moves only to an edit that is enabled and not hidden inside the window, since a
    // disabled or hidden one could not take the correction.
    if (caminho->isEnabled() && caminho->isVisibleTo(janela_))
        caminho->setFocus();
    if (aborta)
        dialogs::abortSilently();
    return false;
}

// Collects what an exporter needs from the current row and the company record. It does not check
// anything: callers make sure that the row is open, and the path is passed on exactly as given, so
// a caller that wants it trimmed does that itself.
ArgumentosExportacao TF_ApuracaoIcmsIPIDetalheArquivos::argumentosDaLinha(const QString& versao, const QString& caminho) const
{
    const kdb::Dataset& row = janela_->linha();
    ArgumentosExportacao a;
    a.codigoEmpresa = row.field(QStringLiteral("CODIGO_EMPRESA")).asInt();
    a.idApuracaoIcms = row.field(QStringLiteral("ID_APURACAO_ICMS")).asInt();
    a.geraBloco1010 = row.field(QStringLiteral("GERA_BLOCO_1010_EFD_FISCAL")).asInt();
    a.dataInicial = row.field(QStringLiteral("DATA_INICIAL")).asDate();
    a.dataFinal = row.field(QStringLiteral("DATA_FINAL")).asDate();
    a.caminhoArquivo = caminho;
    // The account is carried as a raw value, not as a number, so a null account is not turned into
    // 0 here.
    a.contaContabil = row.field(QStringLiteral("CODIGO_CONTA_CONTABIL")).value;
    const kdb::Dataset& empresa = janela_->lista()->QryEmpresa;
    // Without a current company record ufEmpresa keeps its initial value, and the export still
    // goes on.
    if (empresa.isOpen() && empresa.recNo() >= 0)
        a.ufEmpresa = empresa.field(QStringLiteral("UF")).asString().trimmed();
    a.versao = versao;
    return a;
}

// The exporter of the declaration and layout: "not available" while none is
// plugged in; a path whose folder is missing or that names a folder is
// refused before the exporter could create anything.
ResultadoExportacao TF_ApuracaoIcmsIPIDetalheArquivos::exporta(const Declaracao& declaracao,
                                                       const ArgumentosExportacao& argumentos)
{
    // The lookup comes before the path check, so a layout without exporter is reported as such
    // even when the path is bad too. An empty function tests as false here.
    const ExportadorDeclaracao exportador = registroExportadores().busca(declaracao.tipo, argumentos.versao);
    if (!exportador) {
        dialogs::information(RegistroExportadores::mensagemIndisponivel(declaracao, argumentos.versao), janela_);
        // The default result stands for "nothing generated". carimbaEGrava() and the DIEF handler
        // look at concluido before they stamp anything.
        return {};
    }
    if (const auto recusa = CaminhoArquivo::recusa(argumentos.caminhoArquivo)) {
        dialogs::information(*recusa, janela_);
        return {};
    }
    return exportador(janela_, argumentos);
}

// Only a finished file is stamped: the stamps, the file and the account the
// exporter ended with are saved together, or not at all.
void TF_ApuracaoIcmsIPIDetalheArquivos::carimbaEGrava(const Declaracao& declaracao, const QString& caminho,
                                              const ResultadoExportacao& resultado)
{
    // The row is tested again because the exporter has run since the handler's own check.
    if (!resultado.concluido || !janela_->linhaAberta())
        return;
    kdb::Dataset& row = janela_->linha();
    // Opened before the file is stored, so that the file copy and the row saved by Grava() share
    // one transaction. The return below leaves without commit(), and the stamps are not touched in
    // that case.
    kdb::Transaction transacao(row.connection());
    if (!GravaArquivoApuracao(janela_->idAtual(), caminho, declaracao.palavra)) {
        dialogs::information(QStringLiteral("O arquivo \"%1\" não foi encontrado. A geração não foi registrada.")
                                 .arg(QDir::toNativeSeparators(caminho.trimmed())),
                             janela_);
        return;
    }
    // The row has to be in edit state before setField(), and gravaPendentes() may have ended the
    // earlier edit.
    if (!janela_->editando())
        row.edit();
    // Without a value the exporter had no account to report and the column keeps what it has. A
    // value that is present is written.
    if (resultado.contaContabil)
        row.setField(QStringLiteral("CODIGO_CONTA_CONTABIL"), *resultado.contaContabil);
    // The user comes from the database session and the time from the server, so stamps from
    // different workstations follow one clock.
    row.setField(declaracao.colunaUsuario, RetornaUsuarioBanco());
    row.setField(declaracao.colunaData, kdb::isoDateTime(DataServidor()));
    // The order matters: Grava() writes the row inside the transaction, commit() makes it final
    // together with the file, and Altera() follows only once both are stored.
    janela_->Grava();
    transacao.commit();
    janela_->Altera();
}

// Finds the declaration again from its word, the palavra that carimbaEGrava() passes as tipo. An
// unknown word gives false and stores nothing.
bool TF_ApuracaoIcmsIPIDetalheArquivos::GravaArquivoApuracao(double idApuracao, const QString& caminho, const QString& tipo)
{
    const Declaracao* declaracao = Declaracao::daPalavra(tipo);
    if (!declaracao)
        return false;
    return ArquivoApuracao(Data_Base()).grava(idApuracao, caminho, *declaracao);
}

// --- inconsistency counters --------------------------------------------------------

bool TF_ApuracaoIcmsIPIDetalheArquivos::ExisteDocumentoInconsistente(const QString& flag)
{
    // Without an open row there is no company or period to ask about, so the answer is "none".
    if (!janela_->linhaAberta())
        return false;
    const kdb::Dataset& row = janela_->linha();
    const InconsistenciaFiscal consulta(Data_Base(), row.field(QStringLiteral("CODIGO_EMPRESA")).value,
                                        row.field(QStringLiteral("DATA_INICIAL")).asDate(),
                                        row.field(QStringLiteral("DATA_FINAL")).asDate());
    // Only the exact text "S" leaves contingency notes out of the count; any other flag counts all
    // forms. The EFD button passes "S" because it asks about contingency notes in a separate step.
    const auto forma = flag == QLatin1String("S") ? InconsistenciaFiscal::Forma::ForaDeContingencia
                                                  : InconsistenciaFiscal::Forma::Todas;
    return consulta.conta(forma) >= 1;
}

bool TF_ApuracaoIcmsIPIDetalheArquivos::ExisteNotaContingencia()
{
    // Complements ExisteDocumentoInconsistente() called with "S": same company and period, but
    // counting the contingency notes alone. One note is enough for true.
    if (!janela_->linhaAberta())
        return false;
    const kdb::Dataset& row = janela_->linha();
    const InconsistenciaFiscal consulta(Data_Base(), row.field(QStringLiteral("CODIGO_EMPRESA")).value,
                                        row.field(QStringLiteral("DATA_INICIAL")).asDate(),
                                        row.field(QStringLiteral("DATA_FINAL")).asDate());
    return consulta.conta(InconsistenciaFiscal::Forma::EmContingencia) >= 1;
}

// --- dispatchers -------------------------------------------------------------------

ResultadoExportacao TF_ApuracaoIcmsIPIDetalheArquivos::GerenciarExportacaoEFD(int idApuracaoIcms, int codigoEmpresa,
                                                                      int geraBloco1010, const QDate& dataInicial,
                                                                      const QDate& dataFinal,
                                                                      const QString& versaoEFD,
                                                                      const QString& caminhoArquivo)
{
    // A refused company or path has already shown its message, while a text that is no layout code
    // returns silently: "016" goes on to the lookup, "16" or an empty version opens nothing.
    if (!dispatcherAceita(janela_, codigoEmpresa, caminhoArquivo) || !RegistroExportadores::layoutEFD(versaoEFD))
        return {};
    // Starts from the row and then overwrites the fields given as parameters. The account and the
    // state still come from the row, so the row must be loaded even though the main values are
    // passed in.
    ArgumentosExportacao a = argumentosDaLinha(versaoEFD, caminhoArquivo);
    a.idApuracaoIcms = idApuracaoIcms;
    a.codigoEmpresa = codigoEmpresa;
    a.geraBloco1010 = geraBloco1010;
    a.dataInicial = dataInicial;
    a.dataFinal = dataFinal;
    return exporta(Declaracao::de(Tipo::EFD), a);
}

ResultadoExportacao TF_ApuracaoIcmsIPIDetalheArquivos::GerenciarExportacaoPGVAT(int idApuracaoIcms, int codigoEmpresa,
                                                                        const QDate& dataInicial,
                                                                        const QDate& dataFinal,
                                                                        const QString& versaoEFD,
                                                                        const QString& caminhoArquivo)
{
    // Same path as the EFD dispatcher, with the PGVAT layout list as the filter. geraBloco1010 is
    // not a parameter here and stays as read from the row.
    if (!dispatcherAceita(janela_, codigoEmpresa, caminhoArquivo) || !RegistroExportadores::layoutPGVAT(versaoEFD))
        return {};
    ArgumentosExportacao a = argumentosDaLinha(versaoEFD, caminhoArquivo);
    a.idApuracaoIcms = idApuracaoIcms;
    a.codigoEmpresa = codigoEmpresa;
    a.dataInicial = dataInicial;
    a.dataFinal = dataFinal;
    return exporta(Declaracao::de(Tipo::PGVAT), a);
}

// --- generate buttons --------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalheArquivos::SpeedButton10Click()
{
    // The checks run from the notes to the closed period, open production orders and the
    // accountant's data, and all come before gravaPendentes(), so an export refused by one of them
    // does not save the pending edits.
    const Declaracao& efd = Declaracao::de(Tipo::EFD);
    if (!janela_->linhaAberta())
        return;
    // The EFD ICMS/IPI begins in January 2009: an earlier period has no layout.
    if (janela_->linha().field(QStringLiteral("VERSAO_EFD")).asString().trimmed().isEmpty()
        && janela_->linha().field(QStringLiteral("DATA_INICIAL")).asDate() < QDate(2009, 1, 1)) {
        // Both conditions are needed: a period starting 2008-12-01 with no layout code is refused,
        // while the same period with a code filled in goes on.
        dialogs::information(QStringLiteral("Não existe arquivo da EFD ICMS/IPI para períodos anteriores a 2009."),
                             janela_);
        return;
    }
    // Notes in these states stop the export outright. Contingency notes, tested next, only need
    // the user's consent.
    if (ExisteDocumentoInconsistente(QStringLiteral("S"))) {
        dialogs::information(QStringLiteral("Não é possível gerar o arquivo EFD. O período possui Notas \"Em Digitação\" "
                                            "e \"Em Processamento\" ! Favor verificar as notas com problema, apurar e "
                                            "tentar novamente!"),
                             janela_);
        return;
    }
    // The question is asked only when such notes exist; answering no ends the click with no
    // further message.
    if (ExisteNotaContingencia()
        && !dialogs::confirm(
            QStringLiteral("Encontramos notas em Contingência no período não autorizadas! Deseja continuar? "), janela_))
        dialogs::abortSilently();
    exigeApuracaoFechada(efd);

    kdb::Dataset& row = janela_->linha();
    const QDate inicio = row.field(QStringLiteral("DATA_INICIAL")).asDate();
    const QDate fim = row.field(QStringLiteral("DATA_FINAL")).asDate();
    const QDate hoje = DataServidor().date();
    // Open orders matter only once the period has ended and the row asks for block K. For a period
    // ending on 31 March the test is skipped on 31 March itself and runs from 1 April, by the
    // server's date.
    if (fim < hoje && row.field(QStringLiteral("GERA_BLOCO_K")).asInt() == 1) {
        const QStringList ordens = OrdensProducaoAbertas(Data_Base())
                                       .lista(row.field(QStringLiteral("CODIGO_EMPRESA")).value, inicio, fim, hoje);
        if (!ordens.isEmpty()) {
            dialogs::error(OrdensProducaoAbertas::mensagem(ordens), janela_);
            dialogs::abortSilently();
        }
    }

    const QString versao = row.field(QStringLiteral("VERSAO_EFD")).asString();
    // This layout needs the accountant's e-mail, which takes two steps: the row must name the
    // accounting office, and that entity must yield an e-mail. The first abort also keeps an empty
    // id from reaching the query.
    if (versao == QLatin1String("007")) {
        const kdb::Field escritorio = row.field(QStringLiteral("ID_ENTIDADE_ESCRITORIO"));
        if (vazio(escritorio)) {
            dialogs::information(
                QStringLiteral("Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem "
                               "que ser preechido o campo \"Escritório Contabilidade\" na aba \"Parâmetros\"! Por "
                               "favor, reabra a apuração e verifique! "),
                janela_);
            dialogs::abortSilently();
        }
        const QVariant email = Data_Base().selectValue(assessmentSql(QStringLiteral("launch/Q_EmailContador.sql")),
                                                       {{QStringLiteral("ID_ENTIDADE"), escritorio.value}});
        if (email.isNull()) {
            dialogs::information(QStringLiteral("Atenção! Na versão 007 do EFD é obrigatório informar o email do "
                                                "contador! Por favor, verifique o cadastro de entidade do contador "
                                                "informado nos Parâmetros! "),
                                 janela_);
            dialogs::abortSilently();
        }
    }

    gravaPendentes();
    // Read once, so that the path given to the exporter is the very one whose file is stored
    // afterwards.
    const QString caminho = EdtSalvarEmEFD->text();
    const ResultadoExportacao r = GerenciarExportacaoEFD(
        row.field(QStringLiteral("ID_APURACAO_ICMS")).asInt(), row.field(QStringLiteral("CODIGO_EMPRESA")).asInt(),
        row.field(QStringLiteral("GERA_BLOCO_1010_EFD_FISCAL")).asInt(), inicio, fim, versao, caminho);
    carimbaEGrava(efd, caminho, r);
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoGIAClick()
{
    const Declaracao& gia = Declaracao::de(Tipo::GIA);
    exigeApuracaoFechada(gia);
    // With true a refusal aborts, so the result needs no test. It stands before gravaPendentes(),
    // so a bad path leaves the edits unsaved.
    exigeCaminho(EdtSalvarEmGIA, mensagemSemCaminho(), true);
    gravaPendentes();
    const kdb::Dataset& empresa = janela_->lista()->QryEmpresa;
    // Picks the registry key: "0210" when the current company record says so, otherwise the empty
    // code of the older layout. A closed or empty company list also leads to the older one.
    const bool nova = empresa.isOpen() && empresa.recNo() >= 0
        && empresa.field(QStringLiteral("VERSAO_PREF")).asString().trimmed() == QLatin1String("0210");
    const QString caminho = EdtSalvarEmGIA->text();
    const ArgumentosExportacao a
        = argumentosDaLinha(nova ? QStringLiteral("0210") : QString(), caminho.trimmed());
    carimbaEGrava(gia, caminho, exporta(gia, a));
}

void TF_ApuracaoIcmsIPIDetalheArquivos::SpeedButton12Click()
{
    // Sintegra has no layout code, so its exporter is looked up with an empty version. The steps
    // and their order are those of GIA.
    const Declaracao& sintegra = Declaracao::de(Tipo::Sintegra);
    exigeApuracaoFechada(sintegra);
    exigeCaminho(EdtSalvarEmSintegra, mensagemSemCaminho(), true);
    gravaPendentes();
    const QString caminho = EdtSalvarEmSintegra->text();
    carimbaEGrava(sintegra, caminho, exporta(sintegra, argumentosDaLinha(QString(), caminho.trimmed())));
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDMAClick()
{
    const Declaracao& dma = Declaracao::de(Tipo::DMA);
    exigeApuracaoFechada(dma);
    // Here the edits are saved before the path is checked, so they stay saved even if the path is
    // then refused. The refusal returns instead of aborting.
    gravaPendentes();
    if (!exigeCaminho(EdtSalvarEmDma, mensagemSemArquivo(), false))
        return;
    const QString caminho = EdtSalvarEmDma->text();
    carimbaEGrava(dma, caminho, exporta(dma, argumentosDaLinha(QString(), caminho)));
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDIMEClick()
{
    // Same sequence as DMA: closed period, save, path check, export, stamp.
    const Declaracao& dime = Declaracao::de(Tipo::DIME);
    exigeApuracaoFechada(dime);
    gravaPendentes();
    if (!exigeCaminho(EdtSalvarEmDIME, mensagemSemArquivo(), false))
        return;
    const QString caminho = EdtSalvarEmDIME->text();
    carimbaEGrava(dime, caminho, exporta(dime, argumentosDaLinha(QString(), caminho)));
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoPGVATClick()
{
    const Declaracao& pgvat = Declaracao::de(Tipo::PGVAT);
    exigeApuracaoFechada(pgvat);
    // No path check of its own follows: a blank path is caught by the dispatcher and an unusable
    // folder by exporta(), both before the exporter runs.
    gravaPendentes();
    const kdb::Dataset& row = janela_->linha();
    const QString caminho = EdtSalvarEmPGVAT->text();
    const ResultadoExportacao r = GerenciarExportacaoPGVAT(
        row.field(QStringLiteral("ID_APURACAO_ICMS")).asInt(), row.field(QStringLiteral("CODIGO_EMPRESA")).asInt(),
        row.field(QStringLiteral("DATA_INICIAL")).asDate(), row.field(QStringLiteral("DATA_FINAL")).asDate(),
        row.field(QStringLiteral("VERSAO_PGVAT")).asString(), caminho);
    carimbaEGrava(pgvat, caminho, r);
}

// The DIEF window stores its header, the file's copy and the stamps in one
// unit with its file (all or none); here the row only shows the stamps of a
// finished file, which are already stored.
void TF_ApuracaoIcmsIPIDetalheArquivos::b_GerarArquivoDIEFClick()
{
    const Declaracao& dief = Declaracao::de(Tipo::DIEF);
    exigeApuracaoFechada(dief);
    gravaPendentes();
    if (!exigeCaminho(edtSalvarEmDIEF, mensagemSemArquivo(), false))
        return;
    ArgumentosExportacao a = argumentosDaLinha(QString(), edtSalvarEmDIEF->text());
    // Taken before the export, so the generation is stored under the assessment the click started
    // from.
    const QVariant id = janela_->idAtual();
    QString usuario;
    QString dataHora;
    // The exporter calls this with the file's bytes. It captures local variables by reference, so
    // it must be called before exporta() returns and not kept for later. The two texts are filled
    // here so that the row later shows exactly the user and time that were stored.
    a.gravaGeracao = [&](const QByteArray& arquivo) {
        usuario = RetornaUsuarioBanco();
        dataHora = kdb::isoDateTime(DataServidor());
        ArquivoApuracao(Data_Base()).gravaGeracao(id, arquivo, usuario, dataHora, dief);
    };
    if (!exporta(dief, a).concluido || !janela_->linhaAberta())
        return;
    // Replaces carimbaEGrava(), which would store the file and the stamps a second time.
    mostraCarimbo(dief, usuario, dataHora);
}

// Stamps that are stored already, into the row without writing them again
// (the row's own changes were saved before the export).
void TF_ApuracaoIcmsIPIDetalheArquivos::mostraCarimbo(const Declaracao& declaracao, const QString& usuario,
                                                      const QString& dataHora)
{
    kdb::Dataset& row = janela_->linha();
    if (!janela_->editando())
        row.edit();
    row.setField(declaracao.colunaUsuario, usuario);
    row.setField(declaracao.colunaData, dataHora);
    // post() and commitUpdates() stand in for Grava(): the row takes the stamps as already
    // applied. Other unsaved edits in the row would be taken as stored too, which is why the
    // handler calls gravaPendentes() first.
    row.post();
    row.commitUpdates();
    janela_->Altera();
}

// --- folder buttons ----------------------------------------------------------------

// The save dialog starts in the user's home folder with the name proposed for
// the period.
void TF_ApuracaoIcmsIPIDetalheArquivos::escolheArquivo(const Declaracao& declaracao, QLineEdit* caminho)
{
    // Choosing a path does not need an open row; without one the proposed name is built from a
    // null date.
    const QDate inicio = janela_->linhaAberta() ? janela_->linha().field(QStringLiteral("DATA_INICIAL")).asDate() : QDate();
    const QString nome
        = dialogs::saveTextFileName(QDir(QDir::homePath()).filePath(declaracao.nomeProposto(inicio)), janela_);
    // A cancelled dialog gives an empty name and leaves the path as it was. Otherwise the
    // separators follow the platform, so on Windows "C:/dados/a.txt" is shown with backslashes.
    if (!nome.isEmpty())
        caminho->setText(QDir::toNativeSeparators(nome));
}

// This and the handlers below only pair a declaration with its edit. The pair has to match the
// tab, since the declaration decides the proposed name and the edit is what the generate button
// reads.
void TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioEFDClick()
{
    escolheArquivo(Declaracao::de(Tipo::EFD), EdtSalvarEmEFD);
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioSintegraClick()
{
    escolheArquivo(Declaracao::de(Tipo::Sintegra), EdtSalvarEmSintegra);
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioGIAClick()
{
    escolheArquivo(Declaracao::de(Tipo::GIA), EdtSalvarEmGIA);
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioDMAClick()
{
    escolheArquivo(Declaracao::de(Tipo::DMA), EdtSalvarEmDma);
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioDIMEClick()
{
    escolheArquivo(Declaracao::de(Tipo::DIME), EdtSalvarEmDIME);
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_diretorioPGVATClick()
{
    escolheArquivo(Declaracao::de(Tipo::PGVAT), EdtSalvarEmPGVAT);
}

void TF_ApuracaoIcmsIPIDetalheArquivos::b_DiretorioDIEFClick()
{
    escolheArquivo(Declaracao::de(Tipo::DIEF), edtSalvarEmDIEF);
}
