#include <i18n/TranslationDispatcher.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A text of the base windows, as the compiled translations hold it.
QString sair()
{
    return QCoreApplication::translate("TF_Single_Form5", "&Sair");
}

struct LanguageCase {
    const char* name;
    int language;
    int active;
    const char* text;
    const char* april; // the default locale's name of the fourth month

    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

class Languages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Languages, InstallTheirTranslations)
{
    TranslationDispatcher d;
    EXPECT_EQ(d.activeLanguage(), 1);
    EXPECT_TRUE(d.setActiveLanguage(GetParam().language));
    EXPECT_EQ(d.activeLanguage(), GetParam().active);
    EXPECT_EQ(sair(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(QLocale().monthName(4), QString::fromUtf8(GetParam().april));
}

INSTANTIATE_TEST_SUITE_P(Dispatcher, Languages,
                         ::testing::Values(LanguageCase{"Portuguese", 1, 1, "&Sair", "abril"},
                                           LanguageCase{"Spanish", 2, 2, "&Salir", "abril"},
                                           LanguageCase{"English", 3, 3, "E&xit", "April"},
                                           LanguageCase{"Zero", 0, 1, "&Sair", "abril"},
                                           LanguageCase{"Four", 4, 1, "&Sair", "abril"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(TranslationDispatcher, ChangingOrLeavingRemovesTheTranslator)
{
    {
        TranslationDispatcher d;
        d.setActiveLanguage(3);
        d.setActiveLanguage(2);
        EXPECT_EQ(sair(), QStringLiteral("&Salir"));
        d.setActiveLanguage(1);
        EXPECT_EQ(sair(), QStringLiteral("&Sair"));
        d.setActiveLanguage(3);
    }
    EXPECT_EQ(sair(), QStringLiteral("&Sair"));
    EXPECT_EQ(QLocale(), QLocale::system()) << "the host's locale came back";
}

// Qt's own texts follow the language when the system has Qt's translations.
TEST(TranslationDispatcher, StandardButtonsSpeakTheLanguage)
{
    const auto botoes = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        QString texto = box.button(QMessageBox::Yes)->text() + u'/' + box.button(QMessageBox::No)->text();
        return texto.remove(u'&');
    };
    {
        TranslationDispatcher d;
        d.setActiveLanguage(3);
        EXPECT_EQ(botoes(), QStringLiteral("Yes/No"));
    }
    if (!QFile::exists(TranslationDispatcher::qtTranslationOf(1)))
        GTEST_SKIP() << "no " << TranslationDispatcher::qtTranslationOf(1).toStdString();
    {
        TranslationDispatcher d;
        d.setActiveLanguage(1);
        EXPECT_EQ(botoes(), QStringLiteral("Sim/Não"));
    }
    EXPECT_EQ(botoes(), QStringLiteral("Yes/No")) << "the translator left with the dispatcher";
}

TEST(TranslationDispatcher, TranslationsAreCompiledIn)
{
    for (int language : {2, 3})
        EXPECT_TRUE(QFile::exists(TranslationDispatcher::resourceOf(language))) << language;
    EXPECT_TRUE(TranslationDispatcher::resourceOf(1).isEmpty());
    EXPECT_EQ(TranslationDispatcher::languageName(3), QStringLiteral("English"));
}

} // namespace
