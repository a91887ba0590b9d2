#pragma once
// The period rules of a partial assessment, checked before it is saved, in
// this order: inside the principal's period, not the whole of it, not
// reversed, not overlapping another partial of the same company (of any
// principal; principals never collide). Each refusal is the text the user
// reads.
#include <db/Connection.h>

#include <QDate>
#include <QString>

class ApuracaoParcialPeriodo {
public:
    struct Parcial {
        double id = 0;
        double codigoEmpresa = 0;
        QDate inicio;
        QDate fim;
    };

    // The refusal, or an empty text when the period may be saved. Throws kdb::DbError.
    static QString recusa(kdb::Connection& db, const QDate& inicioPrincipal, const QDate& fimPrincipal,
                          const Parcial& parcial);

    static constexpr const char* kForaDoPeriodo = "Não é permitido informar um período que não esteja dentro do período"
                                                  " da Apuração Principal! Por favor, verifique!";
    static constexpr const char* kIgualPrincipal = "Não é permitido informar um período parcial que seja igual ao da"
                                                   " Apuração Principal! Por favor, verifique!";
    static constexpr const char* kInvertido =
        "Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!";
    static constexpr const char* kSobreposto =
        "Já existe Apuração Parcial para o Período Informado! Por favor, verifique!";
};
