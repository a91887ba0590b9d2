#include "MontaFiltro.h"

#include "ClausulasSql.h"

#include <widgets/DisplayFormat.h>

#include <db/Value.h>

namespace {

QString nomeParametro(int criterio, int item)
{
    return QStringLiteral("FILTRO_%1_%2").arg(criterio).arg(item);
}

QVariant valorTipado(const QString& texto, widgets::FieldKind tipo)
{
    const QString t = texto.trimmed();
    switch (tipo) {
    case widgets::FieldKind::Text:
        return t;
    case widgets::FieldKind::Date: {
        const QDate d = widgets::DisplayFormat::parseDate(t);
        if (!d.isValid())
            throw MontaFiltro::DataInvalida();
        return kdb::isoDate(d);
    }
    case widgets::FieldKind::Number: {
        bool ok = false;
        const double v = widgets::DisplayFormat::parseNumber(t, &ok);
        if (!ok)
            throw MontaFiltro::CriterioInvalido(QStringLiteral("'%1' não é um número.").arg(t));
        return v;
    }
    }
    return t;
}

} // namespace

const QStringList& MontaFiltro::operadores()
{
    static const QStringList ops
        = { QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),
              QStringLiteral("ENTRE"), QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
              QStringLiteral("INICIADO"), QStringLiteral("MAIOR"), QStringLiteral("MAIOR IGUAL"),
              QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO") };
    return ops;
}

QString MontaFiltro::Resultado::sql() const
{
    return ClausulasSql::texto(linhas + ordem);
}

QString MontaFiltro::Resultado::sqlTeste() const
{
    // Wrapped, so that a caller's own WHERE before the marker cannot make the test
    // statement invalid when no criterion is added.
    return QStringLiteral("SELECT * FROM (\n") + ClausulasSql::texto(linhas)
        + QStringLiteral("\n) WHERE 1 = 0");
}

MontaFiltro::Resultado MontaFiltro::monta(const QString& sql, const QVector<CriterioFiltro>& criterios,
    const QStringList& campos, const QVector<widgets::FieldKind>& tipos)
{
    Resultado r;
    QStringList l = ClausulasSql::linhas(sql);
    const int where = ClausulasSql::ultimaLinhaCom(l, ClausulasSql::MarcadorWhere);
    const int ordem = ClausulasSql::ultimaLinhaCom(l, ClausulasSql::MarcadorOrderBy);
    if (ordem > 0) {
        r.ordem = l.mid(ordem);
        l = l.mid(0, ordem);
    }
    if (where > 0 && where < l.size())
        l = l.mid(0, where);

    if (!criterios.isEmpty() && ClausulasSql::temClausulaPropria(ClausulasSql::texto(l))) {
        // The caller's own WHERE (or grouping) stands in front of the marker.
        QStringList wrapped { QStringLiteral("SELECT * FROM (") };
        wrapped << l << QStringLiteral(")");
        l = wrapped;
    }

    for (int i = 0; i < criterios.size(); ++i) {
        const CriterioFiltro& c = criterios[i];
        const int campo = [&] {
            for (int k = 0; k < campos.size(); ++k)
                if (campos[k].compare(c.campo.trimmed(), Qt::CaseInsensitive) == 0)
                    return k;
            return -1;
        }();
        if (campo < 0)
            throw CriterioInvalido(QStringLiteral("Campo desconhecido: ") + c.campo);
        const widgets::FieldKind tipo = tipos.value(campo, widgets::FieldKind::Text);
        const QString op = c.operador.trimmed().toUpper();
        const QString p1 = nomeParametro(i + 1, 1);
        const QString valor = c.valor1.trimmed();
        QString operador;
        QString parte;
        if (op == QLatin1String("ENTRE")) {
            operador = QStringLiteral("BETWEEN");
            const QString p2 = nomeParametro(i + 1, 2);
            r.parametros.insert(p1, valorTipado(c.valor1, tipo));
            r.parametros.insert(p2, valorTipado(c.valor2, tipo));
            parte = u':' + p1 + QStringLiteral(" AND :") + p2;
        } else if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO")
            || op == QLatin1String("CONTENDO")) {
            operador = QStringLiteral("GLOB");
            const QString e = ClausulasSql::escapaGlob(valor);
            const QString padrao = op == QLatin1String("INICIADO") ? e + u'*'
                : op == QLatin1String("FINALIZADO")                ? u'*' + e
                                                                   : u'*' + e + u'*';
            r.parametros.insert(p1, padrao);
            parte = u':' + p1;
        } else if (op == QLatin1String("NULO")) {
            operador = QStringLiteral("IS NULL");
        } else if (op == QLatin1String("DENTRO")) {
            operador = QStringLiteral("IN");
            QStringList membros;
            const QStringList itens = c.valor1.split(u',');
            for (int k = 0; k < itens.size(); ++k) {
                const QString p = nomeParametro(i + 1, k + 1);
                r.parametros.insert(p, valorTipado(itens[k], tipo));
                membros << u':' + p;
            }
            parte = u'(' + membros.join(QStringLiteral(", ")) + u')';
        } else {
            static const QHash<QString, QString> comparacoes
                = { { QStringLiteral("IGUAL"), QStringLiteral("=") },
                      { QStringLiteral("MAIOR"), QStringLiteral(">") },
                      { QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=") },
                      { QStringLiteral("MENOR"), QStringLiteral("<") },
                      { QStringLiteral("MENOR IGUAL"), QStringLiteral("<=") },
                      { QStringLiteral("DIFERENTE"), QStringLiteral("<>") } };
            if (!comparacoes.contains(op))
                throw CriterioInvalido(QStringLiteral("Operador desconhecido: ") + c.operador);
            operador = comparacoes.value(op);
            r.parametros.insert(p1, valorTipado(c.valor1, tipo));
            parte = u':' + p1;
        }
        QString conector;
        if (i > 0)
            conector = c.conector.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                             : QStringLiteral("AND");
        if (i == 0)
            l << ClausulasSql::MarcadorWhere << QStringLiteral("WHERE ");
        l << conector + QStringLiteral("  ") + ClausulasSql::aspas(campos[campo]) + u' ' + operador + u' '
                + parte;
    }
    r.linhas = l;
    return r;
}
