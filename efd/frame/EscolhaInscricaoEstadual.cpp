/*
 * Chooses which state registration goes out for a participant row. The constructor settles the
 * validator and the switch, and escolher() then tests the row's value and turns to entidade() when
 * it needs the entity's, either from the row itself or from a query object that is reused from
 * call to call. When the entity's registration fails as well, its id goes to the scratch set.
 */
#include "EscolhaInscricaoEstadual.h"

#include <statereg/ValidaInscricaoEstadual.h>

namespace efd {

EscolhaInscricaoEstadual::EscolhaInscricaoEstadual(RunContext& ctx, const QString& entidadeSql, Validador validador)
    : ctx_(ctx)
    , entidade_(ctx.db(), entidadeSql)
    , validador_(std::move(validador))
{
    if (!validador_) {
        // 8-bit text as the check takes it: a character outside Latin-1 becomes
        // '?', which no registration holds.
        validador_ = [](const QString& ie, const QString& uf) {
            const QByteArray n = ie.toLatin1();
            const QByteArray s = uf.toLatin1();
            return statereg::ValidaInscricaoEstadual(std::string_view(n.constData(), std::size_t(n.size())),
                                                     std::string_view(s.constData(), std::size_t(s.size())));
        };
    }
    // One read per run: the switch does not change while a file is written.
    const QVariant v = ctx.db().selectValue(
        QStringLiteral("SELECT VALIDAR_INSCRICAO_ESTADUAL FROM KORVA.CONFIG_KORVA LIMIT 1"));
    // NULL, an empty result or any text other than "1" after trimming leaves the checks off.
    validar_ = !v.isNull() && v.toString().trimmed() == QStringLiteral("1");
}

// When the query finds no row both texts stay empty, and the caller validates and returns them
// like any others.
EscolhaInscricaoEstadual::Entidade EscolhaInscricaoEstadual::entidade(const Linha& linha)
{
    if (linha.comEntidade)
        return {linha.ieEntidade.trimmed(), linha.ufEntidade.trimmed()};
    entidade_.setParam(QStringLiteral("ID_ENTIDADE"), linha.idEntidade);
    entidade_.open();
    Entidade e;
    if (!entidade_.eof()) {
        e.ie = entidade_.field(QStringLiteral("RG_INSCRICAO")).asString().trimmed();
        e.uf = entidade_.field(QStringLiteral("UF")).asString().trimmed();
    }
    entidade_.close();
    return e;
}

bool EscolhaInscricaoEstadual::invalida(const QString& ie, const QString& uf) const
{
    // Only the result 1 rejects; any other value passes.
    return validador_(ie, uf) == 1;
}

void EscolhaInscricaoEstadual::inconsistente(const QVariant& id)
{
    // A row without an entity has nothing to list.
    if (id.isNull() || !id.isValid())
        return;
    // An id that does not convert to a number is skipped without an error.
    bool ok = false;
    const double n = id.toDouble(&ok);
    if (ok)
        ctx_.scratch().insert(7, QStringLiteral("I"), n);
}

QString EscolhaInscricaoEstadual::escolher(const Linha& l)
{
    const QString ie = l.ie.trimmed();
    if (l.tipo.trimmed() != QStringLiteral("J") || l.origem.trimmed() == QStringLiteral("FE") || !validar_)
        return ie;
    if (invalida(ie, l.uf.trimmed())) {
        const Entidade e = entidade(l);
        if (invalida(e.ie, e.uf))
            inconsistente(l.idEntidade);
        // Returned even when it failed too, so the text written may be invalid or empty.
        return e.ie;
    }
    if (l.uf.trimmed() != QStringLiteral("PE"))
        return ie;
    const Entidade e = entidade(l);
    // Equal numbers end here, so nothing is listed for them.
    if (e.ie == ie)
        return ie;
    if (invalida(e.ie, e.uf))
        inconsistente(l.idEntidade);
    return e.ie;
}

} // namespace efd
