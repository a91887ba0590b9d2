#include "LeiautesEFD.h"

#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>
#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>

#include <efd/layout002_004/Layout002.h>
#include <efd/layout002_004/Layout003.h>
#include <efd/layout002_004/Layout004.h>

#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout011.h>
#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>

#include <efd/layout005_009/Layout005.h>
#include <efd/layout005_009/Layout006.h>
#include <efd/layout005_009/Layout007.h>
#include <efd/layout005_009/Layout008.h>
#include <efd/layout005_009/Layout009.h>

#include <utility>

namespace efd {

namespace {

// clang-format off
const std::pair<const char*, LayoutDef (*)()> kLeiautes[] = {
    {"002", layout002},
    {"003", layout003},
    {"004", layout004},
    {"005", layout005},
    {"006", layout006},
    {"007", layout007},
    {"008", layout008},
    {"009", layout009},
    {"010", layout010},
    {"011", layout011},
    {"012", layout012},
    {"013", layout013},
    {"014", layout014},
    {"015", layout015},
    {"016", layout016},
    {"017", layout017},
};
// clang-format on

} // namespace

std::function<LayoutDef()> leiauteEFD(const QString& codVer)
{
    for (const auto& [cod, leiaute] : kLeiautes)
        if (codVer == QLatin1String(cod))
            return leiaute;
    return {};
}

QStringList leiautesEFD()
{
    QStringList out;
    for (const auto& l : kLeiautes)
        out << QString::fromLatin1(l.first);
    return out;
}

} // namespace efd
