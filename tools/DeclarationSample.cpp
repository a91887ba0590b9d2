// declaration-sample --db FILE [--demo] --name NAME [--month YYYY-MM] --out FILE
//
// Opens the database FILE (with --demo: creates it when missing and fills the
// demo companies with their months closed), picks the assessment of the month (default: the first of
// 2023) of the demo company of the declaration (the table kAmostras),
// computes and closes it when it is still open, as "Apurar" and "Fechar"
// would, and writes the declaration file to --out. Messages go to standard
// error; the exit code is 0 on success.
#include "ArgumentosAmostra.h"
#include "ConsoleDialogs.h"

#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/demo/ApuracoesDemo.h>
#include <declarations/dief/ExportacaoDIEF.h>
#include <declarations/dime/ExportacaoDIME.h>
#include <declarations/dma/ExportacaoDMA.h>
#include <declarations/gia/ExportacaoGIA.h>
#include <declarations/pgvat/ExportacaoPGVAT.h>
#include <declarations/sintegra/ExportacaoSintegra.h>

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

// Each sample: its name, the state and the demo company it is written for
// (0: the state's first company with a month of 2023).
struct Amostra {
    const char* nome;
    const char* uf;
    int empresa;
};
constexpr Amostra kAmostras[] = {
    {"dma", "BA", 0},         {"pgvat", "BA", 0},   {"dime", "SC", 0},  {"gia-sp", "SP", 50},
    {"gia-ms", "MS", 55},     {"gia-mt", "MT", 60}, {"sintegra", "MS", 30}, {"sintegra-sp", "SP", 31}, {"dief", "PA", 0},
};

int usage()
{
    QStringList nomes;
    for (const Amostra& a : kAmostras)
        nomes << QLatin1String(a.nome);
    QTextStream(stderr) << "uso: declaration-sample --db ARQUIVO [--demo] --name " << nomes.join(u'|')
                        << " [--month AAAA-MM] --out ARQUIVO\n";
    return 2;
}

const Amostra* amostraDe(const QString& nome)
{
    for (const Amostra& a : kAmostras)
        if (nome == QLatin1String(a.nome))
            return &a;
    return nullptr;
}

// The state whose demo company each declaration is written for.
QString estadoDe(const QString& nome)
{
    const Amostra* a = amostraDe(nome);
    return a ? QString::fromLatin1(a->uf) : QString();
}

int empresaDe(const QString& nome)
{
    const Amostra* a = amostraDe(nome);
    return a ? a->empresa : 0;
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
    const QString uf = estadoDe(nome);
    if (dbPath.isEmpty() || out.isEmpty() || uf.isEmpty())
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

        kdb::Query q(db, QStringLiteral(
                             "SELECT A.ID_APURACAO_ICMS, A.CODIGO_EMPRESA, A.DATA_INICIAL, A.DATA_FINAL, "
                             "       A.DATA_FECHAMENTO, A.DATA_APURACAO "
                             "FROM KORVA_FIS.APURACAO_ICMS A JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA "
                             "WHERE E.UF = :UF AND A.TIPO = 'P' "
                             "  AND (:EMPRESA = 0 OR A.CODIGO_EMPRESA = :EMPRESA) "
                             "  AND ((:MES = '' AND A.DATA_INICIAL >= '2023-01-01' AND A.DATA_INICIAL < '2024-01-01') "
                             "       OR substr(A.DATA_INICIAL, 1, 7) = :MES) "
                             "ORDER BY A.DATA_INICIAL, A.CODIGO_EMPRESA LIMIT 1"));
        q.setParam(QStringLiteral("UF"), uf);
        q.setParam(QStringLiteral("MES"), mes);
        q.setParam(QStringLiteral("EMPRESA"), empresaDe(nome));
        q.open();
        if (q.eof()) {
            QTextStream(stderr) << "declaration-sample: nenhuma apuração de " << uf
                                << (mes.isEmpty() ? QStringLiteral(" em 2023") : QStringLiteral(" em ") + mes)
                                << " encontrada em " << dbPath << "\n";
            DataModule_Library = nullptr;
            module.reset();
            sqlite3_close_v2(handle);
            return 1;
        }
        const double id = q.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble();
        const int empresa = int(q.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
        const QDate inicio = q.field(QStringLiteral("DATA_INICIAL")).asDate();
        const QDate fim = q.field(QStringLiteral("DATA_FINAL")).asDate();
        const bool fechada = !q.field(QStringLiteral("DATA_FECHAMENTO")).isNull();
        const bool apurada = !q.field(QStringLiteral("DATA_APURACAO")).isNull();
        q.close();

        // A month still open (the demo's are closed) is computed and closed
        // first, as the user would.
        if (!fechada) {
            if (!apurada)
                CalculoApuracao(db).Apura(id);
            FechamentoApuracao(db).Fecha(id);
        }
        const QDateTime inicioExecucao = QDateTime::currentDateTime().addSecs(-1);
        if (nome == QLatin1String("dma")) {
            dma::ExportacaoDMA run(db, empresa, int(id), inicio, fim, out);
            run.GerarArquivo();
        } else if (nome == QLatin1String("dime")) {
            dime::ExportacaoDIME run(db, empresa, int(id), inicio, fim, out);
            run.executa();
        } else if (nome.startsWith(QLatin1String("gia-"))) {
            const bool nova = db.selectValue(QStringLiteral("SELECT trim(VERSAO_PREF) FROM KORVA_FIS.EMPRESA "
                                                            "WHERE CODIGO_EMPRESA = :E"),
                                             {{QStringLiteral("E"), empresa}})
                                  .toString()
                == QLatin1String("0210");
            gia::ExportacaoGIA run(db, {.empresa = empresa, .idApuracao = int(id), .dataInicial = inicio,
                                        .dataFinal = fim, .arquivo = out,
                                        .geracao = nova ? gia::Geracao::Nova0210 : gia::Geracao::Anterior});
            run.gerar();
        } else if (nome.startsWith(QLatin1String("sintegra"))) {
            // Every record family: 54 and 75, and the inventory at the period's end.
            sintegra::ExportacaoSintegra run(db, {.codigoEmpresa = empresa, .dataInicial = inicio, .dataFinal = fim,
                                                  .caminhoArquivo = out, .ufEmpresa = uf, .tipo54e75 = true,
                                                  .tipo74 = true, .dataBase = fim});
            run.gerar();
        } else if (nome == QLatin1String("dief")) {
            dief::CabecalhoDIEF cabecalho = dief::CabecalhoDIEF::carrega(db, empresa, inicio, fim);
            cabecalho.geraDadosAnoAnterior = inicio.month() == 2;
            dief::ExportacaoDIEF run(db, {empresa, int(id), inicio, fim, out}, cabecalho);
            run.gerar();
        } else {
            pgvat::ExportacaoPGVAT run(db, {.codigoEmpresa = empresa, .idApuracaoIcms = int(id), .dataInicial = inicio,
                                            .dataFinal = fim, .caminhoArquivo = out});
            run.gerar();
            for (const efd::FieldProblem& f : run.problems())
                QTextStream(stderr) << "campo: " << f.reg << ' ' << f.field << ": " << f.problem << "\n";
        }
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
