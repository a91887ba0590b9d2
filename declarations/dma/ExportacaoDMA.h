#pragma once
// The DMA file of Bahia for one closed assessment, without a window: the
// calendar month of the period's start, for the assessment's company and
// every company of its CNPJ. GerarArquivo() writes the records 00, 01, 08,
// 09, 10, 11, 13, 14, 15, 16, 17, 21, 22 in this order and the trailer 99
// with the number of 01 lines written, then says "Processamento Concluído!".
//
// A declarant without a postal code with a city, or no fiscal-year
// configuration for the responsible person of record 00, stops the run
// with a message naming it; so does any field that does not fit its
// record. Nothing replaces the earlier file then.
#include <declarations/common/ExecucaoDeclaracao.h>

#include <db/Connection.h>
#include <db/Query.h>

#include <QDate>
#include <QString>

namespace dma {

class ExportacaoDMA : public decl::ExecucaoDeclaracao {
public:
    ExportacaoDMA(kdb::Connection& db, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
                  const QDate& dataFinal, const QString& caminhoArquivo);

    // executa() and the closing message; errors pass on without it.
    void GerarArquivo();

    int v_CodigoEmpresa = 0;
    int v_idApuracaoIcms = 0;
    int v_Mes = 0;
    int v_Ano = 0;
    QString v_caminhoArquivo;

protected:
    void escreve(decl::ArquivoDeclaracao& arquivo) override;

private:
    void preparaEmpresas();
    kdb::Params parametros() const;
    // Opens the query and writes each row as a line of the record type.
    void escreveConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo, const QString& componente);

    kdb::Connection& db_;
};

} // namespace dma
