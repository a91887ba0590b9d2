#pragma once
// The inconsistency report of an EFD run, as data: one section per kind of
// problem, each read by a query of its own from what the run left in the
// scratch keys (or from the master data), in a table that a block adds its
// sections to. Identical rows of a section are shown once with their number
// (contador); rows come by section, in the table's order, then by code.
//
// A section's query (a component of the layout's query folders) binds
// CODIGO_EMPRESA, DATA_INICIAL and DATA_FINAL (the run's companies stand in
// EFD_EMPRESA_RUN) and returns CODIGO, NOME, DETALHE and UF; a row may give
// its own RELATORIO (title) and COLUNA_DETALHE (detail caption).
#include <efd/frame/LayoutDef.h>

#include <db/Connection.h>

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace kdb {
class Query;
}

namespace efd {

struct LinhaInconsistencia {
    int secao = 0; // position of its section in the table
    QString relatorio;
    QString colunaCodigo, colunaNome, colunaDetalhe, colunaUf;
    QString codigo, nome, rgInscricao, uf;
    int contador = 1;
};

struct SecaoInconsistencia {
    QList<int> chaves; // the scratch keys it reads; empty: the master data only
    QString titulo;
    QString colunaCodigo, colunaNome, colunaDetalhe, colunaUf;
    QString consulta;
    // The four values of a row when the query's columns are not them as they stand.
    std::function<QStringList(const kdb::Query&)> valores;
};

// Participants whose state registration failed its check (key 7); the PGVAT's
// report has this section alone.
SecaoInconsistencia secaoInconsistenciaInscricao();

// The sections of layout "017" (keys 7, 8, 9, 12, 16, 17, 18, 19, 20, 21 and
// the payment intermediaries and agencies of 1601), in report order.
QList<SecaoInconsistencia> secoesInconsistenciaEFD();

// The sections the layout's report names (LayoutDef::reportSections), in its
// order, from those of layout "017"; throws EfdError for a name that is none.
QList<SecaoInconsistencia> secoesDoLeiaute(const LayoutDef& layout);

class RelatorioInconsistencias {
public:
    // The layout's own sections.
    RelatorioInconsistencias(kdb::Connection& db, const LayoutDef& layout);
    RelatorioInconsistencias(kdb::Connection& db, const LayoutDef& layout, QList<SecaoInconsistencia> secoes);

    // Every section's rows for the run's company and period.
    QList<LinhaInconsistencia> linhas(int codigoEmpresa, const QDate& inicio, const QDate& fim) const;

    const QList<SecaoInconsistencia>& secoes() const { return secoes_; }

private:
    kdb::Connection& db_;
    const LayoutDef& layout_;
    QList<SecaoInconsistencia> secoes_;
};

// The rows as the report reads them: columns Relatorio, coluna_codigo,
// coluna_nome, coluna_detalhe, coluna_uf, codigo, nome, rg_inscricao, uf,
// contador (the header texts).
class InconsistenciasModel : public QAbstractTableModel {
public:
    explicit InconsistenciasModel(QList<LinhaInconsistencia> linhas, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<LinhaInconsistencia> linhas_;
};

} // namespace efd
