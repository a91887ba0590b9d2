#include "TF_ExportacaoSintegra.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/print/DesktopOpener.h>

#include <db/Query.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QPalette>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The software house of record 88SF, from the module's settings.
sintegra::SoftwareHouse softwareHouse()
{
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("korva"),
                      QStringLiteral("korva_apuracao"));
    return {s.value(QStringLiteral("sintegra/software_house_nome")).toString(),
            s.value(QStringLiteral("sintegra/software_house_cnpj")).toString(),
            s.value(QStringLiteral("sintegra/software_house_cpf_tecnico")).toString(),
            s.value(QStringLiteral("sintegra/software_house_telefone")).toString(),
            s.value(QStringLiteral("sintegra/software_house_email")).toString()};
}

QButtonGroup* radios(QGroupBox* caixa, const QStringList& itens, bool colunas)
{
    auto* g = new QButtonGroup(caixa);
    QBoxLayout* l = colunas ? static_cast<QBoxLayout*>(new QHBoxLayout(caixa)) : new QVBoxLayout(caixa);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], caixa);
        g->addButton(b, i);
        l->addWidget(b);
    }
    return g;
}

} // namespace

TF_ExportacaoSintegra::TF_ExportacaoSintegra(QWidget* AOwner)
    : TF_Print_Form5(AOwner)
{
    setObjectName(QStringLiteral("F_ExportacaoSintegra"));
    setWindowTitle(QStringLiteral("Sintegra"));
    botaoGerarArquivo(B_Visualiza, QStringLiteral("Gera o arquivo"));
    B_Imprime->setText(QString());
    B_Imprime->setVisible(false);
    b_Inconsistencia = addToolButton(QStringLiteral("b_Inconsistencia"), QStringLiteral("&Inconsistência"),
                                     QString(), B_Sair);
    QFont negrito = b_Inconsistencia->font();
    negrito.setBold(true);
    b_Inconsistencia->setFont(negrito);
    QPalette azul = b_Inconsistencia->palette();
    azul.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    b_Inconsistencia->setPalette(azul);

    Edit1 = new QLineEdit(ClientArea);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(2);
    Edit1->setFixedWidth(40);
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int p = Edit1->cursorPosition();
        Edit1->setText(t.toUpper());
        Edit1->setCursorPosition(p);
    });
    CheckBox1 = new QCheckBox(QStringLiteral("Tipo 54, 75"), ClientArea);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Tipo 74"), ClientArea);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Label7 = new QLabel(QStringLiteral("Data Base"), ClientArea);
    Label7->setObjectName(QStringLiteral("Label7"));
    Edit_Data_Base = new widgets::DateEditor(ClientArea);
    Edit_Data_Base->setObjectName(QStringLiteral("Edit_Data_Base"));
    // The base date keeps its room while hidden: ticking "Tipo 74" moves nothing.
    for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Edit_Data_Base)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->setVisible(false);
    }
    CheckBox3 = new QCheckBox(QStringLiteral("Tipo 88 GRF"), ClientArea);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));

    rdgCodigoOperacao = new QGroupBox(QStringLiteral("Código Operação"), ClientArea);
    rdgCodigoOperacao->setObjectName(QStringLiteral("rdgCodigoOperacao"));
    rdgCodigoOperacaoItens = radios(
        rdgCodigoOperacao,
        {QStringLiteral("1 - Interestaduais - Somente Operações Sujeitas ao Regime de Substituição Tributária."),
         QStringLiteral("2 - Interestaduais - Operações com ou sem Substituição Tributária."),
         QStringLiteral("3 - Totalidade das Operações do Informante")},
        false);
    rdgCodigoOperacaoItens->button(2)->setChecked(true);

    ComboBox1 = new QComboBox(ClientArea);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("1 - Normal"), QStringLiteral("2 - Retificação")});

    tpArquivo = new QGroupBox(QStringLiteral("Gerar Arquivos"), ClientArea);
    tpArquivo->setObjectName(QStringLiteral("tpArquivo"));
    tpArquivoItens = radios(tpArquivo, {QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Ambos")}, true);
    tpArquivoItens->button(2)->setChecked(true);

    auto* grade = new QGridLayout(ClientArea);
    grade->addWidget(new QLabel(QStringLiteral("UF"), ClientArea), 0, 0);
    grade->addWidget(Edit1, 0, 1);
    grade->addWidget(CheckBox1, 0, 2);
    grade->addWidget(CheckBox2, 0, 3);
    grade->addWidget(Label7, 0, 4);
    grade->addWidget(Edit_Data_Base, 0, 5);
    grade->addWidget(CheckBox3, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Finalidade"), ClientArea), 1, 3);
    grade->addWidget(ComboBox1, 1, 4, 1, 2);
    grade->addWidget(rdgCodigoOperacao, 2, 0, 1, 6);
    grade->addWidget(tpArquivo, 3, 0, 1, 6);
    grade->setRowStretch(4, 1);

    using dialogs::connectGuarded;
    connectGuarded(CheckBox2, &QCheckBox::clicked, this, [this](bool) { CheckBox2Click(); });
    connectGuarded(CheckBox3, &QCheckBox::clicked, this, [this](bool) { CheckBox3Click(); });
    connectGuarded(b_Inconsistencia, &QToolButton::clicked, this, [this](bool) { b_InconsistenciaClick(); });

    // "Tipo 88 GRF" only where some entry category is flagged for it.
    const bool grf = Data_Base()
                         .selectValue(QStringLiteral("SELECT COUNT(1) FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA "
                                                     "WHERE REGISTRO_88_GRF = 1"))
                         .toInt()
        > 0;
    CheckBox3->setChecked(false);
    CheckBox3->setVisible(grf);
    resize(640, 300);
}

void TF_ExportacaoSintegra::FormShow()
{
    TF_Print_Form5::FormShow();
    ComboBox1->setCurrentIndex(0);
    b_Inconsistencia->setVisible(false);
    CheckBox2->setChecked(false);
    CheckBox2Click();
}

void TF_ExportacaoSintegra::CheckBox2Click()
{
    Label7->setVisible(CheckBox2->isChecked());
    Edit_Data_Base->setVisible(CheckBox2->isChecked());
}

void TF_ExportacaoSintegra::CheckBox3Click()
{
    const bool grf = CheckBox3->isChecked();
    if (grf) {
        CheckBox2->setChecked(false);
        CheckBox1->setChecked(true);
        CheckBox2Click();
    }
    CheckBox2->setEnabled(!grf);
    CheckBox1->setEnabled(!grf);
    tpArquivoItens->button(0)->setChecked(true);
    tpArquivo->setEnabled(!grf);
}

sintegra::OpcoesSintegra TF_ExportacaoSintegra::opcoes() const
{
    sintegra::OpcoesSintegra o;
    o.codigoEmpresa = v_empresa;
    o.dataInicial = v_data_inicial;
    o.dataFinal = v_data_final;
    o.caminhoArquivo = v_arquivo;
    o.ufEmpresa = v_uf_empresa;
    o.ufParticipante = Edit1->text();
    o.tipo54e75 = CheckBox1->isChecked();
    o.tipo74 = CheckBox2->isChecked();
    o.dataBase = Edit_Data_Base->date();
    o.grf = CheckBox3->isChecked();
    o.codigoOperacao = rdgCodigoOperacaoItens->checkedId() + 1;
    o.finalidade = ComboBox1->currentIndex() == 0 ? 1 : 2;
    o.tipoArquivo = tpArquivoItens->checkedId();
    o.softwareHouse = softwareHouse();
    return o;
}

void TF_ExportacaoSintegra::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    concluido_ = false;
    const sintegra::OpcoesSintegra o = opcoes();
    if (o.tipo74 && !o.dataBase.isValid()) {
        dialogs::warning(sintegra::ExportacaoSintegra::mensagemSemDataBase(), this);
        dialogs::abortSilently();
    }
    sintegra::ExportacaoSintegra run(Data_Base(), o);
    try {
        run.gerar();
    } catch (...) {
        if (run.registrouInconsistencia())
            b_Inconsistencia->setVisible(true);
        throw;
    }
    if (run.registrouInconsistencia())
        b_Inconsistencia->setVisible(true);
    concluido_ = true;
}

void TF_ExportacaoSintegra::b_InconsistenciaClick()
{
    const QString pasta = QFileInfo(v_arquivo.trimmed()).absolutePath();
    const struct {
        const char* arquivo;
        const char* falta;
    } logs[] = {{"Inconsistência Registro54.txt", "Arquivo de Inconsistência do Registro54 não encontrado!"},
                {"Inconsistência Registro71.txt", "Arquivo de Inconsistência do Registro71 não encontrado!"}};
    for (const auto& l : logs) {
        const QString log = pasta + u'/' + QString::fromUtf8(l.arquivo);
        if (QFileInfo::exists(log)) {
            if (!DesktopOpener::open(QUrl::fromLocalFile(log)))
                dialogs::information(log, this);
        } else {
            dialogs::information(QString::fromUtf8(l.falta), this);
        }
    }
}
