// declaration-sample --db FILE [--demo] --name NAME [--month YYYY-MM] --out FILE
//
// Opens the database FILE (with --demo: creates it when missing and fills the
// demo companies with their months closed), picks the assessment of the month (default: the first of
// 2023) of the demo company of the declaration (the table kAmostras),
// computes and closes it when it is still open, as "Apurar" and "Fechar"
// would, and writes the declaration file to --out. Messages go to standard
// error; the exit code is 0 on success.
#include "AmostraDeclaracao.h"
#include "ArgumentosAmostra.h"
#include "ConsoleDialogs.h"

#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/demo/ApuracoesDemo.h>

#include <db/Query.h>
#include <dialogs/SlotGuard.h>
#include <erp/ErpDatabase.h>
#include <framework/database/TDataModule_Library.h>

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

#include <exception>
#include <memory>

namespace {

int usage()
{
    QTextStream(stderr) << "uso: declaration-sample --db ARQUIVO [--demo] --name " << amostra::nomes().join(u'|')
                        << " [--month AAAA-MM] --out ARQUIVO\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ArgumentosAmostra lidos;
    if (!leArgumentos(app.arguments(), {QStringLiteral("db"), QStringLiteral("out"), QStringLiteral("name"), QStringLiteral("month")},
                      lidos))
        return usage();
    const QString dbPath = lidos.valor(QStringLiteral("db"));
    const QString out = lidos.valor(QStringLiteral("out"));
    const QString nome = lidos.valor(QStringLiteral("name")).toLower();
    const QString mes = lidos.valor(QStringLiteral("month"));
    const bool demo = lidos.demo;
    const amostra::Declaracao* declaracao = amostra::declaracao(nome);
    if (dbPath.isEmpty() || out.isEmpty() || !declaracao)
        return usage();
    const QDate inicioMes = mes.isEmpty() ? QDate() : QDate::fromString(mes + QStringLiteral("-01"), Qt::ISODate);
    if (!mes.isEmpty() && !inicioMes.isValid())
        return usage();

    dialogs::setProvider(std::make_unique<ConsoleDialogs>());
    sqlite3* handle = nullptr;
    try {
        handle = erp::openDatabase(dbPath, demo);
        if (demo)
            demo::criaDemo(handle);
        erp::setUser(handle, QStringLiteral("FISCAL"));
        auto module = std::make_unique<TDataModule_Library>();
        DataModule_Library = module.get();
        kdb::Connection& db = module->Database1;
        db.adopt(handle);

        const std::optional<amostra::Apuracao> apuracao = amostra::apuracaoDe(db, *declaracao, inicioMes);
        if (!apuracao) {
            QTextStream(stderr) << "declaration-sample: nenhuma apuração de " << declaracao->uf
                                << (mes.isEmpty() ? QStringLiteral(" em 2023") : QStringLiteral(" em ") + mes)
                                << " encontrada em " << dbPath << "\n";
            DataModule_Library = nullptr;
            module.reset();
            sqlite3_close_v2(handle);
            return 1;
        }
        const double id = apuracao->id;

        // A month still open (the demo's are closed) is computed and closed
        // first, as the user would.
        if (!apuracao->fechada) {
            if (!apuracao->apurada)
                CalculoApuracao(db).Apura(id);
            FechamentoApuracao(db).Fecha(id);
        }
        const QDateTime inicioExecucao = QDateTime::currentDateTime().addSecs(-1);
        QTextStream erros(stderr);
        amostra::gera(db, *declaracao, *apuracao, out, erros);
        erros.flush();
        db.dropHandle();
        DataModule_Library = nullptr;
        module.reset();
        sqlite3_close_v2(handle);
        // A run that returned without writing its file is no success.
        const QFileInfo escrito(out);
        if (!escrito.exists() || escrito.lastModified() < inicioExecucao) {
            QTextStream(stderr) << "declaration-sample: o arquivo " << escrito.absoluteFilePath()
                                << " não foi gerado\n";
            return 1;
        }
        QTextStream(stdout) << nome << ": " << escrito.absoluteFilePath() << "\n";
        return 0;
    } catch (const dialogs::SilentAbort&) {
    } catch (const std::exception& e) {
        QTextStream(stderr) << "declaration-sample: " << QString::fromUtf8(e.what()) << "\n";
    }
    DataModule_Library = nullptr;
    if (handle)
        sqlite3_close_v2(handle);
    return 1;
}
