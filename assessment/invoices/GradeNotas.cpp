/*
 * Builds the description of the exit and entry item grids from tables written in code. bandas()
 * chooses and orders the bands for one side, and coluna() turns each table row into a read-only
 * grid column. layout() joins the bands into one column list, noting where each band starts, then
 * reopens the mark and the three code fields for editing and adds the hidden item id. The grid
 * window later finds columns by the field names given here, so a renamed field must also change in
 * the queries and in the names returned by the small functions below.
 */
#include "GradeNotas.h"

namespace {

using widgets::DbGridColumn;

// The display formats: amounts, ICMS and ST rates, the other rates.
const QString kValor = QStringLiteral("#,##0.00");
const QString kTaxa4 = QStringLiteral("#,##0.0000%");
const QString kTaxa2 = QStringLiteral("#,##0.00%");

// One grid column as a table row. The tables fill it by position, so a new member in the middle
// would shift the values of every row below.
struct Coluna {
    const char* campo;
    const char* titulo; // empty: the field's name
    int formato;        // 0 none, 1 amount, 2 rate with 4 decimals, 3 rate with 2, 4 date
    bool soma;
};

// A header and the columns under it. An empty title still makes a band, so the bands follow each
// other without gaps over the visible columns.
struct Banda {
    const char* titulo;
    QVector<Coluna> colunas;
};

// Expects both texts to be non-null, since the first character of the caption is read to see
// whether it is empty. {"UF", "", 0, false} therefore gets the caption UF. Captions carry accents
// and are read as UTF-8, while the field names are plain ASCII.
DbGridColumn coluna(const Coluna& c)
{
    DbGridColumn d;
    d.fieldName = QString::fromLatin1(c.campo);
    d.caption = *c.titulo ? QString::fromUtf8(c.titulo) : d.fieldName;
    switch (c.formato) {
    case 1:
        d.displayFormat = kValor;
        break;
    case 2:
        d.displayFormat = kTaxa4;
        break;
    case 3:
        d.displayFormat = kTaxa2;
        break;
    case 4:
        d.displayFormat = QStringLiteral("dd/mm/yyyy");
        break;
    // Format 0 ends here and leaves the display format of a new column untouched.
    default:
        break;
    }
    // Locked by default; layout() unlocks the few editable fields, so a column added to a table
    // cannot be typed into by accident.
    d.readOnly = true;
    // Only amounts that can be added up ask for a sum. The unit price shares their format but has
    // no total, because adding unit prices means nothing.
    if (c.soma)
        d.footer = DbGridColumn::Footer::Sum;
    return d;
}

// The order in which the bands are appended at the end is their order in the grid. Exits get 10
// bands and entries 11: entries add the asset and "Diferencial" bands, exits add DIFAL.
QVector<Banda> bandas(bool saida)
{
    const Banda inicio{"", {{"MODELO", "Modelo", 0, false}, {"COD_SIT", "Situação", 0, false},
                            {"REGISTRO_EFD", "Bloco SPED", 0, false}}};
    const Banda notaSaida{"Nota Fiscal de Saída",
                          {{"ECF", "", 0, false}, {"CODIGO_EMPRESA", "Empresa", 0, false}, {"ESPECIE", "Espécie", 0, false},
                           {"SERIE", "Série", 0, false}, {"DOCUMENTO", "Documento", 0, false},
                           {"DATA_EMISSAO", "Data Emissão", 4, false}, {"CATEGORIA", "Categoria", 0, false},
                           {"COD_SIT", "Situação NFe", 0, false}, {"FORMA_EMISSAO", "Forma Emissão", 0, false}}};
    const Banda notaEntrada{"Nota Fiscal de Entrada",
                            {{"ESPECIE", "Espécie", 0, false}, {"CODIGO_EMPRESA", "Empresa", 0, false},
                             {"SERIE", "Série", 0, false}, {"DOCUMENTO", "Documento", 0, false},
                             {"DATA_EMISSAO", "Data Emissão", 4, false}, {"DATA_SAIDA_ENTRADA", "Data Entrada", 4, false},
                             {"CATEGORIA", "Categoria", 0, false}, {"SITUACAO", "Situação NFe", 0, false},
                             {"FORMA_EMISSAO", "Forma Emissão", 0, false}}};
    // Filled step by step because the exit-only columns sit between the shared ones: exits end
    // with 10 columns, entries with 7.
    QVector<Coluna> participante{{"CPF_CNPJ", "CNPJ", 0, false},         {"RG_INSCRICAO", "IE", 0, false},
                                 {"RAZAO_SOCIAL", "Razão Social", 0, false}, {"CODIGO_MUNICIPIO", "Código Município", 0, false},
                                 {"UF", "", 0, false},                    {"TIPO_PESSOA", "Tipo Pessoa", 0, false}};
    if (saida)
        participante << Coluna{"SUFRAMA", "Sufarma", 0, false} << Coluna{"DATA_VALIDADE_SUFRAMA", "Validade", 4, false};
    participante << Coluna{"SIMPLES_NACIONAL", "Simples Nac.", 0, false};
    if (saida)
        participante << Coluna{"DESCRICAO_CONSUMIDOR_FINAL", "Consumidor Final", 0, false};
    const Banda bem{"Dados Bem", {{"CODIGO_BEM_INICIAL", "Código Bem", 0, false},
                                  {"ID_CATEGORIA_BEM", "Código Categoria", 0, false},
                                  {"CATEGORIA_BEM", "Descrição Categoria", 0, false}}};
    const Banda produto{"", {{"NCM", "", 0, false},
                             {"CODIGO_PRODUTO", "Produto", 0, false},
                             {"DESCRICAO", "Descrição", 0, false},
                             {"QUANTIDADE", "Quantidade", 0, false},
                             {"UNIDADE_MEDIDA", "Unidade", 0, false},
                             {"VALOR_UNITARIO", "Unitário", 1, false},
                             {"VALOR_DESCONTO", "Desconto", 1, true},
                             {"DESPESAS_ACESSORIAS", "Desp. Acessorias", 1, true},
                             {"TOTAL_ITEM", "Total Produtos", 1, true},
                             {"VALOR_CONTABIL", "Valor Contábil", 1, true},
                             {"CFOP", "", 0, false},
                             {"CONTA_CONTABIL", "Conta Contábil", 0, false}}};
    // Both sides end with 8 columns, but not the same ones: each has one conditional column of its
    // own, placed before "Isentas" for entries and last for exits.
    QVector<Coluna> icms{{"CST_ICMS", "CST", 0, false},
                         {"BASE_CALCULO_ICMS", "Base Cálculo", 1, true},
                         {"ALIQUOTA_ICMS", "Alíquota", 2, false},
                         {"ALIQUOTA_REDUCAO_ICMS", "Redução", 2, false},
                         {"VALOR_ICMS", "Valor Imposto", 1, true}};
    // This must stay the field that campoCondicional(false) names, or the grid finds no column to
    // show or hide. The same holds for the exit column added below.
    if (!saida)
        icms << Coluna{"VALOR_DESONERACAO_ICMS", "Valor Desoneração", 1, true};
    icms << Coluna{"VALOR_ICMS_ISENTAS", "Isentas", 1, true} << Coluna{"VALOR_ICMS_OUTRAS", "Outras", 1, true};
    if (saida)
        icms << Coluna{"VALOR_ESTORNO_DEBITO_INDEVIDO", "Estorno Débito Indevido", 1, true};
    const Banda diferencial{"Diferencial", {{"DIFERENCIAL_ALIQUOTA_ICMS", "Alíquota", 3, false},
                                            {"VALOR_DIFAL", "Valor", 1, true}}};
    const Banda ipi{"IPI", {{"CST_IPI", "CST", 0, false},
                            {"BASE_CALCULO_IPI", "Base Cálculo", 1, true},
                            {"ALIQUOTA_IPI", "Alíquota", 3, false},
                            {"VLR_IPI_ITEM", "Valor Imposto", 1, true},
                            {"VALOR_IPI_ISENTAS", "Isentas", 1, true},
                            {"VALOR_IPI_OUTRAS", "Outras", 1, true}}};
    const Banda st{"ST", {{"BASE_CALCULO_ICMS_ST", "Base Cálculo", 1, true},
                          {"ALIQUOTA_ICMS_ST", "Alíquota", 2, false},
                          {"ALIQUOTA_REDUCAO_ST", "Redução", 2, false},
                          {"VALOR_ICMS_ST", "Valor Imposto", 1, true}}};
    const Banda difal{"DIFAL", {{"BASE_CALCULO_ICMS_UF_DESTINO", "Base Cálculo", 1, true},
                                {"ALIQ_ICMS_INTERNA_UF_DESTINO", "Alíquota Interna", 3, false},
                                {"ALIQ_INT_REDUCAO_DEST_DIFAL", "Redução", 3, false},
                                {"ALIQUOTA_ICMS_INTER", "Alíquota ICMS", 3, false},
                                {"VR_ICMS_INTER_UF_REM_TOT", "Valor Remetente", 1, true},
                                {"VLR_ICMS_INTER_UF_DESTINO_TOT", "Valor Destinatário", 1, true},
                                {"VLR_COMBATE_POBREZA_TOT", "Fundo Combate Pobreza", 1, true}}};
    const Banda credito{"Crédito Presumido / Crédito Outorgado",
                        {{"BASE_CREDITO_PRESUMIDO", "Base Cálculo", 1, true},
                         {"ALIQUOTA_CREDITO_PRESUMIDO", "Alíquota", 3, false},
                         {"VALOR_CREDITO_PRESUMIDO", "Valor", 1, true},
                         {"COD_AJUSTE_CREDITO_PRESUMIDO", "Código Ajuste Doc. Fiscal", 0, false},
                         {"COD_AJUSTE_PRESUMIDO_APURACAO", "Código Ajuste Apuração ICMS", 0, false},
                         {"ID_HISTORICO_CRED_PRESUMIDO", "Histórico", 0, false},
                         {"DESCRICAO_HIST_CRED_PRESUMIDO", "Descrição", 0, false}}};

    // The caption of the mark is a single space on purpose: an empty one would make coluna() show
    // the field name SELECIONADO as the title.
    QVector<Banda> r{Banda{"", {{"SELECIONADO", " ", 0, false}}}, inicio, saida ? notaSaida : notaEntrada,
                     Banda{"Participante", participante}};
    if (!saida)
        r << bem;
    r << produto << Banda{"ICMS", icms};
    if (!saida)
        r << diferencial;
    r << ipi << st;
    if (saida)
        r << difal;
    r << credito;
    return r;
}

} // namespace

// Built on the first call and then shared by reference. layout() unlocks these fields, and the
// grid window uses the same list for its per-cell lock and background, so the three stay in step.
const QStringList& GradeNotas::camposCodigo()
{
    static const QStringList l{QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("COD_AJUSTE_PRESUMIDO_APURACAO"),
                               QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO")};
    return l;
}

QString GradeNotas::campoCondicional(bool saida)
{
    return saida ? QStringLiteral("VALOR_ESTORNO_DEBITO_INDEVIDO") : QStringLiteral("VALOR_DESONERACAO_ICMS");
}

// No column of the layout shows this field. It is read straight from the opened dataset, so the
// query of that side has to return it.
QString GradeNotas::campoQuantidade(bool saida)
{
    return saida ? QStringLiteral("QTDE_ESTORNO_DEBITO_INDEVIDO") : QStringLiteral("QTDE_VALOR_DESONERACAO_ICMS");
}

QColor GradeNotas::fundoEditavel()
{
    return QColor(0xFF, 0xFF, 0xE1);
}

GradeNotas::Layout GradeNotas::layout(bool saida)
{
    Layout l;
    for (const Banda& b : bandas(saida)) {
        // The start of a band is the number of columns collected so far, so it must be taken
        // before the band's own columns are appended. For exits the mark starts at 0 with 1
        // column, the next band at 1 with 3, the exit note at 4 with 9, and the participant at 13.
        l.bandas << CabecalhoBandas::Banda{QString::fromUtf8(b.titulo), int(l.colunas.size()), int(b.colunas.size())};
        for (const Coluna& c : b.colunas)
            l.colunas << coluna(c);
    }
    // A second pass over the finished list lifts the lock set by coluna() from the mark and the
    // three codes, and from nothing else.
    for (widgets::DbGridColumn& c : l.colunas) {
        if (c.fieldName == QLatin1String("SELECIONADO")) {
            c.checkBox = true;
            c.readOnly = false;
            c.width = 28;
        } else if (camposCodigo().contains(c.fieldName)) {
            c.readOnly = false;
            // The two adjustment codes take the same limit of 10 characters as the editors of the
            // change window. The history gets no such limit here; it is checked against its table
            // instead.
            c.maxLength = c.fieldName == QLatin1String("ID_HISTORICO_CRED_PRESUMIDO") ? 0 : 10;
        }
    }
    // The item's id travels hidden.
    widgets::DbGridColumn id = widgets::DbGridColumn::field(QStringLiteral("ID_ITEM_NOTA"));
    id.visible = false;
    id.readOnly = true;
    // Appended after the last band was counted, so no band spans it and the recorded starts stay
    // right. Posting a changed row reads this id to know which item to write.
    l.colunas << id;
    return l;
}
