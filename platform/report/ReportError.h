#pragma once
// Failure of the report layer: a report definition that does not fit its model (unknown
// column), a target file that cannot be written, a printer that cannot be opened. The
// message names the file or the column and, where there is one, the system's reason.
#include <QString>

#include <stdexcept>

namespace kreport {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message);
};

} // namespace kreport
