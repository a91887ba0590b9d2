// The print base window: its tool bar, the guard of "&Visualiza" and
// "&Imprime", and the exports (spreadsheet read back from the workbook, PDF,
// overwrite question, paths that cannot be written, opening the file).
#include "PrintTestTools.h"
#include "TempDir.h"

#include <framework/print/DesktopOpener.h>
#include <framework/print/TF_Preview.h>
#include <framework/print/TF_Print_Form5.h>
#include <framework/print/TF_RelatorioExportar.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <report/Report.h>
#include <report/ReportError.h>
#include <report/ReportPreviewWidget.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A derived window whose handlers count their runs and do what the test asks.
class Exportador : public TF_Print_Form5 {
public:
    std::function<void(QObject*)> onImprime;
    std::function<void(QObject*)> onVisualiza;
    int imprimeRuns = 0;
    int visualizaRuns = 0;

    void B_ImprimeClick(QObject* Sender) override
    {
        TF_Print_Form5::B_ImprimeClick(Sender);
        ++imprimeRuns;
        if (onImprime)
            onImprime(Sender);
    }
    void B_VisualizaClick(QObject* Sender) override
    {
        TF_Print_Form5::B_VisualizaClick(Sender);
        ++visualizaRuns;
        if (onVisualiza)
            onVisualiza(Sender);
    }
};

TEST(PrintFormToolBar, ButtonsCaptionsHintsAndHiddenOnes)
{
    TF_Print_Form5 w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Relatorio"));
    EXPECT_EQ(w.objectName(), QStringLiteral("F_Print_Form5"));
    const struct {
        QToolButton* button;
        const char* text;
        const char* hint;
        bool visible;
    } buttons[] = { { w.B_Visualiza, "&Visualiza", "Exibir o relatório em vídeo", true },
        { w.B_Imprime, "&Imprime", "Imprimir o relatório", true },
        { w.B_Exportar, "E&xportar", "Exportar", false }, { w.B_Envia, "&Envia", "Enviar E-mail", false },
        { w.B_Sair, "&Sair", "Fechar a janela", true } };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.text));
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
        EXPECT_EQ(TF_Global_Form5::visivel(b.button), b.visible) << b.text;
    }
    EXPECT_FALSE(w.BotaoClicado);
}

TEST(PrintFormGuard, SecondPressWhileRunningDoesNothing)
{
    dialogs::ScopedScriptedDialogs d;
    Exportador w;
    bool flagWhileRunning = false;
    w.onImprime = [&](QObject* sender) {
        EXPECT_EQ(sender, w.B_Imprime);
        flagWhileRunning = w.BotaoClicado;
        // The user presses both buttons again while the export runs.
        w.B_Imprime->click();
        w.B_Visualiza->click();
    };
    w.B_Imprime->click();
    EXPECT_EQ(w.imprimeRuns, 1);
    EXPECT_EQ(w.visualizaRuns, 0);
    EXPECT_TRUE(flagWhileRunning);
    EXPECT_FALSE(w.BotaoClicado);
    EXPECT_TRUE(d->shown.isEmpty()) << "a refused press says nothing";
    w.B_Visualiza->click();
    EXPECT_EQ(w.visualizaRuns, 1);
}

TEST(PrintFormGuard, ErrorReachesTheErrorHandlerAndClearsTheFlag)
{
    QStringList errors;
    dialogs::setErrorHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors << QString::fromUtf8(ex.what());
        }
    });
    Exportador w;
    w.onVisualiza = [&](QObject*) {
        if (w.visualizaRuns == 1)
            throw std::runtime_error("falha na exportação");
    };
    w.B_Visualiza->click();
    EXPECT_EQ(errors, QStringList { QStringLiteral("falha na exportação") });
    EXPECT_FALSE(w.BotaoClicado);
    w.B_Visualiza->click();
    EXPECT_EQ(w.visualizaRuns, 2);
    EXPECT_EQ(errors.size(), 1);
    dialogs::setErrorHandler({});
}

TEST(PrintFormGuard, ReplacedChildHandlerRunsUnderTheGuard)
{
    Exportador w;
    int runs = 0;
    w.EventoImprimeFilho = [&](QObject*) {
        ++runs;
        EXPECT_TRUE(w.BotaoClicado);
    };
    w.B_Imprime->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(w.imprimeRuns, 0);
}

TEST(PrintFormGuard, FocusedEditFinishesBeforeTheHandler)
{
    Exportador w;
    auto* edit = new QLineEdit(w.ClientArea);
    (new QVBoxLayout(w.ClientArea))->addWidget(edit);
    bool finished = false;
    QObject::connect(edit, &QLineEdit::editingFinished, [&] { finished = true; });
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("2024"));
    bool finishedFirst = false;
    w.onImprime = [&](QObject*) { finishedFirst = finished && !edit->hasFocus(); };
    w.B_Imprime->click();
    EXPECT_TRUE(finishedFirst);
}

// Exports into a temporary folder with scripted answers.
class PrintFormExport : public ::testing::Test {
protected:
    PrintFormExport()
        : notas(3)
        , opener([this](const QUrl& url) {
            opened << url;
            return openerWorks;
        })
    {
        report.setModel(&model);
        model.setHorizontalHeaderLabels(
            { QStringLiteral("CODIGO"), QStringLiteral("VALOR"), QStringLiteral("DATA") });
        model.appendRow({ new QStandardItem(QStringLiteral("0001")),
            new QStandardItem(QStringLiteral("12,5")), new QStandardItem(QStringLiteral("31/01/2024")) });
        model.appendRow({ new QStandardItem(QStringLiteral("ABC")), new QStandardItem(QStringLiteral("7")),
            new QStandardItem(QStringLiteral("sem data")) });
        report.title().setHeight(10).add(
            kreport::ReportItem::text({ 0, 0, 100, 8 }, QStringLiteral("Relatório exportado")));
        report.detail().setHeight(5).add(
            kreport::ReportItem::field({ 0, 0, 40, 5 }, QStringLiteral("CODIGO")));
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every entry of the folder, hidden ones too (no temporary file may stay).
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList texts()
    {
        QStringList t;
        for (const auto& m : d->shown)
            t << m.text;
        return t;
    }

    NotasTable notas;
    QStandardItemModel model;
    kreport::Report report;
    TempDir dir;
    dialogs::ScopedScriptedDialogs d;
    QList<QUrl> opened;
    bool openerWorks = true;
    DesktopOpener::Scoped opener;
    TF_Print_Form5 w;
};

TEST_F(PrintFormExport, SpreadsheetOfTheDialogReadBack)
{
    const QString path = dir.file(QStringLiteral("notas.xlsx"));
    d->answers.enqueue(dialogs::Yes); // open it
    w.exportar_excel2(notas.dataset(), path);

    const SheetCells sheet(path);
    EXPECT_EQ(sheet.sheetName, QStringLiteral("Relatório"));
    const struct {
        const char* ref;
        const char* value;
        const char* type;
    } cells[] = { { "A1", "NUMERO", "s" }, { "B1", "EMITENTE", "s" }, { "C1", "VALOR", "s" },
        { "D1", "EMISSAO", "s" }, { "A2", "1", "" }, { "B2", "Emitente 001", "s" }, { "C2", "1000.5", "" },
        { "D2", "45292", "" }, // 2024-01-01 as a date serial
        { "A4", "3", "" }, { "B4", "Emitente 003", "s" }, { "C4", "3000.5", "" } };
    for (const auto& c : cells) {
        EXPECT_EQ(sheet.values.value(QString::fromLatin1(c.ref)), QString::fromUtf8(c.value)) << c.ref;
        EXPECT_EQ(sheet.types.value(QString::fromLatin1(c.ref)), QString::fromLatin1(c.type)) << c.ref;
    }
    EXPECT_FALSE(sheet.values.contains(QStringLiteral("A5")));

    ASSERT_EQ(d->shown.size(), 1);
    EXPECT_EQ(d->shown[0].caption, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_EQ(d->shown[0].text, QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"));
    EXPECT_EQ(d->shown[0].icon, dialogs::Icon::Question);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
}

TEST_F(PrintFormExport, SpreadsheetNotOpenedOnNoAndWarnedWhenNothingOpensIt)
{
    const QString path = dir.file(QStringLiteral("notas.xlsx"));
    d->answers.enqueue(dialogs::No);
    w.exportar_excel2(notas.dataset(), path);
    EXPECT_TRUE(opened.isEmpty());

    openerWorks = false;
    w.AbrePlanilha(path);
    ASSERT_EQ(d->shown.size(), 2);
    EXPECT_EQ(d->shown[1].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(d->shown[1].icon, dialogs::Icon::Warning);
    EXPECT_EQ(d->shown[1].text,
        QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                       "Verifique se algum destes softwares estão instalado!"));
}

TEST_F(PrintFormExport, BadPathsGiveAClearMessageAndWriteNothing)
{
    QDir(dir.path()).mkdir(QStringLiteral("pasta"));
    const struct {
        const char* name;
        QString path;
        const char* says;
    } cases[] = { { "missing folder", dir.file(QStringLiteral("nao/existe/notas.xlsx")),
                      "A pasta do arquivo não existe" },
        { "a folder", dir.file(QStringLiteral("pasta")), "é uma pasta" },
        { "empty", QString(), "Não foi informado o caminho" } };
    for (const auto& c : cases) {
        d->shown.clear();
        w.exportar_excel2(notas.dataset(), c.path);
        ASSERT_EQ(d->shown.size(), 1) << c.name;
        EXPECT_TRUE(d->shown[0].text.contains(QString::fromUtf8(c.says))) << d->shown[0].text.toStdString();
        EXPECT_NE(d->shown[0].caption, QStringLiteral(".:: Processo Concluído ::.")) << c.name;
    }
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("pasta"))).isEmpty());
    EXPECT_TRUE(opened.isEmpty());

    d->shown.clear();
    EXPECT_THROW(w.exportar_pdf(report, dir.file(QStringLiteral("nao/existe/r.pdf"))), kreport::ReportError);
    EXPECT_THROW(
        w.exportar_excel(model, dir.file(QStringLiteral("nao/existe/r.xlsx")), 0), kreport::ReportError);
    EXPECT_TRUE(d->shown.isEmpty()) << "no success message";
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(PrintFormExport, ExistingFileIsReplacedOnlyOnYes)
{
    const QString pdf = dir.file(QStringLiteral("relatorio.pdf"));
    write(pdf, "anterior");
    d->answers.enqueue(dialogs::No);
    w.exportar_pdf(report, pdf);
    EXPECT_EQ(read(pdf), QByteArray("anterior"));
    ASSERT_EQ(d->shown.size(), 1);
    EXPECT_EQ(d->shown[0].text,
        QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"));
    EXPECT_EQ(d->shown[0].icon, dialogs::Icon::Warning);
    EXPECT_EQ(d->shown[0].buttons, dialogs::Yes | dialogs::No);

    d->answers.enqueue(dialogs::Yes);
    w.exportar_pdf(report, pdf);
    EXPECT_TRUE(read(pdf).startsWith("%PDF"));
    EXPECT_TRUE(pdfPages(pdf).value(0).contains(QStringLiteral("Relatório exportado")));
    EXPECT_EQ(texts().last(), QStringLiteral("Relatório exportado com sucesso"));
    EXPECT_EQ(entries(), QStringList { QStringLiteral("relatorio.pdf") });

    const QString xlsx = dir.file(QStringLiteral("auto.xlsx"));
    write(xlsx, "anterior");
    d->answers.enqueue(dialogs::No);
    w.exportar_excel(model, xlsx, 0);
    EXPECT_EQ(read(xlsx), QByteArray("anterior"));
}

TEST_F(PrintFormExport, AutomationSpreadsheetTakesTheFirstColumnsAndReadsNumbersAndDates)
{
    const QString path = dir.file(QStringLiteral("auto.xlsx"));
    w.exportar_excel(model, path, 2);
    EXPECT_EQ(texts(), QStringList { QStringLiteral("Relatório exportado com sucesso") });
    const SheetCells sheet(path);
    EXPECT_EQ(sheet.values.value(QStringLiteral("A1")), QStringLiteral("CODIGO"));
    EXPECT_EQ(sheet.values.value(QStringLiteral("B1")), QStringLiteral("VALOR"));
    EXPECT_FALSE(sheet.values.contains(QStringLiteral("C1")));
    EXPECT_EQ(sheet.values.value(QStringLiteral("A2")), QStringLiteral("1")); // "0001" reads as a number
    EXPECT_EQ(sheet.types.value(QStringLiteral("A2")), QString());
    EXPECT_EQ(sheet.values.value(QStringLiteral("B2")), QStringLiteral("12.5"));
    EXPECT_EQ(sheet.values.value(QStringLiteral("A3")), QStringLiteral("ABC"));
    EXPECT_EQ(sheet.types.value(QStringLiteral("A3")), QStringLiteral("s"));

    const QString all = dir.file(QStringLiteral("todas.xlsx"));
    w.exportar_excel(model, all, 0);
    const SheetCells every(all);
    EXPECT_EQ(every.values.value(QStringLiteral("C2")), QStringLiteral("45322")); // 31/01/2024
    EXPECT_EQ(every.values.value(QStringLiteral("C3")), QStringLiteral("sem data"));
}

TEST_F(PrintFormExport, PreviewAndExportDialogAreShownForOneUse)
{
    QStringList shownWindows;
    ModalShow::Scoped modal([&](QDialog& window) {
        shownWindows << window.objectName();
        if (auto* e = qobject_cast<TF_RelatorioExportar*>(&window)) {
            EXPECT_EQ(e->Q_Registro, &model);
            EXPECT_EQ(e->ppRelatorio, &report);
            EXPECT_EQ(e->NumeroTotalColunas, 2);
        }
        if (auto* p = qobject_cast<TF_Preview*>(&window)) {
            EXPECT_EQ(p->ppViewer1->pageCount(), 1);
        }
        return int(QDialog::Accepted);
    });
    w.Preview(w.B_Visualiza, report);
    w.exportar_relatorio(&model, &report, 2);
    EXPECT_EQ(
        shownWindows, (QStringList { QStringLiteral("F_Preview"), QStringLiteral("F_RelatorioExportar") }));
    EXPECT_TRUE(w.findChildren<TF_Preview*>().isEmpty());
    EXPECT_TRUE(w.findChildren<TF_RelatorioExportar*>().isEmpty());
}

} // namespace
