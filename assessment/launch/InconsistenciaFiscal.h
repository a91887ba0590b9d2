#pragma once
// The inconsistent documents of an assessment's period for the ICMS/IPI
// assessment, over the company group, as the database's inconsistency
// function gives them. The EFD launch, the closing page's notice and the
// inconsistent-documents window all ask through this class, so the three
// ask the database the same question with the same arguments.
#include <db/Connection.h>
#include <db/Value.h>

#include <QDate>
#include <QString>
#include <QVariant>

class InconsistenciaFiscal {
public:
    enum class Forma {
        Todas,              // every inconsistent document
        ForaDeContingencia, // issue form not "Contigencia", "SCAN", "DPEC" or "FS-DA"
        EmContingencia,     // issue form one of those
    };

    InconsistenciaFiscal(kdb::Connection& db, const QVariant& codigoEmpresa, const QDate& dataInicial,
                         const QDate& dataFinal);

    // The documents' query (TIPO, ORIGEM, CODIGO_EMPRESA, BLOCO_EFD, PDV,
    // MODELO, ESPECIE, SERIE, DOCUMENTO, FORMA_EMISSAO, DATA_EMISSAO,
    // DATA_SAIDA_ENTRADA, SITUACAO, DESCRICAO_INCONSISTENCIA, APURACAO);
    // its parameters are bound by liga().
    static QString sql(Forma forma = Forma::Todas);

    // Binds the function's four arguments to a kdb::Query or kdb::Dataset
    // over sql().
    template <class Consulta>
    void liga(Consulta& consulta) const
    {
        consulta.setParam(QStringLiteral("P_CODIGO_EMPRESA"), codigoEmpresa_);
        consulta.setParam(QStringLiteral("P_DATA_INICIAL"), kdb::isoDate(dataInicial_));
        consulta.setParam(QStringLiteral("P_DATA_FINAL"), kdb::isoDate(dataFinal_));
        consulta.setParam(QStringLiteral("P_CONSOLIDAR_EMPRESA_CNPJ"), 1);
    }

    // The number of documents of that form (as TOTAL, one statement).
    int conta(Forma forma) const;

private:
    kdb::Connection& db_;
    QVariant codigoEmpresa_;
    QDate dataInicial_;
    QDate dataFinal_;
};
