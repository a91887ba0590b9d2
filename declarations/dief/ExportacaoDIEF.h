#pragma once
// The DIEF file of Pará for one closed assessment, without a window: the
// records 88-10 to 88-23 of the assessment's company, its company group's
// documents and the assessment's summary and annex III rows.
//
// gerar() checks the header (the responsible first) and the ST operations
// of annex II, refusing with its message before anything is stored; then,
// as one unit, stores the header into the assessment row, writes the whole
// file, hands its bytes to the caller's gravaGeracao (the file's copy and
// the generation stamps), commits, and only then puts the file over the
// earlier one; then says "Arquivo DIEF gerado com sucesso!". A field that
// does not fit, a total that disagrees with its parts, a failed store or
// any other error stops the run with "Houve uma falha na geração do Arquivo
// DIEF: " and the reason (another user's write lock: the database's error,
// which the error window words in the user's language): nothing is stored,
// the earlier file stays and concluido() is false.
#include "CabecalhoDIEF.h"

#include <declarations/common/ExecucaoDeclaracao.h>

#include <db/Connection.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace dief {

struct ParametrosDIEF {
    int codigoEmpresa = 0;
    int idApuracaoIcms = 0;
    QDate dataInicial;
    QDate dataFinal;
    QString caminhoArquivo;
    // Stores what the caller keeps of a generation from the finished file's
    // bytes, inside the generation's transaction; none: only the header.
    std::function<void(const QByteArray& arquivo)> gravaGeracao;
};

class ExportacaoDIEF : public decl::ExecucaoDeclaracao {
public:
    ExportacaoDIEF(kdb::Connection& db, ParametrosDIEF parametros, CabecalhoDIEF cabecalho);

    // The generation (above). Refusals end in dialogs::SilentAbort after
    // their message; write errors pass on as decl::ErroDeclaracao.
    void gerar();

    // ValidaOperacaoSTDIEF: the CFOPs, trimmed, sorted and once each, of the
    // group's documents with ST whose CFOP has no "Operação ST DIEF".
    QStringList cfopsSemOperacaoST();
    static QString mensagemCfopsSemOperacaoST(const QStringList& cfops);

    // CarregaFiliais: key 55 of the scratch set holds the company's branches
    // (0 the head office) whose balances count.
    static void carregaFiliais(kdb::Connection& db, int codigoEmpresa);
    // The parameters of every record query of the run.
    kdb::Params parametros() const;
    static kdb::Params parametros(const ParametrosDIEF& p);

protected:
    void escreve(decl::ArquivoDeclaracao& arquivo) override;
    void antesDeConcluir(decl::ArquivoDeclaracao& arquivo) override;

private:
    [[noreturn]] static void falhaGeracao(std::exception_ptr erro, bool unidadeGravada);
    void escreve10(decl::ArquivoDeclaracao& arquivo);
    void escreveConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo, const QString& componente);
    void escreveAnoAnterior(decl::ArquivoDeclaracao& arquivo);
    void escreveApuracao(decl::ArquivoDeclaracao& arquivo);
    void escreve21(decl::ArquivoDeclaracao& arquivo);
    void escreve23(decl::ArquivoDeclaracao& arquivo);

    kdb::Connection& db_;
    ParametrosDIEF p_;
    CabecalhoDIEF cabecalho_;
    bool unidadeGravada_ = false; // the savepoint was released
};

} // namespace dief
