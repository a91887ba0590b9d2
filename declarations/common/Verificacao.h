#pragma once
// What a declaration line's fields must hold beyond their width, checked as
// the line is written: each field of a record table has a kind of content
// (CampoRegistro::Conteudo) and verificaConteudo() is the one check of every
// declaration. A field that fails is still written as its layout formats it
// and the run records the inconsistency with record, field, document and
// value; the run then tells the user (ExecucaoDeclaracao).
#include "TabelaRegistros.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace decl {

struct Inconsistencia {
    QString registro;
    QString campo;
    QString documento;
    QString valor;
    QString motivo;

    // "Registro 50, campo CAMPO02, documento nota 12: <motivo> (valor "123")".
    QString texto() const;
};

// The values a check compares with besides the field's own: the period, and
// the line's other columns (by name) for the kinds that name them.
struct ContextoVerificacao {
    QDate inicio;
    QDate fim;
    std::function<QVariant(const QString& coluna)> coluna;
};

// The reason the value fails its kind, empty when it passes (an empty value
// passes: whether a field may be empty is the layout's own rule). The rules
// and their wording are the shared checks' (checks/ContentChecks.h); this
// reads the value and the columns they compare with.
//   Cnpj, Cpf, CnpjOuCpf  check digits (the digits of the text; 11 digits a
//                         CPF, 14 a CNPJ; a CNPJ of 000 + a valid CPF is the CPF;
//                         only zeros: no identifier, as for a foreign participant)
//   ChaveAcesso           44 digits and the check digit; with `referencia`
//                         "MODELO,SERIE,NUMERO,EMITENTE,UF" (columns, any may be
//                         left out) also the agreement of the key's parts,
//                         the parts that differ joined by "; "
//   DataNoPeriodo         a date (ISO or YYYYMMDD) from inicio to fim
//   Cfop                  4 digits whose first tells the direction that the
//                         column `referencia` holds ("E" entry: 1 to 3; "S"
//                         exit: 5 to 7), or "=E" / "=S" the record's own
//   Valor                 a Null amount (written as 0) and a negative one
//   ValorComSinal         only a Null amount
QString verificaConteudo(CampoRegistro::Conteudo conteudo, const QString& referencia, const QVariant& valor,
                         const ContextoVerificacao& contexto);

// The closing message of a run: the success text and, when the file has
// inconsistencies, the first of them and where the rest are (`relatorio`,
// when there is a report).
QString mensagemComInconsistencias(const QString& sucesso, const QList<Inconsistencia>& lista,
                                   const QString& relatorio = {});

// The inconsistencies of one run.
class RegistroInconsistencias {
public:
    void registra(Inconsistencia i) { lista_.append(std::move(i)); }
    void registra(const QString& registro, const QString& campo, const QString& documento, const QString& valor,
                  const QString& motivo)
    {
        registra({registro, campo, documento, valor, motivo});
    }
    const QList<Inconsistencia>& lista() const { return lista_; }
    bool vazio() const { return lista_.isEmpty(); }
    void limpa() { lista_.clear(); }

private:
    QList<Inconsistencia> lista_;
};

} // namespace decl
