#include "LinhasAjuste.h"

#include "CodigoAjuste.h"

#include <assessment/SqlResource.h>
#include <assessment/period/ApuracaoIcmsSituacao.h>
#include <framework/core/FrameworkError.h>

#include <db/Query.h>
#include <db/SqlSections.h>

namespace {

QString texto(const char* s)
{
    return QString::fromUtf8(s);
}

double sequencia(kdb::Connection& db, const char* nome)
{
    return db.selectValue(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(QString::fromLatin1(nome)))
        .toDouble();
}

bool vazio(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

} // namespace

LinhasAjuste::LinhasAjuste(kdb::Connection& db, const QString& tipo, const QString& detalhe,
    double codigoEmpresa, double idApuracao, bool parcial)
    : db_(db)
    , tipo_(TipoApuracao::Icms)
    , detalhe_(detalhe)
    , categoria_(CategoriaAjuste::daLegenda(detalhe))
    , codigoEmpresa_(codigoEmpresa)
    , idApuracao_(idApuracao)
    , parcial_(parcial)
{
    if (tipo.trimmed().isEmpty())
        throw FrameworkError(QStringLiteral("Campos não foram preenchidos.(Tipo)"));
    if (detalhe.trimmed().isEmpty())
        throw FrameworkError(QStringLiteral("Campos não foram preenchidos.(Detalhe)"));
    if (!(codigoEmpresa > 0))
        throw FrameworkError(QStringLiteral("Código da empresa é obrigatório"));
    if (!(idApuracao > 0))
        throw FrameworkError(QStringLiteral("Id da Apuração é obrigatório"));
    tipo_ = tipoApuracaoDe(tipo);
}

QString LinhasAjuste::colunaId() const
{
    switch (tipo_) {
    case TipoApuracao::Icms:
    case TipoApuracao::Feef:
        return QStringLiteral("ID_APURACAO_ICMS_ITEM");
    case TipoApuracao::Ipi:
        return QStringLiteral("ID_APURACAO_IPI_ITEM");
    case TipoApuracao::St:
        return QStringLiteral("ID_APURACAO_ICMS_ST_ITEM");
    case TipoApuracao::Difal:
    case TipoApuracao::Fcp:
        return QStringLiteral("ID_APURACAO_DIFAL_ITEM");
    }
    return {};
}

QString LinhasAjuste::colunaPai() const
{
    switch (tipo_) {
    case TipoApuracao::Icms:
    case TipoApuracao::Feef:
        return QStringLiteral("ID_APURACAO_ICMS");
    case TipoApuracao::Ipi:
        return QStringLiteral("ID_APURACAO_IPI");
    case TipoApuracao::St:
        return QStringLiteral("ID_APURACAO_ICMS_ST");
    case TipoApuracao::Difal:
    case TipoApuracao::Fcp:
        return QStringLiteral("ID_APURACAO_DIFAL");
    }
    return {};
}

void LinhasAjuste::preparaLista(kdb::Dataset& lista) const
{
    kdb::UpdateSql u;
    QString sql;
    switch (tipo_) {
    case TipoApuracao::Icms:
    case TipoApuracao::Feef: {
        const bool feef = tipo_ == TipoApuracao::Feef;
        sql = assessmentSql(QStringLiteral("adjustments/MainTable_ICMS.sql"));
        sql = kdb::alternaHintsSQL(
            kdb::alternaHintsSQL(sql, { QStringLiteral("ICMS") }, !feef), { QStringLiteral("FEEF") }, feef);
        u.insertSql
            = texto("INSERT INTO KORVA_FIS.APURACAO_ICMS_ITEM (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS,"
                    " ID_HISTORICO_ICMS, OBSERVACAO, VALOR, ORIGEM, CODIGO_AJUSTE, AUTOMATICO)"
                    " VALUES (:ID_APURACAO_ICMS_ITEM, :ID_APURACAO_ICMS, :Código, :Observação, :Valor, ")
            + (feef ? QStringLiteral("'F'") : QStringLiteral("'M'")) + QStringLiteral(", :CODIGO_AJUSTE, 0)");
        u.modifySql = texto("UPDATE KORVA_FIS.APURACAO_ICMS_ITEM SET ID_HISTORICO_ICMS = :Código,"
                            " OBSERVACAO = :Observação, VALOR = :Valor, CODIGO_AJUSTE = :CODIGO_AJUSTE"
                            " WHERE ID_APURACAO_ICMS_ITEM = :OLD_ID_APURACAO_ICMS_ITEM");
        u.deleteSql = texto("DELETE FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS_ITEM = "
                            ":OLD_ID_APURACAO_ICMS_ITEM");
        break;
    }
    case TipoApuracao::Ipi:
        sql = assessmentSql(QStringLiteral("adjustments/MainTable_IPI.sql"));
        u.insertSql
            = texto("INSERT INTO KORVA_FIS.APURACAO_IPI_ITEM (ID_APURACAO_IPI_ITEM, ID_APURACAO_IPI,"
                    " ID_HISTORICO_IPI, OBSERVACAO, VALOR)"
                    " VALUES (:ID_APURACAO_IPI_ITEM, :ID_APURACAO_IPI, :Código, :Observação, :Valor)");
        u.modifySql = texto("UPDATE KORVA_FIS.APURACAO_IPI_ITEM SET ID_HISTORICO_IPI = :Código,"
                            " OBSERVACAO = :Observação, VALOR = :Valor"
                            " WHERE ID_APURACAO_IPI_ITEM = :OLD_ID_APURACAO_IPI_ITEM");
        u.deleteSql = texto(
            "DELETE FROM KORVA_FIS.APURACAO_IPI_ITEM WHERE ID_APURACAO_IPI_ITEM = :OLD_ID_APURACAO_IPI_ITEM");
        break;
    case TipoApuracao::St:
        sql = assessmentSql(QStringLiteral("adjustments/MainTable_ST.sql"));
        u.insertSql = texto(
            "INSERT INTO KORVA_FIS.APURACAO_ICMS_ST_ITEM (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST,"
            " ID_APURACAO_ICMS, ID_HISTORICO_ICMS, OBSERVACAO, VALOR, CODIGO_AJUSTE)"
            " VALUES (:ID_APURACAO_ICMS_ST_ITEM, :ID_APURACAO_ICMS_ST, :ID_APURACAO_ICMS, :Código,"
            " :Observação, :Valor, :CODIGO_AJUSTE)");
        u.modifySql
            = texto("UPDATE KORVA_FIS.APURACAO_ICMS_ST_ITEM SET ID_HISTORICO_ICMS = :Código,"
                    " OBSERVACAO = :Observação, VALOR = :Valor, CODIGO_AJUSTE = :CODIGO_AJUSTE,"
                    " ID_APURACAO_ICMS = :ID_APURACAO_ICMS, ID_APURACAO_ICMS_ST = :ID_APURACAO_ICMS_ST"
                    " WHERE ID_APURACAO_ICMS_ST_ITEM = :OLD_ID_APURACAO_ICMS_ST_ITEM");
        u.deleteSql = texto("DELETE FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM"
                            " WHERE ID_APURACAO_ICMS_ST_ITEM = :OLD_ID_APURACAO_ICMS_ST_ITEM");
        break;
    case TipoApuracao::Difal:
    case TipoApuracao::Fcp:
        sql = assessmentSql(QStringLiteral("adjustments/MainTable_DIFAL.sql"));
        u.insertSql
            = texto("INSERT INTO KORVA_FIS.APURACAO_DIFAL_ITEM (ID_APURACAO_DIFAL_ITEM, ID_APURACAO_DIFAL,"
                    " ID_HISTORICO_ICMS, OBSERVACAO, VALOR, CODIGO_AJUSTE)"
                    " VALUES (:ID_APURACAO_DIFAL_ITEM, :ID_APURACAO_DIFAL, :Código, :Observação, :Valor,"
                    " :CODIGO_AJUSTE)");
        u.modifySql = texto("UPDATE KORVA_FIS.APURACAO_DIFAL_ITEM SET ID_HISTORICO_ICMS = :Código,"
                            " OBSERVACAO = :Observação, VALOR = :Valor, CODIGO_AJUSTE = :CODIGO_AJUSTE"
                            " WHERE ID_APURACAO_DIFAL_ITEM = :OLD_ID_APURACAO_DIFAL_ITEM");
        u.deleteSql = texto("DELETE FROM KORVA_FIS.APURACAO_DIFAL_ITEM WHERE ID_APURACAO_DIFAL_ITEM = "
                            ":OLD_ID_APURACAO_DIFAL_ITEM");
        break;
    }
    lista.close();
    lista.setSql(sql);
    lista.setUpdateSql(u);
    lista.setCachedUpdates(true);
    lista.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa_);
    lista.setParam(QStringLiteral("ID_APURACAO"), idApuracao_);
    lista.setParam(QStringLiteral("TIPO"), categoria_.tipo);
    lista.setParam(QStringLiteral("ESTORNO"), categoria_.estorno);
    lista.setParam(QStringLiteral("EXTRA_APURACAO"), categoria_.extraApuracao);
}

double LinhasAjuste::idApuracaoIcms() const
{
    switch (tipo_) {
    case TipoApuracao::Icms:
    case TipoApuracao::Feef:
    case TipoApuracao::Ipi:
        return idApuracao_;
    case TipoApuracao::St:
        return db_
            .selectValue(QStringLiteral("SELECT ID_APURACAO_ICMS FROM KORVA_FIS.APURACAO_ICMS_ST"
                                        " WHERE ID_APURACAO_ICMS_ST = :ID"),
                { { QStringLiteral("ID"), idApuracao_ } })
            .toDouble();
    case TipoApuracao::Difal:
    case TipoApuracao::Fcp:
        return db_
            .selectValue(QStringLiteral("SELECT ID_APURACAO_ICMS FROM KORVA_FIS.APURACAO_DIFAL"
                                        " WHERE ID_APURACAO_DIFAL = :ID"),
                { { QStringLiteral("ID"), idApuracao_ } })
            .toDouble();
    }
    return 0;
}

bool LinhasAjuste::fechada() const
{
    return ApuracaoIcmsSituacao(db_).Fechada(idApuracaoIcms());
}

QString LinhasAjuste::textoFechada()
{
    return QStringLiteral("Apuração já está fechada.");
}

void LinhasAjuste::novaLinha(kdb::Dataset& lista) const
{
    switch (tipo_) {
    case TipoApuracao::Icms:
    case TipoApuracao::Feef:
        lista.setField(
            QStringLiteral("ID_APURACAO_ICMS_ITEM"), sequencia(db_, "KORVA_FIS.SQ_APURACAO_ICMS_ITEM"));
        lista.setField(QStringLiteral("ID_APURACAO_ICMS"), idApuracao_);
        break;
    case TipoApuracao::Ipi:
        lista.setField(
            QStringLiteral("ID_APURACAO_IPI_ITEM"), sequencia(db_, "KORVA_FIS.SQ_APURACAO_IPI_ITEM"));
        lista.setField(QStringLiteral("ID_APURACAO_IPI"), idApuracao_);
        break;
    case TipoApuracao::St:
        lista.setField(
            QStringLiteral("ID_APURACAO_ICMS_ST_ITEM"), sequencia(db_, "KORVA_FIS.SQ_APURACAO_ICMS_ST_ITEM"));
        lista.setField(QStringLiteral("ID_APURACAO_ICMS_ST"), idApuracao_);
        lista.setField(QStringLiteral("ID_APURACAO_ICMS"), idApuracaoIcms());
        break;
    case TipoApuracao::Difal:
    case TipoApuracao::Fcp:
        lista.setField(
            QStringLiteral("ID_APURACAO_DIFAL_ITEM"), sequencia(db_, "KORVA_FIS.SQ_APURACAO_DIFAL_ITEM"));
        lista.setField(QStringLiteral("ID_APURACAO_DIFAL"), idApuracao_);
        break;
    }
    lista.setField(QStringLiteral("AUTOMATICO"), 0);
}

void LinhasAjuste::preparaGravacao() const
{
    if (tipo_ != TipoApuracao::Ipi)
        return;
    // The IPI copy of the assessment is the lines' parent; the computation
    // fills its figures (GravaApuracaoIPI updates a row that exists).
    db_.execute(QStringLiteral(
                    "INSERT INTO KORVA_FIS.APURACAO_IPI (ID_APURACAO_IPI, CODIGO_EMPRESA, ANO, MES,"
                    " DATA_INICIAL, DATA_FINAL)"
                    " SELECT a.ID_APURACAO_ICMS, a.CODIGO_EMPRESA, a.ANO, a.MES, a.DATA_INICIAL, a.DATA_FINAL"
                    "   FROM KORVA_FIS.APURACAO_ICMS a"
                    "  WHERE a.ID_APURACAO_ICMS = :ID"
                    "    AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.APURACAO_IPI p"
                    "             WHERE p.ID_APURACAO_IPI = a.ID_APURACAO_ICMS)"),
        { { QStringLiteral("ID"), idApuracao_ } });
}

QString LinhasAjuste::sqlHistorico() const
{
    if (tipo_ == TipoApuracao::Ipi)
        return assessmentSql(QStringLiteral("adjustments/Q_HistoricoIPI.sql"));
    const QString sql = assessmentSql(QStringLiteral("adjustments/Q_Historico.sql"));
    const bool feef = tipo_ == TipoApuracao::Feef;
    const bool extra = tipo_ == TipoApuracao::Icms;
    QString s = kdb::alternaHintsSQL(sql, { QStringLiteral("TIPO") }, !feef);
    s = kdb::alternaHintsSQL(s, { QStringLiteral("FEEF") }, feef);
    return kdb::alternaHintsSQL(s, { QStringLiteral("EXTRA") }, extra);
}

std::optional<LinhasAjuste::Historico> LinhasAjuste::historico(const QVariant& id) const
{
    if (vazio(id))
        return std::nullopt;
    bool ok = false;
    const double numero = id.toString().trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    kdb::Query q(db_, sqlHistorico());
    q.setParam(QStringLiteral("ID_HISTORICO"), numero);
    q.setParam(QStringLiteral("TIPO"), categoria_.tipo);
    q.setParam(QStringLiteral("ESTORNO"), categoria_.estorno);
    q.setParam(QStringLiteral("EXTRA_APURACAO"), categoria_.extraApuracao);
    q.open();
    if (q.eof())
        return std::nullopt;
    return Historico { q.field(QStringLiteral("ID_HISTORICO")).asDouble(),
        q.field(QStringLiteral("Descrição")).asString(), q.field(QStringLiteral("Código SubItem")).asString(),
        q.field(QStringLiteral("Descrição Fundamentação Legal")).asString() };
}

QString LinhasAjuste::sqlConsulta() const
{
    if (tipo_ == TipoApuracao::Ipi)
        return assessmentSql(QStringLiteral("adjustments/Q_ConsultaHistoricoIPI.sql"));
    const QString sql = assessmentSql(QStringLiteral("adjustments/Q_ConsultaHistorico.sql"));
    const bool feef = tipo_ == TipoApuracao::Feef;
    const bool extraTipo = !feef && categoria_.extra();
    QString s = kdb::alternaHintsSQL(sql, { QStringLiteral("TIPO") }, !feef && !extraTipo);
    s = kdb::alternaHintsSQL(s, { QStringLiteral("DEBITO_OU_DEDUCAO") }, extraTipo);
    s = kdb::alternaHintsSQL(s, { QStringLiteral("FEEF") }, feef);
    return kdb::alternaHintsSQL(s, { QStringLiteral("EXTRA") }, tipo_ == TipoApuracao::Icms);
}

kdb::Params LinhasAjuste::parametrosConsulta() const
{
    return { { QStringLiteral("TIPO"), categoria_.tipo }, { QStringLiteral("ESTORNO"), categoria_.estorno },
        { QStringLiteral("EXTRA_APURACAO"), categoria_.extraApuracao } };
}

std::optional<LinhasAjuste::Recusa> LinhasAjuste::recusaGravacao(const kdb::Dataset& lista) const
{
    using C = Recusa::Campo;
    if (fechada())
        return Recusa { QStringLiteral("Informação"), textoFechada(), C::Nenhum };
    const QVariant codigo = lista.field(QStringLiteral("Código")).value;
    if (vazio(codigo))
        return Recusa { QStringLiteral("Advertência"), QStringLiteral("Código é obrigatório."), C::Codigo };
    // A code of another category would count there (a credit under "Outros Débitos").
    const std::optional<Historico> h = historico(codigo);
    if (!h)
        return Recusa { QStringLiteral("Advertência"), QStringLiteral("Histórico não cadastrado."),
            C::Codigo };
    if (temCodigoAjuste() && vazio(lista.field(QStringLiteral("CODIGO_AJUSTE")).value))
        return Recusa { QStringLiteral("Atenção"),
            QStringLiteral("O campo Código Ajuste deve ser preenchido!"), C::CodigoAjuste };
    // A code of another tax or kind fails the file's totals (E110, E210, E310).
    if (const auto r = recusaCodigoAjuste(lista.field(QStringLiteral("CODIGO_AJUSTE")).value))
        return Recusa { QStringLiteral("Atenção"), *r, C::CodigoAjuste };
    if (tipo_ == TipoApuracao::Icms && ApuracaoIcmsSituacao(db_).EParcial(idApuracao_)) {
        const int outras
            = db_.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ITEM"
                                             " WHERE ID_APURACAO_ICMS = :ID AND ID_HISTORICO_ICMS = :CODIGO"
                                             "   AND ID_APURACAO_ICMS_ITEM <> :LINHA"),
                     { { QStringLiteral("ID"), idApuracao_ }, { QStringLiteral("CODIGO"), h->id },
                         { QStringLiteral("LINHA"), lista.field(colunaId()).asDouble() } })
                  .toInt();
        if (outras > 0)
            return Recusa { QStringLiteral("Atenção"),
                QStringLiteral("Já existe uma apuração parcial com esse Código do Histórico!, Código:")
                    + QString::number(h->id, 'f', 0) + QStringLiteral(", Histórico: ")
                    + h->fundamentacaoLegal,
                C::Codigo };
    }
    return std::nullopt;
}

QString LinhasAjuste::ufCodigoAjuste() const
{
    const QString imposto = tipo_ == TipoApuracao::St ? QStringLiteral("ST")
        : (tipo_ == TipoApuracao::Difal || tipo_ == TipoApuracao::Fcp) ? QStringLiteral("DIFAL")
                                                                          : QStringLiteral("ICMS");
    return db_
        .selectValue(assessmentSql(QStringLiteral("adjustments/Q_UfCodigoAjuste.sql")),
            { { QStringLiteral("IMPOSTO"), imposto }, { QStringLiteral("ID_APURACAO"), idApuracao_ },
                { QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa_ } })
        .toString();
}

std::optional<QString> LinhasAjuste::recusaCodigoAjuste(const QVariant& codigo) const
{
    if (!temCodigoAjuste() || vazio(codigo))
        return std::nullopt;
    return CodigoAjuste::recusa(codigo.toString(), tipo_, categoria_, ufCodigoAjuste());
}

std::optional<LinhasAjuste::Recusa> LinhasAjuste::recusaExclusao() const
{
    if (fechada())
        return Recusa { QStringLiteral("Informação"), textoFechada(), Recusa::Campo::Nenhum };
    return std::nullopt;
}

void LinhasAjuste::excluiCopias(double idLinha) const
{
    if (!ehIcms())
        return;
    // The line's supporting rows go with it (the copies have none of their own).
    const kdb::Params p { { QStringLiteral("ID"), idLinha } };
    db_.execute(QStringLiteral("DELETE FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS WHERE ID_HISTORICO_ICMS_DOC IN"
                               " (SELECT ID_HISTORICO_ICMS_DOC FROM KORVA_FIS.HISTORICO_ICMS_DOC WHERE "
                               "ID_APURACAO_ICMS_ITEM = :ID)"),
        p);
    db_.execute(
        QStringLiteral("DELETE FROM KORVA_FIS.HISTORICO_ICMS_DOC WHERE ID_APURACAO_ICMS_ITEM = :ID"), p);
    db_.execute(QStringLiteral(
                    "DELETE FROM KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS WHERE ID_APURACAO_ICMS_ITEM = :ID"),
        p);
    db_.execute(QStringLiteral("DELETE FROM KORVA_FIS.RESSARCIMENTO WHERE ID_APURACAO_ICMS_ITEM = :ID"), p);
    db_.execute(
        QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS_ITEM_PARCIAL = :ID"),
        { { QStringLiteral("ID"), idLinha } });
}

bool LinhasAjuste::automatica(const kdb::Dataset& lista)
{
    return lista.isOpen() && !lista.isEmpty() && lista.field(QStringLiteral("AUTOMATICO")).asInt() == 1;
}

bool LinhasAjuste::copiaDeParcial(const kdb::Dataset& lista) const
{
    return ehIcms() && !parcial_ && lista.isOpen() && !lista.isEmpty()
        && lista.hasField(QStringLiteral("ID_APURACAO_ICMS_ITEM_PARCIAL"))
        && !lista.field(QStringLiteral("ID_APURACAO_ICMS_ITEM_PARCIAL")).isNull();
}

QString LinhasAjuste::sqlConsultaPronta() const
{
    QString sql = sqlConsulta();
    const QString tipo = categoria_.tipo == QLatin1String("C") || categoria_.tipo == QLatin1String("D")
            || categoria_.tipo == QLatin1String("E")
        ? categoria_.tipo
        : QStringLiteral("E");
    sql.replace(QStringLiteral(":TIPO"), u'\'' + tipo + u'\'');
    sql.replace(QStringLiteral(":ESTORNO"), QString::number(categoria_.estorno));
    sql.replace(QStringLiteral(":EXTRA_APURACAO"), QString::number(categoria_.extraApuracao));
    return sql;
}
