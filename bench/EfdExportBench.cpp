// efd-export-bench --lines N --out FILE [--layout 002..004|010..017] [--db FILE] [--history M] [--profile] [--plans]
//                  [--instructions]
//
// Builds a database in a temporary folder (or at --db, kept there; an --db
// that exists already is reused as an earlier run left it, without
// generating) with the demo company group and a synthetic April of N item
// lines (SyntheticPeriod) in the year of the layout (2023 for "017", the
// default; 2022 for "016" ... 2016 for "010"), then, on a fresh connection, times a bare scan
// (one SELECT streaming every item row of the period from both invoice views)
// and the EFD ICMS/IPI export of that layout of that month, headless, written to
// --out (the file is kept), in three rounds of both (the best time of each).
// The layouts of a company list ("004" 2011, "003" 2010, "002" 2009) read the
// raw notes the generator then writes, scanned likewise, and run as their
// export window runs them (company 1 in the list, no block H).
// Prints the item lines, the file's lines, both times, lines per second, the
// peak resident memory of the scan and export (and of the generation), and
// ends with one line "ratio R": export time over scan time.
//
//   --history M  also M earlier months of N lines each (queries must select by period)
//   --profile    per-statement wall time, runs and scan steps of the export
//   --plans      the query plan of every query of the layout, on the generated data
//   --instructions  then, on the same database, one scan and one export again
//                under callgrind (this program run again by valgrind, collecting
//                inside the timed scan and export only, one dump after each):
//                their instruction counts, per file line, and the ratio in
//                instructions, which a loaded machine does not move
//
// A benchmark, never a test: scripts/bench builds it in Release and runs the sizes.
#include "Medidas.h"
#include "QueryProfile.h"
#include "SyntheticPeriod.h"

#include <efd/export/ExportacaoEFD.h>
#include <efd/LeiautesEFD.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>

#include <db/Connection.h>
#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <erp/ErpDatabase.h>
#include <assessment/demo/ApuracoesDemo.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KORVA_BENCH_CALLGRIND 1
#endif

#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace {

int usage()
{
    QTextStream(stderr) << "uso: efd-export-bench --lines N --out ARQUIVO [--layout 002..004|010..017] [--db ARQUIVO] "
                           "[--history M] [--profile] [--plans] [--instructions]\n";
    return 2;
}

double mb(qint64 kb)
{
    return double(kb) / 1024.0;
}

// The item lines of the run's period for the run company's group, both views.
const QString kScan = QStringLiteral(
    "SELECT N.VALOR_CONTABIL FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N "
    " WHERE N.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
    "                             WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(E.CGC) = TRIM(R.CGC)) "
    "   AND N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day') "
    "UNION ALL "
    "SELECT S.VALOR_CONTABIL FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S "
    " WHERE S.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
    "                             WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(E.CGC) = TRIM(R.CGC)) "
    "   AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')");

// The same rows with every column, one SELECT per view: what the export has
// to read at the least. Each value is fetched through the data layer.
const QString kScanEntradas = QStringLiteral(
    "SELECT N.* FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N "
    " WHERE N.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
    "                             WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(E.CGC) = TRIM(R.CGC)) "
    "   AND N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')");
const QString kScanSaidas = QStringLiteral(
    "SELECT S.* FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S "
    " WHERE S.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
    "                             WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(E.CGC) = TRIM(R.CGC)) "
    "   AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')");

// The layouts of 2009 to 2011 read the raw notes and their items: the same
// scans over them, each item row with its note's columns, entries dated by
// the later of their entry and issue dates, exits by their issue date.
const QString kGrupoBruto = QStringLiteral(
    " N.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
    "                      WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(E.CGC) = TRIM(R.CGC)) ");
const QString kEntradasBrutas =
    QStringLiteral(" FROM KORVA_NFE.NOTA_FISCAL N JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
                   "WHERE N.TIPO_DOCUMENTO = 0 AND")
    + kGrupoBruto
    + QStringLiteral(
        "  AND max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)");
const QString kSaidasBrutas =
    QStringLiteral(" FROM KORVA_NFE.NOTA_FISCAL N JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
                   "WHERE N.TIPO_DOCUMENTO = 1 AND")
    + kGrupoBruto + QStringLiteral("  AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)");
const QString kScanBruto = QStringLiteral("SELECT I.TOTAL_ITEM") + kEntradasBrutas
                         + QStringLiteral(" UNION ALL SELECT I.TOTAL_ITEM") + kSaidasBrutas;
const QString kScanEntradasBrutas = QStringLiteral("SELECT N.*, I.*") + kEntradasBrutas;
const QString kScanSaidasBrutas = QStringLiteral("SELECT N.*, I.*") + kSaidasBrutas;

struct Scan {
    qint64 rows = 0;
    double sum = 0;
    double seconds = 0;
    double cpu = 0;
};

Scan scan(kdb::Query& q)
{
    Scan s;
    const double cpu = cpuSeconds();
    QElapsedTimer t;
    t.start();
    for (q.open(); !q.eof(); q.next()) {
        ++s.rows;
        s.sum += q.value(0).toDouble();
    }
    q.close();
    s.seconds = double(t.nsecsElapsed()) / 1e9;
    s.cpu = cpuSeconds() - cpu;
    return s;
}

// Both views, every column of every row.
Scan fullScan(kdb::Query& entradas, kdb::Query& saidas)
{
    Scan s;
    const double cpu = cpuSeconds();
    QElapsedTimer t;
    t.start();
    for (kdb::Query* q : {&entradas, &saidas}) {
        for (q->open(); !q->eof(); q->next()) {
            ++s.rows;
            for (int i = 0; i < q->fieldCount(); ++i)
                s.sum += q->value(i).isNull() ? 0 : 1;
        }
        q->close();
    }
    s.seconds = double(t.nsecsElapsed()) / 1e9;
    s.cpu = cpuSeconds() - cpu;
    return s;
}

// The best of three runs, after one that warms the operating system's cache.
Scan bestScan(kdb::Query& q)
{
    scan(q);
    Scan best;
    for (int i = 0; i < 3; ++i) {
        const Scan s = scan(q);
        if (i == 0 || s.seconds < best.seconds)
            best = s;
    }
    return best;
}

qint64 fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    qint64 n = 0;
    while (!f.atEnd())
        n += f.read(1 << 20).count('\n');
    return n;
}

// The year of the synthetic month of a layout: its COD_VER is the one in
// force then ("010" 2016 ... "017" 2023, each year's with a closed demo
// month). 0: a layout the benchmark does not run.
int layoutYear(const QString& codVer)
{
    bool ok = false;
    const int n = codVer.toInt(&ok);
    if (!ok || codVer.size() != 3)
        return 0;
    if (n >= 10 && n <= 17)
        return 2006 + n;
    // The layouts of the raw notes: "004" 2011, "003" 2010, "002" 2009.
    if (n >= 2 && n <= 4)
        return 2007 + n;
    return 0;
}

// EXPLAIN QUERY PLAN of every query of the layout, each component as the
// layout resolves it, unbound (the plans do not depend on the values without
// statistics).
void printPlans(kdb::Connection& db, const efd::LayoutDef& layout, QTextStream& out)
{
    QStringList components;
    for (const QString& folder : layout.sqlFolders) {
        QDirIterator it(folder, {QStringLiteral("*.sql")}, QDir::Files);
        while (it.hasNext()) {
            const QString c = QFileInfo(it.next()).completeBaseName();
            if (!components.contains(c))
                components << c;
        }
    }
    components.sort();
    for (const QString& c : components) {
        // An older layout's file may be a patch: the plan is the resolved text's.
        const QByteArray sql = "EXPLAIN QUERY PLAN " + db.rewrite(layout.querySql(c)).toUtf8();
        out << "== " << c << "\n";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            out << "   (" << QString::fromUtf8(sqlite3_errmsg(db.handle())) << ")\n";
            sqlite3_finalize(stmt);
            continue;
        }
        QHash<int, int> depth;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const int id = sqlite3_column_int(stmt, 0);
            const int parent = sqlite3_column_int(stmt, 1);
            depth.insert(id, depth.value(parent, 0) + 1);
            out << QString(2 * depth.value(id), u' ')
                << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) << "\n";
        }
        sqlite3_finalize(stmt);
    }
}


// With `on` (the run under callgrind, which starts without collecting),
// collects the instructions of `work` alone and dumps them under `name`;
// otherwise just runs it.
template <class Work>
void countedPart(bool on, const char* name, Work&& work)
{
#ifdef KORVA_BENCH_CALLGRIND
    if (on) {
        CALLGRIND_TOGGLE_COLLECT;
        work();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name);
        return;
    }
#else
    (void)on;
    (void)name;
#endif
    work();
}

struct Instructions {
    qint64 scan = -1;
    qint64 exportRun = -1;
    QString error;
};

// The instructions of each dump that callgrind wrote into `dir`: a dump's
// "desc: Trigger:" line names its part ("Client Request: scan"), its
// "summary:" line holds its instructions (the first event, Ir).
Instructions readDumps(const QString& dir)
{
    Instructions r;
    const QStringList files = QDir(dir).entryList({QStringLiteral("callgrind.out*")}, QDir::Files);
    for (const QString& name : files) {
        QFile f(QDir(dir).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString trigger;
        qint64 ir = -1;
        while (!f.atEnd()) {
            const QByteArray line = f.readLine().trimmed();
            if (line.startsWith("desc: Trigger:"))
                trigger = QString::fromUtf8(line.mid(14)).trimmed();
            else if (line.startsWith("summary:") || (ir < 0 && line.startsWith("totals:")))
                ir = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
        }
        if (ir < 0)
            continue;
        if (trigger.endsWith(QLatin1String(": scan")))
            r.scan = ir;
        else if (trigger.endsWith(QLatin1String(": export")))
            r.exportRun = ir;
    }
    if (r.scan < 0 || r.exportRun < 0)
        r.error = QStringLiteral("callgrind não gravou a varredura e a exportação em ") + dir;
    return r;
}

// This program again under callgrind on the database `dbPath` (--counted: one
// scan, one export), collecting only inside them.
Instructions countInstructions(const QString& dbPath, const QString& codVer, qint64 lines)
{
    Instructions r;
#ifndef KORVA_BENCH_CALLGRIND
    r.error = QStringLiteral("compilado sem valgrind/callgrind.h");
    return r;
#endif
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        r.error = QStringLiteral("valgrind não está instalado");
        return r;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        r.error = QStringLiteral("pasta temporária indisponível");
        return r;
    }
    const QStringList args = {
        QStringLiteral("--tool=callgrind"),
        QStringLiteral("--collect-atstart=no"),
        QStringLiteral("--dump-line=no"),
        QStringLiteral("--callgrind-out-file=") + dir.filePath(QStringLiteral("callgrind.out")),
        QCoreApplication::applicationFilePath(),
        QStringLiteral("--counted"),
        QStringLiteral("--layout"),
        codVer,
        QStringLiteral("--lines"),
        QString::number(lines),
        QStringLiteral("--db"),
        dbPath,
        QStringLiteral("--out"),
        dir.filePath(QStringLiteral("efd.txt")),
    };
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(valgrind, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        r.error = QStringLiteral("a execução sob callgrind falhou:\n")
                + QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }
    return readDumps(dir.path());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SyntheticPeriod::Options options;
    options.lines = 0;
    QString out;
    QString dbPath;
    QString codVer = QStringLiteral("017");
    bool profile = false;
    bool plans = false;
    bool instructions = false;
    // Under callgrind (--instructions): one scan and one export, nothing else timed.
    bool counted = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QStringLiteral("--lines") && i + 1 < args.size())
            options.lines = args[++i].toLongLong(&ok);
        else if (a == QStringLiteral("--history") && i + 1 < args.size())
            options.historyMonths = args[++i].toInt(&ok);
        else if (a == QStringLiteral("--out") && i + 1 < args.size())
            out = QFileInfo(args[++i]).absoluteFilePath();
        else if (a == QStringLiteral("--layout") && i + 1 < args.size())
            codVer = args[++i];
        else if (a == QStringLiteral("--db") && i + 1 < args.size())
            dbPath = QFileInfo(args[++i]).absoluteFilePath();
        else if (a == QStringLiteral("--profile"))
            profile = true;
        else if (a == QStringLiteral("--plans"))
            plans = true;
        else if (a == QStringLiteral("--instructions"))
            instructions = true;
        else if (a == QStringLiteral("--counted"))
            counted = true;
        else
            return usage();
        if (!ok)
            return usage();
    }
    const auto layout = efd::leiauteEFD(codVer);
    options.year = layoutYear(codVer);
    // A layout of a company list reads the raw notes.
    const bool lista = layout && layout().scope == efd::LayoutDef::Scope::List;
    options.rawNotes = lista;
    if (options.lines <= 0 || out.isEmpty() || options.historyMonths < 0 || !layout || !options.year
        || (counted && (dbPath.isEmpty() || profile || instructions)))
        return usage();

    QTextStream cout(stdout);
    QTextStream cerr(stderr);
    std::optional<QTemporaryDir> tmp;
    if (dbPath.isEmpty()) {
        tmp.emplace();
        if (!tmp->isValid()) {
            cerr << "efd-export-bench: pasta temporária indisponível\n";
            return 1;
        }
        dbPath = tmp->filePath(QStringLiteral("korva.db"));
    }
    const bool reuse = QFileInfo::exists(dbPath);

    sqlite3* handle = nullptr;
    try {
        // The period, on a connection of its own.
        handle = erp::openDatabase(dbPath, true);
        SyntheticPeriod period(handle, options);
        QElapsedTimer t;
        t.start();
        if (reuse) {
            if (!period.locate()) {
                cerr << "efd-export-bench: " << dbPath << " não tem o período sintético\n";
                sqlite3_close_v2(handle);
                return 1;
            }
        } else {
            demo::criaDemo(handle);
            // A larger cache while the indexes of a million rows are built.
            erp::execScript(handle, QStringLiteral("PRAGMA cache_size = -131072"));
            period.generate();
        }
        // New indexes of the schema are built at open: checkpointed with the rest.
        erp::execScript(handle, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const double generateSeconds = double(t.nsecsElapsed()) / 1e9;
        sqlite3_close_v2(handle);
        handle = nullptr;
        const qint64 generationPeakKb = peakRssKb();
        // The generator's freed heap goes back to the system, so that the
        // peak that follows is the scan's and the export's own.
        malloc_trim(0);
        const bool peakReset = resetPeakRss();

        // Scan and export on a fresh connection, as the module gets it.
        handle = erp::openDatabase(dbPath, false);
        kdb::Connection db;
        db.adopt(handle);
        const qint64 generated = period.entryLines() + period.exitLines();

        kdb::Query q(db, lista ? kScanBruto : kScan);
        q.setParam(QStringLiteral("CODIGO_EMPRESA"), period.company());
        q.setParam(QStringLiteral("DATA_INICIAL"), period.firstDay());
        q.setParam(QStringLiteral("DATA_FINAL"), period.lastDay());
        const Scan best = counted ? Scan{} : bestScan(q);
        kdb::Query qe(db, lista ? kScanEntradasBrutas : kScanEntradas);
        kdb::Query qs(db, lista ? kScanSaidasBrutas : kScanSaidas);
        for (kdb::Query* x : {&qe, &qs}) {
            x->setParam(QStringLiteral("CODIGO_EMPRESA"), period.company());
            x->setParam(QStringLiteral("DATA_INICIAL"), period.firstDay());
            x->setParam(QStringLiteral("DATA_FINAL"), period.lastDay());
        }
        if (!counted)
            fullScan(qe, qs); // warms the operating system's cache
        Scan full;
        countedPart(counted, "scan", [&] { full = fullScan(qe, qs); });
        // What one formatting routine costs a row, for the profile.
        Scan formatted;
        if (profile) {
            if (lista)
                q.setSql(QString(kScanBruto)
                             .replace(QStringLiteral("I.TOTAL_ITEM"),
                                      QStringLiteral("KORVA.FORMATA_VALOR(I.TOTAL_ITEM, 2)")));
            else
                q.setSql(QString(kScan)
                             .replace(QStringLiteral("N.VALOR_CONTABIL"),
                                      QStringLiteral("KORVA.FORMATA_VALOR(N.VALOR_CONTABIL, 2)"))
                             .replace(QStringLiteral("S.VALOR_CONTABIL"),
                                      QStringLiteral("KORVA.FORMATA_VALOR(S.VALOR_CONTABIL, 2)")));
            formatted = bestScan(q);
        }
        // The period's lines are the generated ones and the demo's few of April.
        const qint64 lines = counted ? full.rows : best.rows;
        if (!reuse && lines < generated)
            cerr << "efd-export-bench: a varredura leu " << lines << " linhas, o gerador escreveu " << generated
                 << "\n";

        std::unique_ptr<QueryProfile> profiler;
        if (profile) {
            profiler = std::make_unique<QueryProfile>(handle);
            profiler->nameResources(db, QStringLiteral(":/efd"));
        }
        efd::ExportacaoEFDParams p;
        p.codigoEmpresa = period.company();
        p.idApuracaoIcms = period.assessmentId();
        p.dataInicial = period.firstDay();
        p.dataFinal = period.lastDay();
        p.caminhoArquivo = out;
        dialogs::ScopedScriptedDialogs dialogs;
        // Three rounds of a scan and an export, the best of each: a shared
        // machine's slower spells weigh on both alike. One export under --profile.
        const int rounds = profile || counted ? 1 : 3;
        double exportSeconds = 0;
        double exportCpuSeconds = 0;
        for (int r = 0; r < rounds; ++r) {
            if (r > 0) {
                const Scan s = fullScan(qe, qs);
                if (s.seconds < full.seconds)
                    full = s;
            }
            const double exportCpu = cpuSeconds();
            t.restart();
            countedPart(counted, "export", [&] {
                if (lista) {
                    // As the export window runs it: the company in the list,
                    // the period typed, no assessment, no block H.
                    efd::EfdRunParams l;
                    l.codigoEmpresa = p.codigoEmpresa;
                    l.dataInicial = p.dataInicial;
                    l.dataFinal = p.dataFinal;
                    l.caminhoArquivo = p.caminhoArquivo;
                    l.empresas = {QString::number(p.codigoEmpresa)};
                    efd::ExportacaoEFDLista run(db, layout(), l);
                    run.gerar();
                    return;
                }
                efd::ExportacaoEFD run(db, layout(), p);
                run.gerar();
            });
            const double seconds = double(t.nsecsElapsed()) / 1e9;
            if (r == 0 || seconds < exportSeconds) {
                exportSeconds = seconds;
                exportCpuSeconds = cpuSeconds() - exportCpu;
            }
        }
        if (counted) {
            db.dropHandle();
            sqlite3_close_v2(handle);
            return 0;
        }
        const qint64 runPeakKb = peakRssKb();
        for (const dialogs::ShownMessage& m : dialogs->shown)
            if (m.text != QStringLiteral("Processamento Concluído!"))
                cerr << "mensagem: " << m.text << "\n";

        if (reuse) {
            cout << "lines: " << lines << " (database reused: " << dbPath << ")\n";
        } else {
            cout << "lines: " << lines << " (generated: entries " << period.entryLines() << ", exits "
                 << period.exitLines() << ", documents " << period.documents() << ")\n";
            cout << "lines outside the run: " << period.outsideLines() << "\n";
            if (!period.missingColumns().isEmpty())
                cout << "columns not in the schema: " << period.missingColumns().join(QStringLiteral(", ")) << "\n";
            cout << "generate s: " << QString::number(generateSeconds, 'f', 2) << "\n";
        }
        cout << "layout: " << codVer << " (" << period.firstDay().toString(QStringLiteral("MM/yyyy")) << ")\n";
        cout << "file: " << out << "\n";
        cout << "file lines: " << fileLines(out) << "\n";
        cout << "scan s: " << QString::number(full.seconds, 'f', 4) << " (rows " << full.rows
             << ", every column; values " << qint64(full.sum) << " not null)\n";
        cout << "one-column scan s: " << QString::number(best.seconds, 'f', 4) << " (rows " << best.rows << ", sum "
             << QString::number(best.sum, 'f', 2) << "; ratio to it "
             << QString::number(exportSeconds / best.seconds, 'f', 2) << ")\n";
        cout << "export s: " << QString::number(exportSeconds, 'f', 4) << "\n";
        cout << "cpu s: scan " << QString::number(full.cpu, 'f', 4) << ", export "
             << QString::number(exportCpuSeconds, 'f', 4) << " (ratio "
             << QString::number(exportCpuSeconds / std::max(full.cpu, 1e-6), 'f', 2) << ")\n";
        cout << "lines/s: " << QString::number(double(lines) / exportSeconds, 'f', 0) << "\n";
        cout << "peak RSS MB: " << QString::number(mb(runPeakKb), 'f', 1) << (peakReset ? "" : " (since start)")
             << "\n";
        cout << "peak RSS generation MB: " << QString::number(mb(generationPeakKb), 'f', 1) << "\n";
        if (profiler) {
            cout << "scan with one amount formatted s: " << QString::number(formatted.seconds, 'f', 4) << " ("
                 << QString::number((formatted.seconds - best.seconds) / double(std::max<qint64>(lines, 1)) * 1e6,
                                    'f', 2)
                 << " us a call)\n";
            cout << "\n";
            profiler->print(cout, 25);
            cout << "\n";
        }
        if (plans) {
            printPlans(db, layout(), cout);
            cout << "\n";
        }
        cout << "ratio " << QString::number(exportSeconds / full.seconds, 'f', 2) << "\n";
        cout.flush();
        profiler.reset();
        db.dropHandle();
        sqlite3_close_v2(handle);
        handle = nullptr;
        if (instructions) {
            const Instructions n = countInstructions(dbPath, codVer, options.lines);
            if (!n.error.isEmpty()) {
                cerr << "efd-export-bench: " << n.error << "\n";
                return 1;
            }
            const qint64 written = fileLines(out);
            cout << "instructions M: scan " << QString::number(double(n.scan) / 1e6, 'f', 0) << ", export "
                 << QString::number(double(n.exportRun) / 1e6, 'f', 0) << "\n";
            cout << "export instructions per file line: "
                 << QString::number(double(n.exportRun) / double(std::max<qint64>(written, 1)), 'f', 0) << "\n";
            cout << "scans in instructions: " << QString::number(double(n.exportRun) / double(n.scan), 'f', 2)
                 << " (timed " << QString::number(exportSeconds / full.seconds, 'f', 2) << ")\n";
        }
        return 0;
    } catch (const dialogs::SilentAbort&) {
        cerr << "efd-export-bench: a exportação foi recusada\n";
    } catch (const std::exception& e) {
        cerr << "efd-export-bench: " << QString::fromUtf8(e.what()) << "\n";
    }
    if (handle)
        sqlite3_close_v2(handle);
    return 1;
}
