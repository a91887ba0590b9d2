#pragma once
// A demo month of the layouts that run from a company list ("004" to "002"),
// written the way the detail window does it: the registry's exporter of the
// period's layout (BuscaVersaoEFDFiscal of the assessment's first day) with
// the assessment's company, its period and a path. The modal hook hands the
// window to `janela`, which checks and sets it; then "&Gerar Arquivo". The
// run must end with "Processamento Concluído!" alone and no field problem.
#include <assessment/launch/RegistroExportadores.h>
#include <framework/print/TF_Print_Form5.h>
#include <framework/start/ModalShow.h>

#include <db/Connection.h>
#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QToolButton>

#include <functional>

namespace demo_lista {

inline QStringList exporta(kdb::Connection& db, int idApuracao, const QString& caminho, const QString& versao,
                           const std::function<void(QDialog&)>& janela)
{
    kdb::Query a(db, QStringLiteral("SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, "
                                    "       substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) V "
                                    "FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"));
    a.setParam(QStringLiteral("ID"), idApuracao);
    a.open();
    EXPECT_FALSE(a.eof());
    ArgumentosExportacao args;
    args.codigoEmpresa = int(a.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
    args.dataInicial = a.field(QStringLiteral("DATA_INICIAL")).asDate();
    args.dataFinal = a.field(QStringLiteral("DATA_FINAL")).asDate();
    args.caminhoArquivo = caminho;
    EXPECT_EQ(a.field(QStringLiteral("V")).asString(), versao);
    a.close();
    dialogs::ScopedScriptedDialogs d;
    ModalShow::Scoped modal([&](QDialog& dialog) {
        janela(dialog);
        auto* w = dynamic_cast<TF_Print_Form5*>(&dialog);
        EXPECT_TRUE(w);
        if (w)
            w->B_Imprime->click();
        QApplication::processEvents();
        return int(QDialog::Accepted);
    });
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(Declaracao::Tipo::EFD, versao);
    EXPECT_TRUE(exportador);
    if (!exportador)
        return {};
    EXPECT_TRUE(exportador(nullptr, args).concluido);
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
    // No field problem recorded (key 21).
    EXPECT_EQ(db.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21")).toInt(), 0);
    return linhasCrLf(caminho);
}

// The file's lines of those registers, in file order.
inline QStringList comecando(const QStringList& arquivo, const QStringList& registros)
{
    QStringList out;
    for (const QString& l : arquivo)
        for (const QString& r : registros)
            if (l.startsWith(u'|' + r + u'|'))
                out << l;
    return out;
}

} // namespace demo_lista
