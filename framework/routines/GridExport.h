#pragma once
// Export of a grid's rows to a spreadsheet file chosen by the user.
#include <QString>

class QAbstractItemModel;
class QAbstractItemView;
class QWidget;

// Asks for the target file: the save dialog "Exportar dados do grid" (XLSX
// first, default suffix .xlsx); when the chosen file exists, "Arquivo já existe.
// Deseja substituí-lo?" with Yes and No. The chosen name, or empty when the
// dialog was cancelled or the answer was No.
QString SelecionaArquivoExcel(QWidget* parent = nullptr);

// Asks for a file through SelecionaArquivoExcel and writes every row of the
// grid's model (columns the grid hides left out) as an .xlsx workbook, then
// shows "Exportação do grid concluída.". An empty answer does nothing. Any
// extension but .xlsx (any case), .xls included, throws FrameworkError
// "Extensão de arquivo não suportada!" and writes nothing; a failed write throws
// kreport::ReportError and leaves an earlier file as it was.
void ExportaGridExcel(QAbstractItemView* grid);
// The same for a model that no view shows.
void ExportaGridExcel(QAbstractItemModel* model, QWidget* parent = nullptr);
