// Grid export through scripted dialogs: the workbook written, the old .xls and
// other extensions refused, cancel and "do not replace" doing nothing.
#include <framework/core/FrameworkError.h>
#include <framework/routines/GridExport.h>

#include <dialogs/ScriptedDialogs.h>

#include "TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class GridExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Oculta"), QStringLiteral("Nome")});
        model.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("segredo")),
                         new QStandardItem(QStringLiteral("Alfa"))});
        model.appendRow({new QStandardItem(QStringLiteral("2")), new QStandardItem(QStringLiteral("segredo")),
                         new QStandardItem(QStringLiteral("Beta"))});
        grid.setModel(&model);
        grid.setColumnHidden(1, true);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString sharedStrings(const QString& path)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")});
        EXPECT_TRUE(unzip.waitForFinished(30000));
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }
    void writeOld(const QString& path) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }

    QStandardItemModel model;
    QTableView grid;
    TempDir dir;
    dialogs::ScopedScriptedDialogs dialogs;
};

TEST_F(GridExportTest, WritesWorkbookOfVisibleColumns)
{
    const QString path = dir.file(QStringLiteral("grid.xlsx"));
    dialogs->fileNames.enqueue(path);
    ExportaGridExcel(&grid);

    EXPECT_EQ(dialogs->fileDialogCaptions, QStringList{QStringLiteral("Exportar dados do grid")});
    EXPECT_TRUE(read(path).startsWith("PK"));
    const QString strings = sharedStrings(path);
    EXPECT_TRUE(strings.contains(QStringLiteral("Código")));
    EXPECT_TRUE(strings.contains(QStringLiteral("Beta")));
    EXPECT_FALSE(strings.contains(QStringLiteral("segredo")));
    EXPECT_FALSE(strings.contains(QStringLiteral("Oculta")));
    EXPECT_EQ(dialogs->texts_shown(), QStringList{QStringLiteral("Exportação do grid concluída.")});
}

TEST_F(GridExportTest, ExtensionInAnyCase)
{
    const QString path = dir.file(QStringLiteral("GRID.XLSX"));
    dialogs->fileNames.enqueue(path);
    ExportaGridExcel(&model);
    EXPECT_TRUE(read(path).startsWith("PK"));
}

class GridExportRefused : public GridExportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GridExportRefused, WritesNothing)
{
    const QString path = dir.file(QString::fromUtf8(GetParam()));
    dialogs->fileNames.enqueue(path);
    try {
        ExportaGridExcel(&grid);
        FAIL() << "accepted " << GetParam();
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Extensão de arquivo não suportada!"));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, GridExportRefused, ::testing::Values("grid.xls", "grid.XLS", "grid.csv", "grid"));

TEST_F(GridExportTest, CancelledDialogDoesNothing)
{
    ExportaGridExcel(&grid);
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(dialogs->fileDialogCaptions.size(), 1);
}

TEST_F(GridExportTest, ExistingFileKeptOnNo)
{
    const QString path = dir.file(QStringLiteral("grid.xlsx"));
    writeOld(path);
    dialogs->fileNames.enqueue(path);
    dialogs->answers.enqueue(dialogs::No);
    ExportaGridExcel(&grid);
    EXPECT_EQ(read(path), QByteArray("old"));
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
    EXPECT_EQ(dialogs->shown[0].buttons, dialogs::Yes | dialogs::No);
}

TEST_F(GridExportTest, ExistingFileReplacedOnYes)
{
    const QString path = dir.file(QStringLiteral("grid.xlsx"));
    writeOld(path);
    dialogs->fileNames.enqueue(path);
    dialogs->answers.enqueue(dialogs::Yes);
    EXPECT_EQ(SelecionaArquivoExcel(), path);
    dialogs->fileNames.enqueue(path);
    dialogs->answers.enqueue(dialogs::Yes);
    ExportaGridExcel(&grid);
    EXPECT_TRUE(read(path).startsWith("PK"));
}

} // namespace
