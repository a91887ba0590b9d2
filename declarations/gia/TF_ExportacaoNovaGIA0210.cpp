#include "TF_ExportacaoNovaGIA0210.h"

#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/AmountEdit.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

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

// A month edit: two digits typed freely; left (Enter, Tab, a click
// elsewhere) with a month outside 1 to 12 it keeps its last month, takes the
// focus back and calls `invalido`.
class SpinMes : public SpinDigitos {
public:
    explicit SpinMes(QWidget* pai)
        : SpinDigitos(pai, 2)
    {
        setRange(1, 12);
        setValue(1);
        // The month typed counts when the edit is left, so a refused one leaves the last month.
        setKeyboardTracking(false);
    }

    std::function<void()> invalido;

protected:
    QValidator::State validate(QString& texto, int&) const override
    {
        const QString t = texto.trimmed();
        if (t.size() > 2 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            return QValidator::Invalid;
        return t.isEmpty() || !mesValido(t) ? QValidator::Intermediate : QValidator::Acceptable;
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            confere(false);
        SpinDigitos::keyPressEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        confere(true);
        SpinDigitos::focusOutEvent(e);
    }

private:
    static bool mesValido(const QString& t)
    {
        const int m = t.toInt();
        return m >= 1 && m <= 12;
    }
    // A month typed outside 1 to 12 is refused: the edit shows its last month again.
    void confere(bool saindo)
    {
        const QString t = lineEdit()->text().trimmed();
        if (t.isEmpty() || mesValido(t))
            return;
        lineEdit()->setText(textFromValue(value()));
        if (!saindo) {
            if (invalido)
                invalido();
            return;
        }
        // Leaving: the message once the focus has moved, then the focus back
        // here once the message's window has given it back to the form.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (invalido)
                    invalido();
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        setFocus(Qt::OtherFocusReason);
                        selectAll();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
};

// A month (1 to 12, two digits) or a year (four digits) spin edit.
QSpinBox* spin(QWidget* pai, const char* nome, bool ano)
{
    QSpinBox* s = nullptr;
    if (ano) {
        s = new SpinDigitos(pai, 4);
        s->setRange(0, 9999);
    } else {
        s = new SpinMes(pai);
    }
    s->setObjectName(QString::fromLatin1(nome));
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

// Cash amounts (2 decimals) and head counts (none), never negative.
widgets::AmountEdit* moeda(QWidget* pai, const char* nome, const QString& legenda, int decimais)
{
    auto* d = new widgets::AmountEdit(legenda, {decimais, false}, pai);
    d->setObjectName(QString::fromLatin1(nome));
    return d;
}

// The typed amount in the run's notation ("2500.75"); empty for an empty
// editor or zero when `zeroVazio`.
QString valorDigitado(const widgets::AmountEdit* e, bool zeroVazio)
{
    const widgets::AmountText::Parsed p = widgets::AmountText::parse(e->text(), e->rules());
    if (!p.ok() || (zeroVazio && p.value == 0))
        return {};
    return QString::number(p.value, 'f', e->rules().decimals);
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
    const auto linhaValor = [&](widgets::AmountEdit*& e, const char* nome, const QString& legenda, int decimais) {
        e = moeda(Panel1, nome, legenda, decimais);
        f1->addRow(legenda, e);
    };
    linhaValor(CurrencyEdit_CaixaInicio, "CurrencyEdit_CaixaInicio", QStringLiteral("Caixa Início"), 2);
    linhaValor(CurrencyEdit_CaixaFinal, "CurrencyEdit_CaixaFinal", QStringLiteral("Caixa Final"), 2);
    linhaValor(CurrencyEdit_FuncionariosInicio, "CurrencyEdit_FuncionariosInicio",
               QStringLiteral("No. Funcionários Início"), 0);
    linhaValor(CurrencyEdit_FuncionariosFinal, "CurrencyEdit_FuncionariosFinal",
               QStringLiteral("No. Funcionários Final"), 0);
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
    for (QSpinBox* s : {cxSEMesISubstituida, cxSEMesFSubstituida, cxSEMesMudanca})
        static_cast<SpinMes*>(s)->invalido = [this] { dialogs::guarded([this] { cxSEMesFSubstituidaPropertiesValidate(); }); };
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

void TF_ExportacaoNovaGIA0210::cxSEMesFSubstituidaPropertiesValidate()
{
    dialogs::error(QStringLiteral("Mês inválido!"), this);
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
    o.caixaInicio = valorDigitado(CurrencyEdit_CaixaInicio, true);
    o.caixaFinal = valorDigitado(CurrencyEdit_CaixaFinal, true);
    o.funcionariosInicio = valorDigitado(CurrencyEdit_FuncionariosInicio, false);
    o.funcionariosFinal = valorDigitado(CurrencyEdit_FuncionariosFinal, false);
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
    // A value that is not a number stops before any file (message, focus on its field).
    if (Panel1->isVisible())
        for (widgets::AmountEdit* e : {CurrencyEdit_CaixaInicio, CurrencyEdit_CaixaFinal,
                                       CurrencyEdit_FuncionariosInicio, CurrencyEdit_FuncionariosFinal})
            e->checkedValue();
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
