/*
 * Exports one assessment of the demo database to a file and hands its lines back to the tests. The
 * assessment's row gives the company, period and layout version, the export writes the file, and
 * the file is read back from disk. Lines stay whole until a test splits one into fields.
 */
#include "ArquivoDemo.h"

#include <efd/layout014_017/ExportacaoEFD017.h>
#include <efd/layout014_017/LeiautesEFD.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>

#include <QFile>

#include <gtest/gtest.h>

ArquivoDemo exportaDemo(kdb::Connection& db, const QString& caminho, int idApuracao,
                        const std::function<efd::LayoutDef()>& leiaute)
{
    ArquivoDemo out;
    kdb::Query a(db, QStringLiteral("SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, "
                                    "substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) V "
                                    "FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"));
    a.setParam(QStringLiteral("ID"), idApuracao);
    a.open();
    // ADD_FAILURE records the failure and goes on, since gtest's ASSERT macros cannot be used in a
    // function that returns a value; the caller gets no lines.
    if (a.eof()) {
        ADD_FAILURE() << "no assessment " << idApuracao;
        return out;
    }
    out.versao = a.field(QStringLiteral("V")).asString();
    efd::ExportacaoEFD017Params p;
    p.codigoEmpresa = int(a.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
    p.idApuracaoIcms = idApuracao;
    p.dataInicial = a.field(QStringLiteral("DATA_INICIAL")).asDate();
    p.dataFinal = a.field(QStringLiteral("DATA_FINAL")).asDate();
    a.close();
    p.caminhoArquivo = caminho;
    // A layout given by the caller wins over the one of the assessment's version, so one period
    // can be written in several layouts.
    const auto def = leiaute ? leiaute : efd::leiauteEFD(out.versao);
    if (!def) {
        ADD_FAILURE() << "no layout " << out.versao.toStdString();
        return out;
    }
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFD017 run(db, def(), p);
    run.run();
    out.problemas = run.problems().size();
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    // The split drops the empty piece after the last line break.
    out.linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return out;
}

QStringList camposDaLinha(const QString& linha)
{
    // The outer bars are cut first, or the split would give an empty field at each end: "|H001|0|"
    // gives "H001" and "0". Empty fields inside are kept, so positions hold.
    return linha.mid(1, linha.size() - 2).split(u'|');
}
