#include "ReportGroup.h"

namespace kreport {

ReportGroup::ReportGroup(Key key)
    : key_(std::move(key))
{
}

} // namespace kreport
