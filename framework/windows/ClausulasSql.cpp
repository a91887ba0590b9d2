#include "ClausulasSql.h"

#include <QRegularExpression>
#include <QSet>

const QString ClausulasSql::MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
const QString ClausulasSql::MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

QStringList ClausulasSql::linhas(const QString& sql)
{
    QString t = sql;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t.split(u'\n');
}

QString ClausulasSql::texto(const QStringList& linhas)
{
    return linhas.join(u'\n');
}

int ClausulasSql::ultimaLinhaCom(const QStringList& linhas, const QString& texto)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas[i].contains(texto))
            return i;
    return -1;
}

QString ClausulasSql::aspas(const QString& identificador)
{
    QString t = identificador.trimmed();
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString ClausulasSql::escapaGlob(const QString& texto)
{
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u'*' || c == u'?' || c == u'[')
            out += u'[' + QString(c) + u']';
        else
            out += c;
    }
    return out;
}

QString ClausulasSql::maiusculasAZ(const QString& texto)
{
    QString out = texto;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QString ClausulasSql::minusculasAZ(const QString& texto)
{
    QString out = texto;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

QString ClausulasSql::ordenaPorTitulo(
    const QString& sql, const QString& campo, RegraWhere regra, const QString& direcao)
{
    QStringList l = linhas(sql);
    const bool tinhaWhere = sql.contains(MarcadorWhere);
    const int ordem = ultimaLinhaCom(l, MarcadorOrderBy);
    if (ordem > 0)
        l = l.mid(0, ordem);
    const bool poeWhere = regra == RegraWhere::SeAusenteNoTexto ? !tinhaWhere : ordem < 0;
    if (poeWhere)
        l << MarcadorWhere;
    l << MarcadorOrderBy;
    QString order = QStringLiteral("ORDER BY ") + aspas(campo);
    if (!direcao.isEmpty())
        order += u' ' + direcao;
    l << order;
    return texto(l);
}

bool ClausulasSql::temClausulaPropria(const QString& sql)
{
    static const QSet<QString> clausulas = { QStringLiteral("WHERE"), QStringLiteral("GROUP"),
        QStringLiteral("HAVING"), QStringLiteral("ORDER"), QStringLiteral("LIMIT"), QStringLiteral("WINDOW"),
        QStringLiteral("UNION"), QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"),
        QStringLiteral("MINUS") };
    int depth = 0;
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n) {
                if (sql[i] == close) {
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u':' || c == u'@' || c == u'$') {
            ++i; // a parameter's name is no keyword
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_'))
                ++i;
        } else if (c == u'(') {
            ++depth;
            ++i;
        } else if (c == u')') {
            --depth;
            ++i;
        } else if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$' || sql[j] == u'.'))
                ++j;
            if (depth == 0 && clausulas.contains(sql.mid(i, j - i).toUpper()))
                return true;
            i = j;
        } else {
            ++i;
        }
    }
    return false;
}
