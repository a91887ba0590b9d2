// korva.pkg_erro: the user-facing wording of a database error text.
#include "Session.h"

#include <QRegularExpression>

namespace erp {

namespace {

QString userWording(const QString& raw)
{
    QString text = raw;
    // Drop the call-stack lines an application error carries.
    static const QRegularExpression stack(QStringLiteral("\\s*ORA-0(6512|4088)[^\\n]*"));
    text.remove(stack);
    static const QRegularExpression code(QStringLiteral("ORA-\\d{5}:\\s*"));
    text.remove(code);
    static const struct {
        const char* pattern;
        const char* wording;
    } known[] = {
        {"^UNIQUE constraint failed: (.*)$", "Registro já existe (chave duplicada: %1)."},
        {"^FOREIGN KEY constraint failed$", "Operação não permitida: registro relacionado a outros dados."},
        {"^NOT NULL constraint failed: (.*)$", "Campo obrigatório não informado: %1."},
        {"^CHECK constraint failed: (.*)$", "Valor inválido: %1."},
        {"^database is locked$", "O banco de dados está ocupado por outra operação. Tente novamente."},
    };
    const QString trimmed = text.trimmed();
    for (const auto& k : known) {
        const QRegularExpression re(QString::fromUtf8(k.pattern));
        const auto m = re.match(trimmed);
        if (m.hasMatch()) {
            QString w = QString::fromUtf8(k.wording);
            if (m.lastCapturedIndex() >= 1)
                w = w.arg(m.captured(1));
            return w;
        }
    }
    return trimmed;
}

} // namespace

void registerErrorRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA.PKG_ERRO.MENSAGEM_ERRO", 1, [](Session&, sqlite3*, const QVariantList& a) {
        if (a.value(0).isNull())
            return QVariant();
        return QVariant(userWording(a.value(0).toString()));
    }, true);
}

} // namespace erp
