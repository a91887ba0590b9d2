// Complementary information of layout "016": only documents with an
// observation get a 0450 code and a C110 line. The fixture's entry 1002
// names referenced documents without an observation: "017" writes it
// "NOTA SUPRIMENTOS REFERENCIADA" in 0450 and C110, "016" in neither.
#include "Fixture017.h"
#include "VerificaLeiaute017.h"

#include <efd/layout014_017/Layout016.h>

#include <support/QtPrinters.h>

namespace {

class Layout016Observacoes : public Fixture017 {
protected:
    // The 0450 and C110 to C116 lines of the fixture month in a layout.
    QStringList observacoes(const efd::LayoutDef& layout)
    {
        arquivo = exporta(layout, params(QStringLiteral("efd%1.txt").arg(layout.codVer)));
        QStringList out;
        for (const QString& l : arquivo)
            if (l.startsWith(QLatin1String("|0450|")) || l.startsWith(QLatin1String("|C11")))
                out << l;
        return out;
    }
    QStringList arquivo;
};

TEST_F(Layout016Observacoes, DocumentWithoutObservationHasNoCode)
{
    EXPECT_EQ(observacoes(efd::layout017()), (QStringList{
                                                 QStringLiteral("|0450|001001|Pedido 77|"),
                                                 QStringLiteral("|0450|001002|NOTA SUPRIMENTOS REFERENCIADA|"),
                                                 QStringLiteral("|0450|002001|Entrega  na portaria|"),
                                                 QStringLiteral("|C110|001001|Pedido 77|"),
                                                 QStringLiteral("|C110|001002|NOTA SUPRIMENTOS REFERENCIADA|"),
                                                 QStringLiteral("|C110|002001|Entrega  na portaria|"),
                                             }));
    EXPECT_EQ(observacoes(efd::layout016()), (QStringList{
                                                 QStringLiteral("|0450|001001|Pedido 77|"),
                                                 QStringLiteral("|0450|002001|Entrega  na portaria|"),
                                                 QStringLiteral("|C110|001001|Pedido 77|"),
                                                 QStringLiteral("|C110|002001|Entrega  na portaria|"),
                                             }));
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout016().fields, false), QStringList());
}

} // namespace
