// The database functions the DIEF of Pará calls:
//   KORVA_FIS.FORMATA_LOGRADOURO(endereco, parte)
//       a street address split into its parts: 'T' the street type as the
//       DIEF abbreviates it ("RUA", "AV", "TV", ...; blank when the address
//       does not start with a known type), 'L' the street name, 'N' the house
//       number (what follows the last comma, or "S/N"); Null for Null
//   KORVA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR(conta, data, filial, a, b, c)
//       the account's balance (debits minus credits) of the movements before
//       `data` of one branch: `filial` is the branch code plus one (1 the
//       head office, whose movements carry ID_FILIAL Null or 0); the three
//       last arguments are not used here
#include "Session.h"

#include <QRegularExpression>

namespace erp {

namespace {

struct TipoLogradouro {
    const char* palavra;
    const char* sigla;
};

// Lower-case words without accents, and their abbreviation.
const TipoLogradouro kTipos[] = {
    { "rua", "RUA" },
    { "r", "RUA" },
    { "avenida", "AV" },
    { "av", "AV" },
    { "travessa", "TV" },
    { "tv", "TV" },
    { "rodovia", "ROD" },
    { "rod", "ROD" },
    { "estrada", "EST" },
    { "est", "EST" },
    { "praca", "PC" },
    { "pc", "PC" },
    { "alameda", "AL" },
    { "al", "AL" },
    { "passagem", "PSG" },
    { "largo", "LGO" },
    { "conjunto", "CJ" },
    { "vila", "VL" },
    { "quadra", "QD" },
    { "km", "KM" },
};

QString semAcento(const QString& t)
{
    const QString d = t.normalized(QString::NormalizationForm_D);
    QString out;
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}

struct Partes {
    QString tipo, nome, numero;
};

Partes divide(const QString& endereco)
{
    Partes p;
    QString resto = endereco.simplified();
    const qsizetype virgula = resto.lastIndexOf(u',');
    if (virgula >= 0) {
        p.numero = resto.mid(virgula + 1).trimmed();
        resto = resto.left(virgula).trimmed();
    }
    if (p.numero.isEmpty())
        p.numero = QStringLiteral("S/N");
    const qsizetype espaco = resto.indexOf(u' ');
    if (espaco > 0) {
        QString primeira = semAcento(resto.left(espaco)).toLower();
        primeira.remove(u'.');
        for (const TipoLogradouro& t : kTipos) {
            if (primeira == QLatin1String(t.palavra)) {
                p.tipo = QString::fromLatin1(t.sigla);
                resto = resto.mid(espaco + 1).trimmed();
                break;
            }
        }
    }
    p.nome = resto;
    return p;
}

void registerDiefRoutines(sqlite3* db)
{
    defineRoutine(
        db, "KORVA_FIS.FORMATA_LOGRADOURO", 2,
        [](Session&, sqlite3*, const QVariantList& a) {
            if (a.value(0).isNull())
                return QVariant();
            const Partes p = divide(a.value(0).toString());
            const QString parte = a.value(1).toString().trimmed().toUpper();
            if (parte == QLatin1String("T"))
                return QVariant(p.tipo);
            if (parte == QLatin1String("L"))
                return QVariant(p.nome);
            if (parte == QLatin1String("N"))
                return QVariant(p.numero);
            raiseApplicationError(20001, QStringLiteral("Parte do logradouro inválida: ") + parte);
        },
        true);
    defineRoutine(db, "KORVA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR", 6,
        [](Session&, sqlite3* h, const QVariantList& a) {
            if (a.value(0).isNull() || a.value(1).isNull() || a.value(2).isNull())
                return QVariant(0.0);
            return selectValue(h,
                QStringLiteral("SELECT IFNULL(SUM(IFNULL(TOTAL_DEBITO, 0) - IFNULL(TOTAL_CREDITO, 0)), 0) "
                               "FROM \"KORVA_FIS.SALDO_CONTA\" WHERE CODIGO_CONTA_CONTABIL = ?1 "
                               "AND substr(DATA, 1, 10) < substr(?2, 1, 10) "
                               "AND IFNULL(ID_FILIAL, 0) = ?3 - 1"),
                { a.value(0), a.value(1), a.value(2) });
        });
}

const RoutineRegistration regDiefRoutines(&registerDiefRoutines);

} // namespace

} // namespace erp
