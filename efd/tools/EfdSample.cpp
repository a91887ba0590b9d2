// efd-sample --db FILE [--demo] [--assessment ID] [--inventario YYYY-MM-DD] --out FILE
//
// Opens the database FILE (with --demo: creates it when missing and fills the
// demo company group), picks the assessment ID or else the first closed
// assessment of 2023, and writes its EFD ICMS/IPI file (layout "017") to the
// --out path; with --inventario, block H holds the inventory of that base
// date computed from stock, its COD_CTA the assessment's account. Messages go
// to standard error; the exit code is 0 on success.
#include "ConsoleDialogs.h"

#include <efd/layout014_017/ExportacaoEFD017.h>

#include <db/Query.h>
#include <dialogs/SlotGuard.h>
#include <erp/ErpDatabase.h>
#include <erp/demo/Demo.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

#include <exception>
#include <memory>

namespace {

int usage()
{
    QTextStream(stderr) << "uso: efd-sample --db ARQUIVO [--demo] [--assessment ID] [--inventario AAAA-MM-DD] "
                           "--out ARQUIVO\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString dbPath;
    QString out;
    QString assessment;
    QDate inventario;
    bool demo = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--demo"))
            demo = true;
        else if (a == QStringLiteral("--db") && i + 1 < args.size())
            dbPath = args[++i];
        else if (a == QStringLiteral("--out") && i + 1 < args.size())
            out = args[++i];
        else if (a == QStringLiteral("--assessment") && i + 1 < args.size())
            assessment = args[++i];
        else if (a == QStringLiteral("--inventario") && i + 1 < args.size()) {
            inventario = QDate::fromString(args[++i], Qt::ISODate);
            if (!inventario.isValid())
                return usage();
        }
        else
            return usage();
    }
    if (dbPath.isEmpty() || out.isEmpty())
        return usage();

    dialogs::setProvider(std::make_unique<ConsoleDialogs>());
    sqlite3* handle = nullptr;
    try {
        handle = erp::openDatabase(dbPath, demo);
        if (demo)
            erp::fillDemo(handle);
        kdb::Connection db;
        db.adopt(handle);

        kdb::Query q(db, QStringLiteral(
                             "SELECT ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, CODIGO_CONTA_CONTABIL "
                             "FROM KORVA_FIS.APURACAO_ICMS "
                             "WHERE (:ID = '' AND DATA_FECHAMENTO IS NOT NULL "
                             "       AND DATA_INICIAL >= '2023-01-01' AND DATA_INICIAL < '2024-01-01') "
                             "   OR CAST(ID_APURACAO_ICMS AS TEXT) = :ID "
                             "ORDER BY DATA_INICIAL, CODIGO_EMPRESA LIMIT 1"));
        q.setParam(QStringLiteral("ID"), assessment);
        q.open();
        if (q.eof()) {
            QTextStream(stderr) << "efd-sample: nenhuma apuração fechada de 2023 encontrada em " << dbPath << "\n";
            sqlite3_close_v2(handle);
            return 1;
        }
        efd::ExportacaoEFD017Params p;
        p.idApuracaoIcms = int(q.field(QStringLiteral("ID_APURACAO_ICMS")).asInt());
        p.codigoEmpresa = int(q.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
        p.dataInicial = q.field(QStringLiteral("DATA_INICIAL")).asDate();
        p.dataFinal = q.field(QStringLiteral("DATA_FINAL")).asDate();
        p.caminhoArquivo = out;
        if (inventario.isValid()) {
            p.geraBlocoH = true;
            p.dataBase = inventario;
            const QVariant conta = q.field(QStringLiteral("CODIGO_CONTA_CONTABIL")).value;
            if (!conta.isNull() && !conta.toString().trimmed().isEmpty())
                p.contaContabil = conta;
        }
        q.close();

        {
            efd::ExportacaoEFD017 run(db, p);
            run.gerar();
            // What the layout's field tables found (the file holds the lines as written).
            for (const efd::FieldProblem& f : run.problems())
                QTextStream(stderr) << "campo: " << f.reg << ' ' << f.field << ": " << f.problem
                                    << (f.document.isEmpty() ? QString() : QStringLiteral(" (documento ") + f.document + u')')
                                    << (f.value.isEmpty() ? QString() : QStringLiteral(": ") + f.value) << "\n";
        }
        db.dropHandle();
        sqlite3_close_v2(handle);
        QTextStream(stdout) << "efd: " << QFileInfo(out).absoluteFilePath() << "\n";
        return 0;
    } catch (const dialogs::SilentAbort&) {
    } catch (const std::exception& e) {
        QTextStream(stderr) << "efd-sample: " << QString::fromUtf8(e.what()) << "\n";
    }
    if (handle)
        sqlite3_close_v2(handle);
    return 1;
}
