#include "TF_RelatorioExportar.h"

#include "TF_Print_Form5.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent)
    : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(tr("Exportar"));
    resize(520, 150);

    B_Localiza->setText(tr("&Salvar"));
    B_Localiza->setToolTip(tr("Salvar"));
    B_Localiza->setStatusTip(B_Localiza->toolTip());
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    Label1 = new QLabel(tr("Caminho"), ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    caminho = new QLineEdit(ClientArea);
    caminho->setObjectName(QStringLiteral("caminho"));
    Label1->setBuddy(caminho);
    b_arquivo = new QToolButton(ClientArea);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    Label2 = new QLabel(tr("Formato"), ClientArea);
    Label2->setObjectName(QStringLiteral("Label2"));
    cxComboFormaExportar = new QComboBox(ClientArea);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItem(QStringLiteral("Excel"));
    cxComboFormaExportar->addItem(QStringLiteral("PDF"));
    Label2->setBuddy(cxComboFormaExportar);

    auto* grid = new QGridLayout(ClientArea);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(caminho, 0, 1);
    grid->addWidget(b_arquivo, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cxComboFormaExportar, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    dialogs::connectGuarded(b_arquivo, &QToolButton::clicked, this, [this](bool) { b_arquivoClick(); });

    F_Print_Form5 = new TF_Print_Form5(this);
    F_Print_Form5->hide();
}

TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    cxComboFormaExportar->setCurrentIndex(cxComboFormaExportar->findText(QStringLiteral("Excel")));
}

void TF_RelatorioExportar::b_arquivoClick()
{
    const QString nome = dialogs::provider().saveFileName(this, tr("Salvar"), caminho->text(),
        tr("Planilha Excel (*.xlsx);;Todos os arquivos (*)"), QStringLiteral("xlsx"));
    if (!nome.isEmpty())
        caminho->setText(nome);
}

QString TF_RelatorioExportar::caminhoPdf(const QString& caminho)
{
    QString base = caminho;
    if (base.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        base.chop(5);
    else if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return base;
    return base + QStringLiteral(".pdf");
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    const QString arquivo = caminho->text();
    if (arquivo.trimmed().isEmpty()) {
        dialogs::information(
            tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"), this);
        caminho->setFocus();
        return;
    }
    const QString forma = cxComboFormaExportar->currentText();
    if (forma == QLatin1String("PDF")) {
        if (ppRelatorio)
            F_Print_Form5->exportar_pdf(*ppRelatorio, caminhoPdf(arquivo));
    } else if (forma == QLatin1String("Excel")) {
        if (Q_Registro)
            F_Print_Form5->exportar_excel2(*Q_Registro, arquivo);
    }
}
