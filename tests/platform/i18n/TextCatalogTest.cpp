#include <i18n/TextCatalog.h>
#include <i18n/TranslationDispatcher.h>

#include <support/TempDir.h>

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TextCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = pasta.file(QStringLiteral("t.ts"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>Outra</name>
        <message><source>Fechar</source><translation>Other context</translation></message>
    </context>
    <context>
        <name>Janelas</name>
        <message><source>Fechar</source><translation>Close</translation></message>
        <message><source>Fechada</source><translation>Closed</translation></message>
        <message><source>&amp;Apurar</source><translation>&amp;Assess</translation></message>
        <message><source>Sem tradução</source><translation type="unfinished"></translation></message>
        <message><source>O arquivo "%1" não foi encontrado.</source><translation>The file "%1" was not found.</translation></message>
        <message><source>Situação %1 do mês %2</source><translation>Month %2 is %1</translation></message>
        <message><source>Situação %1</source><translation>Status %1</translation></message>
    </context>
</TS>
)");
        f.close();
        ASSERT_TRUE(catalogo.loadTs(path));
    }
    TempDir pasta;
    TextCatalog catalogo;
};

TEST_F(TextCatalogTest, CaptionsAreTranslatedWithTheirBlanksAndUnknownOnesStay)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Fechar", "Close"},          {"  Fechar ", "  Close "}, {"&Apurar", "&Assess"},
        {"Reabrir", "Reabrir"},       {"Sem tradução", "Sem tradução"}, {"", ""},
        {"O arquivo \"%1\" não foi encontrado.", "The file \"%1\" was not found."},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(catalogo.caption(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
    EXPECT_FALSE(catalogo.contains(QStringLiteral("Sem tradução")));
    // A caption never goes through the patterns.
    EXPECT_EQ(catalogo.caption(QStringLiteral("Situação X")), QStringLiteral("Situação X"));
}

TEST_F(TextCatalogTest, MessagesCarryTheirValuesAndGoLineByLine)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    const Caso casos[] = {
        {"O arquivo \"/tmp/a b.txt\" não foi encontrado.", "The file \"/tmp/a b.txt\" was not found."},
        // The values change places; a value that is a caption is translated.
        {"Situação Fechada do mês 03/2023", "Month 03/2023 is Closed"},
        {"Situação Aberta", "Status Aberta"},
        {"Fechar\n\rO arquivo \"x\" não foi encontrado. ", "Close\n\rThe file \"x\" was not found. "},
        {"Linha nova\nFechar", "Linha nova\nClose"},
        {"Outro texto", "Outro texto"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(catalogo.message(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
    // Known when every line is, even where the language writes it the same.
    EXPECT_TRUE(catalogo.knows(QString::fromUtf8("Fechar\n\rO arquivo \"x\" não foi encontrado. ")));
    EXPECT_TRUE(catalogo.knows(QString::fromUtf8("Situação Aberta")));
    EXPECT_FALSE(catalogo.knows(QStringLiteral("Linha nova\nFechar")));
    EXPECT_FALSE(catalogo.knows(QStringLiteral("Outro texto")));
}

// The dispatcher makes the language's catalog the windows' one; Portuguese
// and the end of the dispatcher leave the texts as they are.
TEST(TextCatalogDispatcher, TheLanguageChosenGivesTheWindowsTheirTexts)
{
    const QString fechar = QStringLiteral("Fechar");
    {
        TranslationDispatcher d;
        ASSERT_TRUE(d.setActiveLanguage(TranslationDispatcher::English));
        EXPECT_EQ(TextCatalog::tr(fechar), QStringLiteral("Close"));
        ASSERT_TRUE(d.setActiveLanguage(TranslationDispatcher::Spanish));
        EXPECT_EQ(TextCatalog::tr(fechar), QStringLiteral("Cerrar"));
        ASSERT_TRUE(d.setActiveLanguage(TranslationDispatcher::Portuguese));
        EXPECT_EQ(TextCatalog::tr(fechar), fechar);
        ASSERT_TRUE(d.setActiveLanguage(TranslationDispatcher::English));
    }
    EXPECT_EQ(TextCatalog::active(), nullptr);
    EXPECT_EQ(TextCatalog::tr(fechar), fechar);
}

} // namespace
