// The inconsistent documents of a period: the database's function over the
// invoice views (pending invoices, one row per document, the company group)
// and the one query through which the EFD launch counts them and the
// inconsistent-documents window lists them.
#include "LancamentoFixture.h"

#include <assessment/launch/InconsistenciaFiscal.h>

#include <db/Dataset.h>

namespace {

using Forma = InconsistenciaFiscal::Forma;

class InconsistenciaFiscalTest : public LancamentoFixture {
protected:
    void SetUp() override
    {
        LancamentoFixture::SetUp();
        notaPendente(1, "2023-03-05", "D", "1", 101);
        notaPendente(1, "2023-03-05", "D", "1", 101); // a second item of the same invoice
        notaPendente(2, "2023-03-10", "P", "1", 102); // the group's other company
        notaPendente(1, "2023-03-31", "P", "2", 103); // last day, contingency
        notaPendente(1, "2023-03-20", "A", "1", 104); // authorised
        notaPendente(3, "2023-03-15", "D", "1", 105); // another group
        notaPendente(1, "2023-04-01", "D", "1", 106); // next month
        notaPendente(1, "2023-03-01", "P", "3", 107); // first day, SCAN
        // An entry typed in March of an invoice issued in February.
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO,"
            " SERIE, MODELO, ESPECIE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, SITUACAO_NFE, FORMA_EMISSAO, REGISTRO_EFD)"
            " VALUES (1, 1080, 108, '108', '1', '55', 'NFE', '2023-02-27', '2023-03-02', 'D', '1', 'C100');"));
    }
    InconsistenciaFiscal marco(int empresa)
    {
        return InconsistenciaFiscal(db(), empresa, QDate(2023, 3, 1), QDate(2023, 3, 31));
    }
};

TEST_F(InconsistenciaFiscalTest, ContaOsDocumentosPendentesDoGrupoPorFormaDeEmissao)
{
    const struct {
        int empresa;
        Forma forma;
        int total;
    } casos[] = {
        {1, Forma::Todas, 5},          // 101, 102, 103, 107 and the entry 108
        {1, Forma::ForaDeContingencia, 3}, // 101, 102, 108
        {1, Forma::EmContingencia, 2}, // 103 (form 2), 107 (SCAN)
        {3, Forma::Todas, 1},
        {3, Forma::EmContingencia, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "empresa " << c.empresa << " forma " << int(c.forma));
        EXPECT_EQ(marco(c.empresa).conta(c.forma), c.total);
    }
}

// The window's list and the launch's counters must see the same documents:
// the group's other company (102) included, in the function's order.
TEST_F(InconsistenciaFiscalTest, AListaDaJanelaEOContadorFazemAMesmaPergunta)
{
    const InconsistenciaFiscal consulta = marco(1);
    kdb::Dataset ds(db(), InconsistenciaFiscal::sql());
    consulta.liga(ds);
    ds.open();
    QStringList documentos;
    for (ds.first(); !ds.eof(); ds.next())
        documentos << ds.field(QStringLiteral("DOCUMENTO")).asString() + QLatin1Char(' ')
                + ds.field(QStringLiteral("TIPO")).asString() + QLatin1Char(' ')
                + ds.field(QStringLiteral("FORMA_EMISSAO")).asString() + QLatin1Char(' ')
                + ds.field(QStringLiteral("SITUACAO")).asString();
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("107 Saída SCAN Em Processamento"),
                                       QStringLiteral("101 Saída Normal Em Digitação"),
                                       QStringLiteral("103 Saída Contigencia Em Processamento"),
                                       QStringLiteral("102 Saída Normal Em Processamento"),
                                       QStringLiteral("108 Entrada Normal Em Digitação")}));
    EXPECT_EQ(documentos.size(), consulta.conta(Forma::Todas));
    ds.first();
    EXPECT_EQ(ds.field(QStringLiteral("APURACAO")).asString(), QStringLiteral("ICMS/IPI"));
    EXPECT_EQ(ds.field(QStringLiteral("ORIGEM")).asString(), QStringLiteral("NF-e"));
    EXPECT_EQ(ds.field(QStringLiteral("BLOCO_EFD")).asString(), QStringLiteral("C100"));
}

// Without consolidation the function reads the company alone; a missing
// date gives nothing.
TEST_F(InconsistenciaFiscalTest, AFuncaoSemConsolidacaoLeSoAEmpresa)
{
    const struct {
        const char* argumentos;
        int total;
    } casos[] = {
        {"1, '2023-03-01', '2023-03-31', 1", 5},
        {"1, '2023-03-01', '2023-03-31', 0", 4},
        {"1, '2023-03-01', '2023-03-31'", 4},
        {"2, '2023-03-01', '2023-03-31', 1", 5},
        {"1, NULL, '2023-03-31', 1", 0},
        {"1, '2023-03-01 00:00:00', '2023-03-31 00:00:00', 1", 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos);
        // The argument lists are the tests' own text.
        EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM "
                                                  "KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL(")
                                   + QString::fromLatin1(c.argumentos) + QStringLiteral(")"))
                      .toInt(),
                  c.total);
    }
}

} // namespace
