// Layout "008" as a patch of "009": its folder holds only queries that differ
// from "009"'s resolved ones, its registers are "009"'s without 0210 and
// block K, its field table is table 008's and its window has its own name.
#include <efd/layout005_009/Layout008.h>
#include <efd/layout005_009/Layout009.h>
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/PastaDeConsultas.h>
#include <efd/layout014_017/VerificaLeiaute017.h>
#include <efd/LeiautesEFD.h>

#include <gtest/gtest.h>

#include <iostream>

namespace {

TEST(Layout008, FolderHoldsOnlyQueriesThatDifferFromLayout009)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql008(), efd::layout008(), efd::layout009()), QStringList());
}

using Demo2014Explora = Demo2022;

TEST_F(Demo2014Explora, Dump)
{
    for (int id : {15003, 1}) {
        const QStringList arquivo = exporta(id, efd::layout008);
        std::cout << arquivo.join(u'\n').toStdString() << "\n----\n";
        std::cout << verificaLeiaute(arquivo, efd::layout008().fields).join(u'\n').toStdString() << "\n====\n";
    }
}

} // namespace
