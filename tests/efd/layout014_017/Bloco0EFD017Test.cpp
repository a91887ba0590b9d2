// Block 0 of layout "017" for the fixture month, the file's frame around it
// (openers, closers, block 9), what the run leaves in the scratch set for
// the inconsistency report, and the fields the writer cuts and records.
#include "Fixture017.h"

#include <dialogs/ScriptedDialogs.h>
#include <support/QtPrinters.h>

#include <QHash>
#include <QSet>

#include <vector>

namespace {

// The fixture's documents are NF-e of the company's own issue: no C170
// line names their items, units or natures, so block 0 lists only what the
// inventory, the goods and the collections name.
const QStringList kArquivo = {
    QStringLiteral("|0000|017|0|01012023|31012023|Laticínios Boa Vista Ltda|11222333000181||MS|280405383|5002704|12345||A|0|"),
    QStringLiteral("|0001|0|"),
    QStringLiteral("|0002|01|"),
    QStringLiteral("|0005|Boa Vista|79002000|Rua das Flores|100||Centro|6733214567||fiscal@boavista.com.br|"),
    QStringLiteral("|0015|PE|18100100000049|"),
    QStringLiteral("|0100|Maria Souza|12345678909|MS012345O5|22333444000181|79004010|Av. Afonso Pena|2000|Sala 5|Centro|"
                   "6733456789||maria@exata.com.br|5002704|"),
    QStringLiteral("|0150|20|Fornecedora Paulista Ltda|01058|33444555000181||110042490114|3550308||Av. Paulista|1500||"
                   "Bela Vista|"),
    QStringLiteral("|0150|21|João da Silva   Filho|01058||52998224725||5002704||Rua A Bloco 2|1234567890||Jardim|"),
    QStringLiteral("|0150|22|Comercial Pernambucana de Alimentos e Bebidas do Nordeste Lt|01058|55666777000181||032141840|"
                   "2611606||Rua da Aurora|300||Boa Vista|"),
    QStringLiteral("|0150|23|Distribuidora Errada Ltda|01058|66777888000181||280405384|5002704||Rua C|9||Centro|"),
    QStringLiteral("|0190|UN|Unidade|"),
    QStringLiteral("|0200|101|Leite UHT Integral 1L|7891234567895||UN|04|04011010||04||17,00|1701600|"),
    QStringLiteral("|0205|Leite Integral 1L|01052022|12012023||"),
    // The tape (an entry of the company's own NF-e, with DIFAL but no
    // adjustment code) has no C170 and no C197 to name it: no 0200, no PC.
    QStringLiteral("|0200|M5000|Camara fria|||UN|08|84185090||84||12,00||"),
    QStringLiteral("|0300|BEM-0001|1|Câmara fria 20m3||1.2.3.01|48|"),
    QStringLiteral("|0305|CC-EXP|Expedição|120|"),
    QStringLiteral("|0450|001001|Pedido 77|"),
    QStringLiteral("|0450|001002|NOTA SUPRIMENTOS REFERENCIADA|"),
    QStringLiteral("|0450|002001|Entrega  na portaria|"),
    QStringLiteral("|0460|123456|ICMS diferido conforme Decreto 1.234|"),
    QStringLiteral("|0500|01012020|01|A|4|1.2.3.01|Maquinas e equipamentos|"),
    QStringLiteral("|0600|01032021|CC-EXP|Expedição|"),
    QStringLiteral("|0990|23|"),
    QStringLiteral("|B001|1|"),
    QStringLiteral("|B990|2|"),
    // Blocks C to 1 follow; their own tests read them.
};


QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// The item lines of block 0 when the fixture's documents write C170 lines
// (entries of the suppliers' own issue, exits of model 01): every item,
// unit, conversion and nature of the item rows is named.
const QStringList kItensComC170 = {
    QStringLiteral("|0190|CX|Caixa com 12|"),
    QStringLiteral("|0190|KG|Quilograma|"),
    QStringLiteral("|0190|PC|Peça|"),
    QStringLiteral("|0190|UN|Unidade|"),
    // A unit the lines name without a register row: its code as description.
    QStringLiteral("|0190|XX|XX|"),
    QStringLiteral("|0200|101|Leite UHT Integral 1L|7891234567895||UN|04|04011010||04||17,00|1701600|"),
    QStringLiteral("|0205|Leite Integral 1L|01052022|12012023||"),
    QStringLiteral("|0220|CX|12,000000|17891234567892|"),
    QStringLiteral("|0200|M2000|Embalagem cartonada|||UN|00|48191000||48||12,00||"),
    QStringLiteral("|0220|KG|1,000000||"),
    QStringLiteral("|0200|M3000|Detergente neutro|||UN|07|||||17,00||"),
    QStringLiteral("|0220|XX|1,000000||"),
    QStringLiteral("|0200|M4000|Fita adesiva|||PC|00|I4000||||0,00||"),
    QStringLiteral("|0200|M5000|Camara fria|||UN|08|84185090||84||12,00||"),
};

class Bloco0EFD017Test : public Fixture017 {
protected:
    // The fixture's documents as ones whose items C170 writes.
    void documentosComItens()
    {
        script(QStringLiteral(R"(
            UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET EMITENTE = 1 WHERE REGISTRO_EFD = 'C100';
            UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET MODELO = '01', CHAVE = NULL
             WHERE REGISTRO_EFD = 'C100' AND MODELO = '55';
        )"));
    }

    QStringList gerar(efd::ExportacaoEFD& run)
    {
        dialogs::ScopedScriptedDialogs d;
        run.run();
        return lines(run.params().caminhoArquivo);
    }
};

TEST_F(Bloco0EFD017Test, WholeFileOfTheMonth)
{
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    const QStringList got = gerar(run);
    ASSERT_GT(got.size(), kArquivo.size());
    EXPECT_EQ(got.mid(0, kArquivo.size()), kArquivo);
    for (const QString& l : got.mid(0, 36))
        EXPECT_EQ(l.count(u'|') - 1, camposDaTabela(reg(l))) << l.toStdString();
    EXPECT_EQ(run.controle().uf, QStringLiteral("MS"));
    EXPECT_EQ(run.controle().indAtiv, QStringLiteral("0"));
}

TEST_F(Bloco0EFD017Test, Block9CountsTheLinesWritten)
{
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    const QStringList got = gerar(run);
    QHash<QString, int> written;
    for (const QString& l : got)
        ++written[reg(l)];
    QHash<QString, int> declared;
    int lines9900 = 0;
    for (const QString& l : got) {
        if (reg(l) != QStringLiteral("9900"))
            continue;
        ++lines9900;
        const QString r = l.section(u'|', 2, 2);
        EXPECT_FALSE(declared.contains(r)) << "two 9900 lines for " << r.toStdString();
        declared[r] = l.section(u'|', 3, 3).toInt();
    }
    EXPECT_EQ(declared, written);
    EXPECT_EQ(lines9900, written.size());
    EXPECT_EQ(got.last(), QStringLiteral("|9999|%1|").arg(got.size()));
    // Each closer counts its block from the opener to itself; 0990 from 0000.
    qsizetype start = 0;
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QString r = reg(got[i]);
        if (r.endsWith(QStringLiteral("990")) && r != QStringLiteral("9990")) {
            EXPECT_EQ(got[i].section(u'|', 2, 2).toInt(), i - start + 1) << r.toStdString();
            start = i + 1;
        }
    }
    EXPECT_EQ(got[got.size() - 2], QStringLiteral("|9990|%1|").arg(got.size() - start));
}

TEST_F(Bloco0EFD017Test, InconsistenciesReachTheirKeys)
{
    documentosComItens();
    // A fiscal-printer note without its sequential: nothing to list, no failure.
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, SEQUENCIAL_NOTA, MODELO, SERIE, COD_SIT, DATA_EMISSAO,
          REGISTRO_EFD, GERAREGISTROITEM) VALUES (1, NULL, '2D', 'ECF7', '00', '2023-01-23', 'C400', 0);
    )"));
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    gerar(run);
    // Registration that failed twice, item with a stand-in NCM, unit missing
    // from the register, conversions written with factor 1, fiscal-printer
    // series without equipment, entry with DIFAL but no adjustment code.
    EXPECT_EQ(scratch(efd::ChaveInscricaoInvalida), QStringList{QStringLiteral("I|23")});
    EXPECT_EQ(scratch(efd::ChaveNcmMaterial), QStringList{QStringLiteral("I|4000")});
    EXPECT_EQ(scratch(efd::ChaveUnidadeSemCadastro), QStringList{QStringLiteral("XX|")});
    EXPECT_EQ(scratch(efd::ChaveConversaoSemFator), (QStringList{QStringLiteral("KG|2000"), QStringLiteral("XX|3000")}));
    EXPECT_EQ(scratch(efd::ChaveSerieEcf), QStringList{QStringLiteral("|604")});
    EXPECT_EQ(scratch(efd::ChaveDifal), QStringList{QStringLiteral("|501")});
}

// 0400 lists every nature C170 writes, also one the ERP has no description
// for: that one is written with its code and recorded.
TEST_F(Bloco0EFD017Test, EveryNatureOfC170IsListedIn0400)
{
    documentosComItens();
    script(QStringLiteral(R"(DELETE FROM "KORVA_MAT.NATUREZA_OPERACAO" WHERE CODIGO_NATUREZA_OPERACAO = '1556';)"));
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    const QStringList got = gerar(run);
    QSet<QString> naturezas;
    QSet<QString> usadas;
    for (const QString& l : got) {
        if (reg(l) == QStringLiteral("0400"))
            naturezas << l.section(u'|', 2, 2);
        else if (reg(l) == QStringLiteral("C170"))
            usadas << l.section(u'|', 12, 12);
    }
    EXPECT_FALSE(usadas.isEmpty());
    EXPECT_TRUE(usadas.contains(QStringLiteral("1556")));
    EXPECT_EQ(usadas - naturezas, QSet<QString>());
    EXPECT_TRUE(got.contains(QStringLiteral("|0400|1556||")));
    QStringList problemas;
    for (const efd::FieldProblem& f : run.problems())
        if (f.reg == QStringLiteral("0400"))
            problemas << f.field + u' ' + f.document;
    EXPECT_EQ(problemas, QStringList{QStringLiteral("DESCR_NAT 1556")});
}

TEST_F(Bloco0EFD017Test, ItemWithoutMaterialOrNcmIsListedByDescription)
{
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES ('77', 'Brinde avulso', 'UN');
        INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, MODELO, COD_SIT,
          DATA_EMISSAO, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CODIGO_PRODUTO, UNIDADE_MEDIDA, CFOP)
        VALUES (1, 9002009, 609, '01', '00', '2023-01-25', 'MS', 'C100', 1, 21, '77', 'UN', '5101');
    )"));
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    const QStringList got = gerar(run);
    EXPECT_TRUE(got.contains(QStringLiteral("|0200|77|Brinde avulso|||UN|04|IBrindea||||||")));
    EXPECT_EQ(scratch(efd::ChaveNcmDescricao), QStringList{QStringLiteral("Brinde avulso|")});
}

// COD_VER is the run's layout: a layout patched from "017" writes its own.
TEST_F(Bloco0EFD017Test, CodVerIsTheLayouts)
{
    const efd::LayoutDef l016 = efd::layout017().patched(QStringLiteral("016"), {});
    efd::ExportacaoEFD run(db(), l016, params(QStringLiteral("efd.txt")));
    const QString esperado = QString(kArquivo[0]).replace(QStringLiteral("|017|"), QStringLiteral("|016|"));
    EXPECT_EQ(gerar(run).value(0), esperado);
}

// Texts and phone numbers are written as stored (phones as their digits,
// unpadded); a value longer than its field is cut there by the writer and
// the cut is recorded with register, field and document.
struct CampoCortado {
    const char* nome;
    QString sql;
    const char* reg;
    QString linha;
    QStringList problemas; // "register field document"
};

void PrintTo(const CampoCortado& c, std::ostream* os)
{
    *os << c.nome;
}

// 0005 of company 1 with NUM, BAIRRO, FONE and FAX as given.
QString linha0005(const char* num, const char* bairro, const char* fone, const char* fax)
{
    const auto t = [](const char* v) { return QString::fromUtf8(v); };
    return QStringLiteral("|0005|Boa Vista|79002000|Rua das Flores|%1||%2|%3|%4|fiscal@boavista.com.br|")
        .arg(t(num), t(bairro), t(fone), t(fax));
}

// The update of company 1 that sets its column to the value.
QString empresa(const char* coluna, const QString& valor)
{
    return QStringLiteral(R"(UPDATE "KORVA_FIS.EMPRESA" SET %1 = '%2' WHERE CODIGO_EMPRESA = 1)")
        .arg(QString::fromLatin1(coluna), valor);
}

std::vector<CampoCortado> camposCortados()
{
    // 325 characters.
    const QString numero = QStringLiteral("1234567890").repeated(32) + QStringLiteral("12345");
    const QString endereco = QStringLiteral("Avenida") + QStringLiteral(" Afonso Pena").repeated(6);
    const QString bairro = QStringLiteral("Jardim") + QStringLiteral(" Bela Vista").repeated(6);
    return {
        {"NumeroDe325Caracteres", empresa("NUMERO", numero), "0005",
         linha0005("1234567890", "Centro", "6733214567", ""), {QStringLiteral("0005 NUM")}},
        {"EnderecoMaiorQueOCampo", empresa("ENDERECO", endereco), "0005",
         QStringLiteral("|0005|Boa Vista|79002000|Avenida Afonso Pena Afonso Pena Afonso Pena Afonso Pena "
                        "Afon|100||Centro|6733214567||fiscal@boavista.com.br|"),
         {QStringLiteral("0005 END")}},
        {"BairroMaiorQueOCampo", empresa("BAIRRO", bairro), "0005",
         linha0005("100", "Jardim Bela Vista Bela Vista Bela Vista Bela Vista Bela Vist", "6733214567", ""),
         {QStringLiteral("0005 BAIRRO")}},
        {"FoneDeOnzeDigitos", empresa("TELEFONE", QStringLiteral("(67) 99123-4567")), "0005",
         linha0005("100", "Centro", "67991234567", ""), {}},
        {"FaxDeOitoDigitos", empresa("FAX", QStringLiteral("3321-4567")), "0005",
         linha0005("100", "Centro", "6733214567", "33214567"), {}},
        {"FaxMaiorQueOCampo", empresa("FAX", QStringLiteral("+55 (67) 99123-4567")), "0005",
         linha0005("100", "Centro", "6733214567", "55679912345"), {QStringLiteral("0005 FAX")}},
        {"FoneDoEscritorioMaiorQueOCampo",
         QStringLiteral(R"(UPDATE "KORVA_VEN.ENTIDADE" SET TELEFONE = '055 (67) 3345-6789'
                           WHERE ID_ENTIDADE = 10)"),
         "0100",
         QStringLiteral("|0100|Maria Souza|12345678909|MS012345O5|22333444000181|79004010|"
                        "Av. Afonso Pena|2000|Sala 5|Centro|05567334567||maria@exata.com.br|5002704|"),
         {QStringLiteral("0100 FONE")}},
        // The fixture's participant 21 has an 11-character number.
        {"NumeroDoParticipante", {}, "0150",
         QStringLiteral("|0150|21|João da Silva   Filho|01058||52998224725||5002704||Rua A Bloco 2|"
                        "1234567890||Jardim|"),
         {QStringLiteral("0150 NUM 21")}},
    };
}

class CamposCortados : public Bloco0EFD017Test, public ::testing::WithParamInterface<CampoCortado> {};

TEST_P(CamposCortados, AreCutByTheWriterAndRecorded)
{
    const CampoCortado& c = GetParam();
    if (!c.sql.isEmpty())
        script(c.sql);
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    QStringList linhas;
    for (const QString& l : gerar(run))
        if (reg(l) == QLatin1String(c.reg))
            linhas << l;
    EXPECT_TRUE(linhas.contains(c.linha)) << linhas.join(u'\n').toStdString();
    QStringList problemas;
    for (const efd::FieldProblem& p : run.problems())
        if (p.reg == QLatin1String(c.reg))
            problemas << QStringList{p.reg, p.field, p.document}.join(u' ').trimmed();
    EXPECT_EQ(problemas, c.problemas);
}

INSTANTIATE_TEST_SUITE_P(Bloco0, CamposCortados, ::testing::ValuesIn(camposCortados()),
                         [](const ::testing::TestParamInfo<CampoCortado>& i) {
                             return std::string(i.param.nome);
                         });

// Each of 0190, 0200 and 0220 keeps its own selection of the period's item
// lines: 0190 the units of cancelled exits and bills too, 0200 the bills and
// transport entries by the later of their entry and emission dates, 0220 the
// bills by their entry date, never transport entries. Each case adds one line
// in unit LT to the fixture's month; the item lines of block 0 are then the
// fixture's with `acrescimos` (each after the line that precedes it) and the
// lines of `trocas` replaced.
struct SelecaoItens {
    const char* nome;
    bool saida;
    QString linha; // the values of one row, in the columns of kSaida or kEntrada
    std::vector<std::pair<QString, QString>> acrescimos; // {line before, new line}
    std::vector<std::pair<QString, QString>> trocas;     // {fixture's line, line written}
};

void PrintTo(const SelecaoItens& c, std::ostream* os)
{
    *os << c.nome;
}

const QString kSaida = QStringLiteral(R"(INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA,
    ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO, UF,
    REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO,
    UNIDADE_MEDIDA, CFOP, ALIQUOTA_ICMS) VALUES (%1))");
const QString kEntrada = QStringLiteral(R"(INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA,
    ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO,
    DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CODIGO_MATERIAL, DESCRICAO,
    UNIDADE_MEDIDA, CFOP, ALIQUOTA_ICMS, DIFERENCIAL_ALIQUOTA_ICMS) VALUES (%1))");
const QString kUnidadeKg = QStringLiteral("|0190|KG|Quilograma|");
const QString kUnidadeLt = QStringLiteral("|0190|LT|Litro|");
const QString kItemFita = QStringLiteral("|0200|M4000|Fita adesiva|||PC|00|I4000||||0,00||");

std::vector<SelecaoItens> selecoesItens()
{
    return {
        {"CancelledExitDeclaresItsUnitOnly", true,
         QStringLiteral("1, 9002010, 610, 1, '01', '1', '4510', '02', '2023-01-21', 'MS', 'C100', 1, 24, "
                        "'101', 1000, 'Leite UHT lt', 'LT', '5101', 25"),
         {{kUnidadeKg, kUnidadeLt}}, {}},
        {"BillEnteredBeforeItsEmissionOnlyConverts", false,
         QStringLiteral("1, 9001010, 510, 1, '06', '1', '70', '00', '2023-02-02', '2023-01-30', 'MS', "
                        "'C500', 1, 20, 4000, 'Fita larga', 'LT', '1556', 7, 0"),
         {{kItemFita, QStringLiteral("|0220|LT|1,000000||")}}, {}},
        {"BillEmittedInThePeriodIsAnItemNotAConversion", false,
         QStringLiteral("1, 9001011, 511, 1, '06', '1', '71', '00', '2023-01-03', '2022-12-28', 'MS', "
                        "'C500', 1, 20, 4000, 'Fita larga', 'LT', '1556', 7, 0"),
         {{kUnidadeKg, kUnidadeLt}},
         {{kItemFita, QStringLiteral("|0200|M4000|Fita adesiva|||PC|00|I4000||||7,00||")}}},
        {"CancelledBillDeclaresItsUnitOnly", false,
         QStringLiteral("1, 9001012, 512, 1, '06', '1', '72', '02', '2023-01-09', '2023-01-10', 'MS', "
                        "'C500', 1, 20, 4000, 'Fita larga', 'LT', '1556', 7, 0"),
         {{kUnidadeKg, kUnidadeLt}}, {}},
        {"TransportEntryWithDifalIsAnItemWhoseRateDoesNotCount", false,
         QStringLiteral("1, 9001013, 513, 1, '57', '1', '73', '00', '2023-01-11', '2023-01-12', 'SP', "
                        "'D100', 0, 20, 3000, 'Detergente frete', 'LT', '2353', 25, 5"),
         {{kUnidadeKg, kUnidadeLt}}, {}},
        {"CancelledTransportEntryIsLeftOut", false,
         QStringLiteral("1, 9001014, 514, 1, '57', '1', '74', '02', '2023-01-11', '2023-01-12', 'SP', "
                        "'D100', 0, 20, 3000, 'Detergente frete', 'LT', '2353', 25, 5"),
         {}, {}},
        {"TransportEntryWithoutDifalIsLeftOut", false,
         QStringLiteral("1, 9001015, 515, 1, '57', '1', '75', '00', '2023-01-11', '2023-01-12', 'SP', "
                        "'D100', 0, 20, 3000, 'Detergente frete', 'LT', '2353', 25, 0"),
         {}, {}},
    };
}

// The lines of 0190, 0200 and their children.
QStringList linhasDeItens(const QStringList& arquivo)
{
    static const QStringList kRegistros = {QStringLiteral("0190"), QStringLiteral("0200"),
                                           QStringLiteral("0205"), QStringLiteral("0220")};
    QStringList r;
    for (const QString& l : arquivo)
        if (kRegistros.contains(reg(l)))
            r << l;
    return r;
}

class SelecoesItens : public Bloco0EFD017Test, public ::testing::WithParamInterface<SelecaoItens> {};

TEST_P(SelecoesItens, EachItemRegisterKeepsItsOwnSelection)
{
    const SelecaoItens& c = GetParam();
    script(QStringLiteral(R"(INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO)
                             VALUES ('LT', 'Litro'))"));
    script((c.saida ? kSaida : kEntrada).arg(c.linha));
    documentosComItens();
    QStringList esperado = kItensComC170;
    for (const auto& [antes, linha] : c.acrescimos) {
        ASSERT_TRUE(esperado.contains(antes)) << antes.toStdString();
        esperado.insert(esperado.indexOf(antes) + 1, linha);
    }
    for (const auto& [de, para] : c.trocas) {
        ASSERT_TRUE(esperado.contains(de)) << de.toStdString();
        esperado.replace(esperado.indexOf(de), para);
    }
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    EXPECT_EQ(linhasDeItens(gerar(run)), esperado);
}

INSTANTIATE_TEST_SUITE_P(Bloco0, SelecoesItens, ::testing::ValuesIn(selecoesItens()),
                         [](const ::testing::TestParamInfo<SelecaoItens>& i) {
                             return std::string(i.param.nome);
                         });

// A row the period's items leave out does not hide the same item of a later
// row they take: each source tests its rows before it counts them as seen.
// Each case adds the row left out, then its twin (the same item, unit and
// rate), and 0200 writes the twin's rate.
struct GemeaDeixada {
    const char* nome;
    bool saida;
    QString deixada; // the values of the row left out, in the columns of kSaida or kEntrada
    QString tomada;  // its twin's
    QString linha;   // 0200's line of the item
};

void PrintTo(const GemeaDeixada& c, std::ostream* os)
{
    *os << c.nome;
}

std::vector<GemeaDeixada> gemeasDeixadas()
{
    const QString fita = QStringLiteral("|0200|M4000|Fita adesiva|||PC|00|I4000||||7,00||");
    return {
        {"ExitWithoutItemLine", true,
         QStringLiteral("1, 9002008, 608, 1, '01', '1', '4508', '00', '2023-01-21', 'MS', 'C100', 0, 24, "
                        "NULL, 4000, 'Fita larga', 'LT', '5101', 7"),
         QStringLiteral("1, 9002009, 609, 1, '01', '1', '4509', '00', '2023-01-21', 'MS', 'C100', 1, 24, "
                        "NULL, 4000, 'Fita larga', 'LT', '5101', 7"),
         fita},
        {"EntryWithoutItemLine", false,
         QStringLiteral("1, 9001008, 508, 1, '01', '1', '68', '00', '2023-01-05', '2023-01-06', 'MS', "
                        "'C100', 0, 20, 4000, 'Fita larga', 'LT', '1556', 7, 0"),
         QStringLiteral("1, 9001009, 509, 1, '01', '1', '69', '00', '2023-01-05', '2023-01-06', 'MS', "
                        "'C100', 1, 20, 4000, 'Fita larga', 'LT', '1556', 7, 0"),
         fita},
        {"BillOfACompanyOutsideTheRun", false,
         QStringLiteral("99, 9001010, 510, 1, '06', '1', '70', '00', '2023-01-03', '2022-12-28', 'MS', "
                        "'C500', 1, 20, 4000, 'Fita larga', 'LT', '1556', 7, 0"),
         QStringLiteral("1, 9001011, 511, 1, '06', '1', '71', '00', '2023-01-03', '2022-12-28', 'MS', "
                        "'C500', 1, 20, 4000, 'Fita larga', 'LT', '1556', 7, 0"),
         fita},
    };
}

class GemeasDeixadas : public Bloco0EFD017Test, public ::testing::WithParamInterface<GemeaDeixada> {};

TEST_P(GemeasDeixadas, RowLeftOutDoesNotHideItsTwin)
{
    const GemeaDeixada& c = GetParam();
    const QString& insert = c.saida ? kSaida : kEntrada;
    script(insert.arg(c.deixada));
    script(insert.arg(c.tomada));
    documentosComItens();
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    EXPECT_TRUE(linhasDeItens(gerar(run)).contains(c.linha));
}

INSTANTIATE_TEST_SUITE_P(Bloco0, GemeasDeixadas, ::testing::ValuesIn(gemeasDeixadas()),
                         [](const ::testing::TestParamInfo<GemeaDeixada>& i) { return std::string(i.param.nome); });

// The lists that later blocks collect (block K, 1601, 1110, C160, C113, E113)
// reach 0150, 0190 and 0200 through keys 13, 11, 6 and 10.
// The layout "017" with its C113 collection replaced by one that lists an
// entity, a bank agency, a material and a unit, and its block-K collection
// replaced by a flag.
struct Coletas017 {
    efd::LayoutDef layout = efd::layout017();
    std::shared_ptr<bool> blocoK = std::make_shared<bool>(false);
    Coletas017()
    {
        efd::BlockDef* zero = layout.block(QStringLiteral("0"));
        zero->step(QStringLiteral("coletaC113"))->pass = [](efd::RunContext& ctx) {
            ctx.scratch().insertNumber(efd::ChaveParticipantes, 11);              // an entity
            ctx.scratch().insertNumber(efd::ChaveParticipantes, 44555666000172.0); // a bank agency's CNPJ
            ctx.scratch().insertNumber(efd::ChaveMateriais, 5000);
            ctx.scratch().insertText(efd::ChaveUnidades, QStringLiteral("KG"));
        };
        zero->step(QStringLiteral("coletaBlocoK"))->pass = [k = blocoK](efd::RunContext&) { *k = true; };
    }
};

TEST_F(Bloco0EFD017Test, CollectedParticipantsItemsAndUnitsReachBlock0)
{
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIN.AGENCIA" (CODIGO_AGENCIA, NOME, CNPJ, CODIGO_PAIS, CEP, ENDERECO, NUMERO, BAIRRO)
        VALUES ('0012-3', 'Banco Rural Agência Centro', '44.555.666/0001-72', 1, '79002-000', 'Rua 14', '50', 'Centro');
        DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS";
        DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS";
    )"));
    Coletas017 coletas;
    efd::ExportacaoEFD run(db(), coletas.layout, params(QStringLiteral("efd.txt")));
    const QStringList got = gerar(run);
    QStringList bloco0;
    for (const QString& l : got)
        if (l.startsWith(QStringLiteral("|01")) || l.startsWith(QStringLiteral("|02")))
            bloco0 << l;
    EXPECT_EQ(bloco0, (QStringList{
                          QStringLiteral("|0100|Maria Souza|12345678909|MS012345O5|22333444000181|79004010|"
                                         "Av. Afonso Pena|2000|Sala 5|Centro|6733456789||maria@exata.com.br|5002704|"),
                          QStringLiteral("|0150|11|Maria Souza|01058||12345678909||5002704||||||"),
                          QStringLiteral("|0150|44555666000172|Banco Rural Agência Centro|01058|44555666000172|||"
                                         "5002704||Rua 14|50||Centro|"),
                          QStringLiteral("|0190|KG|Quilograma|"),
                          QStringLiteral("|0190|UN|Unidade|"),
                          QStringLiteral("|0200|M5000|Camara fria|||UN|08|84185090||84||||"),
                      }));
    EXPECT_FALSE(*coletas.blocoK); // gera_bloco_k is 0
}

// A participant of many documents and items is written once, from its first
// reference: entries before exits, then the lowest note; a note of the
// period that is cancelled, or of company 3, brings nobody.
TEST_F(Bloco0EFD017Test, ParticipantOfManyDocumentsIsWrittenOnceFromItsFirst)
{
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA,
          MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM,
          ID_ENTIDADE, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CFOP, ALIQUOTA_ICMS, ID_CATEGORIA) VALUES
          (1, 9001010, 510, 1, '55', '1', '310', '00', '2023-01-12', '2023-01-12', 'MS', 'C100', 1, 21,
           3000, 'Detergente', 'UN', '1556', 17, 1),
          (1, 9001010, 510, 2, '55', '1', '310', '00', '2023-01-12', '2023-01-12', 'MS', 'C100', 1, 21,
           3000, 'Detergente', 'UN', '1556', 17, 1),
          (2, 9001009, 509, 1, '55', '1', '309', '00', '2023-01-25', '2023-01-26', 'MS', 'C100', 1, 21,
           3000, 'Detergente', 'UN', '1556', 17, 1),
          (2, 9001009, 509, 2, '55', '1', '309', '00', '2023-01-25', '2023-01-26', 'MS', 'C100', 1, 21,
           3000, 'Detergente', 'UN', '1556', 17, 1),
          (1, 9001011, 511, 1, '55', '1', '311', '02', '2023-01-13', '2023-01-13', 'MS', 'C100', 1, 24,
           3000, 'Detergente', 'UN', '1556', 17, 1),
          (3, 9001012, 512, 1, '55', '1', '312', '00', '2023-01-13', '2023-01-13', 'MS', 'C100', 1, 24,
           3000, 'Detergente', 'UN', '1556', 17, 1);
        INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, CPF_CNPJ_DESTINATARIO) VALUES
          (9001009, 2, '111.444.777-35'), (9001010, 1, '390.533.447-05'), (9002001, 1, '529.982.247-25');
    )"));
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    QStringList participantes;
    for (const QString& l : gerar(run))
        if (reg(l) == QStringLiteral("0150"))
            participantes << l;
    EXPECT_EQ(participantes, (QStringList{
                                 kArquivo[6],
                                 QStringLiteral("|0150|21|João da Silva   Filho|01058||11144477735||5002704||"
                                                "Rua A Bloco 2|1234567890||Jardim|"),
                                 kArquivo[8],
                                 kArquivo[9],
                             }));
    // The staging table holds that one row per participant, as later readers expect.
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) || ' ' || COUNT(DISTINCT ID_ENTIDADE_DEST) || ' ' || "
                                              "MAX(CASE WHEN ID_ENTIDADE_DEST = '21' THEN CPF_DEST END) "
                                              "FROM KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0150"))
                  .toString(),
              QStringLiteral("4 4 11144477735"));
}

TEST_F(Bloco0EFD017Test, WithoutCiapInstalmentsNoGoodsAccountsOrCostCentres)
{
    script(QStringLiteral(R"(DELETE FROM "KORVA_FIS.CONTA_CORRENTE_CIAP";)"));
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    const QStringList got = gerar(run);
    for (const QString& l : got)
        for (const QString& r : {QStringLiteral("0300"), QStringLiteral("0305"), QStringLiteral("0500"), QStringLiteral("0600")})
            EXPECT_NE(reg(l), r) << l.toStdString();
    EXPECT_TRUE(got.contains(QStringLiteral("|0990|18|")));
}

TEST_F(Bloco0EFD017Test, ComponentGoodBringsItsPrincipal)
{
    // Only the component has an instalment in the period; its principal good
    // is listed too, and the component names it.
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.BEM" (ID_BEM, CODIGO_EMPRESA, CODIGO_BEM, DESCRICAO, ID_CATEGORIA_BEM, ID_OBJETO_CUSTO,
          VIDA_UTIL) VALUES (2, 2, 'BEM-0002', 'Compressor', 1, 1, 5);
        INSERT INTO "KORVA_FIS.BEM_AGREGADO" (ID_BEM_PRINCIPAL, ID_BEM_AGREGADO) VALUES (1, 2);
        UPDATE "KORVA_FIS.CONTA_CORRENTE_CIAP" SET ID_BEM = 2, CODIGO_EMPRESA = 2;
    )"));
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    QStringList bens;
    for (const QString& l : gerar(run))
        if (l.startsWith(QStringLiteral("|03")) || l.startsWith(QStringLiteral("|06")))
            bens << l;
    EXPECT_EQ(bens, (QStringList{
                        QStringLiteral("|0300|BEM-0001|1|Câmara fria 20m3||1.2.3.01|48|"),
                        QStringLiteral("|0305|CC-EXP|Expedição|120|"),
                        QStringLiteral("|0300|BEM-0002|2|Compressor|BEM-0001|1.2.3.01|48|"),
                        QStringLiteral("|0305|CC-EXP|.|60|"),
                        QStringLiteral("|0600|01032021|CC-EXP|Expedição|"),
                    }));
}

// The SQL of the files formats numbers with the module's one formatter, and
// register 0500 asks the chart of accounts for children and levels.
TEST_F(Bloco0EFD017Test, RoutinesTheQueriesCall)
{
    const struct {
        const char* sql;
        QVariant esperado;
    } casos[] = {
        {"SELECT KORVA.FORMATA_VALOR(2.675, 2)", QStringLiteral("2,68")},
        {"SELECT KORVA.FORMATA_VALOR(1.005, 2)", QStringLiteral("1,01")},
        {"SELECT KORVA.FORMATA_VALOR(-0.005, 2)", QStringLiteral("-0,01")},
        {"SELECT KORVA.FORMATA_VALOR(0.1 + 0.2, 2)", QStringLiteral("0,30")},
        {"SELECT KORVA.FORMATA_VALOR(1000000.005, 2)", QStringLiteral("1000000,01")},
        {"SELECT KORVA.FORMATA_VALOR('12.5', 3)", QStringLiteral("12,500")},
        {"SELECT KORVA.FORMATA_VALOR(NULL, 2)", QVariant()},
        {"SELECT KORVA.FORMATA_VALOR_TRUNCADO(17.999, 2)", QStringLiteral("17,99")},
        {"SELECT KORVA.FORMATA_VALOR_TRUNCADO(1.1 * 3, 2)", QStringLiteral("3,30")},
        {"SELECT TRUNC(17.999, 2)", 17.99},
        {"SELECT TRUNC(1.1 * 3, 2) = 3.3", 1},
        {"SELECT TRUNC(-2.559, 1)", -2.5},
        {"SELECT TRUNC(7.9)", 7.0},
        {"SELECT TRUNC(12, 2)", 12},
        {"SELECT TRUNC(NULL, 2)", QVariant()},
        {"SELECT korva_fis.pkg_conta_contabil.possui_filhos(49)", 1},
        {"SELECT korva_fis.pkg_conta_contabil.possui_filhos(50)", 0},
        {"SELECT korva_fis.pkg_conta_contabil.nivel('1.2.3.01')", 4},
        {"SELECT korva_fis.pkg_conta_contabil.nivel(NULL)", QVariant()},
    };
    for (const auto& c : casos) {
        const QVariant v = db().selectValue(QString::fromUtf8(c.sql));
        EXPECT_EQ(v.isNull(), c.esperado.isNull()) << c.sql;
        if (!c.esperado.isNull()) {
            EXPECT_EQ(v.toString(), c.esperado.toString()) << c.sql;
        }
    }
    EXPECT_THROW(db().selectValue(QStringLiteral("SELECT KORVA.FORMATA_VALOR('1,5', 2)")), kdb::DbError);
}

} // namespace
