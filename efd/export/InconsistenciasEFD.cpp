/*
 * Turns what a run left in the scratch keys, and some master data, into sorted and counted report
 * rows. A table of sections pairs captions with a query name; a layout picks its sections from
 * that table by query name, and RelatorioInconsistencias runs each picked query for one company
 * and period. Nothing is cached: a second call of linhas reads the database again. The model takes
 * the finished rows and shows them in the order given.
 */
#include "InconsistenciasEFD.h"

#include "EstadoExportacao.h"

#include <efd/frame/EfdError.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

#include <QMap>

#include <algorithm>
#include <numeric>
#include <vector>
#include <tuple>

namespace efd {

namespace {

// Captions are matched by position: code, name, detail, UF. QStringList::value gives an empty text
// past the end, so a section may pass fewer than four; {"Unidade"} leaves the other three captions
// empty.
SecaoInconsistencia secao(QList<int> chaves, const QString& titulo, const QStringList& colunas, const char* consulta)
{
    SecaoInconsistencia s;
    s.chaves = std::move(chaves);
    s.titulo = titulo;
    s.colunaCodigo = colunas.value(0);
    s.colunaNome = colunas.value(1);
    s.colunaDetalhe = colunas.value(2);
    s.colunaUf = colunas.value(3);
    s.consulta = QString::fromLatin1(consulta);
    return s;
}

// A column the query does not return reads the same as a null one, as empty text, so a query may
// leave out NOME, DETALHE or UF. Trimming here also lets rows that differ only in outer blanks be
// counted as one.
QString texto(const kdb::Query& q, const QString& coluna)
{
    const int i = q.fieldIndex(coluna);
    return i < 0 || q.value(i).isNull() ? QString() : EfdWriter::fieldText(q.value(i)).trimmed();
}

// A line's code as it sorts: codes that are numbers compare as numbers, so
// "9" comes before "10"; read once per line.
struct CodigoOrdem {
    bool numero = false;
    double valor = 0;
};

CodigoOrdem codigoOrdem(const QString& codigo)
{
    CodigoOrdem c;
    c.valor = codigo.toDouble(&c.numero);
    return c;
}

// Numbers come before text, and two numbers of equal value fall back to the text, so different
// codes do not tie: "007" and "7" are both 7, and "007" goes first because '0' sorts before '7'.
bool antes(const CodigoOrdem& x, const QString& a, const CodigoOrdem& y, const QString& b)
{
    if (x.numero && y.numero && x.valor != y.valor)
        return x.valor < y.valor;
    if (x.numero != y.numero)
        return x.numero;
    return a < b;
}

} // namespace

SecaoInconsistencia secaoInconsistenciaInscricao()
{
    return secao({ChaveInscricaoInvalida}, QStringLiteral("Inconsistências Inscrição Estadual"),
                 {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Inscrição"), QStringLiteral("UF")},
                 "Q_InconsistenciaInscricao");
}

// A query name should stand here once only, since secoesDoLeiaute finds a section by it and takes
// the first match.
QList<SecaoInconsistencia> secoesInconsistenciaEFD()
{
    const QString codigoNome[] = {QStringLiteral("Código"), QStringLiteral("Nome")};
    SecaoInconsistencia campos = secao({ChaveProblemaCampo}, QStringLiteral("Problemas nos Campos do Arquivo"),
                                       {QStringLiteral("Registro"), QStringLiteral("Campo"),
                                        QStringLiteral("Documento"), QStringLiteral("Valor")},
                                       "Q_InconsistenciaCampo");
    // Register, field, problem, document and value, as the writer records them.
    campos.valores = [](const kdb::Query& q) {
        // Example: "H010", "QTD", "quantidade zero", "123" and "0,000" joined by tabs become
        // "H010", "QTD: quantidade zero", "123" and "0,000". Without a field name the problem
        // stands alone. If the last value is empty, the trim takes its tab away and value() still
        // yields empty text.
        const QStringList p = texto(q, QStringLiteral("PROBLEMA")).split(u'\t');
        const QString campo = p.value(1).isEmpty() ? p.value(2) : p.value(1) + QStringLiteral(": ") + p.value(2);
        return QStringList{p.value(0), campo, p.value(3), p.value(4)};
    };
    return {
        secaoInconsistenciaInscricao(),
        secao({ChaveNcmMaterial}, QStringLiteral("Inconsistências NCM"), {codigoNome[0], codigoNome[1]},
              "Q_InconsistenciaNcmMaterial"),
        secao({ChaveNcmDescricao}, QStringLiteral("Inconsistências NCM"), {codigoNome[0], codigoNome[1]},
              "Q_InconsistenciaNcmDescricao"),
        secao({ChaveSerieEcf},
              QStringLiteral("Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF"),
              {QStringLiteral("Número Nota Saída"), QStringLiteral("Serie Nota ")}, "Q_InconsistenciaSerieEcf"),
        secao({ChaveDifal},
              QStringLiteral("Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está "
                             "Parametrizado o Código de Ajuste"),
              {QStringLiteral("Nota Entrada"), QStringLiteral("Serie Nota"), QStringLiteral("Categoria Entrada")},
              "Q_InconsistenciaDifal"),
        secao({}, QStringLiteral("CNPJ do Intermediador sem Cadastro de Entidade"),
              {QStringLiteral("Cupom"), QStringLiteral("CNPJ"), QStringLiteral("Categoria Saída")},
              "Q_InconsistenciaIntermediador"),
        // The title and the detail caption come with each row.
        secao({}, QStringLiteral("Agência do Intermediador sem Cadastro de CNPJ  "), {codigoNome[0], codigoNome[1]},
              "Q_InconsistenciaAgencia"),
        secao({ChaveUnidadeSemCadastro}, QStringLiteral("Unidades de Medida sem Cadastro"),
              {QStringLiteral("Unidade")}, "Q_InconsistenciaUnidade"),
        secao({ChaveConversaoSemFator}, QStringLiteral("Conversões de Unidade sem Fator de Conversão"),
              {QStringLiteral("Material"), QStringLiteral("Nome"), QStringLiteral("Unidade")},
              "Q_InconsistenciaConversao"),
        secao({ChaveDocumentoSemCidade},
              QStringLiteral("Documentos de Transporte fora do Bloco D por Empresa sem Cidade"),
              {QStringLiteral("Documento"), QStringLiteral("Série"), QStringLiteral("Origem")},
              "Q_InconsistenciaSemCidade"),
        secao({ChaveDiferencaE110}, QStringLiteral("Diferenças na Conferência da Apuração (E110/E116)"),
              {QStringLiteral("Campo"), QStringLiteral("Diferença")}, "Q_InconsistenciaE110"),
        campos,
    };
}

// The result follows the layout's order, not the table's. An unknown name stops the report instead
// of being skipped, which would leave a section out unnoticed.
QList<SecaoInconsistencia> secoesDoLeiaute(const LayoutDef& layout)
{
    const QList<SecaoInconsistencia> todas = secoesInconsistenciaEFD();
    QList<SecaoInconsistencia> out;
    for (const QString& consulta : layout.reportSections) {
        const auto it = std::find_if(todas.begin(), todas.end(),
                                     [&](const SecaoInconsistencia& s) { return s.consulta == consulta; });
        if (it == todas.end())
            throw EfdError(QStringLiteral("Leiaute %1: seção %2 do relatório de inconsistências desconhecida.")
                               .arg(layout.codVer, consulta));
        out << *it;
    }
    return out;
}

RelatorioInconsistencias::RelatorioInconsistencias(kdb::Connection& db, const LayoutDef& layout)
    : RelatorioInconsistencias(db, layout, secoesDoLeiaute(layout))
{
}

// The connection and the layout are kept by reference and must outlive this object; the sections
// are its own.
RelatorioInconsistencias::RelatorioInconsistencias(kdb::Connection& db, const LayoutDef& layout,
                                                   QList<SecaoInconsistencia> secoes)
    : db_(db)
    , layout_(layout)
    , secoes_(std::move(secoes))
{
}

QList<LinhaInconsistencia> RelatorioInconsistencias::linhas(int codigoEmpresa, const QDate& inicio, const QDate& fim) const
{
    using Chave = std::tuple<int, QString, QString, QString, QString, QString, QString, QString, QString, QString>;
    // Every shown value is part of the key, so two rows merge only if they would print alike. The
    // section's position leads it, which keeps equal rows of two sections apart.
    QMap<Chave, int> contagem;
    for (int s = 0; s < secoes_.size(); ++s) {
        const SecaoInconsistencia& secao = secoes_[s];
        kdb::Query q(db_, layout_.querySql(secao.consulta));
        q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
        q.setParam(QStringLiteral("DATA_INICIAL"), inicio);
        q.setParam(QStringLiteral("DATA_FINAL"), fim);
        for (q.open(); !q.eof(); q.next()) {
            const QStringList v = secao.valores
                                    ? secao.valores(q)
                                    : QStringList{texto(q, QStringLiteral("CODIGO")), texto(q, QStringLiteral("NOME")),
                                                  texto(q, QStringLiteral("DETALHE")), texto(q, QStringLiteral("UF"))};
            // The column's presence decides, not its value: a query that returns RELATORIO titles
            // each of its rows itself and does not fall back to the section's title.
            // COLUNA_DETALHE works the same way.
            const bool tituloProprio = q.fieldIndex(QStringLiteral("RELATORIO")) >= 0;
            const QString titulo = tituloProprio ? q.field(QStringLiteral("RELATORIO")).asString() : secao.titulo;
            const QString detalhe = q.fieldIndex(QStringLiteral("COLUNA_DETALHE")) >= 0
                                      ? q.field(QStringLiteral("COLUNA_DETALHE")).asString()
                                      : secao.colunaDetalhe;
            ++contagem[Chave{s, titulo, secao.colunaCodigo, secao.colunaNome, detalhe, secao.colunaUf, v.value(0),
                             v.value(1), v.value(2), v.value(3)}];
        }
        q.close();
    }
    QList<LinhaInconsistencia> out;
    out.reserve(contagem.size());
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        const Chave& k = it.key();
        LinhaInconsistencia l;
        // The order must be that of Chave as filled above. Nine of the ten members are QString, so
        // two swapped names would still compile and put values under the wrong caption.
        std::tie(l.secao, l.relatorio, l.colunaCodigo, l.colunaNome, l.colunaDetalhe, l.colunaUf, l.codigo, l.nome,
                 l.rgInscricao, l.uf) = k;
        l.contador = it.value();
        out << l;
    }
    // By section (a section whose rows carry two titles keeps each title's
    // rows together), then by code.
    std::vector<CodigoOrdem> codigos;
    // One parsed code per row of out, at the same index. The sort moves only the indexes in ordem,
    // so rows and parsed codes stay in step.
    codigos.reserve(std::size_t(out.size()));
    for (const LinhaInconsistencia& l : out)
        codigos.push_back(codigoOrdem(l.codigo));
    std::vector<qsizetype> ordem(std::size_t(out.size()));
    std::iota(ordem.begin(), ordem.end(), 0);
    // Rows that differ in nothing but the detail caption compare equal here; the stable sort
    // leaves them in the map's key order.
    std::stable_sort(ordem.begin(), ordem.end(), [&out, &codigos](qsizetype i, qsizetype j) {
        const LinhaInconsistencia& a = out[i];
        const LinhaInconsistencia& b = out[j];
        if (a.secao != b.secao)
            return a.secao < b.secao;
        if (a.relatorio != b.relatorio)
            return a.relatorio < b.relatorio;
        if (a.codigo != b.codigo)
            return antes(codigos[std::size_t(i)], a.codigo, codigos[std::size_t(j)], b.codigo);
        return std::tie(a.nome, a.rgInscricao, a.uf) < std::tie(b.nome, b.rgInscricao, b.uf);
    });
    QList<LinhaInconsistencia> ordenadas;
    ordenadas.reserve(out.size());
    // Each index occurs once in ordem, so each row is moved out once; out must not be read after
    // this.
    for (const qsizetype i : ordem)
        ordenadas << std::move(out[i]);
    return ordenadas;
}

InconsistenciasModel::InconsistenciasModel(QList<LinhaInconsistencia> linhas, QObject* parent)
    : QAbstractTableModel(parent)
    , linhas_(std::move(linhas))
{
}

int InconsistenciasModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(linhas_.size());
}

int InconsistenciasModel::columnCount(const QModelIndex& parent) const
{
    // Must agree with the cases in data() and the names in headerData().
    return parent.isValid() ? 0 : 10;
}

// The edit role gives the same value as the display role, so code reading the model through either
// gets the same; contador stays an int.
QVariant InconsistenciasModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const LinhaInconsistencia& l = linhas_.at(index.row());
    switch (index.column()) {
    case 0:
        return l.relatorio;
    case 1:
        return l.colunaCodigo;
    case 2:
        return l.colunaNome;
    case 3:
        return l.colunaDetalhe;
    case 4:
        return l.colunaUf;
    case 5:
        return l.codigo;
    case 6:
        return l.nome;
    case 7:
        return l.rgInscricao;
    case 8:
        return l.uf;
    case 9:
        return l.contador;
    default:
        return {};
    }
}

QVariant InconsistenciasModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Field names in the column order of data(), not captions for a reader: the captions are
    // themselves data, in columns 1 to 4.
    static const char* const kNomes[] = {"Relatorio", "coluna_codigo", "coluna_nome", "coluna_detalhe",
                                         "coluna_uf", "codigo",        "nome",        "rg_inscricao",
                                         "uf",        "contador"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 10)
        return {};
    return QString::fromLatin1(kNomes[section]);
}

} // namespace efd
