// The ERP's shared text functions and a few Oracle built-ins the queries use.
#include "Session.h"

#include "../ErpDatabase.h"

#include <QHash>
#include <QRegularExpression>

#include <cstring>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace erp {

namespace {

QString withoutAccents(const QString& text)
{
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out += c;
    }
    return out.normalized(QString::NormalizationForm_C);
}

QString digitsOnly(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QVariant textOrNull(const QVariant& v, const std::function<QString(const QString&)>& f)
{
    if (v.isNull() || !v.isValid())
        return {};
    return QVariant(f(v.toString()));
}

QString pad(const QString& text, int width, const QString& fill, bool left)
{
    if (width <= 0)
        return {};
    if (text.size() >= width)
        return text.left(width);
    const QString f = fill.isEmpty() ? QStringLiteral(" ") : fill;
    QString padding;
    while (padding.size() < width - text.size())
        padding += f;
    padding.truncate(width - text.size());
    return left ? padding + text : text + padding;
}

// The text of an argument as the routine layer reads it (a REAL as Qt writes
// a double).
QString argumentText(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v)).toString();
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

bool ascii(const unsigned char* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] >= 0x80)
            return false;
    return true;
}

void resultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray u = text.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// LPAD and RPAD run on every coded field of every line: text and fill of
// plain ASCII are padded on the bytes, anything else through QString.
// LPAD/RPAD of ASCII text with an ASCII fill (not empty) as the result, byte
// by byte; false, with no result set, for any other text.
bool resultAsciiPadded(sqlite3_context* ctx, std::string_view text, int width, std::string_view fill, bool left)
{
    if (!ascii(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()))
        || !ascii(reinterpret_cast<const unsigned char*>(fill.data()), int(fill.size())))
        return false;
    if (text.size() >= std::size_t(width)) {
        sqlite3_result_text(ctx, text.data(), width, SQLITE_TRANSIENT);
        return true;
    }
    char buf[4000];
    const std::size_t padding = std::size_t(width) - text.size();
    char* p = buf;
    if (!left) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    }
    for (std::size_t i = 0; i < padding; ++i)
        *p++ = fill[i % fill.size()];
    if (left) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    }
    sqlite3_result_text(ctx, buf, int(p - buf), SQLITE_TRANSIENT);
    return true;
}

template <bool Left>
void padRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int width = sqlite3_value_int(argv[1]);
    const bool fillGiven = argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL;
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && width > 0 && width <= 4000) {
        // text before bytes, as SQLite asks
        const auto textBytes = [](sqlite3_value* v) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return std::string_view(t, std::size_t(sqlite3_value_bytes(v)));
        };
        const std::string_view text = textBytes(argv[0]);
        std::string_view fill = fillGiven ? textBytes(argv[2]) : std::string_view();
        if (fill.empty())
            fill = " ";
        if (resultAsciiPadded(ctx, text, width, fill, Left))
            return;
    }
    resultText(ctx, pad(argumentText(argv[0]), width, fillGiven ? argumentText(argv[2]) : QString(), Left));
}

// Plain ASCII has no accent to take off.
void tiraAcento(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto* text = sqlite3_value_text(argv[0]);
        const int n = sqlite3_value_bytes(argv[0]);
        if (ascii(text, n)) {
            sqlite3_result_text(ctx, reinterpret_cast<const char*>(text), n, SQLITE_TRANSIENT);
            return;
        }
    }
    resultText(ctx, withoutAccents(argumentText(argv[0])));
}

// Whitespace as QString::simplified() takes it, within ASCII.
bool asciiSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Line breaks and tabs become blanks, runs of blanks one blank, both ends
// trimmed: plain ASCII on the bytes, anything else through QString.
void retiraEspacos(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (type == SQLITE_TEXT) {
        const auto* text = sqlite3_value_text(argv[0]);
        const int n = sqlite3_value_bytes(argv[0]);
        if (ascii(text, n)) {
            std::string out;
            out.reserve(static_cast<std::size_t>(n));
            bool blank = false;
            for (int i = 0; i < n; ++i) {
                if (asciiSpace(text[i])) {
                    blank = !out.empty();
                    continue;
                }
                if (blank)
                    out += ' ';
                blank = false;
                out += static_cast<char>(text[i]);
            }
            sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
            return;
        }
    }
    resultText(ctx, argumentText(argv[0]).simplified());
}

// Only the digits 0 to 9: on the bytes of a text (no byte of another UTF-8
// character is one of them), through the number's text otherwise.
void soNumero(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (type == SQLITE_TEXT) {
        const auto* text = sqlite3_value_text(argv[0]);
        const int n = sqlite3_value_bytes(argv[0]);
        std::string out;
        out.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            if (text[i] >= '0' && text[i] <= '9')
                out += static_cast<char>(text[i]);
        sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
        return;
    }
    resultText(ctx, digitsOnly(argumentText(argv[0])));
}

// A text argument's bytes: in a UTF-8 database (the routine's user data set)
// as they stand, without the copy sqlite3_value_text makes to end them.
std::string_view bytesOf(sqlite3_context* ctx, sqlite3_value* v)
{
    const bool utf8 = sqlite3_user_data(ctx) != nullptr;
    const char* t = utf8 && sqlite3_value_type(v) == SQLITE_TEXT
                      ? static_cast<const char*>(sqlite3_value_blob(v))
                      : reinterpret_cast<const char*>(sqlite3_value_text(v));
    return t ? std::string_view(t, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

// NULLIF(trim(x), ''): blanks only cut, as SQLite's trim.
std::string_view trimmedOrEmpty(sqlite3_context* ctx, sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return {};
    std::string_view t = bytesOf(ctx, v);
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// KORVA.APARA(x): NULLIF(trim(x), '') in one call.
void apara(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const std::string_view t = trimmedOrEmpty(ctx, argv[0]);
    if (t.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, t.data(), int(t.size()), SQLITE_TRANSIENT);
}

// KORVA.CODIGO_FIXO(x, n): LPAD(NULLIF(trim(x), ''), n, '0') in one call,
// as padRoutine pads (the bytes of ASCII, else the characters).
void codigoFixo(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const std::string_view t = trimmedOrEmpty(ctx, argv[0]);
    const int width = sqlite3_value_int(argv[1]);
    if (t.empty() || width <= 0 || width > 4000) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!resultAsciiPadded(ctx, t, width, "0", true))
        resultText(ctx, pad(QString::fromUtf8(t.data(), qsizetype(t.size())), width, QStringLiteral("0"), true));
}

// KORVA.LIMPA_INSCRICAO(x): an entity's own state registration as the EFD
// writes it: a blank for none or for "ISENTO" (any case of its ASCII letters,
// blanks around it); else without its blanks around and its dots, dashes and
// slashes. A number is taken as its text, as trim takes it.
void limpaInscricao(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_text(ctx, " ", 1, SQLITE_STATIC);
        return;
    }
    const std::string_view t = trimmedOrEmpty(ctx, argv[0]);
    static constexpr std::string_view kIsento = "ISENTO";
    bool isento = t.size() == kIsento.size();
    for (std::size_t i = 0; isento && i < t.size(); ++i)
        isento = (t[i] >= 'a' && t[i] <= 'z' ? char(t[i] - 'a' + 'A') : t[i]) == kIsento[i];
    if (isento) {
        sqlite3_result_text(ctx, " ", 1, SQLITE_STATIC);
        return;
    }
    std::string out;
    out.reserve(t.size());
    for (const char c : t)
        if (c != '.' && c != '-' && c != '/')
            out += c;
    sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
}

bool utf8Database(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    bool utf8 = false;
    if (sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        utf8 = std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "UTF-8") == 0;
    sqlite3_finalize(st);
    return utf8;
}

void defineFast(sqlite3* db, const char* name, int nargs, void (*fn)(sqlite3_context*, int, sqlite3_value**),
                void* userData = nullptr)
{
    if (sqlite3_create_function_v2(db, name, nargs, SQLITE_UTF8 | SQLITE_DETERMINISTIC, userData, fn, nullptr,
                                   nullptr, nullptr)
        != SQLITE_OK)
        throw ErpError(QStringLiteral("Não foi possível registrar a rotina ") + QString::fromUtf8(name));
}

} // namespace

void registerTextRoutines(sqlite3* db)
{
    defineFast(db, "KORVA.TIRA_ACENTO", 1, tiraAcento);
    defineFast(db, "KORVA.SEM_ACENTO", 1, tiraAcento);
    defineFast(db, "KORVA.RETIRA_ESPACOS", 1, retiraEspacos);
    defineFast(db, "KORVA.SO_NUMERO", 1, soNumero);
    // The state's two-digit IBGE code ("MS" 50); Null for a text that names no state.
    defineRoutine(db, "KORVA.CODIGO_UF_IBGE", 1, [](Session&, sqlite3*, const QVariantList& a) {
        static const QHash<QString, int> kCodigos{
            {QStringLiteral("RO"), 11}, {QStringLiteral("AC"), 12}, {QStringLiteral("AM"), 13},
            {QStringLiteral("RR"), 14}, {QStringLiteral("PA"), 15}, {QStringLiteral("AP"), 16},
            {QStringLiteral("TO"), 17}, {QStringLiteral("MA"), 21}, {QStringLiteral("PI"), 22},
            {QStringLiteral("CE"), 23}, {QStringLiteral("RN"), 24}, {QStringLiteral("PB"), 25},
            {QStringLiteral("PE"), 26}, {QStringLiteral("AL"), 27}, {QStringLiteral("SE"), 28},
            {QStringLiteral("BA"), 29}, {QStringLiteral("MG"), 31}, {QStringLiteral("ES"), 32},
            {QStringLiteral("RJ"), 33}, {QStringLiteral("SP"), 35}, {QStringLiteral("PR"), 41},
            {QStringLiteral("SC"), 42}, {QStringLiteral("RS"), 43}, {QStringLiteral("MS"), 50},
            {QStringLiteral("MT"), 51}, {QStringLiteral("GO"), 52}, {QStringLiteral("DF"), 53}};
        const auto it = kCodigos.constFind(a.value(0).toString().trimmed().toUpper());
        return it == kCodigos.cend() ? QVariant() : QVariant(*it);
    });
    // 14 digits: 99.999.999/9999-99; 11 digits: 999.999.999-99; anything else unchanged.
    defineRoutine(
        db, "KORVA.FORMATA_CNPJ", 1,
        [](Session&, sqlite3*, const QVariantList& a) {
            return textOrNull(a.value(0), [](const QString& t) {
                const QString d = digitsOnly(t);
                if (d.size() == 14)
                    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-'
                         + d.mid(12, 2);
                if (d.size() == 11)
                    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
                return t;
            });
        },
        true);
    defineRoutine(
        db, "NVL", 2,
        [](Session&, sqlite3*, const QVariantList& a) { return a.value(0).isNull() ? a.value(1) : a.value(0); }, true);
    defineFast(db, "LPAD", 2, padRoutine<true>);
    defineFast(db, "LPAD", 3, padRoutine<true>);
    defineFast(db, "RPAD", 2, padRoutine<false>);
    defineFast(db, "RPAD", 3, padRoutine<false>);
    // Their user data says whether the database keeps its text in UTF-8.
    static char utf8;
    void* textoUtf8 = utf8Database(db) ? &utf8 : nullptr;
    defineFast(db, "KORVA.APARA", 1, apara, textoUtf8);
    defineFast(db, "KORVA.CODIGO_FIXO", 2, codigoFixo, textoUtf8);
    defineFast(db, "KORVA.LIMPA_INSCRICAO", 1, limpaInscricao, textoUtf8);
}

} // namespace erp
