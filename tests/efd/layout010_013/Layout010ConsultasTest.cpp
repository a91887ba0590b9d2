// Layout "010" against "011" on the demo's March 2022: the whole file differs
// only by the registers and fields table 010 lacks, and each query "010"
// states over "011"'s, with a change per case, gives the lines of its layout.
#include <efd/layout014_017/Demo2022.h>

#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout011.h>

#include <support/QtPrinters.h>

namespace {

using Layout010Arquivo = Demo2022;

QString reg(const QString& linha)
{
    return linha.section(u'|', 1, 1);
}

// Without C197, 0200's CEST and C113's key: the demo's one C113, a
// producer's note of the cattle settlement, is no line of "010" either.
TEST_F(Layout010Arquivo, IsThe011FileWithoutWhatTable010Lacks)
{
    const QStringList a011 = exporta(22003, efd::layout011);
    const qsizetype problemas011 = problemas;
    const QStringList a010 = exporta(22003, efd::layout010);
    ASSERT_TRUE(a010.value(0).startsWith(QStringLiteral("|0000|010|")));
    ASSERT_EQ(filtradas(a011, {QStringLiteral("|C197|")}).size(), 1);
    ASSERT_EQ(filtradas(a011, {QStringLiteral("|C113|")}).size(), 1);

    QStringList esperado;
    for (const QString& linha : a011) {
        const QString r = reg(linha);
        if (r.startsWith(u'9') || r == u"C197" || r == u"C113")
            continue;
        QStringList campos = linha.split(u'|');
        if (r == u"0000")
            campos[2] = QStringLiteral("010");
        else if (r == u"0200")
            campos.removeAt(campos.size() - 2);
        else if (r == u"C990")
            campos[2] = QString::number(campos[2].toInt() - 2);
        else if (r == u"E310") // the zero line of 2016's 14 fields
            campos = campos.mid(0, 3) + QStringList(12, QStringLiteral("0,00")) + QStringList{QString()};
        esperado << campos.join(u'|');
    }
    QStringList semBloco9;
    for (const QString& linha : a010)
        if (!reg(linha).startsWith(u'9'))
            semBloco9 << linha;
    EXPECT_EQ(semBloco9, esperado);
    for (const char* r : {"C113", "C197"})
        EXPECT_TRUE(a010.filter(QStringLiteral("|9900|%1|").arg(QLatin1String(r))).isEmpty()) << r;
    EXPECT_EQ(a010.last(), QStringLiteral("|9999|%1|").arg(a010.size()));
    EXPECT_EQ(problemas, problemas011);
}

// IND_FRT as the document stores it, entries and exits alike: the codes of
// the guide of 2016 (0 issuer, 1 addressee, 2 third parties, 9 none).
TEST_F(Layout010Arquivo, FreightModeAsStored)
{
    script(QStringLiteral(
        "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET MODALIDADE_FRETE = '0' WHERE ID_NOTA_FISCAL = 225601; "
        "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET MODALIDADE_FRETE = '1' WHERE ID_NOTA_FISCAL = 221306; "
        "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODALIDADE_FRETE = '2' WHERE ID_NOTA_FISCAL = 220601; "
        "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODALIDADE_FRETE = '9' WHERE ID_NOTA_FISCAL = 220602"));
    for (const auto& leiaute : {efd::layout010, efd::layout011}) {
        QStringList fretes;
        for (const QString& l : filtradas(exporta(22003, leiaute), {QStringLiteral("|C100|")}))
            if (campos(l).value(5) == u"00" && campos(l).value(4) == u"55")
                fretes << campos(l).value(3) + u':' + campos(l).value(16);
        EXPECT_EQ(fretes, (QStringList{"4106:0", "221301:1", "4101:2", "4102:9"})) << versao.toStdString();
    }
}

struct Caso {
    const char* nome;
    const char* sql;                 // run on the demo before both files are written
    std::vector<const char*> linhas; // the beginnings of the lines compared
    std::vector<const char*> em010;
    std::vector<const char*> em011;
    bool mesmosProblemas = true; // both runs record the same problems
};

const Caso kCasos[] = {
    // Q_Inscricao_0150: the CNPJ of the document's row, not the entity's.
    {"ParticipantDocument",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET CPF_CNPJ = '11.444.777/0001-61' WHERE ID_NOTA_FISCAL = 220601",
     {"|0150|4101|"},
     {"|0150|4101|Supermercado Campo Grande Ltda|01058|11444777000161||283451203|5002704||Avenida Afonso Pena|3200||Centro|"},
     {"|0150|4101|Supermercado Campo Grande Ltda|01058|12345678000195||283451203|5002704||Avenida Afonso Pena|3200||Centro|"}},
    // Q_Registro0200: COD_GEN the NCM's chapter, not the material's genre (the item of a
    // model 01 exit, which C170 writes).
    {"GenreOfAnItem",
     "UPDATE \"KORVA_MAT.MATERIAL\" SET CODIGO_GENERO = '99' WHERE CODIGO_MATERIAL = 4201; "
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODELO = '01' WHERE ID_NOTA_FISCAL = 220601",
     {"|0200|4201|"}, {"|0200|4201|Carne bovina resfriada|||KG|07|02013000||02||12,00|"},
     {"|0200|4201|Carne bovina resfriada|||KG|07|02013000||99||12,00||"}},
    // Q_Registro0210: a component that is a product is listed by its product
    // code, as in "011": K235 and K255 name it so, and their inputs must be in
    // the product's 0210 (the pork of the 2016 demo's sheet of the sausage too).
    {"ComponentThatIsAProduct",
     "INSERT INTO \"KORVA_PCP.FICHA_TECNICA_ITEM\" (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, CODIGO_PRODUTO, "
     "CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA) VALUES (992201, 2201, 'TRI022', 4232, 0.02, 'KG'), "
     "(992202, 2201, 'M4234', 4234, 0.96, 'KG')",
     {"|0200|M4232|", "|0200|TRI022|", "|0210|"},
     {"|0210|M4234|0,960000|0,0000|", "|0210|SUI016|0,920000|0,0000|", "|0210|TRI022|0,020000|0,0000|",
      "|0200|TRI022|Tripa natural bovina|||KG|01|05040011||05||12,00|"},
     {"|0210|M4234|0,960000|0,0000|", "|0210|SUI016|0,920000|0,0000|", "|0210|TRI022|0,020000|0,0000|",
      "|0200|TRI022|Tripa natural bovina|||KG|01|05040011||05||12,00||"}},
    // Q_RegistroC101, Q_RegistroD101: an entry's shares of an interstate
    // sale to a final consumer.
    {"InterstateSharesOfEntries",
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET UF = 'SP', TOTAL_ICMS_UF_DESTINO = 100, "
     "TOTAL_ICMS_UF_REMETENTE = 20, TOTAL_FCP_UF_DESTINO = 5, ALIQUOTA_INTERNA_DESTINO = 18 "
     "WHERE ID_NOTA_FISCAL = 225601 OR (REGISTRO_EFD = 'D100' AND NUMERO = '8802')",
     {"|C101|", "|D101|"}, {}, {"|C101|5,00|20,00|100,00|", "|D101|5,00|20,00|100,00|"}},
    // Q_RegistroC113: a return of a CF-e, and no producers' notes of a settlement.
    {"ReferencedDocuments",
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET OBSERVACOES = 'Devolução da nota 602' WHERE ID_NOTA_FISCAL = 225601; "
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODELO = '59' WHERE ID_NOTA_FISCAL = 220602; "
     "INSERT INTO \"KORVA_NFE.NOTA_FISCAL_DEVOLUCAO\" (ID_NOTA_FISCAL_DEVOLUCAO, CODIGO_EMPRESA, ID_NOTA_FISCAL, "
     "ID_NOTA_FISCAL_REFERENCIADA) VALUES (992201, 1, 225601, 220602)",
     {"|C113|"}, {"|C113|1|0|4102|59|1||602|11032022|"}, {"|C113|0|1|221301|04|1||1234|14032022||"}},
    // Q_RegistroC140, Q_RegistroC141: a payable title with a supplier advance.
    {"TitleWithAnAdvance",
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET MODELO = '01' WHERE ID_NOTA_FISCAL = 225601; "
     "INSERT INTO \"KORVA_FIN.TITULO_PAGAR\" (ID_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_ESPECIE, "
     "DATA_VENCIMENTO, VALOR) VALUES (992201, 1, '56001-1', 1, '2022-03-01', 15000); "
     "INSERT INTO \"KORVA_MAT.VENCIMENTOS_NOTA\" (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO, "
     "VALOR, ID_TITULO_PAGAR) VALUES (992201, 225601, '2022-04-05', 14000, 992201); "
     "INSERT INTO \"KORVA_FIN.ADIANTAMENTO_FORNECEDOR\" (ID_ADIANTAMENTO_FORNECEDOR, ID_TITULO_PAGAR, "
     "DATA_ADIANTAMENTO, VALOR) VALUES (992201, 992201, '2022-02-20', 1000)",
     {"|C140|", "|C141|"}, {"|C140|1|00|Duplicata|56001-1|1|15000,00|", "|C141|1|01032022|15000,00|"},
     {"|C140|1|00|Duplicata|56001-1|1|14000,00|", "|C141|1|05042022|14000,00|"}},
    // Q_RegistroC800: a coupon cancelled in SITUACAO_NFE alone.
    {"CouponCancelledBySituationOnly",
     "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, ID_NOTA_FISCAL, "
     "NUMERO, SERIE, MODELO, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD, "
     "GERAREGISTROITEM, ID_ENTIDADE, CFOP, CODIGO_MATERIAL, CODIGO_PRODUTO, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, "
     "VALOR_CONTABIL, VALOR_TOTAL, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, TIPO_DOCUMENTO) "
     "SELECT CODIGO_EMPRESA, 992201, 992201, 992201, '4411', '1', '59', "
     "'35220311222333000181590000001234000441100001', '2022-03-20', '2022-03-20', '00', 'C', 'C800', 1, NULL, "
     "'5102', CODIGO_MATERIAL, CODIGO_PRODUTO, UNIDADE_MEDIDA, 2, 70, 70, 70, '000', 70, 12, 8.4, 1 "
     "FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ID_NOTA_FISCAL = 220601",
     {"|C800|"},
     {"|C800|59|00|4411|20032022|70,00|0,00|0,00|||35220311222333000181590000001234000441100001|0,00|70,00|0,00|8,40|"
      "0,00|0,00|"},
     {"|C800|59|00|4411|||||||35220311222333000181590000001234000441100001|||||||"},
     false},
    // Q_CiapG125: an inactive instalment of a good still in use.
    {"InactiveInstalment",
     "INSERT INTO \"KORVA_FIS.CONTA_CORRENTE_CIAP\" (ID_CONTA_CORRENTE_CIAP, ID_BEM, CODIGO_EMPRESA, DATA_MOVIMENTO, "
     "TIPO_MOVIMENTO, NUMERO_PARCELA, VALOR_PARCELA, ATIVO) VALUES (992201, 2, 1, '2022-03-31', 'P', 38, 50, 0)",
     {"|G110|", "|G125|"},
     {"|G110|01032022|31032022|57600,00|1250,00|32700,00|33300,00|0,98198198|1227,48|0,00|",
      "|G125|CIAP-0002|01032022|SI|57600,00|0,00|0,00|0,00|38|1250,00|"},
     {"|G110|01032022|31032022|57600,00|1200,00|32700,00|33300,00|0,98198198|1178,38|0,00|",
      "|G125|CIAP-0002|01032022|SI|57600,00|0,00|0,00|0,00|37|1200,00|"}},
    // Q_Registro1100: a declaration of export numbered by the sales order.
    {"Export",
     "UPDATE \"KORVA_VEN.INVOICE\" SET TIPO_DECLARACAO = 1, REGISTRO_EXPORTACAO = '220012345678', "
     "DATA_DECLARACAO = '2022-03-24', DATA_CONHECIMENTO = '2022-03-27', DATA_AVERBACAO = '2022-03-29' "
     "WHERE ID_INVOICE = 4701",
     {"|1100|"}, {"|1100|0|4701|27032022|0|220012345678|27032022|MSCU2303270088|27032022|29032022|10|160|"},
     {"|1100|1|23BR0001234567|24032022|0|220012345678|27032022|MSCU2303270088|27032022|29032022|10|160|"}},
};

class Layout010Consultas : public Demo2022, public ::testing::WithParamInterface<Caso> {};

TEST_P(Layout010Consultas, LinesOfEachLayout)
{
    const Caso& c = GetParam();
    if (*c.sql)
        script(QString::fromUtf8(c.sql));
    const QStringList inicios = textos(c.linhas);
    const QStringList a010 = exporta(22003, efd::layout010);
    EXPECT_TRUE(a010.value(0).startsWith(QStringLiteral("|0000|010|"))) << a010.value(0).toStdString();
    EXPECT_EQ(filtradas(a010, inicios), textos(c.em010));
    const qsizetype problemas010 = problemas;
    EXPECT_EQ(filtradas(exporta(22003, efd::layout011), inicios), textos(c.em011));
    if (c.mesmosProblemas)
        EXPECT_EQ(problemas010, problemas);
    else
        EXPECT_LT(problemas010, problemas);
}

INSTANTIATE_TEST_SUITE_P(Casos, Layout010Consultas, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
