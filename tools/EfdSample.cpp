// efd-sample --db FILE [--demo] [--assessment ID | --month N [--year YYYY]] [--inventario YYYY-MM-DD] --out FILE
//
// Opens the database FILE (with --demo: creates it when missing and fills the
// demo company group), picks the assessment ID, or the principal assessment
// of month N of YYYY (default 2023) of the first company, or else the first
// closed assessment of 2023, and writes its EFD ICMS/IPI file to the --out
// path in the layout of its period (BuscaVersaoEFDFiscal of its first day,
// looked up in the layouts this version writes); with --inventario, block H holds the inventory of that base
// date computed from stock, its COD_CTA the assessment's account (a layout of a company list: its own account). An
// assessment still open is computed and closed first, as the windows do, on
// a scratch copy of the database (FILE stays as it is). Messages go to
// standard error; the exit code is 0 on success.
#include "ArgumentosAmostra.h"
#include "ConsoleDialogs.h"

#include <efd/export/ExportacaoEFD.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/LeiautesEFD.h>

#include <db/Query.h>
#include <dialogs/SlotGuard.h>
#include <erp/ErpDatabase.h>
#include <textfile/ReplacementTarget.h>
#include <assessment/demo/ApuracoesDemo.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <exception>
#include <memory>

namespace {

int usage()
{
    QTextStream(stderr) << "uso: efd-sample --db ARQUIVO [--demo] [--assessment ID | --month MES [--year ANO]] "
                           "[--inventario AAAA-MM-DD] --out ARQUIVO\n";
    return 2;
}

// Copies the database `from` into a new file `to` (online backup: a database
// in WAL mode is copied whole) and returns the copy's handle.
sqlite3* copia(sqlite3* from, const QString& to)
{
    sqlite3* copy = erp::openDatabase(to, true);
    sqlite3_backup* b = sqlite3_backup_init(copy, "main", from, "main");
    const int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(copy);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(copy));
        sqlite3_close_v2(copy);
        throw erp::ErpError(QStringLiteral("cópia do banco de dados: ") + text);
    }
    return copy;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ArgumentosAmostra lidos;
    if (!leArgumentos(app.arguments(),
                      {QStringLiteral("db"), QStringLiteral("out"), QStringLiteral("assessment"), QStringLiteral("month"),
                       QStringLiteral("year"), QStringLiteral("inventario")},
                      lidos))
        return usage();
    const QString dbPath = lidos.valor(QStringLiteral("db"));
    const QString out = lidos.valor(QStringLiteral("out"));
    const QString assessment = lidos.valor(QStringLiteral("assessment"));
    const QString month = lidos.valor(QStringLiteral("month"));
    const QString year = lidos.valores.value(QStringLiteral("year"), QStringLiteral("2023"));
    const bool demo = lidos.demo;
    const QDate inventario = lidos.valores.contains(QStringLiteral("inventario"))
                                 ? QDate::fromString(lidos.valor(QStringLiteral("inventario")), Qt::ISODate)
                                 : QDate();
    if (lidos.valores.contains(QStringLiteral("inventario")) && !inventario.isValid())
        return usage();
    bool mesValido = false;
    if (!month.isEmpty() && (month.toInt(&mesValido) < 1 || month.toInt() > 12 || !mesValido)) {
        QTextStream(stderr) << "efd-sample: mês inválido: " << month << " (de 1 a 12)\n";
        return 2;
    }
    bool anoValido = false;
    if (year.toInt(&anoValido) < 2000 || !anoValido) {
        QTextStream(stderr) << "efd-sample: ano inválido: " << year << "\n";
        return 2;
    }
    if (dbPath.isEmpty() || out.isEmpty() || (!month.isEmpty() && !assessment.isEmpty())
        || (lidos.valores.contains(QStringLiteral("year")) && month.isEmpty()))
        return usage();

    dialogs::setProvider(std::make_unique<ConsoleDialogs>());
    sqlite3* handle = nullptr;
    try {
        handle = erp::openDatabase(dbPath, demo);
        if (demo)
            demo::criaDemo(handle);
        kdb::Connection db;
        db.adopt(handle);
        // The scratch copy below closes the database: the output may not be one of its files.
        textfile::ReplacementTarget::requireNotInUse(out);

        kdb::Query q(db, QStringLiteral(
                             "SELECT ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, CODIGO_CONTA_CONTABIL, "
                             "       substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) VERSAO_EFD, "
                             "       DATA_FECHAMENTO IS NOT NULL FECHADA "
                             "FROM KORVA_FIS.APURACAO_ICMS "
                             "WHERE (:ID = '' AND :MES = '' AND DATA_FECHAMENTO IS NOT NULL "
                             "       AND DATA_INICIAL >= '2023-01-01' AND DATA_INICIAL < '2024-01-01') "
                             "   OR (:MES <> '' AND TIPO = 'P' AND CAST(ANO AS TEXT) = :ANO AND CAST(MES AS TEXT) = :MES) "
                             "   OR CAST(ID_APURACAO_ICMS AS TEXT) = :ID "
                             "ORDER BY DATA_INICIAL, CODIGO_EMPRESA LIMIT 1"));
        q.setParam(QStringLiteral("ID"), assessment);
        q.setParam(QStringLiteral("MES"), month.isEmpty() ? QString() : QString::number(month.toInt()));
        q.setParam(QStringLiteral("ANO"), QString::number(year.toInt()));
        q.open();
        if (q.eof()) {
            QTextStream(stderr) << "efd-sample: nenhuma apuração "
                                << (month.isEmpty() && assessment.isEmpty() ? QStringLiteral("fechada ") : QString())
                                << "de " << (month.isEmpty() ? QStringLiteral("2023") : year) << " encontrada em "
                                << dbPath << "\n";
            q.close();
            db.dropHandle();
            sqlite3_close_v2(handle);
            return 1;
        }
        const bool fechada = q.field(QStringLiteral("FECHADA")).asInt() != 0;
        const QString versao = q.field(QStringLiteral("VERSAO_EFD")).asString();
        const auto leiaute = efd::leiauteEFD(versao);
        if (!leiaute)
            throw erp::ErpError(QStringLiteral("a geração do arquivo EFD na versão %1 não está disponível nesta versão "
                                               "do sistema")
                                    .arg(versao));
        efd::ExportacaoEFDParams p;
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

        QTemporaryDir rascunho;
        if (!fechada) {
            if (!rascunho.isValid())
                throw erp::ErpError(QStringLiteral("pasta temporária: ") + rascunho.errorString());
            sqlite3* copy = copia(handle, rascunho.filePath(QStringLiteral("korva.db")));
            db.dropHandle();
            sqlite3_close_v2(handle);
            handle = copy;
            db.adopt(handle);
            const QDateTime agora = QDateTime::currentDateTime();
            demo::apuraEFecha(db, p.idApuracaoIcms, agora, agora);
            QTextStream(stderr) << "efd-sample: apuração " << p.idApuracaoIcms
                                << " apurada e fechada numa cópia do banco de dados\n";
        }

        {
            // What the layout's field tables found (the file holds the lines as written).
            const auto relata = [](const QList<efd::FieldProblem>& problemas) {
                for (const efd::FieldProblem& f : problemas)
                    QTextStream(stderr) << "campo: " << f.reg << ' ' << f.field << ": " << f.problem
                                        << (f.document.isEmpty() ? QString() : QStringLiteral(" (documento ") + f.document + u')')
                                        << (f.value.isEmpty() ? QString() : QStringLiteral(": ") + f.value) << "\n";
            };
            efd::LayoutDef layout = leiaute();
            if (layout.scope == efd::LayoutDef::Scope::List) {
                // A layout of a company list: the assessment's company, as the
                // detail window hands it, and its period; no assessment id.
                efd::EfdRunParams lista = p;
                lista.idApuracaoIcms = 0;
                lista.empresas = {QString::number(p.codigoEmpresa)};
                efd::ExportacaoEFDLista run(db, std::move(layout), lista);
                if (inventario.isValid()) {
                    efd::OpcoesBlocoH004 blocoH;
                    blocoH.gerar = true;
                    blocoH.dataBase = inventario;
                    run.setBlocoH(blocoH);
                }
                run.gerar();
                relata(run.problems());
            } else {
                efd::ExportacaoEFD run(db, std::move(layout), p);
                run.gerar();
                relata(run.problems());
            }
        }
        // What the E110 self-check found (key 20): field and difference.
        kdb::Query e110(db, QStringLiteral("SELECT CARACTER, NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 20"));
        for (e110.open(); !e110.eof(); e110.next())
            QTextStream(stderr) << "conferência: " << e110.field(QStringLiteral("CARACTER")).asString()
                                << " difere das linhas em " << e110.field(QStringLiteral("NUMERO")).asString() << "\n";
        e110.close();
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
