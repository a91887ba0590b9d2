#include "ListaTeste.h"
#include "WindowsFixture.h"

#include <framework/core/FrameworkError.h>
#include <framework/windows/TF_DetailGrid5.h>

#include <erp/ErpDatabase.h>
#include <widgets/FieldBinder.h>

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// A record window over the browse window's MainTable: three bound edits, a
// detail grid and a tool button of its own.
class RegistroTeste : public TF_DetailGrid5 {
public:
    explicit RegistroTeste(kdb::Dataset& lista)
        : detalhe(Data_Base(), QStringLiteral("SELECT ID, NOME FROM ITEM_TESTE"))
        , binder(&lista, this)
    {
        auto* l = new QVBoxLayout(ClientArea);
        edId = new QLineEdit(ClientArea);
        edNome = new QLineEdit(ClientArea);
        edValor = new QLineEdit(ClientArea);
        grade = new widgets::DbGrid(ClientArea);
        grade->setObjectName(QStringLiteral("grade"));
        grade->setDataset(&detalhe);
        B_Extra = new QToolButton(ClientArea);
        B_Extra->setObjectName(QStringLiteral("B_Extra"));
        B_Desligado = new QToolButton(ClientArea);
        B_Desligado->setObjectName(QStringLiteral("B_Desligado"));
        B_Desligado->setEnabled(false);
        for (QWidget* w :
            { static_cast<QWidget*>(edId), static_cast<QWidget*>(edNome), static_cast<QWidget*>(edValor),
                static_cast<QWidget*>(grade), static_cast<QWidget*>(B_Extra) })
            l->addWidget(w);
        binder.bind(edId, QStringLiteral("ID"));
        binder.bind(edNome, QStringLiteral("NOME"));
        binder.bindNumber(edValor, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"));
        setPopupMenu(grade, PopupMenu2);
        FirstTabField = edNome;
        detalhe.open();
    }
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        ++mostras;
    }

    kdb::Dataset detalhe;
    widgets::FieldBinder binder;
    QLineEdit* edId;
    QLineEdit* edNome;
    QLineEdit* edValor;
    widgets::DbGrid* grade;
    QToolButton* B_Extra;
    QToolButton* B_Desligado;
    int mostras = 0;
};

// The user leaves the control that had the focus (offscreen windows are not
// active, so the focus-out is sent here) and types into another.
void digita(QLineEdit* e, const QString& texto)
{
    QWidget* antes = e->window()->focusWidget();
    if (antes && antes != e) {
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(antes, &saida);
    }
    e->setFocus();
    e->setText(texto);
    e->setModified(true);
}

} // namespace

class TF_DetailGrid5Test : public WindowsFixture {
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        lista = std::make_unique<ListaTeste>();
        lista->Show();
        registro = std::make_unique<RegistroTeste>(lista->MainTable);
    }
    void TearDown() override
    {
        registro.reset();
        lista.reset();
        WindowsFixture::TearDown();
    }
    kdb::Dataset& tabela() { return lista->MainTable; }
    bool emEdicao() { return tabela().state() != kdb::Dataset::State::Browse; }

    std::unique_ptr<ListaTeste> lista;
    std::unique_ptr<RegistroTeste> registro;
};

TEST_F(TF_DetailGrid5Test, NewRowIsSavedInsideOneTransaction)
{
    QList<int> commits;
    bool dentro = false;
    registro->OnCommit = [&](int k) {
        commits << k;
        dentro = db().inTransaction();
    };
    QStringList saidas;
    registro->binder.setOnExit(registro->edNome, [&](QWidget* sender) {
        EXPECT_EQ(sender, registro->edNome);
        saidas << tabela().field(QStringLiteral("NOME")).asString();
    });
    onModal([&](QDialog&) {
        EXPECT_EQ(registro->focusWidget(), registro->edNome);
        digita(registro->edId, QStringLiteral("6"));
        digita(registro->edNome, QStringLiteral("Novo"));
        saidas.clear();
        // The edit still holding the focus is written and its exit handler runs once.
        registro->B_Grava->click();
        EXPECT_FALSE(registro->isVisible());
    });
    registro->NovoRegistro(&tabela());
    EXPECT_EQ(nome(6), QStringLiteral("Novo"));
    EXPECT_EQ(commits, QList<int> { 0 });
    EXPECT_TRUE(dentro);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(tabela().updatesPending());
    EXPECT_EQ(saidas, QStringList { QStringLiteral("Novo") });
    EXPECT_EQ(registro->mostras, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_TRUE(dialogs_->shown.isEmpty());
}

TEST_F(TF_DetailGrid5Test, SaveCommitsTheCallersTransactionToo)
{
    db().startTransaction();
    db().execute(QStringLiteral("INSERT INTO ITEM_TESTE (ID, NOME) VALUES (7, 'Chamador')"));
    tabela().locate(QStringLiteral("ID"), 2);
    onModal([this](QDialog&) {
        digita(registro->edNome, QStringLiteral("Beta"));
        registro->B_Grava->click();
    });
    registro->AlteraRegistro(&tabela());
    EXPECT_FALSE(db().inTransaction());
    db().rollback();
    EXPECT_EQ(nome(7), QStringLiteral("Chamador"));
    EXPECT_EQ(nome(2), QStringLiteral("Beta"));
}

TEST_F(TF_DetailGrid5Test, FailedSaveRollsBackAndKeepsTheEdits)
{
    struct Case {
        const char* name;
        const char* valor;
        bool falhaNoCommit;
        const char* erro;
    };
    const Case cases[] = {
        { "database refuses the row", "-1", false, "CHECK constraint failed" },
        { "OnCommit fails after the apply", "7", true, "falhou depois do apply" },
    };
    for (const Case& c : cases) {
        errors.clear();
        registro->OnCommit = [&](int) {
            db().execute(QStringLiteral("INSERT INTO ITEM_TESTE (ID, NOME) VALUES (9, 'OnCommit')"));
            if (c.falhaNoCommit)
                throw FrameworkError(QStringLiteral("falhou depois do apply"));
        };
        tabela().locate(QStringLiteral("ID"), 1);
        bool aberta = false;
        onModal([&](QDialog&) {
            digita(registro->edNome, QStringLiteral("Trocado"));
            digita(registro->edValor, QString::fromUtf8(c.valor));
            registro->B_Grava->click();
            aberta = registro->isVisible();
            EXPECT_EQ(tabela().state(), kdb::Dataset::State::Edit) << c.name;
            EXPECT_EQ(registro->edNome->text(), QStringLiteral("Trocado")) << c.name;
            EXPECT_EQ(tabela().field(QStringLiteral("NOME")).asString(), QStringLiteral("Trocado")) << c.name;
            EXPECT_FALSE(db().inTransaction()) << c.name;
            dialogs_->answers.enqueue(dialogs::No);
            registro->B_Sair->click();
        });
        registro->AlteraRegistro(&tabela());
        EXPECT_TRUE(aberta) << c.name;
        ASSERT_EQ(errors.size(), 1) << c.name << " " << errors.join(u'|').toStdString();
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.erro)))
            << c.name << " " << errors[0].toStdString();
        EXPECT_EQ(nome(1), QStringLiteral("Alfa")) << c.name;
        EXPECT_EQ(count(QStringLiteral("ID = 9")), 0) << c.name;
        EXPECT_EQ(tabela().field(QStringLiteral("NOME")).asString(), QStringLiteral("Alfa")) << c.name;
        EXPECT_FALSE(tabela().updatesPending()) << c.name;
    }
}

TEST_F(TF_DetailGrid5Test, ClosingQuestion)
{
    struct Case {
        const char* name;
        bool altera;
        int resposta;
        bool perguntou, fechou;
        const char* gravado;
    };
    const Case cases[] = {
        { "unchanged row asks nothing", false, dialogs::Cancel, false, true, "beta" },
        { "Cancel keeps the window open", true, dialogs::Cancel, true, false, "beta" },
        { "No drops the changes", true, dialogs::No, true, true, "beta" },
        { "Yes saves", true, dialogs::Yes, true, true, "Gravado" },
    };
    for (const Case& c : cases) {
        dialogs_->shown.clear();
        tabela().locate(QStringLiteral("ID"), 2);
        bool fechou = false;
        onModal([&](QDialog&) {
            if (c.altera)
                digita(registro->edNome, QStringLiteral("Gravado"));
            dialogs_->answers.enqueue(c.resposta);
            registro->B_Sair->click();
            fechou = !registro->isVisible();
        });
        registro->AlteraRegistro(&tabela());
        EXPECT_EQ(!dialogs_->shown.isEmpty(), c.perguntou) << c.name;
        if (c.perguntou) {
            EXPECT_EQ(dialogs_->shown[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"))
                << c.name;
        }
        EXPECT_EQ(fechou, c.fechou) << c.name;
        EXPECT_EQ(nome(2), QString::fromUtf8(c.gravado)) << c.name;
        EXPECT_FALSE(emEdicao()) << c.name;
        dialogs_->answers.clear();
    }
}

TEST_F(TF_DetailGrid5Test, NewRowWithoutUpdateRightIsNotLostWithoutAWord)
{
    struct Case {
        const char* name;
        int noInsert;
        bool perguntou;
        int linhas;
    };
    const Case cases[] = { { "insert denied: nothing to save", 1, false, 5 },
        { "insert granted: asked and saved", 0, true, 6 } };
    for (const Case& c : cases) {
        dialogs_->shown.clear();
        erp::setRights(handle(), c.noInsert, 1, 0);
        onModal([this](QDialog&) {
            digita(registro->edId, QStringLiteral("6"));
            digita(registro->edNome, QStringLiteral("Digitado"));
            dialogs_->answers.enqueue(dialogs::Yes);
            registro->B_Sair->click();
        });
        registro->NovoRegistro(&tabela());
        EXPECT_EQ(!dialogs_->shown.isEmpty(), c.perguntou) << c.name;
        EXPECT_EQ(count(), c.linhas) << c.name;
        EXPECT_FALSE(emEdicao()) << c.name;
        dialogs_->answers.clear();
    }
}

TEST_F(TF_DetailGrid5Test, LockDownWithoutUpdateRightAndItsRestore)
{
    erp::setRights(handle(), 0, 1, 0);
    const auto travada = [this](const char* quando) {
        RegistroTeste& r = *registro;
        for (QToolButton* b : { r.B_Novo, r.B_Grava, r.B_Extra, r.B_Desligado })
            EXPECT_FALSE(b->isEnabled()) << quando << " " << b->objectName().toStdString();
        for (QAction* a : { r.Novo1, r.Grava1, r.Adiciona1, r.Modifica1, r.Exclui1 })
            EXPECT_FALSE(a->isEnabled()) << quando << " " << a->objectName().toStdString();
        EXPECT_TRUE(r.B_Sair->isEnabled()) << quando;
        EXPECT_TRUE(r.Sair1->isEnabled()) << quando;
        EXPECT_TRUE(r.grade->isReadOnly()) << quando;
    };
    tabela().locate(QStringLiteral("ID"), 3);
    // Twice in a row: the second lock-down must not keep the first one's locked states.
    for (const char* quando : { "first", "second" }) {
        onModal([&](QDialog&) {
            travada(quando);
            EXPECT_FALSE(registro->ExecutaAtalho(registro->edNome, QKeySequence(Qt::CTRL | Qt::Key_S)));
            digita(registro->edNome, QStringLiteral("Mudado"));
            registro->B_Sair->click();
            EXPECT_FALSE(registro->isVisible());
        });
        registro->AlteraRegistro(&tabela());
        EXPECT_TRUE(dialogs_->shown.isEmpty()) << quando;
        EXPECT_FALSE(emEdicao()) << quando;
        EXPECT_EQ(nome(3), QStringLiteral("ABCD")) << quando;
    }
    const int mostras = registro->mostras;
    erp::setRights(handle(), 0, 0, 0);
    onModal([this](QDialog&) {
        RegistroTeste& r = *registro;
        for (QToolButton* b : { r.B_Novo, r.B_Grava, r.B_Extra, r.B_Sair })
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(r.B_Desligado->isEnabled());
        for (QAction* a : { r.Novo1, r.Grava1, r.Sair1, r.Adiciona1 })
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(r.grade->isReadOnly());
        r.B_Sair->click();
    });
    registro->NovoRegistro(&tabela());
    EXPECT_EQ(registro->mostras, mostras + 1);
    EXPECT_EQ(count(), 5);
}

TEST_F(TF_DetailGrid5Test, DeleteAsksAndRunsInsideATransaction)
{
    tabela().locate(QStringLiteral("ID"), 2);
    dialogs_->answers.enqueue(dialogs::No);
    registro->ExcluiRegistro(&tabela(), true);
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(dialogs_->shown.at(0).text, QStringLiteral("Deseja excluir registro?"));
    QList<int> commits;
    registro->OnCommit = [&](int k) { commits << k; };
    dialogs_->answers.enqueue(dialogs::Yes);
    registro->ExcluiRegistro(&tabela(), true);
    EXPECT_EQ(count(QStringLiteral("ID = 2")), 0);
    registro->ExcluiRegistro(&tabela(), false, TF_DetailGrid5::mrNo);
    EXPECT_EQ(count(), 4);
    registro->ExcluiRegistro(&tabela(), false);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(commits, (QList<int> { 1, 1 }));
    EXPECT_FALSE(tabela().updatesPending());
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(TF_DetailGrid5Test, RefusedDeleteRollsBackAndRestoresTheRow)
{
    script(QStringLiteral("CREATE TRIGGER NAO_APAGA BEFORE DELETE ON ITEM_TESTE WHEN OLD.ID = 3 "
                          "BEGIN SELECT RAISE(ABORT, 'ORA-20001: Registro protegido'); END;"));
    registro->OnCommit = [&](int) { FAIL() << "no commit step after a refused delete"; };
    tabela().locate(QStringLiteral("ID"), 3);
    try {
        registro->ExcluiRegistro(&tabela(), false);
        FAIL() << "the refusal must reach the caller";
    } catch (const kdb::DbError& e) {
        EXPECT_TRUE(e.databaseText().contains(QStringLiteral("Registro protegido")));
    }
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(tabela().rowCount(), 5);
    EXPECT_TRUE(tabela().locate(QStringLiteral("ID"), 3));
    EXPECT_FALSE(tabela().updatesPending());
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(TF_DetailGrid5Test, ConsultShowsWithSavingSwitchedOff)
{
    onModal([this](QDialog&) {
        EXPECT_FALSE(registro->B_Grava->isEnabled());
        EXPECT_FALSE(registro->B_Novo->isEnabled());
        EXPECT_FALSE(registro->Grava1->isEnabled());
        EXPECT_FALSE(registro->Novo1->isEnabled());
        EXPECT_FALSE(emEdicao());
        registro->B_Sair->click();
    });
    registro->ConsultaRegistro(&tabela());
    EXPECT_TRUE(registro->B_Grava->isEnabled());
    EXPECT_TRUE(registro->Novo1->isEnabled());
}

TEST_F(TF_DetailGrid5Test, NewSavesThenStartsAnotherRow)
{
    onModal([this](QDialog&) {
        digita(registro->edId, QStringLiteral("6"));
        digita(registro->edNome, QStringLiteral("Primeiro"));
        registro->B_Novo->click();
        EXPECT_TRUE(registro->isVisible());
        EXPECT_EQ(tabela().state(), kdb::Dataset::State::Insert);
        EXPECT_EQ(registro->edNome->text(), QString());
        EXPECT_EQ(registro->mostras, 2);
        registro->B_Sair->click();
    });
    registro->NovoRegistro(&tabela());
    EXPECT_EQ(nome(6), QStringLiteral("Primeiro"));
    EXPECT_EQ(count(), 6);
    EXPECT_TRUE(dialogs_->shown.isEmpty());
}
