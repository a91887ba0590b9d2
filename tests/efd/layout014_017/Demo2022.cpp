#include "Demo2022.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <efd/layout014_017/ExportacaoEFD017.h>
#include <efd/layout014_017/LeiautesEFD.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>

#include <QFile>

void Demo2022::SetUp()
{
    FrameworkFixture::SetUp();
    demo::criaDemo(handle());
}

QStringList Demo2022::exporta(int id, std::function<efd::LayoutDef()> dado)
{
    kdb::Query a(db(),
        QStringLiteral("SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, "
                       "substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) V "
                       "FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"));
    a.setParam(QStringLiteral("ID"), id);
    a.open();
    versao = a.field(QStringLiteral("V")).asString();
    efd::ExportacaoEFD017Params p;
    p.codigoEmpresa = a.field(QStringLiteral("CODIGO_EMPRESA")).asInt();
    p.idApuracaoIcms = id;
    p.dataInicial = a.field(QStringLiteral("DATA_INICIAL")).asDate();
    p.dataFinal = a.field(QStringLiteral("DATA_FINAL")).asDate();
    a.close();
    p.caminhoArquivo = dir.file(QStringLiteral("efd%1.txt").arg(id));
    const auto leiaute = dado ? dado : efd::leiauteEFD(versao);
    if (!leiaute) {
        ADD_FAILURE() << "no layout " << versao.toStdString();
        return {};
    }
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFD017 run(db(), leiaute(), p);
    run.run();
    problemas = run.problems().size();
    QFile f(p.caminhoArquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}
