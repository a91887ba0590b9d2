#pragma once
// The Sintegra file of one company set and period, without a window: the
// records 10, 11, 50, 51, 53, 54, 61, 70, 71, 74, 75, 76, 77, 85 and 86 in the
// manual's order, the Mato Grosso do Sul subtypes of 88 when the company's
// state is "MS", the GRF subtypes in GRF mode, and the 90 lines counted from
// the lines written. Every line is 126 bytes and ends with CR LF.
//
// Record 75 lists every code of 54, 74 and 77; record 90 totals only the
// types the file holds.
//
// Two logs beside the file report lines the user should look at (an item
// without CFOP in 54, a transport document without its note in 71); both
// are removed when a run starts. A line that cannot be written as the
// layout asks, "Tipo 74" without its date or a document with more items
// than record 54 can number stop the run; the earlier file stays then.
#include <declarations/common/ExecucaoDeclaracao.h>
#include <declarations/common/TabelaRegistros.h>

#include <db/Connection.h>
#include <db/Query.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace sintegra {

// The software house named in record 88SF.
struct SoftwareHouse {
    QString nome;
    QString cnpj;
    QString cpfTecnico;
    QString telefone;
    QString email;
};

struct OpcoesSintegra {
    int codigoEmpresa = 0;
    QDate dataInicial;
    QDate dataFinal;
    QString caminhoArquivo;
    QString ufEmpresa;      // the company's state as the caller read it
    QString ufParticipante; // filter of the document records; empty: every state
    bool tipo54e75 = false; // "Tipo 54, 75"
    bool tipo74 = false;    // "Tipo 74"
    QDate dataBase;         // the inventory date of 74 and 75
    bool grf = false;       // "Tipo 88 GRF"
    int codigoOperacao = 3; // record 10 field 11 (1 to 3)
    int finalidade = 1;     // record 10 field 12 (1 normal, 2 rectification)
    int tipoArquivo = 2;    // 0 entries, 1 exits, 2 both
    SoftwareHouse softwareHouse;
};

class ExportacaoSintegra : public decl::ExecucaoDeclaracao {
public:
    ExportacaoSintegra(kdb::Connection& db, OpcoesSintegra opcoes);

    // executa() and "Processamento Concluído!"; errors pass on without it.
    // With a participant UF filter that left documents out, a message says
    // how many, per state, before it.
    void gerar();
    // That message of the last run (empty when the filter left nothing out).
    QString avisoFiltroUF() const { return avisoFiltroUF_; }

    // The two logs of the output file's folder.
    QString caminhoLog54() const;
    QString caminhoLog71() const;
    // The last run wrote a line to a log.
    bool registrouInconsistencia() const
    {
        return !log54_.isEmpty() || !log71_.isEmpty() || !inconsistencias().isEmpty();
    }

    static QString mensagemSemDataBase();

protected:
    void escreve(decl::ArquivoDeclaracao& arquivo) override;

private:
    kdb::Params parametros() const;
    void preparaEmpresas();
    // Writes every row of the query as a line of the record; `porLinha` runs
    // after each line is written (logs, checks before are in `antes`).
    qint64 escreveConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo, const QString& componente,
                           const std::function<void(const kdb::Query&)>& antes = {},
                           const std::function<void(const kdb::Query&, const QString&)>& depois = {});
    // The same for a record whose lines sort by formatted fields: its keys
    // query (`componente` + "Ordem") sorted by OrdemDocumentos, then
    // `componente` once per batch of its sets of equal keys (`porDocumento`:
    // a query that orders a set's lines by their document alone, whose sets
    // a batch may divide).
    qint64 escreveOrdenado(decl::ArquivoDeclaracao& arquivo, const QString& tipo, const QString& componente,
                           bool porDocumento, const std::function<void(const kdb::Query&)>& antes = {},
                           const std::function<void(const kdb::Query&, const QString&)>& depois = {});
    qint64 escreveLinhas(decl::ArquivoDeclaracao& arquivo, const decl::DefRegistro& def, kdb::Query& q,
                         const std::function<void(const kdb::Query&)>& antes,
                         const std::function<void(const kdb::Query&, const QString&)>& depois);
    void escreveMS(decl::ArquivoDeclaracao& arquivo);
    void escreveGRF(decl::ArquivoDeclaracao& arquivo);
    void escreve90(decl::ArquivoDeclaracao& arquivo);
    void guardaProdutos(const QString& componente, const QString& campoCodigo);
    QString contaForaDoFiltroUF();
    void gravaLog(const QString& caminho, const QStringList& linhas) const;

    kdb::Connection& db_;
    OpcoesSintegra o_;
    int matriz_ = 0;
    bool registro74_ = false;
    QStringList log54_;
    QStringList log71_;
    QString avisoFiltroUF_;
};

} // namespace sintegra
