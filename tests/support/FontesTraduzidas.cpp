#include "FontesTraduzidas.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// An element's text; lupdate writes a control character as <byte value="xd"/>.
QString texto(QXmlStreamReader& xml)
{
    QString out;
    int nivel = 1;
    while (nivel > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            out += xml.text();
        else if (xml.isStartElement()) {
            ++nivel;
            if (xml.name() == QLatin1String("byte"))
                out += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        } else if (xml.isEndElement())
            --nivel;
    }
    return out;
}

} // namespace

QHash<QString, QString> fontesTraduzidas(const QString& tsPath)
{
    QHash<QString, QString> out;
    QFile f(tsPath);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString fonte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            fonte = texto(xml);
        else if (xml.name() == QLatin1String("translation"))
            if (const QString t = texto(xml); !t.isEmpty())
                out.insert(fonte, t);
    }
    return out;
}
