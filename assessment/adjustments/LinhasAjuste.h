#pragma once
// The adjustment lines of one category of one tax and one parent row: the
// work behind the category window and its line editor, without widgets.
//
// The parent row is the assessment (ICMS, FEEF, IPI), the state's ST row
// (ST) or the state's DIFAL / FCP row (DIFAL, FCP). The assessment the lines
// belong to is closed exactly when its stored DATA_FECHAMENTO is set; a closed
// assessment refuses every new, changed and deleted line.
#include "CategoriaAjuste.h"

#include <db/Connection.h>
#include <db/Dataset.h>

#include <QString>
#include <QVariant>

#include <optional>

class LinhasAjuste {
public:
    // Checks the arguments in the order of the window's construction and
    // throws FrameworkError with its message: "Campos não foram
    // preenchidos.(Tipo)", "...(Detalhe)", "Código da empresa é obrigatório",
    // "Id da Apuração é obrigatório", or the message of an unknown tax.
    LinhasAjuste(kdb::Connection& db, const QString& tipo, const QString& detalhe, double codigoEmpresa,
        double idApuracao, bool parcial);

    TipoApuracao tipo() const { return tipo_; }
    const QString& detalhe() const { return detalhe_; }
    const CategoriaAjuste& categoria() const { return categoria_; }
    double codigoEmpresa() const { return codigoEmpresa_; }
    double idApuracao() const { return idApuracao_; }
    bool parcial() const { return parcial_; }
    bool ehIcms() const { return tipo_ == TipoApuracao::Icms || tipo_ == TipoApuracao::Feef; }
    // Every tax but IPI keeps an adjustment code.
    bool temCodigoAjuste() const { return tipo_ != TipoApuracao::Ipi; }

    // The names of the line's columns in the list.
    QString colunaId() const;
    QString colunaPai() const;

    // Sets the list query, its binds and its update statements on `lista` (not opened).
    void preparaLista(kdb::Dataset& lista) const;

    // The assessment the lines belong to (that of the ST or DIFAL row for
    // those taxes); 0 when the row does not exist.
    double idApuracaoIcms() const;
    // The one closed test: the stored DATA_FECHAMENTO of that assessment.
    bool fechada() const;
    // "Apuração já está fechada."
    static QString textoFechada();

    // A new line: its id from the tax's sequence and its parent ids.
    void novaLinha(kdb::Dataset& lista) const;
    // Right before a line is stored (inside the save's transaction): for IPI,
    // the assessment's KORVA_FIS.APURACAO_IPI row is created when it does not
    // exist yet (the computation fills it later), so the line has its parent.
    void preparaGravacao() const;

    // A refusal before a line is stored or removed.
    struct Recusa {
        enum class Campo { Nenhum, Codigo, CodigoAjuste };
        QString titulo; // "Advertência", "Atenção" or "Informação"
        QString mensagem;
        Campo campo = Campo::Nenhum;
    };
    // The checks before the line being edited is stored, in order: the
    // assessment closed; "Código é obrigatório."; a code that is not of the
    // category: "Histórico não cadastrado."; the adjustment code empty:
    // "O campo Código Ajuste deve ser preenchido!"; an adjustment code that
    // does not fit the category (recusaCodigoAjuste); for ICMS in a partial
    // assessment, another line of it with the same code.
    std::optional<Recusa> recusaGravacao(const kdb::Dataset& lista) const;
    // The state the lines' adjustment codes name (CodigoAjuste): the ST or
    // DIFAL/FCP row's state for those taxes, the company's otherwise.
    QString ufCodigoAjuste() const;
    // Why a typed adjustment code cannot be one of this window's lines
    // (CodigoAjuste::recusa); none when it fits or the tax keeps no code.
    std::optional<QString> recusaCodigoAjuste(const QVariant& codigo) const;
    // Before a line is deleted: the assessment closed.
    std::optional<Recusa> recusaExclusao() const;
    // ICMS and FEEF: removes the line's documents, information and
    // reimbursement rows and the main assessment's copies of the line.
    void excluiCopias(double idLinha) const;

    // The line is one the computation generated (AUTOMATICO 1).
    static bool automatica(const kdb::Dataset& lista);
    // In the main assessment's ICMS window, the line is a copy of a partial's
    // line: it opens read-only and cannot be deleted.
    bool copiaDeParcial(const kdb::Dataset& lista) const;

    // The code of the category by id (Q_Historico); no row when it is not of
    // the category. Columns ID_HISTORICO, "Descrição", "Código SubItem",
    // "Descrição Fundamentação Legal".
    struct Historico {
        double id = 0;
        QString descricao;
        QString subItem;
        QString fundamentacaoLegal;
    };
    std::optional<Historico> historico(const QVariant& id) const;
    // The search list of the category's codes (SQLConsulta) and its binds.
    QString sqlConsulta() const;
    kdb::Params parametrosConsulta() const;
    // The search list with the category's values written in (the lookup
    // window takes plain SQL); the values come from code, never from input.
    QString sqlConsultaPronta() const;

private:
    QString sqlHistorico() const;

    kdb::Connection& db_;
    TipoApuracao tipo_;
    QString detalhe_;
    CategoriaAjuste categoria_;
    double codigoEmpresa_;
    double idApuracao_;
    bool parcial_;
};
