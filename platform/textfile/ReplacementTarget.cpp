#include <textfile/ReplacementTarget.h>

#include <textfile/FilesInUse.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {

namespace {

// A temporary nobody holds locked may be one that another run created an instant ago and is
// about to lock: only one untouched for this long is taken for a killed run's.
constexpr std::time_t kStaleAfterSeconds = 10;

// ".<8 hex>.tmp"
constexpr std::size_t kSuffixBytes = 13;

bool isHex(const std::string& s)
{
    if (s.empty() || s.size() > 8)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Cut to at most n bytes without splitting a UTF-8 sequence.
std::string cutUtf8(const std::string& s, std::size_t n)
{
    if (s.size() <= n)
        return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

} // namespace

ReplacementTarget::ReplacementTarget(const QString& targetPath)
    : targetPath_(targetPath)
{
}

ReplacementTarget::~ReplacementTarget()
{
    discard();
}

std::string ReplacementTarget::temporaryStem(const std::string& fileName)
{
    if (fileName.size() + kSuffixBytes <= NAME_MAX)
        return fileName + ".";
    // "<start of the name>~<hash of the whole name>.": the same stem for the same target.
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(fileName), QCryptographicHash::Sha1)
                                .toHex()
                                .left(8);
    return cutUtf8(fileName, NAME_MAX - kSuffixBytes - 10) + "~" + hash.toStdString() + ".";
}

QString ReplacementTarget::tempPath() const
{
    return QFile::decodeName(QByteArray::fromStdString(tempName_));
}

int ReplacementTarget::create()
{
    if (fd_ >= 0)
        throw TextFileError("O arquivo \"" + targetPath_.toStdString() + "\" já está aberto");

    // Replace the file a symbolic link points at, not the link itself.
    QString target = targetPath_;
    const QFileInfo info(target);
    if (info.isSymLink() && info.exists())
        target = info.canonicalFilePath();
    targetName_ = QFile::encodeName(target).toStdString();
    folder_ = QFile::encodeName(QFileInfo(target).absolutePath()).toStdString();

    struct stat st { };
    const bool exists = ::stat(targetName_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        fail("Não foi possível criar o arquivo", EISDIR);
    if (QFile::encodeName(QFileInfo(target).fileName()).size() > NAME_MAX)
        fail("Não foi possível criar o arquivo", ENAMETOOLONG);
    requireNotInUse(target, targetPath_);

    const std::string stem = temporaryStem(QFile::encodeName(QFileInfo(target).fileName()).toStdString());
    removeStaleTemporaries(folder_, stem);

    // A name beside the target keeps the final rename on one file system.
    for (int attempt = 0;; ++attempt) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", QRandomGenerator::global()->generate());
        tempName_ = folder_ + "/" + stem + hex + ".tmp";
        const int fd = ::open(tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            break;
        }
        const int error = errno;
        if (error != EEXIST || attempt >= 100) {
            tempName_.clear();
            fail("Não foi possível criar o arquivo", error);
        }
    }
    // Held until the descriptor closes (also when the process dies): a later run sees it is live.
    (void)::flock(fd_, LOCK_EX | LOCK_NB);
    if (exists)
        (void)::fchmod(fd_, st.st_mode & 07777); // keep the replaced file's permissions
    return fd_;
}

void ReplacementTarget::requireNotInUse(const QString& path, const QString& shown)
{
    const QString inUse = fileInUse(path);
    if (!inUse.isEmpty())
        throw TextFileError("O arquivo \"" + (shown.isEmpty() ? path : shown).toStdString() + "\" é um arquivo do banco de dados aberto ("
                            + inUse.toStdString() + ") e não pode ser substituído; escolha outro nome.");
}

void ReplacementTarget::remove(const QString& path)
{
    requireNotInUse(path);
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if (::lstat(name.constData(), &st) != 0)
        return;
    const auto failure = [&](int error) {
        throw TextFileError("Não foi possível excluir o arquivo \"" + path.toStdString()
                            + "\": " + std::system_category().message(error));
    };
    if (S_ISDIR(st.st_mode))
        failure(EISDIR);
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        failure(errno);
}

void ReplacementTarget::sync()
{
    if (fd_ >= 0 && ::fsync(fd_) != 0)
        fail("Erro ao gravar o arquivo", errno);
}

void ReplacementTarget::removeStaleTemporaries(const std::string& folder, const std::string& stem) const
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return; // the creation below reports the folder's problem
    const std::time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() <= stem.size() + 4 || name.compare(0, stem.size(), stem) != 0
            || name.compare(name.size() - 4, 4, ".tmp") != 0
            || !isHex(name.substr(stem.size(), name.size() - stem.size() - 4)))
            continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st { };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= kStaleAfterSeconds
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            (void)::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

void ReplacementTarget::commit()
{
    if (fd_ < 0)
        throw TextFileError("O arquivo \"" + targetPath_.toStdString() + "\" não está aberto para gravação");
    try {
        // The data must be on disk before the rename makes it the target.
        if (::fsync(fd_) != 0)
            fail("Erro ao gravar o arquivo", errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            fail("Erro ao gravar o arquivo", errno);
        if (::rename(tempName_.c_str(), targetName_.c_str()) != 0)
            fail("Não foi possível substituir o arquivo", errno);
        tempName_.clear();
        replaced_ = true;
    } catch (...) {
        discard();
        throw;
    }
    // The rename itself is on disk once the folder is.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        const int rc = ::fsync(dir);
        const int error = errno;
        ::close(dir);
        if (rc != 0 && error != EINVAL && error != EROFS)
            throw TextFileError("O arquivo \"" + targetPath_.toStdString()
                                + "\" novo substituiu o anterior, mas a gravação da sua pasta no disco falhou: "
                                + std::system_category().message(error));
    }
}

void ReplacementTarget::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempName_.empty()) {
        ::unlink(tempName_.c_str());
        tempName_.clear();
    }
}

void ReplacementTarget::fail(const char* what, int error) const
{
    throw TextFileError(std::string(what) + " \"" + targetPath_.toStdString()
                        + "\": " + std::system_category().message(error));
}

} // namespace textfile
