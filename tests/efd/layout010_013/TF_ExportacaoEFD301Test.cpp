// The export window of layout "013": the window of "014" named and titled by
// its layout, its inventory editor's grid without the stock's owner.
#include <efd/layout014_017/Fixture017.h>

#include <efd/layout010_013/Layout013.h>
#include <efd/layout014_017/Layout014.h>
#include <efd/export/TF_ExportacaoEFD.h>

#include <dialogs/ScriptedDialogs.h>
#include <widgets/DatasetModel.h>
#include <widgets/DbGrid.h>

#include <QCheckBox>
#include <widgets/DateEditor.h>
#include <QToolButton>

#include <memory>

namespace {

using TF_ExportacaoEFD301Test = Fixture017;

// Both windows load the same stock for the same period, so the layout passed to the constructor is
// what makes the grids differ: "014" has two more columns, "Tipo Estoque" and "Entidade Terceiro".
TEST_F(TF_ExportacaoEFD301Test, InventoryGridOfEachLayout)
{
    // The stock is created once for both cases; the end of the loop clears only the inventory
    // generated from it.
    estoque();
    const struct {
        efd::LayoutDef leiaute;
        const char* nome;
        const char* titulo;
        QStringList colunas;
    } casos[] = {
        {efd::layout013(), "F_ExportacaoEFD301", "Escrituração Fiscal Digital - V. 3.0.1",
         {"Código", "Descrição Item", "Unid", "Qtde", "Valor", "Total Item"}},
        {efd::layout014(), "F_ExportacaoEFD303", "Escrituração Fiscal Digital - V. 3.0.3",
         {"Código", "Descrição Item", "Tipo Estoque", "Entidade Terceiro", "Unid", "Qtde", "Valor", "Total Item"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = std::make_unique<TF_ExportacaoEFD>(nullptr, 1, 100, 1, QDate(2023, 1, 1), QDate(2023, 1, 31),
                                                       dir.file(QStringLiteral("efd.txt")), QVariant(), c.leiaute);
        w->show();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.nome));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));

        // The stock of 31/12/2022 loaded into the editor.
        dialogs::ScopedScriptedDialogs d;
        w->CheckBox2->click();
        w->cxdDataBase->setDate(QDate(2022, 12, 31));
        // The date is set by code, so the signal that would follow a user's edit is emitted by
        // hand.
        emit w->cxdDataBase->editingFinished();
        // The answer must be queued before the click, which runs its handler, question included,
        // before it returns.
        d->answers.enqueue(dialogs::Yes);
        w->SpeedButton1->click();
        // Stops the test if nothing was loaded, since the headings alone would not show that the
        // stock reached the editor.
        ASSERT_GT(w->Q_InventarioEFD.rowCount(), 0);

        QStringList titulos;
        for (const widgets::DbGridColumn& col : w->cxGrid1->columns())
            titulos << col.caption;
        EXPECT_EQ(titulos, c.colunas);
        widgets::DatasetModel* m = w->cxGrid1->datasetModel();
        // The model must have as many columns as expected before the loop uses its index on both.
        ASSERT_EQ(m->columnCount(), c.colunas.size());
        for (int i = 0; i < m->columnCount(); ++i)
            EXPECT_EQ(m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), c.colunas[i]);
        // The owner stays in the rows the editor stores.
        EXPECT_GT(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.INVENTARIO_EFD WHERE IND_PROP = 2"))
                      .toInt(),
                  0);
        // Empties the table for the next case. Rows left by "013" would otherwise satisfy the
        // owner count of "014" even if its own load stored none.
        db().execute(QStringLiteral("DELETE FROM KORVA_FIS.INVENTARIO_EFD"));
    }
}

} // namespace
