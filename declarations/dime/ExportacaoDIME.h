#pragma once
// The DIME of Santa Catarina for one closed assessment, without a window:
// the calendar month of the period's start, for the assessment's company
// and every company of its CNPJ. executa() writes, in this order, the
// records 20, 21, 22, 23, 24, 25, 26, 30, 32 (unless the declarant is not
// a tax substitute), 33, 46, 47, 49, 50, 51, the annual 80 to 84 when
// asked, then 98 (the lines before it) and 99 (all lines, and one
// declaration). Item lines are written only for amounts above zero.
//
// Refused (ErroDeclaracao, nothing replaces the earlier file): no or more
// than one accountant (20) or declarant (21) row, a negative sum of a
// CFOP or a state, and any grid value that does not fit its field.
#include "QuadrosDIME.h"

#include <declarations/common/ExecucaoDeclaracao.h>

#include <db/Connection.h>
#include <db/Query.h>

#include <QDate>
#include <QString>

#include <functional>

namespace dime {

class ExportacaoDIME : public decl::ExecucaoDeclaracao {
public:
    ExportacaoDIME(kdb::Connection& db, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
                   const QDate& dataFinal, const QString& caminhoArquivo);

    int v_CodigoEmpresa = 0;
    int v_idApuracaoIcms = 0;
    int v_Mes = 0;
    int v_Ano = 0;
    QString v_caminhoArquivo;

    RespostasDIME respostas;
    QuadrosDIME quadros;
    // Told after each record type written (step, steps), for a progress bar.
    std::function<void(int passo, int passos)> progresso;

    // The checks made before the file is touched, each throwing
    // ErroDeclaracao with the text the window shows:
    // the annual complement asked with its five quadros empty;
    void verificaAnual() const;
    // a quadro-12 row whose due date is empty or no date;
    void verificaVencimentos() const;
    // a grid value that cannot be written (origin of quadro 12 outside 1 to
    // 9, a negative amount, a code wider than its field): names quadro,
    // row and field.
    void validaQuadros() const;

    // The quadro-46 total in cents (the rows as written).
    qint64 totalQuadro46() const;
    qint64 totalQuadro47() const;

    // A grid number: 0 when Null or empty.
    static double ValorCampo(const QVariant& valor);

protected:
    void escreve(decl::ArquivoDeclaracao& arquivo) override;

private:
    kdb::Params parametros() const;
    void preparaEmpresas();
    // The grid records' lines, built and checked.
    QStringList linhasQuadro12() const;
    QStringList linhasQuadro46() const;
    QStringList linhasQuadro47() const;
    QStringList linhasAnuais(int quadro) const;

    // The lines of the query's rows (20, 21, 22, 23), built and checked.
    QStringList linhasConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo, const QString& documento);
    // The groups the record's query reads, for the records that sum them.
    void somaGruposDe(const QString& tipo);
    // The item lines of the query's one row, amounts above zero only.
    void escreveItens(decl::ArquivoDeclaracao& arquivo, const QString& tipo);
    // One line per state (49, 50), then the "TT" line of the sums of the
    // cents written, when a state line was written.
    void escreveEstados(decl::ArquivoDeclaracao& arquivo, const QString& tipo);

    void avanca();

    kdb::Connection& db_;
    int passo_ = 0;
};

} // namespace dime
