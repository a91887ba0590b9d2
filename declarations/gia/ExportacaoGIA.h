#pragma once
// The GIA of one closed assessment, without a window. The company's state
// chooses the layout: "MT" the XML GIA of Mato Grosso, "MS" the fixed
// records of Mato Grosso do Sul, any other state the record text of the
// São Paulo GIA program (layout 0210). Both generations share the run and
// the queries; the earlier one switches the queries' tagged sections
// (GIA0210 off, GIA_ANTERIOR on) and reads the company alone instead of
// its CNPJ group.
//
// gerar() refuses, before any file is touched, a company the user may not
// access (it gets no layout at all). A record text or MS failure reaches the
// caller as ErroGIA "Erro na geração do arquivo!!!" + CR CR + the cause; an
// MT failure passes unchanged; the earlier file stays in both cases (the
// new one is renamed over it only when complete). On success the message
// "Processamento Concluído!" is shown.
#include "RegistrosGIA.h"

#include <declarations/common/ExecucaoDeclaracao.h>
#include <declarations/common/SomaGrupos.h>

#include <db/Connection.h>

#include <QDate>
#include <QString>

#include <stdexcept>

namespace kdb {
class Query;
}

namespace gia {

// The choices of the window (its initial state when it is not shown).
struct OpcoesGIA {
    // Identificação
    QString tipo = QStringLiteral("1 - Normal");
    QString motivo = QStringLiteral("1 - Normal");
    // Outras Informações (MT)
    QString periodicidade = QStringLiteral("1 - Mensal");
    QString caixaInicio;
    QString caixaFinal;
    QString funcionariosInicio;
    QString funcionariosFinal;
    QString tipoContabilista = QStringLiteral("1 - para Contabilista");
    bool movimentacaoPeriodo = true;
    bool movimentacaoExercicio = true;
    // Retificadora (MS)
    QString tipoGiaSubstituta = QStringLiteral("1 - Normal");
    QString tipoGiaSubstituida = QStringLiteral("1 - Normal");
    QString formaEntrSubst = QStringLiteral("1 - Mensal");
    QString justifCodigo = QStringLiteral("1 - Reativação de Atividade de Contribuínte");
    QString anoSubstituida;
    QString mesISubstituida = QStringLiteral("01");
    QString mesFSubstituida = QStringLiteral("01");
    QString anoMudanca;
    QString mesMudanca = QStringLiteral("01");
};

struct ParametrosGIA {
    int empresa = 0;
    int idApuracao = 0; // later generation only
    QDate dataInicial;
    QDate dataFinal;
    QString arquivo;
    Geracao geracao = Geracao::Nova0210;
};

class ErroGIA : public std::runtime_error {
public:
    explicit ErroGIA(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
    {
    }
    QString mensagem() const { return QString::fromStdString(what()); }
};

class ExportacaoGIA : public decl::ExecucaoDeclaracao {
public:
    ExportacaoGIA(kdb::Connection& db, ParametrosGIA parametros, OpcoesGIA opcoes = {});

    // The company's state when the user may access it, else empty; throws
    // ErroGIA when there is no such company.
    static QString ufEmpresa(kdb::Connection& db, int empresa);

    // Writes the file of the company's layout and says "Processamento Concluído!".
    void gerar();
    // The layout gerar() chose: "MT", "MS" or "" (record text).
    QString layout() const { return layout_; }

    // The query text of a component for a generation (sections switched).
    static QString sql(const QString& componente, Geracao geracao);

protected:
    void escreve(decl::ArquivoDeclaracao& arquivo) override;

private:
    kdb::Params parametros() const;
    void preparaDocumentos();
    // The TEMP table `tabela` of the run, made from the component's rows.
    void criaTabela(const QString& tabela, const QString& componente);
    // Sums the rows of `componente`Linhas into the groups `componente` reads.
    void somaGrupos(const decl::SomaGrupos& grupos, const QString& componente, Geracao geracao);
    void abre(kdb::Query& q) const;
    void escreveTexto(decl::ArquivoDeclaracao& arquivo);
    // What the lines of CR10 and CR14, CR30, MS 01 and 04 and the MT
    // elements count as 0 or leave out of their document rows (LinhasDocumento).
    void registraLinhasCfop(decl::ArquivoDeclaracao& arquivo);
    void registraLinhasDipam(decl::ArquivoDeclaracao& arquivo);
    void registraLinhasMS(decl::ArquivoDeclaracao& arquivo);
    void registraLinhasMT(decl::ArquivoDeclaracao& arquivo);
    // The run's documents without a CFOP, left out of the record per CFOP
    // `registro` (under its CFOP field `campo`); `todos`: also the outgoing
    // ones exempt from the accounting value.
    void registraSemCfop(decl::ArquivoDeclaracao& arquivo, const QString& registro, const QString& campo, bool todos);
    // The adjustment lines without a value that the layout's records of
    // adjustments leave out (CR20, MS 02, MT ANEXOVI) or sum as 0 (MT APURACAO).
    void registraAjustesNulos(decl::ArquivoDeclaracao& arquivo);
    void escreveMS(decl::ArquivoDeclaracao& arquivo);
    void escreveMT(decl::ArquivoDeclaracao& arquivo);

    kdb::Connection& db_;
    ParametrosGIA p_;
    OpcoesGIA o_;
    QString layout_;
};

// MT text as XML character data: markup escaped, control characters as
// blanks and every character ISO-8859-1 lacks as a character reference, so
// the bytes are the encoding the file declares.
QString xmlLatin1(const QString& texto);
// An MT amount: decimal point, two decimals, no grouping ("0.00" for Null).
// A negative raises ErroDeclaracao naming the element `campo`.
QString valorMT(const QVariant& valor, const QString& campo = {});

// The first letter of a code as typed (blanks around it left out).
inline QString primeiro(const QString& texto)
{
    return texto.trimmed().left(1);
}

} // namespace gia
