// Layout "016" as a patch of "017": its folder holds only queries that differ
// from "017"'s, its registers and field table are "017"'s without those its
// published table lacks and with the fields its guide (3.0.8) states
// otherwise, its report has no bank-agency section, and the
// demo's March 2022, found through the period's layout code, writes a file
// that passes the layout's own check (field table 016, widths, block 9,
// declared codes, the assessment sums) with valid access keys.
#include "Demo2022.h"
#include "PastaDeConsultas.h"
#include "VerificaLeiaute017.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <efd/frame/RunContext.h>
#include <efd/export/InconsistenciasEFD.h>
#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>
#include <efd/LeiautesEFD.h>

#include <efd/frame/EfdError.h>
#include <db/Query.h>
#include <statereg/FiscalIds.h>

#include <QRegularExpression>

#include <functional>
#include <iterator>

namespace {

// A component "017" lacks is the layout's own; one it has must differ once
// resolved (a patch that changes nothing is refused too).
TEST(Layout016, FolderHoldsOnlyQueriesThatDifferFrom017)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql016(), efd::layout016(), efd::layout017()), QStringList());
}

TEST(Layout016, IsLayout017WithoutTheRegistersTable016Lacks)
{
    const efd::LayoutDef l016 = efd::layout016();
    const efd::LayoutDef l017 = efd::layout017();
    EXPECT_EQ(l016.codVer, QStringLiteral("016"));
    EXPECT_EQ(l016.newer, QStringLiteral("017"));
    EXPECT_EQ(l016.sqlFolders, (QStringList{efd::pastaSql016(), efd::pastaSql017()}));
    EXPECT_EQ(l016.windowClass, QStringLiteral("TF_ExportacaoEFD308"));
    EXPECT_EQ(l016.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 3.0.8"));
    EXPECT_EQ(l016.scope, efd::LayoutDef::Scope::Group);
    EXPECT_EQ(l016.keysCleared, l017.keysCleared);

    QStringList registros = l017.registerCodes();
    for (const char* r : {"C855", "C895", "K010"})
        EXPECT_TRUE(registros.removeOne(QString::fromLatin1(r))) << r;
    EXPECT_EQ(l016.registerCodes(), registros);

    // The published table of 2022 (guide 3.0.8): without 0221, C855, C857,
    // C895, C897, D700 to D761 and K010; with 0210 and 1600 (both guides list
    // them, valid until 2021); NUM_PROC 15 characters where 3.1.3 has 60, and
    // C700's NOM_MEST and CHV_COD_DIG required; the rest field for field 017's.
    const QStringList ausentes = {"0221", "C855", "C857", "C895", "C897", "D700", "D730",
                                  "D731", "D735", "D737", "D750", "D760", "D761", "K010"};
    QStringList codigos = l017.fields.codes();
    for (const QString& r : ausentes) {
        EXPECT_FALSE(l016.fields.find(r)) << r.toStdString();
        EXPECT_TRUE(codigos.removeOne(r)) << r.toStdString();
    }
    EXPECT_EQ(l016.fields.codes(), codigos);
    for (const char* r : {"0210", "1600", "1601"})
        EXPECT_TRUE(l016.fields.find(QString::fromLatin1(r))) << r;
    struct Diferenca {
        const char* reg;
        const char* campo;
        int largura;
        bool obrigatorio;
    };
    const Diferenca diferencas[] = {
        {"C111", "NUM_PROC", 15, true},  {"E112", "NUM_PROC", 15, false},   {"E116", "NUM_PROC", 15, false},
        {"E230", "NUM_PROC", 15, false}, {"E250", "NUM_PROC", 15, false},   {"E312", "NUM_PROC", 15, false},
        {"E316", "NUM_PROC", 15, false}, {"1922", "NUM_PROC", 15, false},   {"1926", "NUM_PROC", 15, false},
        {"C700", "NOM_MEST", 33, true},  {"C700", "CHV_COD_DIG", 32, true},
    };
    int vistas = 0;
    for (const QString& r : codigos) {
        const efd::RegisterFields& a = l016.fields.at(r);
        const efd::RegisterFields& b = l017.fields.at(r);
        EXPECT_EQ(a.level, b.level) << r.toStdString();
        EXPECT_EQ(a.once, b.once) << r.toStdString();
        ASSERT_EQ(a.size(), b.size()) << r.toStdString();
        for (int i = 0; i < a.size(); ++i) {
            const efd::FieldDef& x = a.fields[i];
            const efd::FieldDef& y = b.fields[i];
            SCOPED_TRACE(r.toStdString() + " " + x.name.toStdString());
            EXPECT_TRUE(x.name == y.name && x.kind == y.kind && x.decimals == y.decimals && x.sign == y.sign
                        && x.check == y.check);
            const Diferenca* d = nullptr;
            for (const Diferenca& c : diferencas)
                if (r == QLatin1String(c.reg) && x.name == QLatin1String(c.campo))
                    d = &c;
            if (d)
                ++vistas;
            EXPECT_EQ(x.width, d ? d->largura : y.width);
            EXPECT_EQ(x.required, d ? d->obrigatorio : y.required);
            if (d) {
                EXPECT_TRUE(x.width != y.width || x.required != y.required);
            }
        }
    }
    EXPECT_EQ(vistas, int(std::size(diferencas)));
    // Every register the layout writes has its field table (collections have none).
    for (const QString& r : l016.registerCodes())
        EXPECT_EQ(bool(l016.fields.find(r)), bool(l017.fields.find(r))) << r.toStdString();
}

// The run's checks and the report's sections are the layout's data.
TEST(Layout016, ChecksAsLayout017AndNoBankAgencySection)
{
    const efd::LayoutDef l016 = efd::layout016();
    const efd::LayoutDef l017 = efd::layout017();
    QStringList checks;
    for (const efd::RunCheck& c : l016.checks)
        checks << QStringLiteral("%1 %2 %3").arg(c.query).arg(c.key).arg(c.column);
    EXPECT_EQ(checks, (QStringList{QStringLiteral("Q_ValidaRegistroC400 12 SEQUENCIAL_NOTA_SAIDA"),
                                   QStringLiteral("Q_ValidaRegistroC197 16 SEQUENCIAL_NOTA_ENTRADA"),
                                   QStringLiteral("Q_ValidaRegistroD197 16 SEQUENCIAL_NOTA_ENTRADA")}));

    QStringList todas;
    for (const efd::SecaoInconsistencia& s : efd::secoesInconsistenciaEFD())
        todas << s.consulta;
    EXPECT_EQ(l017.reportSections, todas);
    QStringList semAgencia = todas;
    semAgencia.removeAll(QStringLiteral("Q_InconsistenciaAgencia"));
    EXPECT_EQ(l016.reportSections, semAgencia);
    QStringList lidas;
    for (const efd::SecaoInconsistencia& s : efd::secoesDoLeiaute(l016))
        lidas << s.consulta;
    EXPECT_EQ(lidas, semAgencia);

    efd::LayoutDef errado = l016;
    errado.reportSections << QStringLiteral("Q_InconsistenciaQueNaoExiste");
    EXPECT_THROW(efd::secoesDoLeiaute(errado), efd::EfdError);
}

// The layouts the buttons and the sample program find by a period's code.
TEST(Layout016, TheLayoutsByCode)
{
    const QStringList codigos{QStringLiteral("002"), QStringLiteral("003"), QStringLiteral("004"),
                              QStringLiteral("005"), QStringLiteral("006"), QStringLiteral("007"),
                              QStringLiteral("008"), QStringLiteral("009"), QStringLiteral("010"),
                              QStringLiteral("011"), QStringLiteral("012"), QStringLiteral("013"),
                              QStringLiteral("014"), QStringLiteral("015"), QStringLiteral("016"),
                              QStringLiteral("017")};
    EXPECT_EQ(efd::leiautesEFD(), codigos);
    for (const QString& c : codigos)
        EXPECT_EQ(efd::leiauteEFD(c)().codVer, c);
    for (const char* c : {"001", "018", "", "16"})
        EXPECT_FALSE(efd::leiauteEFD(QString::fromLatin1(c))) << c;
}

using Demo2022Test = Demo2022;

TEST_F(Demo2022Test, March2022PassesTheChecksOfLayout016)
{
    const QStringList arquivo = exporta(22003);
    EXPECT_EQ(versao, QStringLiteral("016"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|016|0|01032022|31032022|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout016().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    // The month as computed and closed: 3 924,00 - 1 800,00 - the presumed
    // credit 600,00 - the CIAP credit 1 178,38 to pay, IPI 600,00.
    EXPECT_TRUE(arquivo.contains(QStringLiteral(
        "|E110|3924,00|0,00|0,00|0,00|1800,00|600,00|1178,38|0,00|0,00|345,62|0,00|345,62|0,00|0,00|")));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|E116|000|345,62|10042022|1015|||||032022|")));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|E520|0,00|600,00|0,00|0,00|0,00|0,00|600,00|")));

    // Every key: its check digit, and the document's model, series and number;
    // the issuer is the company for its own documents, the participant for
    // the others. A voided number has none.
    int chaves = 0;
    for (const QString& l : arquivo) {
        if (!l.startsWith(QStringLiteral("|C100|")))
            continue;
        const QStringList f = campos(l);
        const std::string chave = f.value(8).toStdString();
        SCOPED_TRACE(l.toStdString());
        if (f.value(5) == QLatin1String("05")) {
            EXPECT_EQ(chave, "");
            continue;
        }
        ASSERT_TRUE(statereg::ChaveAcessoValida(chave));
        const auto k = statereg::LeChaveAcesso(chave);
        ASSERT_TRUE(k);
        EXPECT_EQ(std::string(k->uf), "50");
        EXPECT_EQ(std::string(k->anoMes), "2203");
        EXPECT_EQ(QString::fromStdString(std::string(k->modelo)), f.value(4));
        EXPECT_EQ(QString::fromStdString(std::string(k->serie)).toInt(), f.value(6).toInt());
        EXPECT_EQ(QString::fromStdString(std::string(k->numero)).toInt(), f.value(7).toInt());
        const bool propria = f.value(2) == QLatin1String("0");
        EXPECT_EQ(std::string(k->emitente), propria ? std::string("11222333000181") : std::string("56789012000100"));
        EXPECT_TRUE(statereg::CnpjValido(k->emitente));
        ++chaves;
    }
    EXPECT_EQ(chaves, 6);
    for (const QString& l : arquivo) {
        if (l.startsWith(QStringLiteral("|0150|"))) {
            EXPECT_TRUE(statereg::CnpjValido(campos(l).value(4).toStdString())
                        || statereg::CpfValido(campos(l).value(5).toStdString()))
                << l.toStdString();
        }
    }
}

// The check of "016" fails on a line that breaks one of its rules, each
// broken line in the demo's March 2022; where only that line's value breaks,
// its fault is the only one found.
TEST_F(Demo2022Test, TheCheckOf016FindsEveryBrokenLine)
{
    const QStringList arquivo = exporta(22003);
    ASSERT_EQ(verificaLeiaute(arquivo, efd::layout016().fields), QStringList());

    // Field i of the n-th line of a register set to a value.
    auto campo = [](const char* reg, int i, const QString& v, int n = 0) {
        return [=](QStringList& ls) {
            int antes = n;
            for (QString& l : ls) {
                if (!l.startsWith(QStringLiteral("|%1|").arg(QLatin1String(reg))) || antes-- > 0)
                    continue;
                QStringList f = l.mid(1, l.size() - 2).split(u'|');
                f[i] = v;
                l = u'|' + f.join(u'|') + u'|';
                return;
            }
            ADD_FAILURE() << "no line " << reg;
        };
    };
    // Lines put after the first line of a register.
    auto insere = [](const char* depoisDe, const QStringList& novas) {
        return [=](QStringList& ls) {
            for (int i = 0; i < ls.size(); ++i)
                if (ls[i].startsWith(QStringLiteral("|%1|").arg(QLatin1String(depoisDe)))) {
                    for (int j = 0; j < novas.size(); ++j)
                        ls.insert(i + 1 + j, novas[j]);
                    return;
                }
            ADD_FAILURE() << "no line " << depoisDe;
        };
    };
    const QStringList ajusteComProcesso = {QStringLiteral("|E111|MS050000|Processo|0,00|"),
                                           QStringLiteral("|E112||12345678901234567890|0|Processo||")};
    const struct {
        const char* regra;
        std::function<void(QStringList&)> quebra;
        const char* erro;
        bool unico; // no other fault: the line's own count and block stay right
    } casos[] = {
        {"field count", [](QStringList& ls) { ls[ls.indexOf(QRegularExpression("^\\|C170\\|.*"))] += "9|"; },
         "39 campos, a tabela tem 38", true},
        {"fixed width", campo("0005", 2, QStringLiteral("7900212")), "CEP 7 caracteres, o campo tem 8", true},
        {"maximum width", campo("0150", 2, QString(101, u'A')), "NOME 101 caracteres, o máximo é 100", true},
        {"date width", campo("C100", 9, QStringLiteral("0503202")), "DT_DOC data de 7 caracteres", true},
        {"016's NUM_PROC", insere("E110", ajusteComProcesso), "NUM_PROC 20 caracteres, o máximo é 15", false},
        {"register table 016 lacks", insere("K001", {QStringLiteral("|K010|0|")}), "(|K010|0|): registro sem tabela",
         false},
        {"one line per parent", insere("E110", {arquivo.filter(QRegularExpression("^\\|E110\\|")).value(0)}),
         "mais de uma linha sob o mesmo pai", false},
        {"hierarchy",
         [](QStringList& ls) {
             const int i = ls.indexOf(QRegularExpression("^\\|C170\\|.*"));
             ls.insert(ls.indexOf(QStringLiteral("|C001|0|")) + 1, ls.takeAt(i));
         },
         "nível 3 depois do nível 1", true},
        {"block closer", campo("C990", 1, QStringLiteral("1")), "(|C990|1|): o bloco tem", true},
        {"block 9 count",
         [](QStringList& ls) {
             for (QString& l : ls)
                 if (l.startsWith(QStringLiteral("|9900|C100|")))
                     l = QStringLiteral("|9900|C100|%1|").arg(l.section(u'|', 3, 3).toInt() - 1);
         },
         "9900 de C100: ", true},
        {"file total", campo("9999", 1, QStringLiteral("1")), "(|9999|1|): o arquivo tem", true},
        // Renaming a line's code also leaves the code it named without a register naming it.
        {"COD_PART declared", campo("C100", 3, QStringLiteral("4199")), "(C100): COD_PART 4199 sem 0150", false},
        {"COD_ITEM declared", campo("C170", 2, QStringLiteral("4299")), "(C170): COD_ITEM 4299 sem 0200", false},
        {"0150 named",
         insere("0150", {arquivo.filter(QRegularExpression("^\\|0150\\|"))
                             .value(0)
                             .replace(QRegularExpression("^\\|0150\\|[^|]*\\|"), QStringLiteral("|0150|4777|"))}),
         "0150 4777 sem registro que o refira", false},
        {"0200 named",
         insere("0200", {arquivo.filter(QRegularExpression("^\\|0200\\|"))
                             .value(0)
                             .replace(QRegularExpression("^\\|0200\\|[^|]*\\|"), QStringLiteral("|0200|4778|"))}),
         "0200 4778 sem registro que o refira", false},
        {"0190 named", insere("0190", {QStringLiteral("|0190|GR|Grama|")}), "0190 GR sem registro que o refira", false},
        {"UNID declared", campo("C170", 5, QStringLiteral("CX")), "(C170): UNID CX sem 0190", true},
        {"COD_NAT declared", campo("C170", 11, QStringLiteral("9999")), "(C170): COD_NAT 9999 sem 0400", true},
        {"E110 balance", campo("E110", 10, QStringLiteral("1,00")), "E110 VL_SLD_APURADO: 1.00", false},
        {"E116 against E110", campo("E116", 2, QStringLiteral("1,00")), "E110 VL_ICMS_RECOLHER + DEB_ESP: 1.00", true},
        {"E210 against E250",
         insere("E116",
                {QStringLiteral("|E200|MS|01032022|31032022|"),
                 QStringLiteral("|E210|1|0,00|0,00|0,00|0,00|0,00|100,00|0,00|0,00|100,00|0,00|100,00|0,00|0,00|"),
                 QStringLiteral("|E250|002|90,00|09042022|1015|||||032022|")}),
         "E210 VL_ICMS_RECOL_ST + DEB_ESP_ST: 90.00", false},
        {"E310 balance", campo("E310", 7, QStringLiteral("10,00")), "E310 VL_SLD_DEV_ANT_DIFAL: 10.00", false},
        {"E520 balance", campo("E520", 7, QStringLiteral("1,00")), "E520 VL_SD_IPI: 1.00", true},
        {"NF-e series in three positions", campo("C100", 6, QStringLiteral("1")),
         ": SER \"1\", a chave tem a série 001", true},
        {"CT-e series in three positions", campo("D100", 6, QStringLiteral("1"), 2),
         ": SER \"1\", a chave tem a série 001", true},
        {"series of the key", campo("C100", 6, QStringLiteral("002")), ": SER \"002\", a chave tem a série 001", true},
        {"number of the key", campo("C100", 7, QStringLiteral("56002")),
         ": NUM_DOC 56002, a chave tem o número 000056001", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regra);
        QStringList errado = arquivo;
        c.quebra(errado);
        ASSERT_NE(errado, arquivo);
        const QStringList erros = verificaLeiaute(errado, efd::layout016().fields);
        EXPECT_FALSE(erros.filter(QString::fromUtf8(c.erro)).isEmpty()) << erros.join(u'\n').toStdString();
        if (c.unico) {
            EXPECT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
        }
    }

    // 017's NUM_PROC holds 60 characters.
    QStringList comProcesso = arquivo;
    insere("E110", ajusteComProcesso)(comProcesso);
    EXPECT_TRUE(verificaLeiaute(comProcesso, efd::layout017().fields).filter(QStringLiteral("NUM_PROC")).isEmpty());
}

// The same check holds for the demo's 2023 months in layout "017" (March
// computed and closed first).
TEST_F(Demo2022Test, The2023MonthsPassTheChecksOfLayout017)
{
    const QDateTime abril(QDate(2023, 4, 4), QTime(9, 0));
    demo::apuraEFecha(db(), 3, abril, abril);
    for (int id : {1, 2, 3}) {
        const QStringList arquivo = exporta(id);
        EXPECT_EQ(versao, QStringLiteral("017"));
        EXPECT_EQ(verificaLeiaute(arquivo, efd::layout017().fields), QStringList()) << "assessment " << id;
    }
}

// The 2023 months, richer in registers (March: C800, C860, D500, block 1),
// in layout "016" (March computed and closed first): its checks hold and no
// register its table lacks is written.
TEST_F(Demo2022Test, The2023MonthsPassTheChecksOfLayout016Too)
{
    const QDateTime abril(QDate(2023, 4, 4), QTime(9, 0));
    demo::apuraEFecha(db(), 3, abril, abril);
    for (int id : {1, 2, 3}) {
        const QStringList arquivo = exporta(id, efd::layout016);
        EXPECT_EQ(verificaLeiaute(arquivo, efd::layout016().fields), QStringList()) << "assessment " << id;
        EXPECT_TRUE(arquivo.front().startsWith(QStringLiteral("|0000|016|")));
    }
}

// Block K has no simplified form in "016": BLOCO_K_COMPLETO 0 is the complete
// block, any other value stock only; "017" reads 2 as simplified.
TEST_F(Demo2022Test, BlockKTypeFromTheAssessmentSwitch)
{
    const struct {
        QVariant completo;
        const char* tipo016;
        const char* tipo017;
    } casos[] = {{0, "1", "1"}, {1, "2", "2"}, {2, "2", "0"}, {QVariant(), "1", "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.completo.toString().toStdString());
        db().execute(QStringLiteral(
                         "UPDATE KORVA_FIS.APURACAO_ICMS SET BLOCO_K_COMPLETO = :C WHERE ID_APURACAO_ICMS = 22003"),
                     {{QStringLiteral("C"), c.completo}});
        for (const auto& [leiaute, tipo] :
             {std::pair{efd::layout016(), c.tipo016}, std::pair{efd::layout017(), c.tipo017}}) {
            kdb::Query q(db(), leiaute.querySql(QStringLiteral("Q_Registro0000")));
            q.setParam(QStringLiteral("ID_APURACAO_ICMS"), 22003);
            q.setParam(QStringLiteral("COD_VER"), leiaute.codVer);
            q.setParam(QStringLiteral("CODIGO_FINALIDADE"), 0);
            q.open();
            EXPECT_EQ(q.field(QStringLiteral("IND_TP_LEIAUTE")).asString(), QString::fromLatin1(tipo))
                << leiaute.codVer.toStdString();
            q.close();
        }
    }
}

// C160 of a note of the transport line ('TRAN'): "016" names no participant
// whatever CNPJ the note carries; "017" only for the company's own CNPJ (the
// demo's note 41101 names another).
TEST_F(Demo2022Test, CarrierOfTheTransportLine)
{
    for (const auto& [leiaute, participante] :
         {std::pair{efd::layout016(), QVariant(0)}, std::pair{efd::layout017(), QVariant(4110)}}) {
        kdb::Query q(db(), leiaute.querySql(QStringLiteral("Q_RegistroC160")));
        q.setParam(QStringLiteral("ID_NOTA_FISCAL"), 41101);
        q.open();
        ASSERT_FALSE(q.eof()) << leiaute.codVer.toStdString();
        EXPECT_EQ(q.field(QStringLiteral("CODIGO_PARTICIPANTE")).asInt(), participante.toInt())
            << leiaute.codVer.toStdString();
        EXPECT_EQ(q.field(QStringLiteral("COD_PART")).isNull(), participante.toInt() == 0)
            << leiaute.codVer.toStdString();
        q.close();
    }
}

} // namespace
