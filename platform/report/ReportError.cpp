#include "ReportError.h"

namespace kreport {

ReportError::ReportError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace kreport
