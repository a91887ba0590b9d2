// Layout "012" against "013" on the demo's March 2022: the whole file differs
// only by the registers and fields table 012 lacks, and each query "012"
// states over "013"'s, with a change per case, gives the lines of its layout.
#include <efd/layout014_017/Demo2022.h>

#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>

#include <support/QtPrinters.h>

#include <QRegularExpression>

namespace {

using Layout012Arquivo = Demo2022;

QString reg(const QString& linha)
{
    return linha.section(u'|', 1, 1);
}

// Without block B, C191, C170's VL_ABAT_NT and 1010's three last fields,
// block 9 declaring what the file holds.
TEST_F(Layout012Arquivo, IsThe013FileWithoutWhatTable012Lacks)
{
    // An exit with FCP: "013" writes its C191.
    script(QStringLiteral("UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET TOTAL_FCP = 2 WHERE ID_NOTA_FISCAL = 220601"));
    const QStringList a013 = exporta(22003, efd::layout013);
    const qsizetype problemas013 = problemas;
    const QStringList a012 = exporta(22003, efd::layout012);
    ASSERT_TRUE(a012.value(0).startsWith(QStringLiteral("|0000|012|")));
    ASSERT_FALSE(a013.filter(QStringLiteral("|C191|")).isEmpty());
    ASSERT_FALSE(a013.filter(QStringLiteral("|B001|")).isEmpty());

    QStringList esperado;
    for (const QString& linha : a013) {
        const QString r = reg(linha);
        if (r.startsWith(u'9') || r.startsWith(u'B') || r == u"C191")
            continue;
        QStringList campos = linha.split(u'|');
        if (r == u"0000")
            campos[2] = QStringLiteral("012");
        else if (r == u"C170")
            campos.removeAt(campos.size() - 2);
        else if (r == u"1010")
            campos.remove(campos.size() - 4, 3);
        else if (r == u"C990")
            campos[2] = QString::number(campos[2].toInt() - a013.filter(QStringLiteral("|C191|")).size()
                                        + a013.filter(QStringLiteral("|9900|C191|")).size());
        else if (r.startsWith(u'K') && r != u"K990") // block K's quantities with 3 decimals
            for (QString& c : campos)
                if (static const QRegularExpression seis(QStringLiteral("^(-?\\d+,\\d{3})000$")); c.contains(seis))
                    c.chop(3);
        esperado << campos.join(u'|');
    }
    QStringList semBloco9;
    for (const QString& linha : a012)
        if (!reg(linha).startsWith(u'9'))
            semBloco9 << linha;
    EXPECT_EQ(semBloco9, esperado);

    for (const char* r : {"B001", "B990", "C191"})
        EXPECT_TRUE(a012.filter(QStringLiteral("|9900|%1|").arg(QLatin1String(r))).isEmpty()) << r;
    EXPECT_EQ(a012.last(), QStringLiteral("|9999|%1|").arg(a012.size()));
    EXPECT_EQ(problemas, problemas013);
}

struct Caso {
    const char* nome;
    const char* sql;                 // run on the demo before both files are written
    std::vector<const char*> linhas; // the beginnings of the lines compared
    std::vector<const char*> em012;
    std::vector<const char*> em013;
};

const Caso kCasos[] = {
    // Q_RegistroE110, Q_RegistroE111, Q_RegistroE116: a FUNDERSUL line
    // (origin 'U') is listed in E111, out of DEB_ESP and E116.
    {"FundersulLine",
     "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, "
     "VALOR, OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO, DATA_VENCIMENTO) VALUES "
     "(992202, 22003, 101, 30.00, 'FUNDERSUL', 'MS050001', 'U', 0, '2022-04-10')",
     {"|E110|", "|E111|", "|E116|"},
     {"|E110|3924,00|0,00|0,00|0,00|1800,00|600,00|1178,38|0,00|0,00|345,62|0,00|345,62|0,00|0,00|",
      "|E111|MS10000001|Crédito presumido - carnes|600,00|",
      "|E111|MS020002|Crédito do ativo permanente - CIAP|1178,38|", "|E111|MS050001|Contribuição ao FUNDERSUL|30,00|",
      "|E116|000|345,62|10042022|1015|||||032022|"},
     {"|E110|3924,00|0,00|0,00|0,00|1800,00|600,00|1178,38|0,00|0,00|345,62|0,00|345,62|0,00|30,00|",
      "|E111|MS10000001|Crédito presumido - carnes|600,00|",
      "|E111|MS020002|Crédito do ativo permanente - CIAP|1178,38|", "|E116|000|345,62|10042022|1015|||||032022|",
      "|E116|090|30,00|10042022|910||||Recolhimento da contribuição destinada ao FUNDERSUL|032022|"}},
    // Q_RegistroC113: a complement entry of a cattle settlement does not
    // name the settlement's purchase entry.
    {"ComplementOfASettlement",
     "INSERT INTO \"KORVA_MAT.CATEGORIA_NOTA_ENTRADA\" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, COMPLEMENTO) "
     "VALUES (992201, 'Complemento de acerto', 1); "
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET ID_CATEGORIA = 992201, "
     "OBSERVACOES = 'Complemento do acerto' WHERE ID_NOTA_FISCAL = 225601; "
     "INSERT INTO \"KORVA_PEC.ACERTO_NOTA_FISCAL\" (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES "
     "(221301, 225601, 'C'), (221301, 221306, 'J')",
     {"|C113|"},
     {"|C113|0|1|221301|04|1||1234|14032022||"},
     {"|C113|0|0|221301|55|1||606|15032022|50220311222333000181550010000006061221306011|",
      "|C113|0|1|221301|04|1||1234|14032022||"}},
    // Q_RegistroC197: an exit with FUNDERSUL has no fund adjustment.
    {"FundersulOfAnExit",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_FUNDERSUL = 4.5 WHERE ID_NOTA_FISCAL = 220601",
     {"|C195|", "|C197|"},
     {"|C195|221301|Crédito presumido de 3% nas saídas de carnes|",
      "|C197|MS10000001|CRÉDITO PRESUMIDO||20000,00|3,00|600,00|0,00|"},
     {"|C195|221301|Crédito presumido de 3% nas saídas de carnes|",
      "|C197|MS10000001|CRÉDITO PRESUMIDO||20000,00|3,00|600,00|0,00|", "|C197|MS70000002||4201|0,00|0,00|4,50|0,00|"}},
    // Q_RegistroK220: a product transformation is no reclassification.
    {"ProductTransformation",
     "INSERT INTO \"KORVA_PCP.TRANSFORMACAO_PRODUTO\" (ID_TRANSFORMACAO_PRODUTO, CODIGO_EMPRESA, "
     "CODIGO_PRODUTO_ORIGEM, CODIGO_PRODUTO_DESTINO, DATA_FECHAMENTO, PESO) "
     "VALUES (992201, 1, 'TRI022', 'LIN022', '2022-03-18', 12.5)",
     {"|K220|"},
     {},
     {"|K220|18032022|TRI022|LIN022|12,500000|12,500000|"}},
    // Q_CiapG125: an instalment as stored, to the cent (013 truncates it);
    // G110 sums the lines and multiplies that sum.
    {"CiapInstalmentAsStored",
     "UPDATE \"KORVA_FIS.CONTA_CORRENTE_CIAP\" SET VALOR_PARCELA = 1200.456 WHERE ID_CONTA_CORRENTE_CIAP = 2201",
     {"|G110|", "|G125|"},
     {"|G110|01032022|31032022|57600,00|1200,46|32700,00|33300,00|0,98198198|1178,83|0,00|",
      "|G125|CIAP-0002|01032022|SI|57600,00|0,00|0,00|0,00|37|1200,46|"},
     {"|G110|01032022|31032022|57600,00|1200,45|32700,00|33300,00|0,98198198|1178,82|0,00|",
      "|G125|CIAP-0002|01032022|SI|57600,00|0,00|0,00|0,00|37|1200,45|"}},
    // Q_RegistroC100: a document of a special regime ('08') keeps its
    // participant, key and date, without its values.
    {"DocumentOfASpecialRegime",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET COD_SIT = '08' WHERE ID_NOTA_FISCAL = 220601",
     {"|C100|1|0|4101|"},
     {"|C100|1|0|4101|55|08|001|601|50220311222333000181550010000006011220601013|04032022||||||||||||||||||||"},
     {"|C100|1|0|4101|55|08|001|601|50220311222333000181550010000006011220601013|04032022|04032022|20000,00|1|0,00|"
      "0,00|20000,00|0|0,00|0,00|0,00|20000,00|2400,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"}},
};

class Layout012Consultas : public Demo2022, public ::testing::WithParamInterface<Caso> {};

TEST_P(Layout012Consultas, LinesOfEachLayout)
{
    const Caso& c = GetParam();
    if (*c.sql)
        script(QString::fromUtf8(c.sql));
    const QStringList inicios = textos(c.linhas);
    const QStringList a012 = exporta(22003, efd::layout012);
    EXPECT_TRUE(a012.value(0).startsWith(QStringLiteral("|0000|012|"))) << a012.value(0).toStdString();
    EXPECT_EQ(filtradas(a012, inicios), textos(c.em012));
    const qsizetype problemas012 = problemas;
    const QStringList a013 = exporta(22003, efd::layout013);
    EXPECT_EQ(filtradas(a013, inicios), textos(c.em013));
    // Both write the same children and record the same problems.
    EXPECT_EQ(a012.filter(QStringLiteral("|C190|")), a013.filter(QStringLiteral("|C190|")));
    EXPECT_EQ(problemas012, problemas);
}

INSTANTIATE_TEST_SUITE_P(Casos, Layout012Consultas, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
