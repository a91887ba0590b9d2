#pragma once
// What the user gives the DIME besides the database: the answers of
// record 21 and the rows of the user-entered quadros (12, 46, 47 and the
// annual 80 to 84). Numbers are kept as typed (Null allowed, read as 0).
#include <QList>
#include <QString>
#include <QVariant>

#include <array>

namespace dime {

// The one-digit answers of record 21, in file order, with their defaults.
struct RespostasDIME {
    int TIPO_DECLARACAO = 1;
    int REGIME_APURACAO = 2;
    int PORTE_EMPRESA = 3;
    int APURACAO_CONSOLIDADA = 1;
    int APURACAO_CENTRALIZADA = 1;
    int TRANSFERENCIA_CREDITO = 1;
    int CREDITOS_PRESUMIDOS = 2;
    int CREDITOS_INCENTIVOS_FISCAIS = 3;
    int MOVIMENTO = 3;
    int SUBSTITUTO_TRIBUTARIO = 1;
    int ESCRITA_CONTABIL = 1;
    int QUANTIDADE_TRABALHADORES = 1;
};

struct LinhaQuadro12 {
    QVariant ORIGEM;
    QVariant CODIGO_RECEITA;
    QString DATA; // "dd/mm/yyyy" as typed
    QVariant VALOR;
    QVariant CLASSE;
    QVariant ACORDO;
};

struct LinhaQuadro46 {
    QVariant IDENT_COD_REG;
    QVariant VALOR;
    QVariant ORIGEM;
};

struct LinhaQuadro47 {
    QVariant COD_MUNICIPIO;
    QVariant VALOR_COMPRA;
};

struct LinhaAnual {
    QVariant ITEM;
    QVariant CONTEUDO;
};

struct QuadrosDIME {
    QList<LinhaQuadro12> quadro12;
    QList<LinhaQuadro46> quadro46;
    QList<LinhaQuadro47> quadro47;
    // The annual complement (quadros 80 to 84) is written only when asked.
    bool complementarAnual = false;
    std::array<QList<LinhaAnual>, 5> anuais; // 80, 81, 82, 83, 84
};

} // namespace dime
