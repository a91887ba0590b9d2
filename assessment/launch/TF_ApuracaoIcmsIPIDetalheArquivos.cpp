#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>

#include "ArquivoApuracao.h"
#include "CaminhoArquivo.h"
#include "Declaracao.h"
#include "ExportadorDeclaracao.h"
#include "InconsistenciaFiscal.h"
#include "OrdensProducaoAbertas.h"
#include "RegistroExportadores.h"

#include <assessment/SqlResource.h>
#include <assessment/TF_ApuracaoIcmsIPI.h>

#include <framework/database/TDataModule_Library.h>
#include <framework/routines/DatabaseRoutines.h>

#include <db/Transaction.h>
#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QDir>
#include <QLineEdit>

// The "Arquivos" tabs: each generate button checks the assessment, saves the
// row's pending edits, hands company, assessment, period and path to the
// exporter of its declaration and, once the exporter has finished its file,
// stamps the generation and stores the file in the row.

namespace {

using Tipo = Declaracao::Tipo;

bool vazio(const kdb::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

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

// --- shared steps ----------------------------------------------------------------

RegistroExportadores& TF_ApuracaoIcmsIPIDetalhe::registroExportadores() const
{
    return exportadores ? *exportadores : RegistroExportadores::padrao();
}

// The buffer's DATA_FECHAMENTO decides, as the closed check of every button.
void TF_ApuracaoIcmsIPIDetalhe::exigeApuracaoFechada(const Declaracao& declaracao)
{
    if (linhaAberta() && !linha().field(QStringLiteral("DATA_FECHAMENTO")).isNull())
        return;
    dialogs::information(QStringLiteral("Atenção! Para gerar o Arquivo ") + declaracao.palavra
                             + QStringLiteral(" é necessário que a Apuração ICMS para este período esteja Fechada! "
                                              "Por favor, verifique! "),
                         this);
    dialogs::abortSilently();
}

void TF_ApuracaoIcmsIPIDetalhe::gravaPendentes()
{
    if (editando())
        Grava();
}

// An empty path, a missing folder or a folder: the message and the focus on
// the edit; then a silent abort, or false to let the handler return.
bool TF_ApuracaoIcmsIPIDetalhe::exigeCaminho(QLineEdit* caminho, const QString& mensagem, bool aborta)
{
    std::optional<QString> recusa;
    if (caminho->text().trimmed().isEmpty())
        recusa = mensagem;
    else
        recusa = CaminhoArquivo::recusa(caminho->text());
    if (!recusa)
        return true;
    dialogs::information(*recusa, this);
    if (caminho->isEnabled() && caminho->isVisibleTo(this))
        caminho->setFocus();
    if (aborta)
        dialogs::abortSilently();
    return false;
}

ArgumentosExportacao TF_ApuracaoIcmsIPIDetalhe::argumentosDaLinha(const QString& versao, const QString& caminho) const
{
    const kdb::Dataset& row = linha();
    ArgumentosExportacao a;
    a.codigoEmpresa = row.field(QStringLiteral("CODIGO_EMPRESA")).asInt();
    a.idApuracaoIcms = row.field(QStringLiteral("ID_APURACAO_ICMS")).asInt();
    a.geraBloco1010 = row.field(QStringLiteral("GERA_BLOCO_1010_EFD_FISCAL")).asInt();
    a.dataInicial = row.field(QStringLiteral("DATA_INICIAL")).asDate();
    a.dataFinal = row.field(QStringLiteral("DATA_FINAL")).asDate();
    a.caminhoArquivo = caminho;
    a.contaContabil = row.field(QStringLiteral("CODIGO_CONTA_CONTABIL")).value;
    const kdb::Dataset& empresa = lista_->QryEmpresa;
    if (empresa.isOpen() && empresa.recNo() >= 0)
        a.ufEmpresa = empresa.field(QStringLiteral("UF")).asString().trimmed();
    a.versao = versao;
    return a;
}

// The exporter of the declaration and layout: "not available" while none is
// plugged in; a path whose folder is missing or that names a folder is
// refused before the exporter could create anything.
ResultadoExportacao TF_ApuracaoIcmsIPIDetalhe::exporta(const Declaracao& declaracao,
                                                       const ArgumentosExportacao& argumentos)
{
    const ExportadorDeclaracao exportador = registroExportadores().busca(declaracao.tipo, argumentos.versao);
    if (!exportador) {
        dialogs::information(RegistroExportadores::mensagemIndisponivel(declaracao, argumentos.versao), this);
        return {};
    }
    if (const auto recusa = CaminhoArquivo::recusa(argumentos.caminhoArquivo)) {
        dialogs::information(*recusa, this);
        return {};
    }
    return exportador(this, argumentos);
}

// Only a finished file is stamped: the stamps, the file and the account the
// exporter ended with are saved together, or not at all.
void TF_ApuracaoIcmsIPIDetalhe::carimbaEGrava(const Declaracao& declaracao, const QString& caminho,
                                              const ResultadoExportacao& resultado)
{
    if (!resultado.concluido || !linhaAberta())
        return;
    kdb::Dataset& row = linha();
    kdb::Transaction transacao(row.connection());
    if (!GravaArquivoApuracao(idAtual(), caminho, declaracao.palavra)) {
        dialogs::information(QStringLiteral("O arquivo \"%1\" não foi encontrado. A geração não foi registrada.")
                                 .arg(QDir::toNativeSeparators(caminho.trimmed())),
                             this);
        return;
    }
    if (!editando())
        row.edit();
    if (resultado.contaContabil)
        row.setField(QStringLiteral("CODIGO_CONTA_CONTABIL"), *resultado.contaContabil);
    row.setField(declaracao.colunaUsuario, RetornaUsuarioBanco());
    row.setField(declaracao.colunaData, kdb::isoDateTime(DataServidor()));
    Grava();
    transacao.commit();
    Altera();
}

bool TF_ApuracaoIcmsIPIDetalhe::GravaArquivoApuracao(double idApuracao, const QString& caminho, const QString& tipo)
{
    const Declaracao* declaracao = Declaracao::daPalavra(tipo);
    if (!declaracao)
        return false;
    return ArquivoApuracao(Data_Base()).grava(idApuracao, caminho, *declaracao);
}

// --- inconsistency counters --------------------------------------------------------

bool TF_ApuracaoIcmsIPIDetalhe::ExisteDocumentoInconsistente(const QString& flag)
{
    if (!linhaAberta())
        return false;
    const kdb::Dataset& row = linha();
    const InconsistenciaFiscal consulta(Data_Base(), row.field(QStringLiteral("CODIGO_EMPRESA")).value,
                                        row.field(QStringLiteral("DATA_INICIAL")).asDate(),
                                        row.field(QStringLiteral("DATA_FINAL")).asDate());
    const auto forma = flag == QLatin1String("S") ? InconsistenciaFiscal::Forma::ForaDeContingencia
                                                  : InconsistenciaFiscal::Forma::Todas;
    return consulta.conta(forma) >= 1;
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteNotaContingencia()
{
    if (!linhaAberta())
        return false;
    const kdb::Dataset& row = linha();
    const InconsistenciaFiscal consulta(Data_Base(), row.field(QStringLiteral("CODIGO_EMPRESA")).value,
                                        row.field(QStringLiteral("DATA_INICIAL")).asDate(),
                                        row.field(QStringLiteral("DATA_FINAL")).asDate());
    return consulta.conta(InconsistenciaFiscal::Forma::EmContingencia) >= 1;
}

// --- dispatchers -------------------------------------------------------------------

ResultadoExportacao TF_ApuracaoIcmsIPIDetalhe::GerenciarExportacaoEFD(int idApuracaoIcms, int codigoEmpresa,
                                                                      int geraBloco1010, const QDate& dataInicial,
                                                                      const QDate& dataFinal,
                                                                      const QString& versaoEFD,
                                                                      const QString& caminhoArquivo)
{
    if (!dispatcherAceita(this, codigoEmpresa, caminhoArquivo) || !RegistroExportadores::layoutEFD(versaoEFD))
        return {};
    ArgumentosExportacao a = argumentosDaLinha(versaoEFD, caminhoArquivo);
    a.idApuracaoIcms = idApuracaoIcms;
    a.codigoEmpresa = codigoEmpresa;
    a.geraBloco1010 = geraBloco1010;
    a.dataInicial = dataInicial;
    a.dataFinal = dataFinal;
    return exporta(Declaracao::de(Tipo::EFD), a);
}

ResultadoExportacao TF_ApuracaoIcmsIPIDetalhe::GerenciarExportacaoPGVAT(int idApuracaoIcms, int codigoEmpresa,
                                                                        const QDate& dataInicial,
                                                                        const QDate& dataFinal,
                                                                        const QString& versaoEFD,
                                                                        const QString& caminhoArquivo)
{
    if (!dispatcherAceita(this, codigoEmpresa, caminhoArquivo) || !RegistroExportadores::layoutPGVAT(versaoEFD))
        return {};
    ArgumentosExportacao a = argumentosDaLinha(versaoEFD, caminhoArquivo);
    a.idApuracaoIcms = idApuracaoIcms;
    a.codigoEmpresa = codigoEmpresa;
    a.dataInicial = dataInicial;
    a.dataFinal = dataFinal;
    return exporta(Declaracao::de(Tipo::PGVAT), a);
}

// --- generate buttons --------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton10Click()
{
    const Declaracao& efd = Declaracao::de(Tipo::EFD);
    if (!linhaAberta())
        return;
    if (ExisteDocumentoInconsistente(QStringLiteral("S"))) {
        dialogs::information(QStringLiteral("Não é possível gerar o arquivo EFD. O período possui Notas \"Em Digitação\" "
                                            "e \"Em Processamento\" ! Favor verificar as notas com problema, apurar e "
                                            "tentar novamente!"),
                             this);
        return;
    }
    if (ExisteNotaContingencia()
        && !dialogs::confirm(
            QStringLiteral("Encontramos notas em Contingência no período não autorizadas! Deseja continuar? "), this))
        dialogs::abortSilently();
    exigeApuracaoFechada(efd);

    kdb::Dataset& row = linha();
    const QDate inicio = row.field(QStringLiteral("DATA_INICIAL")).asDate();
    const QDate fim = row.field(QStringLiteral("DATA_FINAL")).asDate();
    const QDate hoje = DataServidor().date();
    if (fim < hoje && row.field(QStringLiteral("GERA_BLOCO_K")).asInt() == 1) {
        const QStringList ordens = OrdensProducaoAbertas(Data_Base())
                                       .lista(row.field(QStringLiteral("CODIGO_EMPRESA")).value, inicio, fim, hoje);
        if (!ordens.isEmpty()) {
            dialogs::error(OrdensProducaoAbertas::mensagem(ordens), this);
            dialogs::abortSilently();
        }
    }

    const QString versao = row.field(QStringLiteral("VERSAO_EFD")).asString();
    if (versao == QLatin1String("007")) {
        const kdb::Field escritorio = row.field(QStringLiteral("ID_ENTIDADE_ESCRITORIO"));
        if (vazio(escritorio)) {
            dialogs::information(
                QStringLiteral("Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem "
                               "que ser preechido o campo \"Escritório Contabilidade\" na aba \"Parâmetros\"! Por "
                               "favor, reabra a apuração e verifique! "),
                this);
            dialogs::abortSilently();
        }
        const QVariant email = Data_Base().selectValue(assessmentSql(QStringLiteral("launch/Q_EmailContador.sql")),
                                                       {{QStringLiteral("ID_ENTIDADE"), escritorio.value}});
        if (email.isNull()) {
            dialogs::information(QStringLiteral("Atenção! Na versão 007 do EFD é obrigatório informar o email do "
                                                "contador! Por favor, verifique o cadastro de entidade do contador "
                                                "informado nos Parâmetros! "),
                                 this);
            dialogs::abortSilently();
        }
    }

    gravaPendentes();
    const QString caminho = EdtSalvarEmEFD->text();
    const ResultadoExportacao r = GerenciarExportacaoEFD(
        row.field(QStringLiteral("ID_APURACAO_ICMS")).asInt(), row.field(QStringLiteral("CODIGO_EMPRESA")).asInt(),
        row.field(QStringLiteral("GERA_BLOCO_1010_EFD_FISCAL")).asInt(), inicio, fim, versao, caminho);
    carimbaEGrava(efd, caminho, r);
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoGIAClick()
{
    const Declaracao& gia = Declaracao::de(Tipo::GIA);
    exigeApuracaoFechada(gia);
    exigeCaminho(EdtSalvarEmGIA, mensagemSemCaminho(), true);
    gravaPendentes();
    const kdb::Dataset& empresa = lista_->QryEmpresa;
    const bool nova = empresa.isOpen() && empresa.recNo() >= 0
        && empresa.field(QStringLiteral("VERSAO_PREF")).asString().trimmed() == QLatin1String("0210");
    const QString caminho = EdtSalvarEmGIA->text();
    const ArgumentosExportacao a
        = argumentosDaLinha(nova ? QStringLiteral("0210") : QString(), caminho.trimmed());
    carimbaEGrava(gia, caminho, exporta(gia, a));
}

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton12Click()
{
    const Declaracao& sintegra = Declaracao::de(Tipo::Sintegra);
    exigeApuracaoFechada(sintegra);
    exigeCaminho(EdtSalvarEmSintegra, mensagemSemCaminho(), true);
    gravaPendentes();
    const QString caminho = EdtSalvarEmSintegra->text();
    carimbaEGrava(sintegra, caminho, exporta(sintegra, argumentosDaLinha(QString(), caminho.trimmed())));
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDMAClick()
{
    const Declaracao& dma = Declaracao::de(Tipo::DMA);
    exigeApuracaoFechada(dma);
    gravaPendentes();
    if (!exigeCaminho(EdtSalvarEmDma, mensagemSemArquivo(), false))
        return;
    const QString caminho = EdtSalvarEmDma->text();
    carimbaEGrava(dma, caminho, exporta(dma, argumentosDaLinha(QString(), caminho)));
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIMEClick()
{
    const Declaracao& dime = Declaracao::de(Tipo::DIME);
    exigeApuracaoFechada(dime);
    gravaPendentes();
    if (!exigeCaminho(EdtSalvarEmDIME, mensagemSemArquivo(), false))
        return;
    const QString caminho = EdtSalvarEmDIME->text();
    carimbaEGrava(dime, caminho, exporta(dime, argumentosDaLinha(QString(), caminho)));
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoPGVATClick()
{
    const Declaracao& pgvat = Declaracao::de(Tipo::PGVAT);
    exigeApuracaoFechada(pgvat);
    gravaPendentes();
    const kdb::Dataset& row = linha();
    const QString caminho = EdtSalvarEmPGVAT->text();
    const ResultadoExportacao r = GerenciarExportacaoPGVAT(
        row.field(QStringLiteral("ID_APURACAO_ICMS")).asInt(), row.field(QStringLiteral("CODIGO_EMPRESA")).asInt(),
        row.field(QStringLiteral("DATA_INICIAL")).asDate(), row.field(QStringLiteral("DATA_FINAL")).asDate(),
        row.field(QStringLiteral("VERSAO_PGVAT")).asString(), caminho);
    carimbaEGrava(pgvat, caminho, r);
}

// The DIEF exporter reads the windows itself, stores its file and sets its
// own stamps: the launch hands nothing over and stamps nothing.
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIEFClick()
{
    const Declaracao& dief = Declaracao::de(Tipo::DIEF);
    exigeApuracaoFechada(dief);
    gravaPendentes();
    if (!exigeCaminho(edtSalvarEmDIEF, mensagemSemArquivo(), false))
        return;
    exporta(dief, argumentosDaLinha(QString(), edtSalvarEmDIEF->text()));
}

// --- folder buttons ----------------------------------------------------------------

// The save dialog starts in the user's home folder with the name proposed for
// the period.
void TF_ApuracaoIcmsIPIDetalhe::escolheArquivo(const Declaracao& declaracao, QLineEdit* caminho)
{
    const QDate inicio = linhaAberta() ? linha().field(QStringLiteral("DATA_INICIAL")).asDate() : QDate();
    const QString nome = dialogs::provider().saveFileName(
        this, QStringLiteral("Salvar como"), QDir(QDir::homePath()).filePath(declaracao.nomeProposto(inicio)),
        QStringLiteral("Arquivo Texto (*.txt *.TXT);;Todos (*.*)"), QStringLiteral("TXT"));
    if (!nome.isEmpty())
        caminho->setText(QDir::toNativeSeparators(nome));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioEFDClick()
{
    escolheArquivo(Declaracao::de(Tipo::EFD), EdtSalvarEmEFD);
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioSintegraClick()
{
    escolheArquivo(Declaracao::de(Tipo::Sintegra), EdtSalvarEmSintegra);
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioGIAClick()
{
    escolheArquivo(Declaracao::de(Tipo::GIA), EdtSalvarEmGIA);
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDMAClick()
{
    escolheArquivo(Declaracao::de(Tipo::DMA), EdtSalvarEmDma);
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDIMEClick()
{
    escolheArquivo(Declaracao::de(Tipo::DIME), EdtSalvarEmDIME);
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioPGVATClick()
{
    escolheArquivo(Declaracao::de(Tipo::PGVAT), EdtSalvarEmPGVAT);
}

void TF_ApuracaoIcmsIPIDetalhe::b_DiretorioDIEFClick()
{
    escolheArquivo(Declaracao::de(Tipo::DIEF), edtSalvarEmDIEF);
}
