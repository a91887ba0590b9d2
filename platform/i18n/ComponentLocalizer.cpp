#include "ComponentLocalizer.h"

#include <QFile>
#include <QSettings>

namespace {

const ComponentLocalizer* g_active = nullptr;

// QSettings gives its groups sorted by name; the language number counts the
// groups as the file lists them, so the headers are read from the file.
QStringList groupsInFileOrder(const QString& path)
{
    QStringList groups;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return groups;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.size() > 2 && line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            if (!name.isEmpty() && !groups.contains(name, Qt::CaseInsensitive))
                groups << name;
        }
    }
    return groups;
}

} // namespace

ComponentLocalizer::~ComponentLocalizer()
{
    if (g_active == this)
        g_active = nullptr;
}

bool ComponentLocalizer::load(const QString& iniPath)
{
    path_.clear();
    languages_.clear();
    selected_.clear();
    texts_.clear();
    QFile probe(iniPath);
    if (!probe.open(QIODevice::ReadOnly))
        return false;
    probe.close();
    path_ = iniPath;
    languages_ = groupsInFileOrder(iniPath);
    return true;
}

void ComponentLocalizer::selectLanguage(int index)
{
    texts_.clear();
    selected_.clear();
    if (languages_.isEmpty())
        return;
    if (index < 0)
        index = 0;
    if (index >= languages_.size())
        index = int(languages_.size()) - 1;
    selected_ = languages_.at(index);
    QSettings ini(path_, QSettings::IniFormat);
    ini.beginGroup(selected_);
    for (const QString& key : ini.childKeys()) {
        const QVariant v = ini.value(key);
        // An unquoted comma makes QSettings split the value into a list.
        texts_.insert(key, v.userType() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", "))
                                                                   : v.toString());
    }
    ini.endGroup();
}

QString ComponentLocalizer::text(const QString& key, const QString& fallback) const
{
    const auto it = texts_.constFind(key);
    return it == texts_.constEnd() ? fallback : it.value();
}

void ComponentLocalizer::setActive(bool on)
{
    if (on)
        g_active = this;
    else if (g_active == this)
        g_active = nullptr;
}

bool ComponentLocalizer::isActive() const
{
    return g_active == this;
}

const ComponentLocalizer* ComponentLocalizer::active()
{
    return g_active;
}

QString ComponentLocalizer::translate(const QString& key, const QString& fallback)
{
    return g_active ? g_active->text(key, fallback) : fallback;
}
