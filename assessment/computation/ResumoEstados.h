#pragma once
// The per-state summaries of an assessment: ICMS ST (Q_ResumoIcmsST, one row
// per KORVA_FIS.APURACAO_ICMS_ST row), DIFAL and FCP (Q_ResumoDIFAL,
// Q_ResumoFCP: the KORVA_FIS.APURACAO_DIFAL rows of ORIGEM 'D' and 'F').
// The queries work out every column (their arithmetic is written at the top
// of each query file); this class rounds each amount once to 2 decimals,
// half away from zero. The amount to pay that closing checks is
// IMPOSTO_RECOLHER_ICMS for ST and the row's stored IMPOSTO_RECOLHER for
// DIFAL and FCP.
#include <db/Connection.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class ResumoEstados {
public:
    enum class Tipo { IcmsSt, Difal, Fcp };

    struct Linha {
        double idApuracaoIcms = 0;
        double id = 0; // ID_APURACAO_ICMS_ST or ID_APURACAO_DIFAL
        QString uf;
        // payment data as stored (Null when empty)
        QVariant idTabelaObrigacaoIcms;
        QVariant codigoReceitaEfd;
        QVariant dataVencimentoRecolher;
        QHash<QString, double> valores;

        // A column by name; throws FrameworkError for an unknown one.
        double valor(const QString& coluna) const;
        // The amount to pay the closing checks: IMPOSTO_RECOLHER_ICMS for ST,
        // the stored IMPOSTO_RECOLHER for DIFAL and FCP.
        double aPagarNoFechamento(Tipo tipo) const;
    };

    // Opens the summary of the assessment. Throws kdb::DbError.
    static ResumoEstados abre(kdb::Connection& db, Tipo tipo, double idApuracao);

    Tipo tipo() const { return tipo_; }
    const std::vector<Linha>& linhas() const { return linhas_; }
    bool vazio() const { return linhas_.empty(); }

    // The numeric columns of a kind, in the order of the panel.
    static const QStringList& colunas(Tipo tipo);
    // "ICMS ST", "DIFAL", "FCP": the word of the closing messages.
    static QString nome(Tipo tipo);
    static QString sql(Tipo tipo);

private:
    Tipo tipo_ = Tipo::IcmsSt;
    std::vector<Linha> linhas_;
};
