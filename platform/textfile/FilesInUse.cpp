#include <textfile/FilesInUse.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <mutex>

#include <sys/stat.h>

namespace textfile {

namespace {

std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

std::map<const void*, FilesInUseList>& lists()
{
    static std::map<const void*, FilesInUseList> l;
    return l;
}

// The path with its folder resolved (links, ".."), the name kept: also for a file not yet there.
QString canonicalName(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + u'/' + info.fileName();
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa { }, sb { };
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

void registerFilesInUse(const void* owner, FilesInUseList list)
{
    const std::lock_guard lock(mutex());
    lists()[owner] = std::move(list);
}

void unregisterFilesInUse(const void* owner)
{
    const std::lock_guard lock(mutex());
    lists().erase(owner);
}

QString fileInUse(const QString& path)
{
    QStringList files;
    {
        const std::lock_guard lock(mutex());
        for (const auto& [owner, list] : lists())
            files << list();
    }
    if (files.isEmpty())
        return {};
    const QString name = canonicalName(path);
    for (const QString& f : files)
        if (!f.isEmpty() && (canonicalName(f) == name || sameFile(f, path)))
            return f;
    return {};
}

} // namespace textfile
