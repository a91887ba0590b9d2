#include "SqlDeclaracao.h"

#include "ErroDeclaracao.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace decl {

namespace {

QString leRecurso(const QString& recurso)
{
    QFile f(recurso);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroDeclaracao(QStringLiteral("consulta não encontrada: ") + recurso);
    return QString::fromUtf8(f.readAll());
}

// The fragment's file: beside the query, else among the shared queries.
QString recursoDoTrecho(const QString& recurso, const QString& nome)
{
    const QString proprio = recurso.left(recurso.lastIndexOf(u'/') + 1) + nome + QStringLiteral(".sql");
    return QFile::exists(proprio) ? proprio
                                  : QStringLiteral(":/declarations/common/sql/") + nome + QStringLiteral(".sql");
}

QString comTrechos(const QString& recurso, const QString& texto, QStringList& abertos)
{
    static const QString kInicio = QStringLiteral("/*INCLUI ");
    if (!texto.contains(kInicio))
        return texto;
    QStringList linhas = texto.split(u'\n');
    for (QString& linha : linhas) {
        const QString t = linha.trimmed();
        if (!t.startsWith(kInicio) || !t.endsWith(QStringLiteral("*/")))
            continue;
        const QString nome = t.mid(kInicio.size(), t.size() - kInicio.size() - 2).trimmed();
        const QString trecho = recursoDoTrecho(recurso, nome);
        if (abertos.contains(trecho))
            throw ErroDeclaracao(QStringLiteral("trecho incluído em si mesmo: ") + trecho);
        abertos.append(trecho);
        QStringList proprias;
        for (const QString& l : comTrechos(trecho, leRecurso(trecho), abertos).split(u'\n'))
            if (!l.trimmed().startsWith(QStringLiteral("--")) && !l.trimmed().isEmpty())
                proprias.append(l);
        abertos.removeLast();
        linha = proprias.join(u'\n');
    }
    return linhas.join(u'\n');
}

} // namespace

QString carregaSql(const QString& recurso)
{
    // The compiled-in queries do not change while the program runs: each is
    // read and expanded once.
    static QMutex guarda;
    static QHash<QString, QString> lidas;
    const bool compilada = recurso.startsWith(QStringLiteral(":/"));
    if (compilada) {
        const QMutexLocker trava(&guarda);
        const auto it = lidas.constFind(recurso);
        if (it != lidas.constEnd())
            return *it;
    }
    QStringList abertos{recurso};
    const QString texto = comTrechos(recurso, leRecurso(recurso), abertos);
    if (compilada) {
        const QMutexLocker trava(&guarda);
        lidas.insert(recurso, texto);
    }
    return texto;
}

} // namespace decl
