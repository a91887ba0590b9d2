// Offscreen pictures of every base window (build-dir/shots/*.png), to look at
// the layout; each picture must come out non-empty.
#include "ListaTeste.h"
#include "WindowsFixture.h"

#include <framework/windows/TF_Consult_Form5.h>
#include <framework/windows/TF_DetailGrid5.h>
#include <framework/windows/TF_FiltroGlobal2.h>
#include <framework/windows/TF_PesquisaGlobal.h>
#include <framework/windows/TF_PesquisaGlobal2.h>
#include <framework/windows/TF_PesquisaGlobal5.h>
#include <framework/windows/TF_PesquisaGlobal5Report.h>
#include <framework/windows/TFilter5.h>

#include <widgets/DateEditor.h>
#include <widgets/FieldBinder.h>

#include <ShotsFolder.h>
#include <TempDir.h>

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>

namespace {

class RegistroFoto : public TF_DetailGrid5 {
public:
    explicit RegistroFoto(kdb::Dataset& lista)
        : binder(&lista, this)
    {
        setWindowTitle(QStringLiteral("Item"));
        auto* f = new QFormLayout(ClientArea);
        auto* id = new QLineEdit(ClientArea);
        auto* nome = new QLineEdit(ClientArea);
        auto* valor = new QLineEdit(ClientArea);
        auto* dataEdit = new widgets::DateEditor(ClientArea);
        f->addRow(QStringLiteral("Código"), id);
        f->addRow(QStringLiteral("Nome"), nome);
        f->addRow(QStringLiteral("Valor"), valor);
        f->addRow(QStringLiteral("Data"), dataEdit);
        binder.bind(id, QStringLiteral("ID"));
        binder.bind(nome, QStringLiteral("NOME"));
        binder.bindNumber(valor, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"));
        binder.bind(dataEdit, QStringLiteral("DATA"));
        resize(420, 240);
    }
    widgets::FieldBinder binder;
};

} // namespace

class ScreenshotTest : public WindowsFixture {
protected:
    void foto(QWidget& w, const char* nome)
    {
        if (!w.isVisible())
            w.show();
        const QString path = shotsFolder(fotos) + u'/' + QString::fromUtf8(nome) + QStringLiteral(".png");
        const QPixmap p = w.grab();
        EXPECT_FALSE(p.isNull()) << nome;
        EXPECT_TRUE(p.save(path)) << path.toStdString();
    }
    TempDir fotos;
};

TEST_F(ScreenshotTest, BaseWindows)
{
    TF_Single_Form5 single;
    single.resize(420, 200);
    foto(single, "TF_Single_Form5");

    TF_Consult_Form5 consulta;
    foto(consulta, "TF_Consult_Form5");

    ListaTeste lista;
    lista.resize(640, 300);
    lista.Show();
    lista.Grid->clickTitle(1);
    foto(lista, "TF_EntryGrid5");

    RegistroFoto registro(lista.MainTable);
    onModal([&](QDialog& d) { foto(d, "TF_DetailGrid5"); });
    registro.AlteraRegistro(&lista.MainTable);

    TFilter5 parametros;
    auto* opcao = new QCheckBox(QStringLiteral("Opção"), parametros.ClientArea);
    (void)opcao;
    parametros.resize(300, 150);
    foto(parametros, "TFilter5");

    onModal([&](QDialog& d) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(d);
        f.DBNavigator1_Insere->click();
        f.Q_Criterio.setField(QStringLiteral("CAMPO"), QStringLiteral("NOME"));
        f.Q_Criterio.setField(QStringLiteral("OPERADOR"), QStringLiteral("CONTENDO"));
        f.Q_Criterio.setField(QStringLiteral("VALOR1"), QStringLiteral("a"));
        f.Q_Criterio.post();
        f.Q_Criterio.append();
        f.Q_Criterio.setField(QStringLiteral("CONECTOR"), QStringLiteral("OU"));
        f.Q_Criterio.setField(QStringLiteral("CAMPO"), QStringLiteral("DATA"));
        f.Q_Criterio.setField(QStringLiteral("OPERADOR"), QStringLiteral("ENTRE"));
        f.Q_Criterio.setField(QStringLiteral("VALOR1"), QStringLiteral("01/01/2024"));
        f.Q_Criterio.setField(QStringLiteral("VALOR2"), QStringLiteral("31/01/2024"));
        f.Q_Criterio.post();
        foto(d, "TF_FiltroGlobal2");
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    foto(lista, "TF_EntryGrid5_filtrada");

    TF_PesquisaGlobal5 p5;
    onModal([&](QDialog& d) { foto(d, "TF_PesquisaGlobal5"); });
    p5.Open(QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM_TESTE"), 1, 2, 3, pgWordSearch,
        QStringLiteral("NOME"));

    TF_PesquisaGlobal2 p2;
    onModal([&](QDialog& d) { foto(d, "TF_PesquisaGlobal2"); });
    p2.Open(QStringLiteral("SELECT ID, NOME FROM ITEM_TESTE"), 1, 2, 1, pgWordSearch);

    TF_PesquisaGlobal p1;
    p1.Query.setSql(
        QStringLiteral("SELECT ID, NOME FROM ITEM_TESTE WHERE UPPER(NOME) LIKE :WordSearch ESCAPE '\\'"));
    p1.WordSearch = true;
    onModal([&](QDialog& d) { foto(d, "TF_PesquisaGlobal"); });
    p1.Open();

    script(QStringLiteral("ALTER TABLE ITEM_TESTE ADD COLUMN ATIVO NUMBER DEFAULT 1; UPDATE ITEM_TESTE SET "
                          "ATIVO = 0 WHERE ID = 2;"));
    TF_PesquisaGlobal5Report pr;
    pr.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, ID, NOME, VALOR, ATIVO FROM ITEM_TESTE");
    pr.parametrosPesquisa.utilizaMultiplasSelecao = true;
    onModal([&](QDialog& d) {
        pr.chkInativos->setChecked(true);
        pr.b_SelecionarTodos->click();
        foto(d, "TF_PesquisaGlobal5Report");
    });
    pr.Open();
}
