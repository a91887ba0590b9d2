// The demo's January 2011 (assessment 11001), computed and closed by the
// program, written in layout "004" the way the detail window does it: the
// registry row of its period's layout opens TF_ExportacaoEFD203 with company
// 1 locked in the memo, and the user generates the file.
#include "../layout014_017/VerificaLeiaute017.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <assessment/launch/RegistroExportadores.h>
#include <efd/layout002_004/Layout004.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>
#include <support/TempDir.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class Demo2011 : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
    }
    TempDir dir;
};

TEST_F(Demo2011, January2011IsWrittenInLayout004FromTheDetailWindowsEntry)
{
    kdb::Query a(db(), QStringLiteral(
                           "SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO, IMPOSTO_RECOLHER, "
                           "       substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) VERSAO "
                           "FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 11001"));
    a.open();
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a.field(QStringLiteral("VERSAO")).asString(), QStringLiteral("004"));
    EXPECT_FALSE(a.field(QStringLiteral("DATA_FECHAMENTO")).value.isNull());
    EXPECT_DOUBLE_EQ(a.field(QStringLiteral("IMPOSTO_RECOLHER")).asDouble(), 115.0);
    ArgumentosExportacao args;
    args.codigoEmpresa = int(a.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
    args.dataInicial = a.field(QStringLiteral("DATA_INICIAL")).asDate();
    args.dataFinal = a.field(QStringLiteral("DATA_FINAL")).asDate();
    args.caminhoArquivo = dir.file(QStringLiteral("EFD-01.txt"));
    const QString versao = a.field(QStringLiteral("VERSAO")).asString();
    a.close();

    dialogs::ScopedScriptedDialogs d;
    ModalShow::Scoped modal([&](QDialog& dialog) {
        auto& w = dynamic_cast<TF_ExportacaoEFD203&>(dialog);
        EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1"));
        EXPECT_TRUE(w.MemoEmpresa->isReadOnly());
        w.B_Imprime->click();
        QApplication::processEvents();
        return int(QDialog::Accepted);
    });
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(Declaracao::Tipo::EFD, versao);
    ASSERT_TRUE(exportador);
    EXPECT_TRUE(exportador(nullptr, args).concluido);
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});

    const QStringList arquivo = linhasCrLf(args.caminhoArquivo);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields), QStringList());
    // No field problem recorded (key 21).
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21")).toInt(), 0);
    QStringList blocoE;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|E")))
            blocoE << l;
    EXPECT_EQ(blocoE,
              (QStringList{
                  QStringLiteral("|E001|0|"),
                  QStringLiteral("|E100|01012011|31012011|"),
                  QStringLiteral("|E110|0,00|0,00|250,00|40,00|0,00|0,00|120,00|30,00|0,00|140,00|25,00|115,00|0,00|0,00|"),
                  QStringLiteral("|E111|MS009999|Outros débitos|250,00|"),
                  QStringLiteral("|E111|MS019999|Estorno de créditos|40,00|"),
                  QStringLiteral("|E111|MS029999|Outros créditos|120,00|"),
                  QStringLiteral("|E111|MS039999|Estorno de débitos|30,00|"),
                  QStringLiteral("|E111|MS049999|Dedução de incentivo|25,00|"),
                  QStringLiteral("|E116|000|115,00|10022011|1015|||||012011|"),
                  QStringLiteral("|E500|0|01012011|31012011|"),
                  QStringLiteral("|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                  QStringLiteral("|E990|12|"),
              }));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(arquivo.first(), QStringLiteral("|0000|004|0|01012011|31012011|Alimentos Serra Azul Ltda|11222333000181||MS|"
                                              "283411392|5002704|1234567||A|0|"));
}

} // namespace
