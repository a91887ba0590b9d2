#include "TF_ExportacaoNovaGIA0210.h"

#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QComboBox* combo(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setEditable(false);
    return c;
}

// Shows its value with as many digits as the mask: "00" for a month, "0000" for a year.
class SpinDigitos : public QSpinBox {
public:
    SpinDigitos(QWidget* pai, int digitos)
        : QSpinBox(pai)
        , digitos_(digitos)
    {
    }

protected:
    QString textFromValue(int valor) const override
    {
        return QStringLiteral("%1").arg(valor, digitos_, 10, QLatin1Char('0'));
    }

private:
    int digitos_;
};

// A month (1 to 12, two digits) or a year (four digits) spin edit.
QSpinBox* spin(QWidget* pai, const char* nome, bool ano)
{
    auto* s = new SpinDigitos(pai, ano ? 4 : 2);
    s->setObjectName(QString::fromLatin1(nome));
    if (ano) {
        s->setRange(0, 9999);
    } else {
        s->setRange(1, 12);
        s->setValue(1);
    }
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return s;
}

QString mes(const QSpinBox* s)
{
    return QStringLiteral("%1").arg(s->value(), 2, 10, QLatin1Char('0'));
}

// 24 becomes 2024 in the year 2024; 3 digits take the first digit of the year.
void completaAno(QSpinBox* s)
{
    const int v = s->value();
    const int atual = QDate::currentDate().year();
    if (v >= 10 && v < 100)
        s->setValue(atual / 100 * 100 + v);
    else if (v >= 100 && v < 1000)
        s->setValue(atual / 1000 * 1000 + v);
}

QDoubleSpinBox* moeda(QWidget* pai, const char* nome, int decimais)
{
    auto* d = new QDoubleSpinBox(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setRange(0, 999999999999.99);
    d->setDecimals(decimais);
    d->setGroupSeparatorShown(true);
    d->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return d;
}

} // namespace

TF_ExportacaoNovaGIA0210::TF_ExportacaoNovaGIA0210(QWidget* AOwner)
    : TF_ExportacaoNovaGIA0210(AOwner, gia::Geracao::Nova0210)
{
}

TF_ExportacaoNovaGIA0210::TF_ExportacaoNovaGIA0210(QWidget* AOwner, gia::Geracao geracao)
    : TF_Print_Form5(AOwner)
    , geracao_(geracao)
{
    setObjectName(QStringLiteral("F_ExportacaoNovaGIA0210"));
    monta();
}

void TF_ExportacaoNovaGIA0210::monta()
{
    setWindowTitle(QStringLiteral("Gera arquivo GIA"));
    botaoGerarArquivo(B_Imprime, QStringLiteral("Gerar o arquivo GIA"));
    B_Visualiza->setVisible(false);

    auto* l = new QVBoxLayout(ClientArea);

    Panel7 = new QGroupBox(QStringLiteral("Identificação"), ClientArea);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* f7 = new QHBoxLayout(Panel7);
    f7->addWidget(new QLabel(QStringLiteral("Tipo"), Panel7));
    ComboBox_tipo = combo(Panel7, "ComboBox_tipo", {QStringLiteral("1 - Normal"), QStringLiteral("2 - Substitutiva")});
    f7->addWidget(ComboBox_tipo);
    Panel6 = new QWidget(Panel7);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto* f6 = new QHBoxLayout(Panel6);
    f6->setContentsMargins(0, 0, 0, 0);
    f6->addWidget(new QLabel(QStringLiteral("Motivo"), Panel6));
    ComboBox_Motivo = combo(Panel6, "ComboBox_Motivo",
                            {QStringLiteral("1 - Normal"), QStringLiteral("2 - Baixa"),
                             QStringLiteral("3 - Paralisação temporária"), QStringLiteral("4 - Reativação"),
                             QStringLiteral("5 - Mudança de Domicílio Fiscal"),
                             QStringLiteral("6 - Revisão de Estimativa")});
    f6->addWidget(ComboBox_Motivo);
    f7->addWidget(Panel6);
    f7->addStretch();
    l->addWidget(Panel7);

    Panel1 = new QGroupBox(QStringLiteral("Outras Informações"), ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* f1 = new QFormLayout(Panel1);
    ComboBox_Periodicidade = combo(Panel1, "ComboBox_Periodicidade",
                                   {QStringLiteral("1 - Mensal"), QStringLiteral("2 - Anual"),
                                    QStringLiteral("3 - Semestral")});
    f1->addRow(QStringLiteral("Periodicidade"), ComboBox_Periodicidade);
    CurrencyEdit_CaixaInicio = moeda(Panel1, "CurrencyEdit_CaixaInicio", 2);
    CurrencyEdit_CaixaFinal = moeda(Panel1, "CurrencyEdit_CaixaFinal", 2);
    f1->addRow(QStringLiteral("Caixa Início"), CurrencyEdit_CaixaInicio);
    f1->addRow(QStringLiteral("Caixa Final"), CurrencyEdit_CaixaFinal);
    CurrencyEdit_FuncionariosInicio = moeda(Panel1, "CurrencyEdit_FuncionariosInicio", 0);
    CurrencyEdit_FuncionariosFinal = moeda(Panel1, "CurrencyEdit_FuncionariosFinal", 0);
    f1->addRow(QStringLiteral("No. Funcionários Início"), CurrencyEdit_FuncionariosInicio);
    f1->addRow(QStringLiteral("No. Funcionários Final"), CurrencyEdit_FuncionariosFinal);
    ComboBox_TipoContabilista = combo(Panel1, "ComboBox_TipoContabilista",
                                      {QStringLiteral("1 - para Contabilista"), QStringLiteral("2 - Escritório"),
                                       QStringLiteral("3 - Individual")});
    f1->addRow(QStringLiteral("Tipo Contabilista"), ComboBox_TipoContabilista);
    auto simNao = [&](QRadioButton*& sim, QRadioButton*& nao, const char* nomeSim, const char* nomeNao) {
        auto* w = new QWidget(Panel1);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        sim = new QRadioButton(QStringLiteral("Sim"), w);
        sim->setObjectName(QString::fromLatin1(nomeSim));
        nao = new QRadioButton(QStringLiteral("Não"), w);
        nao->setObjectName(QString::fromLatin1(nomeNao));
        sim->setChecked(true);
        h->addWidget(sim);
        h->addWidget(nao);
        h->addStretch();
        return w;
    };
    f1->addRow(QStringLiteral("Movimentação Período"), simNao(RadioButton1, RadioButton2, "RadioButton1", "RadioButton2"));
    f1->addRow(QStringLiteral("Movimentação Exercício"),
               simNao(RadioButton3, RadioButton4, "RadioButton3", "RadioButton4"));
    l->addWidget(Panel1);

    Panel4 = new QGroupBox(QStringLiteral("Retificadora"), ClientArea);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* f4 = new QFormLayout(Panel4);
    CB_Tipo_GIA_Substituta = combo(Panel4, "CB_Tipo_GIA_Substituta", {QStringLiteral("1 - Normal")});
    CB_Tipo_GIA_Substituida = combo(Panel4, "CB_Tipo_GIA_Substituida",
                                    {QStringLiteral("1 - Normal"), QStringLiteral("3 - Retificadora")});
    CB_Forma_Entr_Subst = combo(Panel4, "CB_Forma_Entr_Subst", {QStringLiteral("1 - Mensal"), QStringLiteral("2 - Anual")});
    CB_Justif_Codigo = combo(Panel4, "CB_Justif_Codigo",
                             {QStringLiteral("1 - Reativação de Atividade de Contribuínte"),
                              QStringLiteral("2 - Início de Atividade após Início do Período"),
                              QStringLiteral("3 - Mudança na Forma de Entrega")});
    f4->addRow(QStringLiteral("Tipo GIA Substituta"), CB_Tipo_GIA_Substituta);
    f4->addRow(QStringLiteral("Tipo GIA Substituida"), CB_Tipo_GIA_Substituida);
    f4->addRow(QStringLiteral("Forma Entr. Substituida"), CB_Forma_Entr_Subst);
    f4->addRow(QStringLiteral("Justif. Código"), CB_Justif_Codigo);
    auto* substituida = new QGroupBox(QStringLiteral("Substituida"), Panel4);
    auto* fs = new QHBoxLayout(substituida);
    cxSEMesISubstituida = spin(substituida, "cxSEMesISubstituida", false);
    cxSEMesFSubstituida = spin(substituida, "cxSEMesFSubstituida", false);
    edtAnoSubstituida = spin(substituida, "edtAnoSubstituida", true);
    fs->addWidget(new QLabel(QStringLiteral("Mês Inicial"), substituida));
    fs->addWidget(cxSEMesISubstituida);
    fs->addWidget(new QLabel(QStringLiteral("Mês Final"), substituida));
    fs->addWidget(cxSEMesFSubstituida);
    fs->addWidget(new QLabel(QStringLiteral("Ano"), substituida));
    fs->addWidget(edtAnoSubstituida);
    f4->addRow(substituida);
    auto* mudanca = new QGroupBox(QStringLiteral("Mudança"), Panel4);
    auto* fm = new QHBoxLayout(mudanca);
    cxSEMesMudanca = spin(mudanca, "cxSEMesMudanca", false);
    cxSEAnoMudanca = spin(mudanca, "cxSEAnoMudanca", true);
    fm->addWidget(new QLabel(QStringLiteral("Mês"), mudanca));
    fm->addWidget(cxSEMesMudanca);
    fm->addWidget(new QLabel(QStringLiteral("Ano"), mudanca));
    fm->addWidget(cxSEAnoMudanca);
    f4->addRow(mudanca);
    l->addWidget(Panel4);
    Panel4->setVisible(false);
    l->addStretch();

    dialogs::connectGuarded(ComboBox_tipo, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox_tipoChange(); });
    dialogs::connectGuarded(edtAnoSubstituida, &QSpinBox::editingFinished, this, [this] { edtAnoSubstituidaExit(); });
    dialogs::connectGuarded(cxSEAnoMudanca, &QSpinBox::editingFinished, this, [this] { cxSEAnoMudancaExit(); });
    resize(520, 200);
}

void TF_ExportacaoNovaGIA0210::FormShow()
{
    TF_Print_Form5::FormShow();
    const QDate hoje = QDate::currentDate();
    edtAnoSubstituida->setValue(hoje.year());
    cxSEAnoMudanca->setValue(hoje.year());
    for (QSpinBox* s : {cxSEMesISubstituida, cxSEMesFSubstituida, cxSEMesMudanca})
        s->setValue(hoje.month());
    for (QComboBox* c : {CB_Tipo_GIA_Substituta, CB_Tipo_GIA_Substituida, CB_Forma_Entr_Subst, CB_Justif_Codigo})
        c->setCurrentIndex(0);
    uf_ = gia::ExportacaoGIA::ufEmpresa(Data_Base(), v_empresa);
    if (uf_ != QLatin1String("MS") && uf_ != QLatin1String("MT")) {
        Panel1->setVisible(false);
        Panel7->setVisible(false);
        ajustaAoConteudo();
        return;
    }
    Panel1->setVisible(true);
    for (QComboBox* c : {ComboBox_tipo, ComboBox_Motivo, ComboBox_Periodicidade, ComboBox_TipoContabilista})
        c->setCurrentIndex(0);
    if (uf_ == QLatin1String("MS")) {
        const QSignalBlocker b(ComboBox_tipo);
        ComboBox_tipo->clear();
        ComboBox_tipo->addItems({QStringLiteral("1 - Normal"), QStringLiteral("3 - Retificadora")});
        ComboBox_tipo->setCurrentIndex(0);
        Panel6->setVisible(false);
        Panel1->setVisible(false);
    }
    ajustaAoConteudo();
}

void TF_ExportacaoNovaGIA0210::ComboBox_tipoChange()
{
    Panel4->setVisible(ComboBox_tipo->currentText().startsWith(u'3'));
    ajustaAoConteudo();
}

void TF_ExportacaoNovaGIA0210::edtAnoSubstituidaExit()
{
    completaAno(edtAnoSubstituida);
}

void TF_ExportacaoNovaGIA0210::cxSEAnoMudancaExit()
{
    completaAno(cxSEAnoMudanca);
}

gia::OpcoesGIA TF_ExportacaoNovaGIA0210::opcoes() const
{
    gia::OpcoesGIA o;
    o.tipo = ComboBox_tipo->currentText();
    o.motivo = ComboBox_Motivo->currentText();
    o.periodicidade = ComboBox_Periodicidade->currentText();
    o.caixaInicio = CurrencyEdit_CaixaInicio->value() == 0 ? QString() : QString::number(CurrencyEdit_CaixaInicio->value(), 'f', 2);
    o.caixaFinal = CurrencyEdit_CaixaFinal->value() == 0 ? QString() : QString::number(CurrencyEdit_CaixaFinal->value(), 'f', 2);
    o.funcionariosInicio = QString::number(qint64(CurrencyEdit_FuncionariosInicio->value()));
    o.funcionariosFinal = QString::number(qint64(CurrencyEdit_FuncionariosFinal->value()));
    o.tipoContabilista = ComboBox_TipoContabilista->currentText();
    o.movimentacaoPeriodo = RadioButton1->isChecked();
    o.movimentacaoExercicio = RadioButton3->isChecked();
    o.tipoGiaSubstituta = CB_Tipo_GIA_Substituta->currentText();
    o.tipoGiaSubstituida = CB_Tipo_GIA_Substituida->currentText();
    o.formaEntrSubst = CB_Forma_Entr_Subst->currentText();
    o.justifCodigo = CB_Justif_Codigo->currentText();
    o.anoSubstituida = QStringLiteral("%1").arg(edtAnoSubstituida->value(), 4, 10, QLatin1Char('0'));
    o.mesISubstituida = mes(cxSEMesISubstituida);
    o.mesFSubstituida = mes(cxSEMesFSubstituida);
    o.anoMudanca = QStringLiteral("%1").arg(cxSEAnoMudanca->value(), 4, 10, QLatin1Char('0'));
    o.mesMudanca = mes(cxSEMesMudanca);
    return o;
}

void TF_ExportacaoNovaGIA0210::B_ImprimeClick(QObject* Sender)
{
    B_VisualizaClick(Sender);
}

void TF_ExportacaoNovaGIA0210::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    concluido_ = false;
    if (cxSEMesISubstituida->value() > cxSEMesFSubstituida->value()
        && gia::ExportacaoGIA::ufEmpresa(Data_Base(), v_empresa) == QLatin1String("MS")) {
        dialogs::warning(QStringLiteral("O mês inicial da GIA substituída não pode ser maior que o mês final."), this);
        cxSEMesISubstituida->setFocus();
        dialogs::abortSilently();
    }
    gia::ExportacaoGIA run(Data_Base(), {.empresa = v_empresa,
                                         .idApuracao = v_id_apuracao,
                                         .dataInicial = v_data_inicial,
                                         .dataFinal = v_data_final,
                                         .arquivo = v_arquivo.trimmed(),
                                         .geracao = geracao_},
                           opcoes());
    run.gerar();
    concluido_ = true;
}
