// The detail window's item grids ("Notas Saídas", "Notas Entradas"): their
// queries, columns and bands, the marks, the presumed-credit writes one item
// at a time and in bulk, and the inconsistent-documents notice and window.
#include "CabecalhoBandas.h"
#include "CreditoPresumidoNotas.h"
#include "GradeNotas.h"
#include "HistoricoCreditoPresumido.h"
#include "TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito.h"
#include "TF_Documentos_Inconsistentes.h"

#include <assessment/SqlResource.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>
#include <assessment/controls/Controles.h>
#include <assessment/launch/InconsistenciaFiscal.h>

#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Treats Null, an empty text and blanks alike, since a cell cleared by hand may hold any of them.
bool vazio(const kdb::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// The three codes of a row when its edit began, kept from before-post to after-post.
struct CodigosAntes {
    QVariant documento;
    QVariant apuracao;
    QVariant historico;
};

// Compares as text, so the number 12 and the text "12" are the same while "012" is not. Null and
// an empty text are equal, which keeps a cell that was opened and left empty from counting as a
// change. Blanks are not trimmed: " " differs from Null.
bool mesmo(const QVariant& a, const QVariant& b)
{
    const bool na = a.isNull() || a.toString().isEmpty();
    const bool nb = b.isNull() || b.toString().isEmpty();
    if (na || nb)
        return na == nb;
    return a.toString() == b.toString();
}

// F3 or a double click on the "Histórico" cell opens the history lookup.
class PesquisaHistoricoGrade : public QObject {
public:
    // The grid is the parent and deletes the filter with itself, so grade_ does not outlive its
    // target.
    PesquisaHistoricoGrade(widgets::DbGrid* grade, std::function<void()> abre)
        : QObject(grade)
        , grade_(grade)
        , abre_(std::move(abre))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // F3 is taken only on the history column; on other columns it goes on to the grid as
        // usual.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3
            && grade_->fieldOf(grade_->currentIndex().column()) == QLatin1String("ID_HISTORICO_CRED_PRESUMIDO")) {
            dialogs::guarded(abre_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    widgets::DbGrid* grade_;
    std::function<void()> abre_;
};

} // namespace

// Prepares both item grids in one loop over a two-row table, so a rule added in the loop holds for
// exits and entries alike. The pages and their layouts must already exist, because the first
// layout item is replaced here, and the datasets must not be opened before the hooks are in place,
// or the conditional column is not set.
void TF_ApuracaoIcmsIPIDetalhe::ligaNotas()
{
    Q_NotaSaidaICMS.setSql(assessmentSql(QStringLiteral("invoices/Q_NotaSaidaICMS.sql")));
    Q_NotaEntradaICMS.setSql(assessmentSql(QStringLiteral("invoices/Q_NotaEntradaICMS.sql")));

    using controles::botao;
    // The mark buttons and the band header are created in the loop, so the table holds the
    // addresses of the window's members to fill. The export and change buttons exist already and
    // are only moved.
    const struct {
        bool saida;
        QWidget* pagina;
        widgets::DbGrid* grade;
        kdb::Dataset* ds;
        QPushButton* exporta;
        QPushButton* altera;
        QPushButton** marca;
        QPushButton** desmarca;
        QPushButton** inverte;
        const char* nomes[3];
        QWidget** cabecalho;
    } grades[] = {{true, TabNotasSaidas, cxGrid1, &Q_NotaSaidaICMS, btnExportaExcel, SpdB_CreditoPresumido_Debito,
                   &b_SelecionarTodosEtqOV, &b_DesmarcarTodosEtqOv, &b_InverterSelecaoEtqOV,
                   {"b_SelecionarTodosEtqOV", "b_DesmarcarTodosEtqOv", "b_InverterSelecaoEtqOV"}, &cabecalhoSaidas},
                  {false, TabSheetEntrada, cxGrid4, &Q_NotaEntradaICMS, SpeedButton6, SpdB_CreditoPresumido_Credito,
                   &SpeedButton3, &SpeedButton4, &SpeedButton5, {"SpeedButton3", "SpeedButton4", "SpeedButton5"},
                   &cabecalhoEntradas}};
    for (const auto& g : grades) {
        const bool saida = g.saida;
        const QString tipo = saida ? QStringLiteral("S") : QStringLiteral("E");
        const GradeNotas::Layout layout = GradeNotas::layout(saida);
        g.grade->setColumns(layout.colunas);
        // releNotas() puts the cursor back by row number, so it counts on the rows keeping the
        // order of the query.
        g.grade->setSortOnTitleClick(false);
        // Posts stay in the dataset's cache. Changed codes reach the item tables through the
        // afterPost hook below, and a mark is not written to them.
        g.ds->setCachedUpdates(true);
        // Band headers over the titles; the bar of buttons under the grid.
        auto* bandas = new CabecalhoBandas(g.grade, g.pagina);
        bandas->setBandas(layout.bandas);
        *g.cabecalho = bandas;
        auto* l = static_cast<QVBoxLayout*>(g.pagina->layout());
        l->setSpacing(0);
        // takeAt() hands over the layout item but not the widget inside it, which still belongs to
        // its parent. That is why the widget is hidden and only the item deleted.
        QLayoutItem* topo = l->takeAt(0); // the row that montaTela put above the grid
        if (topo && topo->widget())
            topo->widget()->hide();
        delete topo;
        l->insertWidget(0, bandas);
        auto* barra = new QWidget(g.pagina);
        auto* bl = new QHBoxLayout(barra);
        bl->setContentsMargins(0, 0, 0, 0);
        *g.marca = botao(QString::fromLatin1(g.nomes[0]), QStringLiteral("Marcar todas"), barra, QStringLiteral("Marcar todas"));
        *g.desmarca = botao(QString::fromLatin1(g.nomes[1]), QStringLiteral("Desmarcar todas"), barra,
                            QStringLiteral("Desmarcar todas"));
        *g.inverte = botao(QString::fromLatin1(g.nomes[2]), QStringLiteral("Inverter"), barra, QStringLiteral("Inverter"));
        // Qt hides a widget when its parent changes, so both buttons need the show() calls further
        // down.
        g.exporta->setParent(barra);
        g.altera->setParent(barra);
        g.altera->setText(QStringLiteral("Alterar Crédito Presumido"));
        g.altera->setToolTip(QStringLiteral("Alterar Histórico e Código do Ajuste para o Crédito Presumido/Outorgado"));
        for (QWidget* w : {static_cast<QWidget*>(*g.marca), static_cast<QWidget*>(*g.desmarca),
                           static_cast<QWidget*>(*g.inverte), static_cast<QWidget*>(g.exporta)})
            bl->addWidget(w);
        bl->addStretch(1);
        bl->addWidget(g.altera);
        g.exporta->show();
        g.altera->show();
        l->addSpacing(6);
        l->addWidget(barra);

        // The type is captured by value because these handlers run long after the loop and its
        // table are gone.
        dialogs::connectGuarded(*g.marca, &QPushButton::clicked, this, [this, tipo](bool) { MarcaNotas(0, tipo); });
        dialogs::connectGuarded(*g.desmarca, &QPushButton::clicked, this, [this, tipo](bool) { MarcaNotas(1, tipo); });
        dialogs::connectGuarded(*g.inverte, &QPushButton::clicked, this, [this, tipo](bool) { MarcaNotas(2, tipo); });

        // The codes are editable while the assessment has no closing user.
        widgets::DbGrid* grade = g.grade;
        // Asked per cell instead of fixed in the columns, so a change of the closing user takes
        // effect without rebuilding the layout. linhaAberta() is tested first, so the row is read
        // only when there is one.
        grade->datasetModel()->setCellReadOnly([this](int, const QString& campo) {
            return GradeNotas::camposCodigo().contains(campo) && linhaAberta()
                && !CreditoPresumidoNotas::codigosEditaveis(linha());
        });
        // Editable code cells stand out with a light background.
        grade->datasetModel()->setCellBackground([this](int, const QString& campo) -> QVariant {
            // An empty value leaves the cell with its normal background; the conditions mirror the
            // lock above, so the colour shows exactly the code cells that this rule lets the user
            // change.
            if (!GradeNotas::camposCodigo().contains(campo) || !linhaAberta()
                || !CreditoPresumidoNotas::codigosEditaveis(linha()))
                return {};
            return GradeNotas::fundoEditavel();
        });

        // After opening: the column shown by its flag, widths to the contents.
        g.ds->afterOpen = [grade, saida](kdb::Dataset& ds) {
            // Runs at every opening, rereads included, so the column follows the data of the
            // current period. An empty result is tested before the flag is read, and hides the
            // column just as a count of 0 does.
            const int col = grade->columnOf(GradeNotas::campoCondicional(saida));
            const bool mostra = !ds.isEmpty() && ds.field(GradeNotas::campoQuantidade(saida)).asInt() > 0;
            if (col >= 0)
                grade->setColumnHidden(col, !mostra);
            // The widths wait for the event loop, when the opening that runs this hook is over.
            // With the grid as context, the call is dropped if the grid is destroyed first.
            QTimer::singleShot(0, grade, [grade] { grade->resizeColumnsToContents(); });
        };

        // Posting a row writes the item when one of its codes changed.
        auto antes = std::make_shared<CodigosAntes>();
        // The old values are taken before the post because afterwards the new ones have replaced
        // them. Both hooks share one record for each grid, kept alive by the shared pointer for as
        // long as a hook holds it.
        g.ds->beforePost = [antes](kdb::Dataset& ds) {
            antes->documento = ds.oldValue(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"));
            antes->apuracao = ds.oldValue(QStringLiteral("COD_AJUSTE_PRESUMIDO_APURACAO"));
            antes->historico = ds.oldValue(QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO"));
        };
        g.ds->afterPost = [this, antes, saida](kdb::Dataset& ds) {
            const QVariant documento = ds.field(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO")).value;
            const QVariant apuracao = ds.field(QStringLiteral("COD_AJUSTE_PRESUMIDO_APURACAO")).value;
            const QVariant historico = ds.field(QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO")).value;
            // A tick posts the row as well; with the three codes unchanged it stops here, so
            // marking rows writes no item and starts no reread.
            if (mesmo(documento, antes->documento) && mesmo(apuracao, antes->apuracao) && mesmo(historico, antes->historico))
                return;
            const double id = ds.field(QStringLiteral("ID_ITEM_NOTA")).asDouble();
            // A cleared history becomes 0, the value that atualizaItem() stores as Null.
            const double h = historico.isNull() || historico.toString().trimmed().isEmpty() ? 0 : historico.toDouble();
            // The grid is read again once the post that runs this is over.
            if (saida)
                AtualizaCreditoPresumidoSaida(documento.toString(), apuracao.toString(), h, id);
            else
                AtualizaCreditoPresumidoEntrada(documento.toString(), apuracao.toString(), h, id);
        };

        // A tick is written at once; a typed history is checked.
        dialogs::connectGuarded(grade->datasetModel(), &widgets::DatasetModel::fieldEdited, this,
                                [this, grade](int, const QString& campo) {
                                    kdb::Dataset& ds = *grade->dataset();
                                    if (campo == QLatin1String("SELECIONADO")) {
                                        // Posting at once runs the two hooks above, which find the
                                        // codes unchanged and leave the item tables alone.
                                        ds.post();
                                        return;
                                    }
                                    if (campo != QLatin1String("ID_HISTORICO_CRED_PRESUMIDO"))
                                        return;
                                    const kdb::Field f = ds.field(campo);
                                    // Clearing the history also clears its description, so the row
                                    // never shows a text without its code.
                                    if (vazio(f)) {
                                        ds.setField(campo, QVariant());
                                        ds.setField(QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO"), QVariant());
                                        return;
                                    }
                                    // The same code as before the edit needs no query.
                                    if (mesmo(f.value, ds.oldValue(campo)))
                                        return;
                                    const QString codigo = f.asString().trimmed();
                                    const HistoricoCreditoPresumido::Resultado r =
                                        HistoricoCreditoPresumido::le(Data_Base(), codigo);
                                    if (!r.encontrado) {
                                        // The old description goes, but the rejected code stays in
                                        // the cell. After the warning the focus returns to that
                                        // very cell, so the user can correct it.
                                        ds.setField(QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO"), QVariant());
                                        dialogs::warning(HistoricoCreditoPresumido::mensagemInvalido(codigo), this);
                                        grade->setFocus();
                                        grade->setCurrentIndex(grade->model()->index(ds.recNo(), grade->columnOf(campo)));
                                        dialogs::abortSilently();
                                    }
                                    // For display only: the description is not among the values
                                    // compared on posting, nor is it passed to the write.
                                    ds.setField(QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO"), r.descricao);
                                });
        // The history lookup of a cell.
        auto pesquisa = [this, grade] {
            kdb::Dataset& ds = *grade->dataset();
            // The lookup sets the fields directly and so bypasses the lock of the cell, which is
            // why the assessment has to be tested here again.
            if (!ds.isOpen() || ds.isEmpty() || !CreditoPresumidoNotas::codigosEditaveis(linha()))
                return;
            const QVariant id = HistoricoCreditoPresumido::pesquisa(this, 2);
            if (id.isNull())
                return;
            // The row is left in edit. The item itself is written when the row is posted, by the
            // same hook that serves typed codes, so leaving the row unposted writes nothing.
            ds.edit();
            ds.setField(QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO"), id);
            ds.setField(QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO"),
                        HistoricoCreditoPresumido::le(Data_Base(), id.toString()).descricao);
        };
        // F3 and the double click below share one lookup function, each holding its own copy.
        grade->installEventFilter(new PesquisaHistoricoGrade(grade, pesquisa));
        dialogs::connectGuarded(grade, &QAbstractItemView::doubleClicked, this, [grade, pesquisa](const QModelIndex& i) {
            if (grade->fieldOf(i.column()) == QLatin1String("ID_HISTORICO_CRED_PRESUMIDO"))
                pesquisa();
        });
    }
}

// Any text other than "S" selects the entry grid, here and in ColetaItensSelecionados().
void TF_ApuracaoIcmsIPIDetalhe::MarcaNotas(int valor, const QString& grade)
{
    CreditoPresumidoNotas::marca(grade == QLatin1String("S") ? Q_NotaSaidaICMS : Q_NotaEntradaICMS, valor);
}

// Replaces the stored list as well as counting it, so calling it merely to count changes what the
// next bulk write covers.
int TF_ApuracaoIcmsIPIDetalhe::ColetaItensSelecionados(const QString& grade)
{
    return CreditoPresumidoNotas::coletaSelecionados(grade == QLatin1String("S") ? Q_NotaSaidaICMS : Q_NotaEntradaICMS);
}

// Reopens one item grid with the current filters and puts the cursor back near its old place. The
// conditional column and the widths follow through the afterOpen hook.
void TF_ApuracaoIcmsIPIDetalhe::releNotas(bool saida)
{
    kdb::Dataset& ds = saida ? Q_NotaSaidaICMS : Q_NotaEntradaICMS;
    // Must be read before close(), as a closed dataset has no current row to remember.
    const int posicao = ds.recNo();
    ds.close();
    // The company comes from the assessment row, but the period comes from the date editors on
    // screen.
    ds.setParam(QStringLiteral("CodigoEmpresa"), linha().field(QStringLiteral("CODIGO_EMPRESA")).value);
    ds.setParam(QStringLiteral("DataInicial"), kdb::isoDate(dataEditor(dtpDataInicial)));
    ds.setParam(QStringLiteral("DataFinal"), kdb::isoDate(dataEditor(dtpDataFinal)));
    ds.open();
    // The reread may return fewer rows: from position 7 with 5 rows left, min(7, 4) puts the
    // cursor on 4, the last one. With a single row or none there is nothing to restore.
    if (ds.rowCount() > 1 && posicao >= 0)
        ds.moveTo(std::min(posicao, ds.rowCount() - 1));
}

void TF_ApuracaoIcmsIPIDetalhe::AtualizaCreditoPresumidoEntrada(const QString& codigoDocumento,
                                                               const QString& codigoApuracao, double idHistorico,
                                                               double idItem)
{
    CreditoPresumidoNotas::atualizaItem(Data_Base(), false, codigoDocumento, codigoApuracao, idHistorico, idItem);
    // The write may be called from the dataset's own afterPost, and closing the dataset there
    // would pull it from under the post still running. The zero timer defers the reread to the
    // event loop, where no caller is left to catch an error, hence the guard.
    QTimer::singleShot(0, this, [this] { dialogs::guarded([this] { releNotas(false); }); });
}

void TF_ApuracaoIcmsIPIDetalhe::AtualizaCreditoPresumidoSaida(const QString& codigoDocumento,
                                                             const QString& codigoApuracao, double idHistorico,
                                                             double idItem)
{
    CreditoPresumidoNotas::atualizaItem(Data_Base(), true, codigoDocumento, codigoApuracao, idHistorico, idItem);
    // Deferred for the same reason as in the entry version.
    QTimer::singleShot(0, this, [this] { dialogs::guarded([this] { releNotas(true); }); });
}

namespace {

// Shared by both change buttons. It tests that the assessment is open, stores the marked ids,
// shows the change window and rereads the grid. The ids have to be stored before the window opens,
// since its save takes them from the scratch set and not from the grid.
void alteraSelecionados(TF_ApuracaoIcmsIPIDetalhe* janela, bool saida)
{
    const QString tipo = saida ? QStringLiteral("S") : QStringLiteral("E");
    if (!janela->linhaAberta() || !CreditoPresumidoNotas::codigosEditaveis(janela->linha()))
        return;
    // Collecting refills the list on each click, so the window works on the marks as they are now
    // and not on those of an earlier use.
    if (janela->ColetaItensSelecionados(tipo) == 0) {
        dialogs::warning(CreditoPresumidoNotas::textoSemSelecao(saida), janela);
        dialogs::abortSilently();
    }
    auto altera = std::make_unique<TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito>(janela);
    // Set after the constructor, which empties the type, and before the window is shown, since the
    // save uses it to choose exit or entry items.
    altera->V_TipoNota = tipo;
    // Rereads the grid on every way out: after a save, after leaving without one, and when
    // ShowModal() throws. Being declared after the window, it is destroyed first, so the window
    // object still exists during the reread.
    struct Rele {
        TF_ApuracaoIcmsIPIDetalhe* janela;
        bool saida;
        ~Rele()
        {
            // An exception leaving a destructor would end the program, so nothing may get past
            // this block.
            try {
                janela->releNotas(saida);
            } catch (...) {
                // the error of the window, if any, is the one the user must see
            }
        }
    } rele{janela, saida};
    altera->ShowModal();
}

} // namespace

// The debit button serves the exit items and the credit button the entry items.
void TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_DebitoClick()
{
    alteraSelecionados(this, true);
}

void TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_CreditoClick()
{
    alteraSelecionados(this, false);
}

void TF_ApuracaoIcmsIPIDetalhe::AtualizaAvisoInconsistencia()
{
    // Without an assessment row the notice keeps its last state.
    if (!linhaAberta())
        return;
    const bool existe = fechamento->btnVisualizarDocInconsistencias && arquivos->ExisteDocumentoInconsistente(QStringLiteral("N"));
    fechamento->pnlPeriodoInconsistencia->setVisible(existe);
    fechamento->btnVisualizarDocInconsistencias->setVisible(existe);
}

void TF_ApuracaoIcmsIPIDetalhe::btnVisualizarDocInconsistenciasClick()
{
    if (!linhaAberta())
        return;
    // The period here is that of the assessment row, not the one in the date editors that
    // releNotas() uses, so changing the dates on screen does not change which documents are
    // listed.
    TF_Documentos_Inconsistentes janela(this, linha().field(QStringLiteral("CODIGO_EMPRESA")).value,
                                        linha().field(QStringLiteral("DATA_INICIAL")).asDate(),
                                        linha().field(QStringLiteral("DATA_FINAL")).asDate());
    janela.ShowModal();
}
