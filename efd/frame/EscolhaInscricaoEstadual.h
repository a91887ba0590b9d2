#pragma once
// The state registration written for a participant of registers 0015 and
// 0150 (EscolherInscricaoEstadual): the row's own, or the entity's own when
// the row's fails its check or, in "PE", differs from the entity's. Only
// legal entities ("J") whose row is not of origin "FE" are checked, and only
// when the configuration column validar_inscricao_estadual is 1, read once
// when the object is made. A registration that fails its check lists the
// entity under scratch key 7 (CARACTER "I", NUMERO the entity id).
#include "RunContext.h"

#include <db/Query.h>

#include <QString>
#include <QVariant>

#include <functional>

namespace efd {

class EscolhaInscricaoEstadual {
public:
    struct Linha {
        QString tipo;   // "J", "F", "E"
        QString origem; // "FE": stock held by others, bank agencies
        QString ie;
        QString uf;
        QVariant idEntidade;
        // The entity's own registration and state when the row already
        // holds them (as the entity query gives them): no query is run then.
        bool comEntidade = false;
        QString ieEntidade;
        QString ufEntidade;
    };
    // 1 when the registration is not valid for the state (statereg's rule).
    using Validador = std::function<int(const QString& ie, const QString& uf)>;

    // entidadeSql: the text of the query that reads the entity's own
    // registration (RG_INSCRICAO, cleaned, a blank for none) and UF by :ID_ENTIDADE.
    EscolhaInscricaoEstadual(RunContext& ctx, const QString& entidadeSql, Validador validador = {});

    // The registration to write for the row. Throws kdb::DbError.
    QString escolher(const Linha& linha);
    bool validando() const { return validar_; }

private:
    struct Entidade {
        QString ie;
        QString uf;
    };
    Entidade entidade(const Linha& linha);
    bool invalida(const QString& ie, const QString& uf) const;
    void inconsistente(const QVariant& id);

    RunContext& ctx_;
    kdb::Query entidade_;
    Validador validador_;
    bool validar_ = false;
};

} // namespace efd
