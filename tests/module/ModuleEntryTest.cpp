#include "ModuleFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <framework/error/TF_Erro.h>
#include <framework/start/FormatSettings.h>
#include <framework/start/ModuleStart.h>
#include <framework/windows/TF_PesquisaGlobal.h>
#include <framework/windows/TF_Single_Form5.h>
#include <framework/windows/TF_PesquisaGlobal2.h>
#include <framework/windows/TF_PesquisaGlobal5.h>
#include <framework/windows/TF_PesquisaGlobal5Report.h>

#include <dialogs/SlotGuard.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <stdexcept>

namespace {

// A text of the base windows and its translations.
const char* const kContext = "TF_Single_Form5";
const char* const kSource = "&Sair";
const char* const kSpanish = "&Salir";
const char* const kEnglish = "E&xit";

QString translated()
{
    return QCoreApplication::translate(kContext, kSource);
}

struct SyncCase {
    const char* name;
    ModuleFixture::Rows rows;
    int language;
    const char* text; // the base window's text in that language

    friend void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }
};

class DBSyncRows : public ModuleFixture, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(DBSyncRows, TakesTheRowsAsParametersAndChoosesTheLanguage)
{
    const SyncCase& c = GetParam();
    sessionRows(c.rows);
    ModuleEntry::DBSync(host);
    EXPECT_EQ(bdeRowsLeft(), 0);
    EXPECT_EQ(language(), c.language);
    EXPECT_EQ(translated(), QString::fromUtf8(c.text));
    // A base window made now shows its own texts in that language.
    TF_Single_Form5 window;
    EXPECT_EQ(window.B_Sair->text(), QString::fromUtf8(c.text));
    QStringList expected;
    for (const auto& [name, value] : c.rows)
        expected << name + u'=' + value;
    EXPECT_EQ(connection().params(), expected);
    EXPECT_EQ(connection().handle(), host);
}

INSTANTIATE_TEST_SUITE_P(
    Session, DBSyncRows,
    ::testing::Values(
        SyncCase{"English",
                 {{QStringLiteral("LANGUAGE"), QStringLiteral("3")}, {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("5")}},
                 3, kEnglish},
        SyncCase{"Spanish", {{QStringLiteral("LANGUAGE"), QStringLiteral("2")}}, 2, kSpanish},
        SyncCase{"NoLanguageRow", {{QStringLiteral("DEFAULT COMPANY"), QStringLiteral("5")}}, 1, kSource},
        SyncCase{"LanguageNotANumber", {{QStringLiteral("LANGUAGE"), QStringLiteral("inglês")}}, 1, kSource},
        SyncCase{"LanguageOutOfRange", {{QStringLiteral("LANGUAGE"), QStringLiteral("4")}}, 1, kSource},
        SyncCase{"LanguageZero", {{QStringLiteral("LANGUAGE"), QStringLiteral("0")}}, 1, kSource}),
    [](const auto& tc) { return std::string(tc.param.name); });

class ModuleEntryTest : public ModuleFixture {};

TEST_F(ModuleEntryTest, StartCreatesTheGlobalsAndTheDateFormat)
{
    ModuleEntry::DBSync(host);
    EXPECT_TRUE(ModuleStart::hasRun());
    EXPECT_NE(F_PesquisaGlobal, nullptr);
    EXPECT_NE(F_PesquisaGlobal2, nullptr);
    EXPECT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_NE(F_Erro, nullptr);
    EXPECT_NE(DataModule_Library, nullptr);
    EXPECT_EQ(FormatSettings::shortDateFormat(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(FormatSettings::dateToStr(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
}

TEST_F(ModuleEntryTest, AdoptionKeepsTheHostsCompanyAndUser)
{
    sessionRows({{QStringLiteral("DEFAULT COMPANY"), QStringLiteral("5")}, {QStringLiteral("USER NAME"), QStringLiteral("OUTRO")}});
    ModuleEntry::DBSync(host);
    EXPECT_EQ(connection().selectValue(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA FROM DUAL")).toInt(), 7);
    EXPECT_EQ(connection().selectValue(QStringLiteral("SELECT USER FROM DUAL")).toString(), QStringLiteral("HOST"));
    EXPECT_FALSE(connection().ownsHandle());
}

TEST_F(ModuleEntryTest, AConnectionOfItsOwnUsesTheHostsParameters)
{
    sessionRows({{QStringLiteral("LANGUAGE"), QStringLiteral("3")},
                 {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("5")},
                 {QStringLiteral("USER NAME"), QStringLiteral("FISCAL")},
                 {QStringLiteral("DATABASE NAME"), path}});
    ModuleEntry::DBSync(host);
    connection().dropHandle();
    EXPECT_EQ(connection().selectValue(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA FROM DUAL")).toInt(), 5);
    EXPECT_EQ(connection().selectValue(QStringLiteral("SELECT USER FROM DUAL")).toString(), QStringLiteral("FISCAL"));
    EXPECT_TRUE(connection().ownsHandle());
    EXPECT_NE(connection().handle(), host);
    // The host's connection is untouched.
    EXPECT_EQ(erp::currentCompany(host), 7);
}

TEST_F(ModuleEntryTest, ASecondCallWithoutRowsKeepsTheParameters)
{
    sessionRows({{QStringLiteral("LANGUAGE"), QStringLiteral("3")}, {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("5")}});
    ModuleEntry::DBSync(host);
    const QStringList first = connection().params();
    ModuleEntry::DBSync(host);
    EXPECT_EQ(connection().params(), first);
    EXPECT_EQ(language(), 3);
    // New rows replace the whole list.
    sessionRows({{QStringLiteral("LANGUAGE"), QStringLiteral("2")}});
    ModuleEntry::DBSync(host);
    EXPECT_EQ(connection().params(), QStringList{QStringLiteral("LANGUAGE=2")});
    EXPECT_EQ(language(), 2);
}

TEST_F(ModuleEntryTest, GuardedSlotErrorsGoToTheErrorWindow)
{
    ModuleEntry::DBSync(host);
    dialogs::guarded([] { throw std::runtime_error("falha no botão"); });
    EXPECT_EQ(modal, QStringList{QStringLiteral("Mensagem")});
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), QStringLiteral("falha no botão"));
}

struct ClockCase {
    const char* name;
    qint64 offsetSeconds; // server clock minus local clock
    bool modal;
    bool opens;

    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class ClockCheck : public ModuleFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockCheck, ModalRunRefusesAServerClockFarAway)
{
    const ClockCase& c = GetParam();
    ModuleEntry::DBSync(host);
    erp::setClockOffset(host, c.offsetSeconds);
    ModuleEntry::Ex_F_ApuracaoIcmsIPI(c.modal);
    const QStringList warnings = dialogs->texts_shown();
    if (c.opens) {
        EXPECT_TRUE(warnings.isEmpty());
        if (c.modal) {
            EXPECT_EQ(modal, QStringList{QStringLiteral("Apuração ICMS e IPI")});
            EXPECT_EQ(F_ApuracaoIcmsIPI, nullptr) << "a modal list window is freed on return";
        } else {
            ASSERT_EQ(ModuleEntry::openWindows().size(), 1);
            EXPECT_TRUE(ModuleEntry::openWindows().front()->isVisible());
        }
    } else {
        EXPECT_TRUE(modal.isEmpty());
        EXPECT_EQ(warnings, QStringList{ModuleEntry::clockWarning()});
        EXPECT_EQ(F_ApuracaoIcmsIPI, nullptr);
    }
}

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;

INSTANTIATE_TEST_SUITE_P(
    Offsets, ClockCheck,
    ::testing::Values(ClockCase{"Ahead3h01", 3 * kHour + kMinute, true, false},
                      ClockCase{"Ahead2h59", 2 * kHour + 59 * kMinute, true, true},
                      ClockCase{"Behind3h01", -(3 * kHour + kMinute), true, false},
                      ClockCase{"Behind2h59", -(2 * kHour + 59 * kMinute), true, true},
                      ClockCase{"ModelessDoesNotCheck", 5 * kHour, false, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ClockTolerance, ExactlyThreeHoursOpens)
{
    const QDateTime local(QDate(2024, 3, 5), QTime(12, 0));
    EXPECT_FALSE(ModuleEntry::clocksDiffer(local.addSecs(3 * kHour), local));
    EXPECT_FALSE(ModuleEntry::clocksDiffer(local.addSecs(-3 * kHour), local));
    EXPECT_TRUE(ModuleEntry::clocksDiffer(local.addSecs(3 * kHour + 1), local));
    EXPECT_TRUE(ModuleEntry::clocksDiffer(local.addSecs(-3 * kHour - 1), local));
}

TEST_F(ModuleEntryTest, LibExitClosesTheOpenWindowsThenFreesTheGlobals)
{
    ModuleEntry::DBSync(host);
    ModuleEntry::Ex_F_ApuracaoIcmsIPI(false);
    QPointer<QWidget> list = ModuleEntry::openWindows().value(0);
    ASSERT_TRUE(list);
    // A window of the module left open on its own.
    QPointer<QWidget> loose = new TF_Single_Form5;
    loose->show();
    ModuleEntry::LibExit();
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(loose.isNull());
    EXPECT_EQ(F_ApuracaoIcmsIPI, nullptr);
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_FALSE(ModuleStart::hasRun());
    // The language goes with the module: no translator stays in the host's application.
    sessionRows({{QStringLiteral("LANGUAGE"), QStringLiteral("3")}});
    ModuleEntry::DBSync(host);
    EXPECT_EQ(translated(), QString::fromUtf8(kEnglish));
    ModuleEntry::LibExit();
    EXPECT_EQ(translated(), QString::fromUtf8(kSource));
}

TEST_F(ModuleEntryTest, AnExportsErrorReachesTheErrorWindowAndGoesNoFurther)
{
    // No handle and no parameters: reading the session rows fails.
    ModuleEntry::guard("DBSync", [] { ModuleEntry::DBSync(nullptr); });
    ASSERT_EQ(modal, QStringList{QStringLiteral("Mensagem")});
    EXPECT_FALSE(F_Erro->Memo1->toPlainText().isEmpty());
}

TEST(ModuleGuard, WithoutTheErrorWindowTheErrorGoesToStderr)
{
    ASSERT_EQ(F_Erro, nullptr);
    testing::internal::CaptureStderr();
    ModuleEntry::guard("Ex_F_ApuracaoIcmsIPI", [] { throw std::runtime_error("sem janela"); });
    ModuleEntry::guard("Ex_F_ApuracaoIcmsIPI", [] { dialogs::abortSilently(); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Ex_F_ApuracaoIcmsIPI: sem janela"), std::string::npos) << err;
    EXPECT_EQ(err.find("SilentAbort"), std::string::npos) << err;
}

} // namespace
