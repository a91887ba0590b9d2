#pragma once
// The printed report of the accounting-inconsistency window, "Relação
// Inconsistências Contabilização": on every page the title, "Empresa:" and
// "Período:" with the texts given and the column heads "Empresa", "Espécie",
// "Documento", "Descrição", "Data", "Chave"; one detail line per row, the whole
// error description wrapped; a footer with "Emissão:" and the print date and
// "Pag.:" with the page number.
//
// `rows` names its columns by header text: CODIGO_EMPRESA, ESPECIE, DOCUMENTO,
// DESCRICAO_ERRO, DATA (a date, or ISO text) and CHAVE. It is not owned and
// must outlive the report.
#include <QDateTime>
#include <QString>

#include <memory>

class QAbstractItemModel;

namespace kreport {
class Report;
}

std::unique_ptr<kreport::Report> RelatorioInconsistenciaContabil(QAbstractItemModel* rows,
    const QString& empresa, const QString& periodo, const QDateTime& emissao = QDateTime::currentDateTime());
