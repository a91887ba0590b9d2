#include "ClausulaIn.h"

#include "RoutineValues.h"

#include <framework/core/FrameworkError.h>
#include <framework/database/TDataModule_Library.h>

#include <charconv>
#include <cstdlib>

namespace {

// A float goes in as the decimal it reads as (0.1f as 0.1), not as its
// widened binary value (0.100000001490116...).
double shortestDecimal(float f)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, f);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

} // namespace

void LimpaClausulaIn(int chave)
{
    Data_Base().execute(QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave"),
                        {{QStringLiteral("Chave"), chave}});
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    const char* column = nullptr;
    QVariant dados;
    if (valor.isValid() && !valor.isNull()) {
        switch (valor.typeId()) {
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::UChar:
            column = "NUMERO";
            dados = valor.toLongLong();
            break;
        case QMetaType::Float:
            column = "NUMERO";
            dados = shortestDecimal(valor.toFloat());
            break;
        case QMetaType::Double:
            column = "NUMERO";
            dados = valor.toDouble();
            break;
        case QMetaType::QDate:
            if (valor.toDate().isValid()) {
                column = "DATA";
                dados = routines::isoDateText(valor.toDate());
            }
            break;
        case QMetaType::QDateTime:
            if (valor.toDateTime().isValid()) {
                column = "DATA";
                dados = routines::isoDateText(valor.toDateTime());
            }
            break;
        case QMetaType::QString:
            column = "CARACTER";
            dados = valor.toString();
            break;
        default:
            break;
        }
    }
    if (!column)
        throw FrameworkError(QStringLiteral("Tipo de dado inválido!"));

    Data_Base().execute(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, %1) VALUES (:CHAVE, :DADOS)")
                            .arg(QLatin1String(column)),
                        {{QStringLiteral("CHAVE"), chave}, {QStringLiteral("DADOS"), dados}});
}
