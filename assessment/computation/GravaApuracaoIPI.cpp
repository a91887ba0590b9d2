#include "GravaApuracaoIPI.h"

#include <framework/core/FrameworkError.h>

#include <db/Query.h>
#include <db/Value.h>

namespace {

// Columns copied from the assessment row, as they are named in both tables.
const QStringList& colunasDaApuracao()
{
    static const QStringList l{
        QStringLiteral("CODIGO_EMPRESA"),         QStringLiteral("ANO"),
        QStringLiteral("MES"),                    QStringLiteral("DATA_INICIAL"),
        QStringLiteral("DATA_FINAL"),             QStringLiteral("TIPO_ESCRITURACAO"),
        QStringLiteral("ATIVIDADE_PREPONDERANTE"), QStringLiteral("NOME_CONTADOR"),
        QStringLiteral("CPF_CONTADOR"),           QStringLiteral("CRC_CONTADOR"),
        QStringLiteral("ID_ENTIDADE_ESCRITORIO"), QStringLiteral("USUARIO_APURACAO"),
        QStringLiteral("USUARIO_FECHAMENTO"),     QStringLiteral("DATA_FECHAMENTO"),
    };
    return l;
}

// IPI column <- summary column.
const QList<QPair<QString, QString>>& colunasDoResumo()
{
    static const QList<QPair<QString, QString>> l{
        {QStringLiteral("ESTORNO_CREDITO"), QStringLiteral("ESTORNOS_CREDITO_IPI")},
        {QStringLiteral("ESTORNO_DEBITO"), QStringLiteral("ESTORNOS_DEBITO_IPI")},
        {QStringLiteral("SALDO_CREDOR_PERIODO_ANTERIOR"), QStringLiteral("SALDO_CREDOR_IPI")},
        {QStringLiteral("DEDUCAO"), QStringLiteral("DEDUCAO_IPI")},
        {QStringLiteral("IMPOSTO_RECOLHER"), QStringLiteral("IMPOSTO_RECOLHER_IPI")},
        {QStringLiteral("SALDO_CREDOR_TRANSPORTAR"), QStringLiteral("SALDOCR_TRANS_SEGUINTE_IPI")},
        {QStringLiteral("VALOR_SAIDA"), QStringLiteral("VALOR_IMPOSTO_IPI_DEBITO")},
        {QStringLiteral("VALOR_ENTRADA"), QStringLiteral("VALOR_IMPOSTO_IPI_CREDITO")},
        {QStringLiteral("SALDO_DEVEDOR"), QStringLiteral("SALDO_DEVEDOR_IPI")},
        {QStringLiteral("TOTAL_DEBITO"), QStringLiteral("TOTAL_DEBITO_IMPOSTO_IPI")},
        {QStringLiteral("TOTAL_CREDITO"), QStringLiteral("TOTAL_CREDITO_IMPOSTO_IPI")},
    };
    return l;
}

} // namespace

void GravaApuracaoIPI::grava(kdb::Connection& db, double idApuracao, const QDateTime& dataApuracao,
                             const ResumoApuracao& resumo)
{
    kdb::Query linha(db, QStringLiteral("SELECT ") + colunasDaApuracao().join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"));
    linha.setParam(QStringLiteral("ID"), idApuracao);
    linha.open();
    if (linha.eof())
        throw FrameworkError(QStringLiteral("Apuração %1 não encontrada.").arg(idApuracao, 0, 'f', 0));

    kdb::Params p;
    p.insert(QStringLiteral("ID_APURACAO_IPI"), idApuracao);
    QStringList sets;
    for (const QString& c : colunasDaApuracao()) {
        const kdb::Field f = linha.field(c);
        p.insert(c, f.isNull() || f.asString().trimmed().isEmpty() ? QVariant() : f.value);
        sets << c + QStringLiteral(" = :") + c;
    }
    for (const auto& [coluna, doResumo] : colunasDoResumo()) {
        p.insert(coluna, resumo.valor(doResumo));
        sets << coluna + QStringLiteral(" = :") + coluna;
    }
    p.insert(QStringLiteral("DATA_APURACAO"), dataApuracao.isValid() ? QVariant(kdb::isoDate(dataApuracao.date())) : QVariant());
    sets << QStringLiteral("DATA_APURACAO = :DATA_APURACAO");

    const int alteradas = db.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_IPI SET ") + sets.join(QStringLiteral(", ")) +
                                         QStringLiteral(" WHERE ID_APURACAO_IPI = :ID_APURACAO_IPI"
                                                        " AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                     p);
    if (alteradas > 0)
        return;
    QStringList nomes = p.keys();
    nomes.sort();
    QStringList valores;
    for (const QString& n : nomes)
        valores << QLatin1Char(':') + n;
    db.execute(QStringLiteral("INSERT INTO KORVA_FIS.APURACAO_IPI (") + nomes.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')'),
               p);
}
