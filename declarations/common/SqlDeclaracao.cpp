#include "SqlDeclaracao.h"

#include "ErroDeclaracao.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QResource>
#include <QStringList>

#include <optional>

namespace decl {

namespace {

const QString kInicio = QStringLiteral("/*INCLUI ");

// The compiled-in queries do not change while the program runs: each is
// read and expanded once (a fragment without its comment lines).
QMutex guarda;
QHash<QString, QString> consultas;
QHash<QString, QString> trechos;

bool compilado(const QString& recurso)
{
    return recurso.startsWith(QStringLiteral(":/"));
}

std::optional<QString> guardado(const QHash<QString, QString>& onde, const QString& recurso)
{
    const QMutexLocker trava(&guarda);
    const auto it = onde.constFind(recurso);
    return it == onde.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

void lembra(QHash<QString, QString>& onde, const QString& recurso, const QString& texto)
{
    if (!compilado(recurso))
        return;
    const QMutexLocker trava(&guarda);
    onde.insert(recurso, texto);
}

// A compiled-in file straight from its resource, any other through QFile.
std::optional<QString> le(const QString& recurso)
{
    if (compilado(recurso)) {
        const QResource r(recurso);
        if (!r.isValid())
            return std::nullopt;
        return QString::fromUtf8(r.uncompressedData());
    }
    QFile f(recurso);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

QString expande(const QString& recurso, const QString& texto, QStringList& abertos);

// The fragment `nome` included by `recurso`: from its folder, else among the
// shared queries; expanded, without its comment and blank lines.
QString trecho(const QString& recurso, const QString& nome, QStringList& abertos)
{
    const QString arquivo = nome + QStringLiteral(".sql");
    const QString candidatos[] = {recurso.left(recurso.lastIndexOf(u'/') + 1) + arquivo,
                                  QStringLiteral(":/declarations/common/sql/") + arquivo};
    for (const QString& c : candidatos) {
        if (const std::optional<QString> pronto = guardado(trechos, c))
            return *pronto;
        const std::optional<QString> texto = le(c);
        if (!texto)
            continue;
        if (abertos.contains(c))
            throw ErroDeclaracao(QStringLiteral("trecho incluído em si mesmo: ") + c);
        abertos.append(c);
        QStringList proprias;
        for (const QString& l : expande(c, *texto, abertos).split(u'\n')) {
            const QString t = l.trimmed();
            if (!t.isEmpty() && !t.startsWith(QStringLiteral("--")))
                proprias.append(l);
        }
        abertos.removeLast();
        const QString feito = proprias.join(u'\n');
        lembra(trechos, c, feito);
        return feito;
    }
    throw ErroDeclaracao(QStringLiteral("trecho não encontrado: ") + nome + QStringLiteral(" (em ") + recurso + u')');
}

// The text with each line that holds only /*INCLUI NAME*/ replaced by the
// fragment.
QString expande(const QString& recurso, const QString& texto, QStringList& abertos)
{
    qsizetype em = texto.indexOf(kInicio);
    if (em < 0)
        return texto;
    QString saida;
    saida.reserve(texto.size() * 2);
    qsizetype feito = 0;
    while (em >= 0) {
        const qsizetype inicio = texto.lastIndexOf(u'\n', em) + 1;
        qsizetype fim = texto.indexOf(u'\n', em);
        if (fim < 0)
            fim = texto.size();
        const QStringView linha = QStringView(texto).mid(inicio, fim - inicio).trimmed();
        if (linha.startsWith(kInicio) && linha.endsWith(u"*/")) {
            const QString nome = linha.mid(kInicio.size(), linha.size() - kInicio.size() - 2).trimmed().toString();
            saida += QStringView(texto).mid(feito, inicio - feito);
            saida += trecho(recurso, nome, abertos);
            feito = fim;
        }
        em = texto.indexOf(kInicio, fim);
    }
    saida += QStringView(texto).mid(feito);
    return saida;
}

} // namespace

QString carregaSql(const QString& recurso)
{
    if (const std::optional<QString> pronto = guardado(consultas, recurso))
        return *pronto;
    const std::optional<QString> texto = le(recurso);
    if (!texto)
        throw ErroDeclaracao(QStringLiteral("consulta não encontrada: ") + recurso);
    QStringList abertos{recurso};
    const QString feito = expande(recurso, *texto, abertos);
    lembra(consultas, recurso, feito);
    return feito;
}

} // namespace decl
