#include "TextCatalog.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const TextCatalog* g_catalogo = nullptr;

const QRegularExpression& placeholder()
{
    static const QRegularExpression re(QStringLiteral("%([1-9])"));
    return re;
}

// An element's text; lupdate writes a control character as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString out;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            out += xml.text();
        else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                QString v = xml.attributes().value(QLatin1String("value")).toString();
                bool ok = false;
                const int code = v.startsWith(u'x') ? v.mid(1).toInt(&ok, 16) : v.toInt(&ok);
                if (ok)
                    out += QChar(code);
            }
        } else if (xml.isEndElement())
            --depth;
    }
    return out;
}

} // namespace

const char* const TextCatalog::kContext = "Janelas";

void TextCatalog::clear()
{
    exact_.clear();
    patterns_.clear();
    answers_.clear();
}

bool TextCatalog::loadTs(const QString& path)
{
    clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&f);
    bool inContext = false;
    QString source;
    QString translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("context"))
                inContext = false;
            else if (xml.name() == QLatin1String("name"))
                inContext = xml.readElementText() == QLatin1String(kContext);
            else if (inContext && xml.name() == QLatin1String("message"))
                source.clear(), translation.clear();
            else if (inContext && xml.name() == QLatin1String("source"))
                source = readText(xml);
            else if (inContext && xml.name() == QLatin1String("translation"))
                translation = readText(xml);
        } else if (xml.isEndElement() && inContext && xml.name() == QLatin1String("message")) {
            if (source.isEmpty() || translation.isEmpty())
                continue;
            if (!placeholder().match(source).hasMatch()) {
                exact_.insert(source, translation);
                continue;
            }
            // The text between the placeholders is matched literally.
            Pattern p;
            QString re = QStringLiteral("^");
            qsizetype from = 0;
            for (auto it = placeholder().globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                re += QRegularExpression::escape(source.mid(from, m.capturedStart() - from)) + QStringLiteral("(.*?)");
                p.args << m.captured(1).toInt();
                from = m.capturedEnd();
            }
            re += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
            p.regex = QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
            p.translation = translation;
            patterns_ << p;
            exact_.insert(source, translation);
        }
    }
    // The longest pattern first: the one with the most fixed text wins.
    std::stable_sort(patterns_.begin(), patterns_.end(), [](const Pattern& a, const Pattern& b) {
        return a.regex.pattern().size() > b.regex.pattern().size();
    });
    return !xml.hasError();
}

QStringList TextCatalog::sources() const
{
    return exact_.keys();
}

bool TextCatalog::contains(const QString& source) const
{
    return exact_.contains(source);
}

QString TextCatalog::caption(const QString& text) const
{
    if (text.isEmpty())
        return text;
    if (const auto it = exact_.constFind(text); it != exact_.constEnd())
        return it.value();
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text.at(a).isSpace())
        ++a;
    while (b > a && text.at(b - 1).isSpace())
        --b;
    if (a == 0 && b == text.size())
        return text;
    const auto it = exact_.constFind(text.mid(a, b - a));
    return it == exact_.constEnd() ? text : text.left(a) + it.value() + text.mid(b);
}

QString TextCatalog::line(const QString& text) const
{
    const QString c = caption(text);
    if (c != text)
        return c;
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text.at(a).isSpace())
        ++a;
    while (b > a && text.at(b - 1).isSpace())
        --b;
    const QString core = text.mid(a, b - a);
    const Pattern* p = patternOf(core);
    if (!p)
        return text;
    const QRegularExpressionMatch m = p->regex.match(core);
    QString out = p->translation;
    // Values that are texts of their own (a state, a tab's name) follow.
    for (int i = 0; i < p->args.size(); ++i)
        out.replace(QStringLiteral("%") + QString::number(p->args[i]), caption(m.captured(i + 1)));
    return text.left(a) + out + text.mid(b);
}

const TextCatalog::Pattern* TextCatalog::patternOf(const QString& core) const
{
    for (const Pattern& p : patterns_)
        if (p.regex.match(core).hasMatch())
            return &p;
    return nullptr;
}

bool TextCatalog::knowsLine(const QString& text) const
{
    const QString core = text.trimmed();
    return core.isEmpty() || exact_.contains(text) || exact_.contains(core) || patternOf(core);
}

bool TextCatalog::knows(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return false;
    if (knowsLine(text))
        return true;
    if (!text.contains(u'\n'))
        return false;
    const QStringList lines = text.split(u'\n');
    return std::all_of(lines.cbegin(), lines.cend(), [this](const QString& l) { return knowsLine(l); });
}

QString TextCatalog::message(const QString& text) const
{
    if (const auto it = answers_.constFind(text); it != answers_.constEnd())
        return it.value();
    // Texts with values (page numbers, amounts) are many: the memory stays small.
    if (answers_.size() > 20000)
        answers_.clear();
    const QString out = messageOf(text);
    answers_.insert(text, out);
    return out;
}

QString TextCatalog::messageOf(const QString& text) const
{
    const QString whole = line(text);
    if (whole != text || !text.contains(u'\n'))
        return whole;
    QStringList lines = text.split(u'\n');
    for (QString& l : lines) {
        const bool cr = l.endsWith(u'\r');
        const QString t = line(cr ? l.chopped(1) : l);
        l = cr ? t + u'\r' : t;
    }
    return lines.join(u'\n');
}

void TextCatalog::setActive(const TextCatalog* catalog)
{
    g_catalogo = catalog;
}

const TextCatalog* TextCatalog::active()
{
    return g_catalogo;
}

QString TextCatalog::tr(const QString& text)
{
    return g_catalogo ? g_catalogo->caption(text) : text;
}

QString TextCatalog::trMessage(const QString& text)
{
    return g_catalogo ? g_catalogo->message(text) : text;
}
