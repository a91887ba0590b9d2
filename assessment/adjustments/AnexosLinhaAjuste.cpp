#include "AnexosLinhaAjuste.h"

#include <widgets/AmountText.h>

#include <assessment/SqlResource.h>

#include <db/Value.h>

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

bool vazio(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

double sequencia(kdb::Connection& db, const char* nome)
{
    return db.selectValue(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(QString::fromLatin1(nome)))
        .toDouble();
}

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

} // namespace

std::optional<AnexosLinhaAjuste::TabelaRessarcimento> AnexosLinhaAjuste::tabelaRessarcimento(int subItem)
{
    static const int q25[] = { 218, 219, 704, 705, 706, 707, 729, 730 };
    static const int q26[] = { 210, 211 };
    static const int q27[] = { 701, 702 };
    static const int q28[] = { 220, 221, 223, 740, 741, 744, 745 };
    const auto em = [subItem](const auto& lista) {
        return std::find(std::begin(lista), std::end(lista), subItem) != std::end(lista);
    };
    if (em(q25))
        return tabelaPorCodigo(QStringLiteral("Q25"));
    if (em(q26))
        return tabelaPorCodigo(QStringLiteral("Q26"));
    if (em(q27))
        return tabelaPorCodigo(QStringLiteral("Q27"));
    if (em(q28))
        return tabelaPorCodigo(QStringLiteral("Q28"));
    return std::nullopt;
}

std::optional<AnexosLinhaAjuste::TabelaRessarcimento> AnexosLinhaAjuste::tabelaPorCodigo(
    const QString& codigo)
{
    if (codigo == QLatin1String("Q25"))
        return TabelaRessarcimento { codigo, true, false, false, false, QStringLiteral("I.E.") };
    if (codigo == QLatin1String("Q26"))
        return TabelaRessarcimento { codigo, true, true, true, false, s("I.E.Substituído") };
    if (codigo == QLatin1String("Q27"))
        return TabelaRessarcimento { codigo, true, true, false, false, s("I.E.Substituído") };
    if (codigo == QLatin1String("Q28"))
        return TabelaRessarcimento { codigo, false, false, false, true, QStringLiteral("I.E.") };
    return std::nullopt;
}

QString AnexosLinhaAjuste::textoSemSubItem()
{
    return s("Não existe SubItem para ressarcimento!");
}

void AnexosLinhaAjuste::preparaRessarcimento(kdb::Dataset& ds, double idLinha)
{
    ds.close();
    ds.setSql(assessmentSql(QStringLiteral("adjustments/Q_Ressarcimento.sql")));
    ds.setParam(QStringLiteral("ID_APURACAO_ICMS_ITEM"), idLinha);
    ds.setCachedUpdates(true);
    ds.setUpdateSql({ s("UPDATE KORVA_FIS.RESSARCIMENTO SET IE = :IE, NOTA_FISCAL = :NOTA_FISCAL, "
                        "DATA_INICIAL = :DATA_INICIAL,"
                        " DATA_FINAL = :DATA_FINAL, VALOR = :VALOR, CODIGO_AUTORIZACAO = :CODIGO_AUTORIZACAO"
                        " WHERE ID_RESSARCIMENTO = :OLD_ID_RESSARCIMENTO"),
        s("INSERT INTO KORVA_FIS.RESSARCIMENTO (ID_RESSARCIMENTO, ID_APURACAO_ICMS_ITEM, TIPO_TABELA, IE,"
          " NOTA_FISCAL, DATA_INICIAL, DATA_FINAL, VALOR, CODIGO_AUTORIZACAO) VALUES (:ID_RESSARCIMENTO,"
          " :ID_APURACAO_ICMS_ITEM, :TIPO_TABELA, :IE, :NOTA_FISCAL, :DATA_INICIAL, :DATA_FINAL, :VALOR,"
          " :CODIGO_AUTORIZACAO)"),
        s("DELETE FROM KORVA_FIS.RESSARCIMENTO WHERE ID_RESSARCIMENTO = :OLD_ID_RESSARCIMENTO") });
}

void AnexosLinhaAjuste::preparaAdicional(kdb::Dataset& ds, double idLinha)
{
    ds.close();
    ds.setSql(assessmentSql(QStringLiteral("adjustments/Q_Adicional.sql")));
    ds.setParam(QStringLiteral("ID_APURACAO_ICMS_ITEM"), idLinha);
    ds.setCachedUpdates(true);
    ds.setUpdateSql(
        { s("UPDATE KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS SET DOCUMENTO_ARRECADACAO = "
            ":DOCUMENTO_ARRECADACAO,"
            " NUMERO_PROCESSO = :NUMERO_PROCESSO, ORIGEM_PROCESSO = :ORIGEM_PROCESSO, DESCRICAO = :DESCRICAO,"
            " DESCRICAO_COMPLEMENTAR = :DESCRICAO_COMPLEMENTAR"
            " WHERE ID_HIST_ICMS_ADICIONAIS = :OLD_ID_HIST_ICMS_ADICIONAIS"),
            s("INSERT INTO KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS (ID_HIST_ICMS_ADICIONAIS, "
              "ID_APURACAO_ICMS_ITEM,"
              " DOCUMENTO_ARRECADACAO, NUMERO_PROCESSO, ORIGEM_PROCESSO, DESCRICAO, DESCRICAO_COMPLEMENTAR)"
              " VALUES (:ID_HIST_ICMS_ADICIONAIS, :ID_APURACAO_ICMS_ITEM, :DOCUMENTO_ARRECADACAO,"
              " :NUMERO_PROCESSO, :ORIGEM_PROCESSO, :DESCRICAO, :DESCRICAO_COMPLEMENTAR)"),
            s("DELETE FROM KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS"
              " WHERE ID_HIST_ICMS_ADICIONAIS = :OLD_ID_HIST_ICMS_ADICIONAIS") });
}

void AnexosLinhaAjuste::preparaDocumentos(kdb::Dataset& ds, double idLinha)
{
    ds.close();
    ds.setSql(assessmentSql(QStringLiteral("adjustments/Q_Documentos.sql")));
    ds.setParam(QStringLiteral("ID_APURACAO_ICMS_ITEM"), idLinha);
    ds.setCachedUpdates(true);
    ds.setUpdateSql(
        { s("UPDATE KORVA_FIS.HISTORICO_ICMS_DOC SET ID_ENTIDADE_EMITENTE = :ID_ENTIDADE_EMITENTE,"
            " NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO, TIPO = :TIPO, SERIE = :SERIE, SUBSERIE = :SUBSERIE,"
            " EMISSAO = :EMISSAO, CHAVE_ACESSO = :CHAVE_ACESSO, MODELO = :MODELO"
            " WHERE ID_HISTORICO_ICMS_DOC = :OLD_ID_HISTORICO_ICMS_DOC"),
            s("INSERT INTO KORVA_FIS.HISTORICO_ICMS_DOC (ID_HISTORICO_ICMS_DOC, ID_APURACAO_ICMS_ITEM,"
              " ID_ENTIDADE_EMITENTE, NUMERO_DOCUMENTO, TIPO, SERIE, SUBSERIE, EMISSAO, CHAVE_ACESSO, MODELO)"
              " VALUES (:ID_HISTORICO_ICMS_DOC, :ID_APURACAO_ICMS_ITEM, :ID_ENTIDADE_EMITENTE,"
              " :NUMERO_DOCUMENTO, :TIPO, :SERIE, :SUBSERIE, :EMISSAO, :CHAVE_ACESSO, :MODELO)"),
            s("DELETE FROM KORVA_FIS.HISTORICO_ICMS_DOC WHERE ID_HISTORICO_ICMS_DOC = "
              ":OLD_ID_HISTORICO_ICMS_DOC") });
}

void AnexosLinhaAjuste::preparaItens(kdb::Dataset& ds, double idDocumento)
{
    ds.close();
    ds.setSql(assessmentSql(QStringLiteral("adjustments/Q_Itens.sql")));
    ds.setParam(QStringLiteral("ID_HISTORICO_ICMS_DOC"), idDocumento);
    ds.setCachedUpdates(true);
    ds.setUpdateSql({ s("UPDATE KORVA_FIS.HISTORICO_ICMS_DOC_ITENS SET CODIGO_MATERIAL = :CODIGO_MATERIAL,"
                        " VALOR_AJUSTE = :VALOR_AJUSTE WHERE ID_DOC_ITEM = :OLD_ID_DOC_ITEM"),
        s("INSERT INTO KORVA_FIS.HISTORICO_ICMS_DOC_ITENS (ID_DOC_ITEM, ID_HISTORICO_ICMS_DOC, "
          "CODIGO_MATERIAL)"
          " VALUES (:ID_DOC_ITEM, :ID_HISTORICO_ICMS_DOC, :CODIGO_MATERIAL)"),
        s("DELETE FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS WHERE ID_DOC_ITEM = :OLD_ID_DOC_ITEM") });
}

void AnexosLinhaAjuste::novoRessarcimento(
    kdb::Dataset& ds, double idLinha, const QVariant& dataInicial, const QVariant& dataFinal)
{
    ds.setField(QStringLiteral("ID_RESSARCIMENTO"), sequencia(ds.connection(), "KORVA_FIS.SQ_RESSARCIMENTO"));
    ds.setField(QStringLiteral("ID_APURACAO_ICMS_ITEM"), idLinha);
    ds.setField(QStringLiteral("DATA_INICIAL"), dataInicial);
    ds.setField(QStringLiteral("DATA_FINAL"), dataFinal);
}

void AnexosLinhaAjuste::novoAdicional(kdb::Dataset& ds, double idLinha)
{
    ds.setField(QStringLiteral("ID_HIST_ICMS_ADICIONAIS"),
        sequencia(ds.connection(), "KORVA_FIS.SQ_HIST_ICMS_INF_ADICIONAL"));
    ds.setField(QStringLiteral("ID_APURACAO_ICMS_ITEM"), idLinha);
    ds.setField(QStringLiteral("ORIGEM_PROCESSO"), QStringLiteral("0"));
}

void AnexosLinhaAjuste::novoDocumento(kdb::Dataset& ds, double idLinha, const QDate& hoje)
{
    ds.setField(
        QStringLiteral("ID_HISTORICO_ICMS_DOC"), sequencia(ds.connection(), "KORVA_FIS.SQ_HIST_ICMS_DOCS"));
    ds.setField(QStringLiteral("ID_APURACAO_ICMS_ITEM"), idLinha);
    ds.setField(QStringLiteral("TIPO"), QStringLiteral("E"));
    ds.setField(QStringLiteral("EMISSAO"), kdb::isoDate(hoje));
}

void AnexosLinhaAjuste::novoItem(kdb::Dataset& ds, double idDocumento, double codigoMaterial)
{
    ds.append();
    ds.setField(
        QStringLiteral("ID_DOC_ITEM"), sequencia(ds.connection(), "KORVA_FIS.SQ_HIST_ICMS_DOC_ITENS"));
    ds.setField(QStringLiteral("ID_HISTORICO_ICMS_DOC"), idDocumento);
    ds.setField(QStringLiteral("CODIGO_MATERIAL"), codigoMaterial);
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
}

std::optional<QString> AnexosLinhaAjuste::recusaAdicional(
    const QVariant& documentoArrecadacao, const QVariant& numeroProcesso, const QVariant& descricao)
{
    if (vazio(documentoArrecadacao) && vazio(numeroProcesso))
        return s(
            "É obrigatório preencher o Documento Arrecadação ou o Número do Processo. Por Favor, Verifique!");
    if (!vazio(numeroProcesso) && vazio(descricao))
        return s("É obrigatório informar uma descrição!");
    return std::nullopt;
}

std::optional<QString> AnexosLinhaAjuste::recusaDocumento(
    const QVariant& numero, const QVariant& modelo, const QVariant& emitente, const QVariant& emissao)
{
    bool ok = false;
    const double n = numero.toString().trimmed().toDouble(&ok);
    if (vazio(numero) || !ok || !(n > 0))
        return s("O Número do Documento é obrigatório e/ou não pode ser zero.");
    if (vazio(modelo))
        return s("Atenção. É obrigatório informar o Modelo do documento. Por Favor, Verifique!");
    if (vazio(emitente))
        return s("É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!");
    if (vazio(emissao))
        return s("É obrigatório informar a Data de Emissão. Por Favor, Verifique!");
    return std::nullopt;
}

bool AnexosLinhaAjuste::materialAceito(
    kdb::Connection& db, double idDocumento, const QVariant& codigoMaterial)
{
    if (vazio(codigoMaterial))
        return false;
    return db.selectValue(s("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL m WHERE m.CODIGO_MATERIAL = :MATERIAL"
                            "   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS i"
                            "                    WHERE i.ID_HISTORICO_ICMS_DOC = :DOC AND i.CODIGO_MATERIAL "
                            "= m.CODIGO_MATERIAL)"),
                 { { QStringLiteral("MATERIAL"), codigoMaterial.toString().trimmed().toDouble() },
                     { QStringLiteral("DOC"), idDocumento } })
               .toInt()
        > 0;
}

std::optional<QString> AnexosLinhaAjuste::recusaValorItem(const QVariant& valor)
{
    const std::optional<double> v = valorItem(valor);
    if (vazio(valor) || !v || !(*v > 0))
        return s("O Valor não pode ser zero ou negativo, Por favor, Verifique!");
    return std::nullopt;
}

std::optional<double> AnexosLinhaAjuste::valorItem(const QVariant& valor)
{
    // A value typed into a new row's cell arrives as its text.
    if (valor.typeId() == QMetaType::QString) {
        const widgets::AmountText::Parsed p = widgets::AmountText::parse(valor.toString(), { 9, true });
        return p.ok() ? std::optional<double>(p.value) : std::nullopt;
    }
    bool ok = false;
    const double v = valor.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<QString> AnexosLinhaAjuste::recusaSomaItens(double somaItens, const QVariant& valorLinha)
{
    const double linha = vazio(valorLinha) ? 0.0 : valorLinha.toDouble();
    // Compared to the cent: 0.1 + 0.2 of items never exceeds a line of 0.30.
    if (std::round(somaItens * 100.0) <= std::round(linha * 100.0))
        return std::nullopt;
    return s("A Soma dos Itens (R$") + numeroSimples(somaItens)
        + s(") Não pode ser maior do que o Valor do Ajuste (R$") + numeroSimples(valorLinha) + u')';
}

std::optional<QString> AnexosLinhaAjuste::recusaItensSemValor(const kdb::Dataset& itens)
{
    if (!itens.isOpen())
        return std::nullopt;
    const int col = itens.fieldIndex(QStringLiteral("VALOR_AJUSTE"));
    for (int r = 0; r < itens.rowCount(); ++r)
        if (vazio(itens.value(r, col)))
            return s("Existem itens sem Valor de Ajuste. Por Favor, Verifique!");
    return std::nullopt;
}

QString AnexosLinhaAjuste::numeroSimples(const QVariant& valor)
{
    if (vazio(valor))
        return QStringLiteral("0");
    const double v = std::round(valor.toDouble() * 1e9) / 1e9;
    QString t = QString::number(v, 'f', 9);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(u'.', u',');
}
