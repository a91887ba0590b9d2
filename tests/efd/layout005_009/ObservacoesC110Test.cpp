// C110 in every layout from "017" to "005": a document whose rows carry two
// texts has one C110 line, its texts joined in text order, since the guides
// of every version say "Não podem ser informados para um mesmo documento
// fiscal, dois ou mais registros com o mesmo conteúdo no campo COD_INF".
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/LeiautesEFD.h>

namespace {

using ObservacoesC110Test = Demo2022;

TEST_F(ObservacoesC110Test, ADocumentWithTwoTextsHasOneLineOfItsCode)
{
    // January 2023's purchase 4410: the bottles' row gets a text of its own.
    script(QStringLiteral(R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET OBSERVACOES = 'Entrega parcial'
                              WHERE NUMERO = 4410 AND CODIGO_MATERIAL = 201;)"));
    for (const char* codigo :
         {"017", "016", "015", "014", "013", "012", "011", "010", "009", "008", "007", "006", "005"}) {
        SCOPED_TRACE(codigo);
        const auto leiaute = efd::leiauteEFD(QString::fromLatin1(codigo));
        ASSERT_TRUE(leiaute);
        const efd::LayoutDef l = leiaute();
        const QStringList arquivo = exportaApuracao(db(), l, 1, dir.file(QStringLiteral("c110.txt")));
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|C110|010001|")}),
                  QStringList{QStringLiteral("|C110|010001|Entrega parcial; Pedido de compra 1203|")});
        for (const QString& e : verificaLeiaute(arquivo, l.fields, false))
            EXPECT_FALSE(e.contains(QStringLiteral("C110"))) << e.toStdString();
    }
}

} // namespace
