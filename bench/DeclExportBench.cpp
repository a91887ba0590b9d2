// decl-export-bench --name NAME --documents N[,N...] [--out FOLDER] [--rounds R] [--profile] [--db FILE]
//
// For each N: a database in a temporary folder with the demo (demo::criaDemo)
// whose month of the declaration NAME (the month declaration-sample writes:
// dma, pgvat, dime, dief, gia-sp, gia-ms, gia-mt, sintegra, sintegra-sp) is
// grown to N documents (DeclarationMonth: the demo's documents copied, the
// assessment computed and closed again), then, on a fresh connection, the
// declaration's file written headless R times (default 3; the best time).
// Prints one row per N: the documents and item lines, the file's lines, the
// export's wall and processor time, its peak resident memory (VmHWM, reset
// after the generation), the growth of the time against the documents'
// since the previous N, and what the export wrote besides its file: SQLite's
// sorts and temporary tables spilled to disk ("spill", counted by a VFS over
// the default one; "sorts" the sorters' part of it), the database and its WAL ("db": the tables a run keeps
// in the database), the rest ("other": the report, logs). With --out the
// files stay in FOLDER as NAME-N.txt.
//
//   --profile  per-statement wall time, runs and scan steps of one export per N,
//              and what each statement spilled to SQLite's temporary files
//   --plans    the query plan of every query of the declaration, after its runs
//   --db FILE  one N only: the database at FILE, kept; one that exists is
//              reused as an earlier run left it (for query plans by hand)
//
// A benchmark, never a test: scripts/bench-decl builds it in Release and runs the sizes.
#include "DeclarationMonth.h"
#include "EscritasSqlite.h"
#include "Medidas.h"
#include "QueryProfile.h"

#include <AmostraDeclaracao.h>

#include <assessment/demo/ApuracoesDemo.h>
#include <declarations/common/SqlDeclaracao.h>
#include <db/Connection.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <erp/ErpDatabase.h>
#include <framework/database/TDataModule_Library.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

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
    QTextStream(stderr) << "uso: decl-export-bench --name " << amostra::nomes().join(u'|')
                        << " --documents N[,N...] [--out PASTA] [--rounds R] [--profile] [--plans] [--db ARQUIVO]\n";
    return 2;
}

// Bytes this process has written through write() so far (/proc/self/io
// wchar): the file, its report and whatever SQLite spills to temporary files.
qint64 bytesWritten()
{
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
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

// The resource folder of a declaration's queries.
QString pastaSql(const QString& nome)
{
    const QString base = nome.section(u'-', 0, 0);
    return QStringLiteral(":/declarations/") + base;
}

// EXPLAIN QUERY PLAN of every query of the declaration, unbound, on the
// connection its runs left (their functions and temporary tables in place).
void imprimePlanos(kdb::Connection& db, const QString& pasta, QTextStream& out)
{
    QStringList arquivos;
    QDirIterator it(pasta, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << it.next();
    arquivos.sort();
    for (const QString& arquivo : arquivos) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray sql = "EXPLAIN QUERY PLAN " + db.rewrite(QString::fromUtf8(f.readAll())).toUtf8();
        out << "== " << QFileInfo(arquivo).completeBaseName() << "\n";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            out << "   (" << QString::fromUtf8(sqlite3_errmsg(db.handle())) << ")\n";
            sqlite3_finalize(stmt);
            continue;
        }
        QHash<int, int> profundidade;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const int id = sqlite3_column_int(stmt, 0);
            profundidade.insert(id, profundidade.value(sqlite3_column_int(stmt, 1), 0) + 1);
            out << QString(2 * profundidade.value(id), u' ')
                << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) << "\n";
        }
        sqlite3_finalize(stmt);
    }
}

struct Medida {
    qint64 documentos = 0;
    qint64 documentosDemo = 0;
    qint64 itens = 0;
    qint64 linhas = 0;
    double segundos = 0;
    double cpu = 0;
    double geracao = 0;
    qint64 escritos = 0;    // bytes written by the best round
    qint64 temporarios = 0; // of them, SQLite's temporary files
    qint64 ordenacoes = 0;  // of those, its sorters'
    qint64 banco = 0;       // the database and its WAL
    qint64 tamanho = 0;     // of the file
    qint64 picoKb = 0;
    bool picoDesdeInicio = false;
};

// The database of one size, generated on a connection of its own; the
// assessment as it stands afterwards.
amostra::Apuracao prepara(const QString& dbPath, const amostra::Declaracao& d, qint64 documentos, Medida& m)
{
    sqlite3* handle = erp::openDatabase(dbPath, true);
    auto module = std::make_unique<TDataModule_Library>();
    DataModule_Library = module.get();
    kdb::Connection& db = module->Database1;
    try {
        QElapsedTimer t;
        t.start();
        demo::criaDemo(handle);
        erp::setUser(handle, QStringLiteral("FISCAL"));
        db.adopt(handle);
        std::optional<amostra::Apuracao> a = amostra::apuracaoDe(db, d);
        if (!a)
            throw std::runtime_error("o demo não tem o mês da declaração");
        DeclarationMonth mes(db, a->empresa, a->id, a->inicio, a->fim);
        mes.grow(documentos);
        m.documentosDemo = mes.demoDocuments();
        m.documentos = mes.documents();
        m.itens = mes.itemLines();
        a = amostra::apuracaoDe(db, d);
        db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        m.geracao = double(t.nsecsElapsed()) / 1e9;
        db.dropHandle();
        DataModule_Library = nullptr;
        module.reset();
        sqlite3_close_v2(handle);
        return *a;
    } catch (...) {
        db.dropHandle();
        DataModule_Library = nullptr;
        module.reset();
        sqlite3_close_v2(handle);
        throw;
    }
}

// The export of one size, `rounds` times on a fresh connection: the best time.
void mede(const QString& dbPath, const amostra::Declaracao& d, const amostra::Apuracao& a, const QString& arquivo,
          int rounds, bool profile, bool planos, Medida& m, QTextStream& out)
{
    sqlite3* handle = erp::openDatabase(dbPath, false);
    erp::setUser(handle, QStringLiteral("FISCAL"));
    auto module = std::make_unique<TDataModule_Library>();
    DataModule_Library = module.get();
    kdb::Connection& db = module->Database1;
    db.adopt(handle);
    std::unique_ptr<QueryProfile> profiler;
    if (profile) {
        profiler = std::make_unique<QueryProfile>(handle);
        profiler->nameResources(db, QStringLiteral(":/declarations"), decl::carregaSql);
        profiler->countWrites(&escritas::temporarios, &escritas::ordenacoes);
    }
    QString erros;
    QTextStream errosStream(&erros);
    QSet<QString> mensagens;
    try {
        dialogs::ScopedScriptedDialogs dialogs;
        for (int r = 0; r < rounds; ++r) {
            const double cpu = cpuSeconds();
            const qint64 escritos = bytesWritten();
            const qint64 temporarios = escritas::temporarios();
            const qint64 ordenacoes = escritas::ordenacoes();
            const qint64 banco = escritas::banco();
            QElapsedTimer t;
            t.start();
            amostra::gera(db, d, a, arquivo, errosStream);
            const double s = double(t.nsecsElapsed()) / 1e9;
            if (r == 0 || s < m.segundos) {
                m.segundos = s;
                m.cpu = cpuSeconds() - cpu;
                m.escritos = bytesWritten() - escritos;
                m.temporarios = escritas::temporarios() - temporarios;
                m.ordenacoes = escritas::ordenacoes() - ordenacoes;
                m.banco = escritas::banco() - banco;
            }
        }
        for (const dialogs::ShownMessage& msg : dialogs->shown)
            mensagens.insert(msg.text);
    } catch (...) {
        profiler.reset();
        db.dropHandle();
        DataModule_Library = nullptr;
        module.reset();
        sqlite3_close_v2(handle);
        throw;
    }
    m.picoKb = peakRssKb();
    if (planos)
        imprimePlanos(db, pastaSql(QLatin1String(d.nome)), out);
    if (profiler) {
        out << "\n" << d.nome << " " << m.documentos << " documents:\n";
        profiler->print(out, 20);
        out << "\n";
    }
    profiler.reset();
    db.dropHandle();
    DataModule_Library = nullptr;
    module.reset();
    sqlite3_close_v2(handle);
    QTextStream cerr(stderr);
    for (const QString& msg : mensagens)
        cerr << "mensagem: " << msg.left(300) << "\n";
    cerr << erros.left(2000);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QString nome;
    QList<qint64> tamanhos;
    QString pasta;
    QString dbFixo;
    int rounds = 3;
    bool profile = false;
    bool planos = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QStringLiteral("--name") && i + 1 < args.size()) {
            nome = args[++i].toLower();
        } else if (a == QStringLiteral("--documents") && i + 1 < args.size()) {
            for (const QString& n : args[++i].split(u',', Qt::SkipEmptyParts)) {
                tamanhos << n.toLongLong(&ok);
                if (!ok || tamanhos.last() <= 0)
                    return usage();
            }
        } else if (a == QStringLiteral("--out") && i + 1 < args.size()) {
            pasta = QFileInfo(args[++i]).absoluteFilePath();
        } else if (a == QStringLiteral("--rounds") && i + 1 < args.size()) {
            rounds = args[++i].toInt(&ok);
            ok = ok && rounds > 0;
        } else if (a == QStringLiteral("--db") && i + 1 < args.size()) {
            dbFixo = QFileInfo(args[++i]).absoluteFilePath();
        } else if (a == QStringLiteral("--plans")) {
            planos = true;
        } else if (a == QStringLiteral("--profile")) {
            profile = true;
        } else {
            return usage();
        }
        if (!ok)
            return usage();
    }
    const amostra::Declaracao* d = amostra::declaracao(nome);
    if (!d || tamanhos.isEmpty() || (!dbFixo.isEmpty() && tamanhos.size() > 1))
        return usage();
    if (profile)
        rounds = 1;
    if (!pasta.isEmpty() && !QDir().mkpath(pasta))
        return usage();

    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13\n")
               .arg(QStringLiteral("declaration"), -12)
               .arg(QStringLiteral("documents"), 10)
               .arg(QStringLiteral("items"), 9)
               .arg(QStringLiteral("file lines"), 10)
               .arg(QStringLiteral("export s"), 9)
               .arg(QStringLiteral("cpu s"), 8)
               .arg(QStringLiteral("RSS MB"), 7)
               .arg(QStringLiteral("growth"), 13)
               .arg(QStringLiteral("generate s"), 10)
               .arg(QStringLiteral("spill MB"), 8)
               .arg(QStringLiteral("sorts MB"), 8)
               .arg(QStringLiteral("db MB"), 6)
               .arg(QStringLiteral("other MB"), 8);
    out.flush();
    std::optional<Medida> anterior;
    for (const qint64 n : tamanhos) {
        QTemporaryDir tmp;
        if (!tmp.isValid()) {
            QTextStream(stderr) << "decl-export-bench: pasta temporária indisponível\n";
            return 1;
        }
        const QString dbPath = dbFixo.isEmpty() ? tmp.filePath(QStringLiteral("korva.db")) : dbFixo;
        const bool reusa = !dbFixo.isEmpty() && QFileInfo::exists(dbFixo);
        const QString arquivo = (pasta.isEmpty() ? tmp.path() : pasta) + QStringLiteral("/%1-%2.txt").arg(nome).arg(n);
        Medida m;
        try {
            const amostra::Apuracao a = prepara(dbPath, *d, reusa ? 0 : n, m);
            // The generation's freed heap goes back to the system, so that
            // the peak that follows is the export's own.
            malloc_trim(0);
            escritas::instala();
            m.picoDesdeInicio = !resetPeakRss();
            mede(dbPath, *d, a, arquivo, rounds, profile, planos, m, out);
        } catch (const dialogs::SilentAbort&) {
            QTextStream(stderr) << "decl-export-bench: a exportação foi recusada\n";
            return 1;
        } catch (const std::exception& e) {
            QTextStream(stderr) << "decl-export-bench: " << QString::fromUtf8(e.what()) << "\n";
            return 1;
        }
        m.linhas = fileLines(arquivo);
        QString crescimento = QStringLiteral("-");
        if (anterior && anterior->segundos > 0)
            crescimento = QStringLiteral("%1x/%2x")
                              .arg(m.segundos / anterior->segundos, 0, 'f', 1)
                              .arg(double(m.documentos) / double(anterior->documentos), 0, 'f', 0);
        m.tamanho = QFileInfo(arquivo).size();
        const qint64 outros = std::max<qint64>(0, m.escritos - m.tamanho - m.temporarios - m.banco);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
                   .arg(QLatin1String(d->nome), -12)
                   .arg(m.documentos, 10)
                   .arg(m.itens, 9)
                   .arg(m.linhas, 10)
                   .arg(m.segundos, 9, 'f', 3)
                   .arg(m.cpu, 8, 'f', 3)
                   .arg(double(m.picoKb) / 1024.0, 7, 'f', 1)
                   .arg(crescimento, 13)
                   .arg(m.geracao, 10, 'f', 1)
                   .arg(double(m.temporarios) / 1048576.0, 8, 'f', 1)
                   .arg(double(m.ordenacoes) / 1048576.0, 8, 'f', 1)
                   .arg(double(m.banco) / 1048576.0, 6, 'f', 1)
                   .arg(double(outros) / 1048576.0, 8, 'f', 1)
            << (m.picoDesdeInicio ? " (RSS since start)" : "") << "\n";
        out.flush();
        anterior = m;
    }
    out << "demo's month: " << (anterior ? anterior->documentosDemo : 0) << " documents\n";
    return 0;
}
