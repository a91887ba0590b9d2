#include "ResumoEstados.h"

#include "ResumoApuracao.h"

#include <db/SqlSections.h>

#include <assessment/SqlResource.h>
#include <framework/core/FrameworkError.h>

#include <db/Query.h>
#include <textfile/NumberFormat.h>

namespace {

double r2(double v)
{
    return textfile::roundHalfAway(v, 2);
}

QVariant textoOuNulo(const kdb::Field& f)
{
    if (f.isNull() || f.asString().trimmed().isEmpty())
        return {};
    return f.value;
}

// The columns that are no amounts.
bool naoEValor(const QString& coluna)
{
    static const QStringList l{QStringLiteral("ID_APURACAO_ICMS"),        QStringLiteral("ID_APURACAO_ICMS_ST"),
                               QStringLiteral("ID_APURACAO_DIFAL"),       QStringLiteral("UF"),
                               QStringLiteral("CODIGO_RECEITA_EFD"),      QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"),
                               QStringLiteral("DATA_VENCIMENTO_RECOLHER")};
    return l.contains(coluna, Qt::CaseInsensitive);
}

} // namespace

double ResumoEstados::Linha::valor(const QString& coluna) const
{
    const auto it = valores.constFind(coluna.toUpper());
    if (it == valores.constEnd())
        throw FrameworkError(QStringLiteral("Coluna desconhecida do resumo por estado: ") + coluna);
    return *it;
}

double ResumoEstados::Linha::aPagarNoFechamento(Tipo tipo) const
{
    return valor(tipo == Tipo::IcmsSt ? QStringLiteral("IMPOSTO_RECOLHER_ICMS") : QStringLiteral("IMPOSTO_RECOLHER"));
}

QString ResumoEstados::nome(Tipo tipo)
{
    switch (tipo) {
    case Tipo::IcmsSt:
        return QStringLiteral("ICMS ST");
    case Tipo::Difal:
        return QStringLiteral("DIFAL");
    case Tipo::Fcp:
        return QStringLiteral("FCP");
    }
    return {};
}

QString ResumoEstados::sql(Tipo tipo)
{
    switch (tipo) {
    case Tipo::IcmsSt:
        return assessmentSql(QStringLiteral("computation/Q_ResumoIcmsST.sql"));
    case Tipo::Difal:
    case Tipo::Fcp: {
        // One query for both: its DIFAL and FCP sections differ in ORIGEM and the credit column.
        const QString sql = assessmentSql(QStringLiteral("computation/Q_ResumoDifalFcp.sql"));
        const bool fcp = tipo == Tipo::Fcp;
        return kdb::alternaHintsSQL(kdb::alternaHintsSQL(sql, {QStringLiteral("DIFAL")}, !fcp),
                                    {QStringLiteral("FCP")}, fcp);
    }
    }
    return {};
}

const QStringList& ResumoEstados::colunas(Tipo tipo)
{
    // The ST summary names its columns as the ICMS result.
    static const QStringList st = ResumoApuracao::colunasDoImposto(QStringLiteral("ICMS"));
    static const QStringList difal = ResumoApuracao::colunasDoImposto(QStringLiteral("DIFAL"));
    return tipo == Tipo::IcmsSt ? st : difal;
}

ResumoEstados ResumoEstados::abre(kdb::Connection& db, Tipo tipo, double idApuracao)
{
    ResumoEstados r;
    r.tipo_ = tipo;
    kdb::Query q(db, sql(tipo));
    q.setParam(QStringLiteral("p_id_apuracao_icms"), idApuracao);
    const QString campoId = tipo == Tipo::IcmsSt ? QStringLiteral("ID_APURACAO_ICMS_ST")
                                                 : QStringLiteral("ID_APURACAO_DIFAL");
    for (q.open(); !q.eof(); q.next()) {
        Linha l;
        l.idApuracaoIcms = q.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble();
        l.id = q.field(campoId).asDouble();
        l.uf = q.field(QStringLiteral("UF")).asString().trimmed();
        l.idTabelaObrigacaoIcms = textoOuNulo(q.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")));
        l.codigoReceitaEfd = textoOuNulo(q.field(QStringLiteral("CODIGO_RECEITA_EFD")));
        l.dataVencimentoRecolher = textoOuNulo(q.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")));
        for (int i = 0; i < q.fieldCount(); ++i)
            if (!naoEValor(q.fieldName(i)))
                l.valores.insert(q.fieldName(i).toUpper(), r2(kdb::Field{q.value(i)}.asDouble()));
        r.linhas_.push_back(std::move(l));
    }
    return r;
}
