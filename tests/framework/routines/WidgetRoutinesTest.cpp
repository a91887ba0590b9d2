// Locking the controls of a small window tree, and the changed-row test in every
// dataset state.
#include <framework/routines/WidgetRoutines.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Dataset.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A window: a panel with edits, buttons, a combo, a date edit and a grid; a
// radio group; a plain group box with an edit; a tab page with a spin box.
struct WindowTree {
    QWidget root;
    QFrame* panel = new QFrame(&root);
    QLineEdit* edit = new QLineEdit(panel);
    QPlainTextEdit* memo = new QPlainTextEdit(panel);
    QPushButton* button = new QPushButton(panel);
    QToolButton* speedButton = new QToolButton(panel);
    QCheckBox* check = new QCheckBox(panel);
    QComboBox* combo = new QComboBox(panel);
    QDateEdit* date = new QDateEdit(panel);
    QTableView* grid = new QTableView(panel);
    QLabel* label = new QLabel(panel);
    QGroupBox* radioGroup = new QGroupBox(&root);
    QRadioButton* radio1 = new QRadioButton(radioGroup);
    QRadioButton* radio2 = new QRadioButton(radioGroup);
    QGroupBox* plainGroup = new QGroupBox(&root);
    QLineEdit* groupedEdit = new QLineEdit(plainGroup);
    QTabWidget* tabs = new QTabWidget(&root);
    QWidget* page = new QWidget;
    QSpinBox* spin = new QSpinBox(page);

    WindowTree()
    {
        combo->setEditable(true);
        auto* layout = new QVBoxLayout(radioGroup);
        layout->addWidget(radio1);
        layout->addWidget(radio2);
        tabs->addTab(page, QStringLiteral("Página"));
    }
};

TEST(HabilitaControles, LocksAndUnlocksByKind)
{
    WindowTree w;
    HabilitaControles(&w.root, false);

    EXPECT_TRUE(w.edit->isReadOnly());
    EXPECT_TRUE(w.edit->isEnabled());
    EXPECT_TRUE(w.memo->isReadOnly());
    EXPECT_TRUE(w.groupedEdit->isReadOnly());
    for (QWidget* control : std::initializer_list<QWidget*>{w.button, w.speedButton, w.check, w.combo, w.date, w.grid,
                                                            w.radioGroup, w.spin})
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    // Left alone: containers and labels, and the inner widgets of compound controls.
    for (QWidget* kept : std::initializer_list<QWidget*>{w.panel, w.label, w.plainGroup, w.tabs, w.page})
        EXPECT_TRUE(kept->isEnabled()) << kept->metaObject()->className();
    EXPECT_FALSE(w.combo->lineEdit()->isReadOnly());
    EXPECT_FALSE(w.radio1->testAttribute(Qt::WA_ForceDisabled)); // disabled through its group only
    EXPECT_FALSE(w.radio1->isEnabled());

    HabilitaControles(&w.root, true);
    EXPECT_FALSE(w.edit->isReadOnly());
    EXPECT_FALSE(w.memo->isReadOnly());
    EXPECT_FALSE(w.groupedEdit->isReadOnly());
    for (QWidget* control : std::initializer_list<QWidget*>{w.button, w.speedButton, w.check, w.combo, w.date, w.grid,
                                                            w.radio1, w.radio2, w.spin})
        EXPECT_TRUE(control->isEnabled()) << control->metaObject()->className();
}

TEST(HabilitaControles, NullContainerDoesNothing)
{
    EXPECT_NO_THROW(HabilitaControles(nullptr, false));
}

class RegistroAlteradoTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral("CREATE TABLE T (ID INTEGER, NOME TEXT, VALOR NUMBER, DATA DATE, FOTO BLOB);"
                              "INSERT INTO T VALUES (1, 'a', 1, '2024-03-05', x'0102');"));
        ds = std::make_unique<kdb::Dataset>(db(), QStringLiteral("SELECT ID, NOME, VALOR, DATA, FOTO FROM T"));
    }
    void TearDown() override
    {
        ds.reset();
        FrameworkFixture::TearDown();
    }
    std::unique_ptr<kdb::Dataset> ds;
};

struct ChangeCase {
    const char* name;
    void (*act)(kdb::Dataset&);
    bool changed;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

const ChangeCase kChanges[] = {
    {"closed", [](kdb::Dataset&) {}, false},
    {"browse", [](kdb::Dataset& d) { d.open(); }, false},
    {"empty",
     [](kdb::Dataset& d) {
         d.setSql(QStringLiteral("SELECT ID, NOME FROM T WHERE 0"));
         d.open();
     },
     false},
    {"edit_untouched",
     [](kdb::Dataset& d) {
         d.open();
         d.edit();
     },
     false},
    {"edit_same_value",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("NOME"), QStringLiteral("a"));
     },
     false},
    {"edit_same_number_other_type",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("VALOR"), 1.0);
     },
     false},
    {"edit_same_date_as_date",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("DATA"), QDate(2024, 3, 5));
     },
     false},
    {"edit_changed_text",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("NOME"), QStringLiteral("b"));
     },
     true},
    {"edit_changed_number",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("VALOR"), 1.5);
     },
     true},
    {"edit_changed_blob",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("FOTO"), QByteArray("\x01\x03", 2));
     },
     true},
    {"edit_text_to_null",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("NOME"), QVariant());
     },
     true},
    {"posted",
     [](kdb::Dataset& d) {
         d.open();
         d.setField(QStringLiteral("NOME"), QStringLiteral("b"));
         d.post();
     },
     false},
    {"insert_empty",
     [](kdb::Dataset& d) {
         d.open();
         d.insert();
     },
     false},
    {"insert_empty_text",
     [](kdb::Dataset& d) {
         d.open();
         d.insert();
         d.setField(QStringLiteral("NOME"), QString());
     },
     false},
    {"insert_value",
     [](kdb::Dataset& d) {
         d.open();
         d.insert();
         d.setField(QStringLiteral("VALOR"), 0);
     },
     true},
    {"insert_blob",
     [](kdb::Dataset& d) {
         d.open();
         d.insert();
         d.setField(QStringLiteral("FOTO"), QByteArray("\x01", 1));
     },
     true},
};

class RegistroAlteradoStates : public RegistroAlteradoTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RegistroAlteradoStates, Result)
{
    GetParam().act(*ds);
    EXPECT_EQ(RegistroAlterado(ds.get()), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Table, RegistroAlteradoStates, ::testing::ValuesIn(kChanges),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(RegistroAlterado, NullDataset)
{
    EXPECT_FALSE(RegistroAlterado(nullptr));
}

} // namespace
