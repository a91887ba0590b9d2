#pragma once
// The EFD ICMS/IPI layouts this version writes, by COD_VER: the table the
// export buttons and the sample program look a period's layout up in.
#include <efd/frame/LayoutDef.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace efd {

// The layout of a COD_VER ("016"); an empty function when none is written.
// A layout of Scope::List ("004") runs from a company list and a period
// (ExportacaoEFDLista), the others from an assessment (ExportacaoEFD).
std::function<LayoutDef()> leiauteEFD(const QString& codVer);
// Every COD_VER with a layout, oldest first.
QStringList leiautesEFD();

} // namespace efd
