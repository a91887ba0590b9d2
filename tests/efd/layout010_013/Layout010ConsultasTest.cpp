// Layout "010" against "011" on the demo's March 2022: the whole file differs
// only by the registers and fields table 010 lacks, and each query "010"
// states over "011"'s, with a change per case, gives the lines of its layout.
#include <efd/layout014_017/Demo2022.h>

#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout011.h>

#include <support/QtPrinters.h>

#include <QFile>

namespace {

using Layout010Arquivo = Demo2022;

QString reg(const QString& linha)
{
    return linha.section(u'|', 1, 1);
}

TEST_F(Layout010Arquivo, Dump)
{
    const QStringList a011 = exporta(22003, efd::layout011);
    const QStringList a010 = exporta(22003, efd::layout010);
    QFile f("/tmp/efd010w/a011.txt"); f.open(QIODevice::WriteOnly); f.write(a011.join(u'\n').toUtf8());
    QFile g("/tmp/efd010w/a010.txt"); g.open(QIODevice::WriteOnly); g.write(a010.join(u'\n').toUtf8());
}

} // namespace
