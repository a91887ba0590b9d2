#include "ReportPage.h"

namespace kreport {

QStringList ReportPage::texts() const
{
    QStringList out;
    for (const auto& e : elements) {
        if (e.kind == Element::Kind::Text)
            out << e.text;
    }
    return out;
}

} // namespace kreport
