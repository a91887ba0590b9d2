#include <textfile/AnsiTextFile.h>

#include <textfile/ReplacementTarget.h>

#include <QFile>


#include <cerrno>
#include <system_error>

#include <iconv.h>
#include <unistd.h>

namespace {

// Large enough that a file of millions of lines costs few system calls.
constexpr std::size_t kFlushAt = 256 * 1024;

iconv_t handle(void* p)
{
    return static_cast<iconv_t>(p);
}

std::string reason(int error)
{
    return std::system_category().message(error);
}

// Length of the UTF-8 sequence that starts with lead (input is known to be valid).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

// Offset of the first malformed byte, or npos. Rejects overlong forms, surrogates, code
// points above U+10FFFF and cut sequences, as a strict decoder must.
std::size_t firstMalformed(std::string_view s, bool& ascii)
{
    ascii = true;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        ascii = false;
        std::size_t len;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return i;
        }
        if (i + len > n)
            return i;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return i;
        for (std::size_t k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
        i += len;
    }
    return std::string_view::npos;
}

} // namespace

AnsiTextFile::AnsiTextFile(const QString& targetPath)
    : targetPath_(targetPath)
{
}

AnsiTextFile::~AnsiTextFile()
{
    // Never throw from a destructor: discard() only closes and unlinks, ignoring errors.
    discard();
    if (iconv_)
        iconv_close(handle(iconv_));
}

void AnsiTextFile::open()
{
    if (fd_ >= 0)
        throw TextFileError("O arquivo \"" + targetPath_.toStdString() + "\" já está aberto");
    if (!iconv_) {
        const iconv_t cd = iconv_open("CP1252", "UTF-8");
        if (cd == reinterpret_cast<iconv_t>(-1))
            fail("Conversão para CP1252 indisponível para o arquivo", errno, targetPath_.toStdString());
        iconv_ = cd;
    }
    target_ = std::make_unique<textfile::ReplacementTarget>(targetPath_);
    fd_ = target_->create();

    buffer_.clear();
    buffer_.reserve(kFlushAt + 4096);
    lines_ = 0;
    unmappable_ = 0;
}

void AnsiTextFile::writeLine(const QString& text)
{
    requireOpen();
    append(text);
    appendLineEnd();
}

void AnsiTextFile::writeRaw(const QString& text)
{
    requireOpen();
    append(text);
    if (buffer_.size() >= kFlushAt)
        flushBuffer();
}

void AnsiTextFile::writeLineUtf8(std::string_view utf8)
{
    requireOpen();
    bool ascii = false;
    const std::size_t bad = firstMalformed(utf8, ascii);
    if (bad != std::string_view::npos)
        throw TextFileError("Texto UTF-8 inválido (byte " + std::to_string(bad) + ") na linha "
            + std::to_string(lines_ + 1) + " do arquivo \"" + targetPath_.toStdString() + "\"");
    if (ascii)
        appendAscii(utf8.data(), utf8.size());
    else
        appendConverted(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                            .normalized(QString::NormalizationForm_C)
                            .toUtf8());
    appendLineEnd();
}

QByteArray AnsiTextFile::contents()
{
    requireOpen();
    flushBuffer();
    // The descriptor is write-only: the temporary is read through its name.
    QFile temporario(target_->tempPath());
    if (!temporario.open(QIODevice::ReadOnly))
        throw TextFileError("Erro ao ler o arquivo \"" + temporario.fileName().toStdString()
                            + "\": " + temporario.errorString().toStdString());
    return temporario.readAll();
}

void AnsiTextFile::sync()
{
    requireOpen();
    try {
        flushBuffer();
        target_->sync();
    } catch (...) {
        discard();
        throw;
    }
}

bool AnsiTextFile::replaced() const
{
    return target_ && target_->replaced();
}

void AnsiTextFile::commit()
{
    requireOpen();
    try {
        flushBuffer();
        fd_ = -1;
        target_->commit();
    } catch (...) {
        discard();
        throw;
    }
}

void AnsiTextFile::discard()
{
    fd_ = -1;
    if (target_)
        target_->discard();
    buffer_.clear();
}

void AnsiTextFile::requireOpen() const
{
    if (fd_ < 0)
        throw TextFileError("O arquivo \"" + targetPath_.toStdString() + "\" não está aberto para gravação");
}

void AnsiTextFile::append(const QString& text)
{
    // Pure ASCII is the same in UTF-8, NFC and Windows-1252: copy it straight.
    const qsizetype n = text.size();
    const ushort* u = text.utf16();
    const std::size_t start = buffer_.size();
    buffer_.resize(start + static_cast<std::size_t>(n));
    char* out = buffer_.data() + start;
    for (qsizetype i = 0; i < n; ++i) {
        if (u[i] >= 0x80) {
            buffer_.resize(start);
            appendConverted(text.normalized(QString::NormalizationForm_C).toUtf8());
            return;
        }
        out[i] = static_cast<char>(u[i]);
    }
}

void AnsiTextFile::appendAscii(const char* data, std::size_t size)
{
    buffer_.append(data, size);
}

void AnsiTextFile::appendConverted(const QByteArray& nfcUtf8)
{
    // Windows-1252 takes one byte per character and UTF-8 at least one, so the output never
    // outgrows the input and the buffer can be sized once.
    const std::size_t start = buffer_.size();
    buffer_.resize(start + static_cast<std::size_t>(nfcUtf8.size()));
    char* in = const_cast<char*>(nfcUtf8.constData());
    std::size_t inLeft = static_cast<std::size_t>(nfcUtf8.size());
    char* out = buffer_.data() + start;
    std::size_t outLeft = inLeft;
    const iconv_t cd = handle(iconv_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            break;
        const int error = errno;
        if (error != EILSEQ && error != EINVAL) {
            buffer_.resize(start);
            fail("Erro de conversão para CP1252 no arquivo", error, targetPath_.toStdString());
        }
        // A character with no place in Windows-1252: one "?" for the whole sequence.
        *out++ = '?';
        --outLeft;
        ++unmappable_;
        const std::size_t skip = std::min(sequenceLength(static_cast<unsigned char>(*in)), inLeft);
        in += skip;
        inLeft -= skip;
    }
    buffer_.resize(static_cast<std::size_t>(out - buffer_.data()));
}

void AnsiTextFile::appendLineEnd()
{
    buffer_.append("\r\n", 2);
    ++lines_;
    if (buffer_.size() >= kFlushAt)
        flushBuffer();
}

void AnsiTextFile::flushBuffer()
{
    const char* p = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            // Part of the buffer may be on disk: the temporary file is no use any more.
            discard();
            fail("Erro ao gravar o arquivo", error, targetPath_.toStdString());
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void AnsiTextFile::fail(const char* what, int error, const std::string& path) const
{
    throw TextFileError(std::string(what) + " \"" + path + "\": " + reason(error));
}
