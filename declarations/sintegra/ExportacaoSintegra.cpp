/*
 * Writes the Sintegra file record by record, most of them from a SQL component whose rows become
 * fixed-width lines. gerar() starts the run and shows the messages; escreve() sets the order of
 * the records. That order matters: the company set and head office come first because the
 * parameters need them, products gathered from 54 and 77 feed 75, notes gathered from 85 feed 86,
 * and 90 comes last because it counts the lines before it. Temporary tables on the connection and
 * a few members carry this state from one record to the next.
 */
#include "ExportacaoSintegra.h"

#include "OrdemDocumentos.h"
#include "RegistrosSintegra.h"
#include "RegrasSintegra.h"

#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/Formatos.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/SqlDeclaracao.h>

#include <dialogs/Dialogs.h>
#include <textfile/AnsiTextFile.h>
#include <textfile/ReplacementTarget.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace sintegra {

namespace {

QString sql(const QString& componente)
{
    return decl::carregaSql(QStringLiteral(":/declarations/sintegra/sql/") + componente + QStringLiteral(".sql"));
}

// Gives "nota 123" for a DOCUMENTO of 123, and an empty text when the query has no such column or
// it is Null.
QString documento(const kdb::Query& q)
{
    const int i = q.fieldIndex(QStringLiteral("DOCUMENTO"));
    return i < 0 || q.value(i).isNull() ? QString() : QStringLiteral("nota ") + q.value(i).toString().trimmed();
}

// The lines of a text, each trimmed, joined by one blank.
QString juntaLinhas(const QString& texto)
{
    // The pair \r\n is tried first, so it counts as one break. "Parafuso \r\n 10mm" becomes
    // "Parafuso 10mm"; an empty line in the middle leaves two blanks.
    QStringList partes;
    for (const QString& l : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        partes << l.trimmed();
    return partes.join(u' ').trimmed();
}

} // namespace

// The base class is initialised first and reads the path before the options are moved into o_.
// From there on only o_ may be used.
ExportacaoSintegra::ExportacaoSintegra(kdb::Connection& db, OpcoesSintegra opcoes)
    : decl::ExecucaoDeclaracao(opcoes.caminhoArquivo)
    , db_(db)
    , o_(std::move(opcoes))
{
    definePeriodo(o_.dataInicial, o_.dataFinal);
}

QString ExportacaoSintegra::mensagemSemDataBase()
{
    return QStringLiteral("Informe a Data Base do inventário para gerar o registro Tipo 74.");
}

// An exception from executa() skips both dialogs. The filter notice is known only at the end of
// the run, so it is shown afterwards, ahead of the closing message.
void ExportacaoSintegra::gerar()
{
    executa();
    if (!avisoFiltroUF_.isEmpty())
        dialogs::information(avisoFiltroUF_);
    dialogs::information(mensagemConclusao());
}

// The documents the participant UF filter left out, per state, in a sentence;
// empty without a filter or when it left nothing out.
QString ExportacaoSintegra::contaForaDoFiltroUF()
{
    const QString uf = o_.ufParticipante.trimmed().toUpper();
    if (uf.isEmpty())
        return {};
    kdb::Query q(db_, sql(QStringLiteral("Q_ForaDoFiltroUF")));
    q.setParams(parametros());
    QStringList estados;
    qint64 total = 0;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 n = q.field(QStringLiteral("DOCUMENTOS")).value.toLongLong();
        estados << QStringLiteral("%1: %2").arg(q.field(QStringLiteral("UF")).asString()).arg(n);
        total += n;
    }
    if (total == 0)
        return {};
    const QString quantos = total == 1
                              ? QStringLiteral("1 documento de outra UF ficou fora do arquivo")
                              : QStringLiteral("%1 documentos de outras UFs ficaram fora do arquivo").arg(total);
    // With filter SP, two documents of MS and one of PR, the text reads: Filtro de UF "SP": 3
    // documentos de outras UFs ficaram fora do arquivo (MS: 2, PR: 1).
    return QStringLiteral("Filtro de UF \"%1\": %2 (%3).").arg(uf, quantos, estados.join(QStringLiteral(", ")));
}

// The codes a record's query writes (its column `campoCodigo`), kept with the
// description, NCM, unit and rates of their line for record 75. The query
// is the record's own, so the codes are those of its lines.
void ExportacaoSintegra::guardaProdutos(const QString& componente, const QString& campoCodigo)
{
    // The component runs as a subquery, so it must offer the five columns named here besides the
    // code. Codes are the table's primary key and OR IGNORE keeps the first row, so a product kept
    // from 54 is not replaced by 77. The line break before the closing parenthesis keeps a
    // trailing SQL comment from swallowing it.
    db_.execute(QStringLiteral("INSERT OR IGNORE INTO SINTEGRA_PRODUTO_RUN "
                               "(CODIGO_PRODUTO, DESCRICAO, NCM, UNIDADE, ALIQUOTA_ICMS, ALIQUOTA_IPI) "
                               "SELECT %1, DESCRICAO, NCM, UNIDADE_MEDIDA, ALIQUOTA_ICMS, ALIQUOTA_IPI FROM (\n")
                        .arg(campoCodigo)
                    + sql(componente) + QStringLiteral("\n) WHERE NULLIF(trim(%1), '') IS NOT NULL").arg(campoCodigo),
                parametros());
}

// The name is fixed and the folder is that of the output file, so two exports to one folder use
// the same log.
QString ExportacaoSintegra::caminhoLog54() const
{
    return QFileInfo(caminho()).absoluteDir().filePath(QStringLiteral("Inconsistência Registro54.txt"));
}

QString ExportacaoSintegra::caminhoLog71() const
{
    return QFileInfo(caminho()).absoluteDir().filePath(QStringLiteral("Inconsistência Registro71.txt"));
}

// One parameter set for the record queries, built afresh on each call because matriz_ and
// registro74_ change during the run. Call it after preparaEmpresas(); a query prepared after
// record 74 sees the final REGISTRO_74.
kdb::Params ExportacaoSintegra::parametros() const
{
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    // tipoArquivo 0 gives entries only (ENTRADA S, SAIDA N), 1 gives exits only, and any other
    // value gives both.
    return {{QStringLiteral("CODIGO_EMPRESA"), o_.codigoEmpresa},
            {QStringLiteral("CODIGO_MATRIZ"), matriz_},
            {QStringLiteral("DATA_INICIAL"), o_.dataInicial.toString(Qt::ISODate)},
            {QStringLiteral("DATA_FINAL"), o_.dataFinal.toString(Qt::ISODate)},
            {QStringLiteral("SAIDA"), sn(o_.tipoArquivo != 0)},
            {QStringLiteral("ENTRADA"), sn(o_.tipoArquivo != 1)},
            {QStringLiteral("UF"), o_.ufParticipante.trimmed().toUpper()},
            // One meaning everywhere: 1 while "Tipo 88 GRF" is checked.
            {QStringLiteral("REGISTRO_88_GRF"), o_.grf ? 1 : 0},
            {QStringLiteral("REGISTRO_74"), sn(registro74_)},
            {QStringLiteral("TIPO_54_75"), sn(o_.tipo54e75)},
            {QStringLiteral("DATA_BASE"),
             o_.dataBase.isValid() ? QVariant(o_.dataBase.toString(Qt::ISODate)) : QVariant()},
            {QStringLiteral("IDENT_NATUREZA"), o_.codigoOperacao},
            {QStringLiteral("FINALIDADE"), o_.finalidade}};
}

// The company set (every company of the CNPJ) and its head office: the
// lowest code that is no company's branch.
void ExportacaoSintegra::preparaEmpresas()
{
    const kdb::Params p{{QStringLiteral("CODIGO_EMPRESA"), o_.codigoEmpresa}};
    db_.execute(
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS SINTEGRA_EMPRESA_RUN (CODIGO_EMPRESA NUMBER PRIMARY KEY)"));
    // The table may remain from an earlier run on the same connection, so it is emptied rather
    // than assumed new.
    db_.execute(QStringLiteral("DELETE FROM SINTEGRA_EMPRESA_RUN"));
    // The company itself is always matched by code. The test for a blank CGC stops a company
    // without one from pulling in every other company whose CGC is blank.
    db_.execute(QStringLiteral("INSERT INTO SINTEGRA_EMPRESA_RUN (CODIGO_EMPRESA) "
                               "SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
                               "WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                               "AND (E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
                               "     OR (TRIM(IFNULL(R.CGC, '')) <> '' AND TRIM(E.CGC) = TRIM(R.CGC)))"),
                p);
    // With companies 2, 3 and 5 in the set and 2 and 5 listed as branches, the head office is 3.
    const QVariant m = db_.selectValue(QStringLiteral(
        "SELECT MIN(CODIGO_EMPRESA) FROM SINTEGRA_EMPRESA_RUN R "
        "WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = R.CODIGO_EMPRESA)"));
    // No result means that every company of the set is a branch, or that the set is empty; the
    // chosen company then stands in as head office.
    matriz_ = m.isNull() ? o_.codigoEmpresa : m.toInt();
}

// Writes one record type from one component and returns the number of lines. Callers use that
// count to decide what follows, as with 74 and 88C.
qint64 ExportacaoSintegra::escreveConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo,
                                           const QString& componente,
                                           const std::function<void(const kdb::Query&)>& antes,
                                           const std::function<void(const kdb::Query&, const QString&)>& depois)
{
    kdb::Query q(db_, sql(componente));
    q.setParams(parametros());
    return escreveLinhas(arquivo, registrosSintegra().registro(tipo), q, antes, depois);
}

// Writes a record in document order without sorting the full rows: a light query, named after the
// component plus "Ordem", supplies the keys, and the main query is then run batch by batch over
// them. For Q_Registro50 the keys come from Q_Registro50Ordem.
qint64 ExportacaoSintegra::escreveOrdenado(decl::ArquivoDeclaracao& arquivo, const QString& tipo,
                                           const QString& componente, bool porDocumento,
                                           const std::function<void(const kdb::Query&)>& antes,
                                           const std::function<void(const kdb::Query&, const QString&)>& depois)
{
    OrdemDocumentos ordem;
    {
        // The key query lives in its own scope, so it is finished before the main one is opened.
        kdb::Query chaves(db_, sql(componente + QStringLiteral("Ordem")));
        chaves.setParams(parametros());
        ordem.le(chaves, tipo);
    }
    const decl::DefRegistro& def = registrosSintegra().registro(tipo);
    kdb::Query q(db_, sql(componente));
    q.setParams(parametros());
    qint64 n = 0;
    // The pair marks where the next batch begins, and vincula() binds the batch and returns the
    // following mark. The loop ends once the first number reaches the count of sets; with no sets
    // the main query is never opened and the result is 0.
    for (std::pair<qint64, qint64> lote{0, 0}; lote.first < ordem.conjuntos();) {
        lote = ordem.vincula(lote.first, lote.second, q, porDocumento);
        n += escreveLinhas(arquivo, def, q, antes, depois);
    }
    return n;
}

// Shared loop of the record writers. "antes" sees the row before its line exists and may stop the
// run by throwing; "depois" gets the finished line once it is written, which lets the logs cut
// values out of it by position. Either may be empty.
qint64 ExportacaoSintegra::escreveLinhas(decl::ArquivoDeclaracao& arquivo, const decl::DefRegistro& def,
                                         kdb::Query& q, const std::function<void(const kdb::Query&)>& antes,
                                         const std::function<void(const kdb::Query&, const QString&)>& depois)
{
    qint64 n = 0;
    for (q.open(); !q.eof(); q.next()) {
        if (antes)
            antes(q);
        const QString doc = documento(q);
        arquivo.registraSomasComNulo(def, q, doc);
        const QString linha = arquivo.monta(
            def,
            [&](const QString& campo) -> QVariant {
                const int i = q.fieldIndex(campo);
                if (i >= 0)
                    return q.value(i);
                // A field the query leaves out is blank (texts) or 0 (numbers), never a Null amount.
                return QString();
            },
            doc);
        arquivo.escreve(def, linha);
        ++n;
        if (depois)
            depois(q, linha);
    }
    // Closed so that escreveOrdenado() can bind the next batch to the same query and open it
    // again.
    q.close();
    return n;
}

// An empty list creates no file. As escreve() removes the old logs first, a log present after a
// completed run has something to report from that run.
void ExportacaoSintegra::gravaLog(const QString& caminho, const QStringList& linhas) const
{
    if (linhas.isEmpty())
        return;
    AnsiTextFile f(caminho);
    f.open();
    for (const QString& l : linhas)
        f.writeLine(l);
    f.commit();
}

// Steps here read what earlier steps stored, so records cannot be reordered freely. Members left
// by a previous run are reset before anything can throw.
void ExportacaoSintegra::escreve(decl::ArquivoDeclaracao& arquivo)
{
    // Logs of an earlier run never pass for this one's.
    log54_.clear();
    log71_.clear();
    textfile::ReplacementTarget::remove(caminhoLog54());
    textfile::ReplacementTarget::remove(caminhoLog71());
    registro74_ = false;
    avisoFiltroUF_.clear();

    // Checked before any line is written; the record and field names travel with the exception.
    if (o_.tipo74 && !o_.dataBase.isValid())
        throw decl::ErroDeclaracao(mensagemSemDataBase(), QStringLiteral("74"), QStringLiteral("DATA_BASE"));

    registraFuncoes(db_.handle());
    preparaEmpresas();
    // An unknown company leaves the set empty, so matriz_ falls back to the code asked for, the
    // count is 0 and the run stops here.
    if (db_.selectValue(QStringLiteral("SELECT COUNT(1) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C"),
                        {{QStringLiteral("C"), matriz_}})
            .toInt()
        == 0)
        throw decl::ErroDeclaracao(QStringLiteral("empresa %1 não cadastrada").arg(o_.codigoEmpresa),
                                   QStringLiteral("10"));
    db_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS SINTEGRA_PRODUTO_RUN (CODIGO_PRODUTO TEXT PRIMARY KEY, "
                               "DESCRICAO TEXT, NCM TEXT, UNIDADE TEXT, ALIQUOTA_ICMS REAL, ALIQUOTA_IPI REAL)"));
    // Products of an earlier run would otherwise get a record 75 in this file.
    db_.execute(QStringLiteral("DELETE FROM SINTEGRA_PRODUTO_RUN"));

    escreveConsulta(arquivo, QStringLiteral("10"), QStringLiteral("Q_Registro10"));
    escreveConsulta(arquivo, QStringLiteral("11"), QStringLiteral("Q_Registro11"), [&arquivo](const kdb::Query& q) {
        const QString numero = q.field(QStringLiteral("NUMERO_ENDERECO")).asString();
        if (!numero.isEmpty() && q.field(QStringLiteral("CAMPO03")).asString() == QLatin1String("0"))
            arquivo.inconsistencias().registra(
                QStringLiteral("11"), QStringLiteral("CAMPO03"), QStringLiteral("endereço do informante"), numero,
                QStringLiteral("número do endereço não numérico (ou com mais de 5 dígitos): escrito no logradouro, "
                               "o campo número com 00000"));
    });
    escreveOrdenado(arquivo, QStringLiteral("50"), QStringLiteral("Q_Registro50"), false);
    escreveConsulta(arquivo, QStringLiteral("51"), QStringLiteral("Q_Registro51"));
    escreveConsulta(arquivo, QStringLiteral("53"), QStringLiteral("Q_Registro53"));
    if (o_.tipo54e75) {
        // Each code of 54 keeps the description, NCM, unit and rates of its
        // first line for record 75 (a code already kept is left as it is).
        kdb::Query produto(db_, QStringLiteral(
                                    "INSERT OR IGNORE INTO SINTEGRA_PRODUTO_RUN "
                                    "(CODIGO_PRODUTO, DESCRICAO, NCM, UNIDADE, ALIQUOTA_ICMS, ALIQUOTA_IPI) "
                                    "VALUES (:CODIGO, :DESCRICAO, :NCM, :UNIDADE, :ALIQUOTA_ICMS, :ALIQUOTA_IPI)"));
        // Text codes already stored, to spare an insert for every repeated line of the same
        // product.
        QSet<QString> codigos;
        const auto guardaProduto = [&](const kdb::Query& q) {
            const QVariant codigo = q.field(QStringLiteral("CAMPO09")).value;
            // As trim() leaves it: a code of blanks is none.
            const QString digitado = codigo.toString();
            if (codigo.isNull() || std::all_of(digitado.begin(), digitado.end(), [](QChar c) { return c == u' '; }))
                return;
            // A text code is kept as it is: one seen is in the table already.
            const bool texto = codigo.typeId() == QMetaType::QString;
            // Only text codes use the set. A code of another type goes to the insert each time,
            // where OR IGNORE drops the repeats.
            if (texto && codigos.contains(digitado))
                return;
            produto.setParam(QStringLiteral("CODIGO"), codigo);
            for (const char* c : {"DESCRICAO", "NCM", "ALIQUOTA_ICMS", "ALIQUOTA_IPI"})
                produto.setParam(QString::fromLatin1(c), q.field(QString::fromLatin1(c)).value);
            produto.setParam(QStringLiteral("UNIDADE"), q.field(QStringLiteral("UNIDADE_MEDIDA")).value);
            produto.execSql();
            if (texto)
                codigos.insert(digitado);
        };
        // The first callback stops the run before a line with an impossible item number is
        // written: item 990 passes, 991 throws. The second works on lines already written.
        escreveOrdenado(
            arquivo, QStringLiteral("54"), QStringLiteral("Q_Registro54"), false,
            [](const kdb::Query& q) {
                // 991 to 999 stand for freight, expenses and complements: a
                // numbered item cannot reach them.
                if (q.field(QStringLiteral("TIPO_LINHA")).asString() == QLatin1String("I")
                    && q.field(QStringLiteral("CAMPO08")).asInt() > 990)
                    throw decl::ErroDeclaracao(QStringLiteral(
                                                   "a nota tem mais de 990 itens, que o registro 54 não pode numerar"),
                                               QStringLiteral("54"), QStringLiteral("CAMPO08"), documento(q));
            },
            [this, &guardaProduto](const kdb::Query& q, const QString& linha) {
                // Comes before the early return, so the product of every line is kept and not just
                // that of the logged ones.
                guardaProduto(q);
                // Offsets count from 0 in the fixed-width line: series at 18 for 3, number at 21
                // for 6, operation code at 27 for 4, tax situation from 31. A change of width in
                // the record's fields moves them all.
                if (linha.mid(27, 4) != QLatin1String("0000"))
                    return;
                log54_ << QStringLiteral("REGISTRO: 54 ORIGEM: ") + q.field(QStringLiteral("ORIGEM")).asString()
                              + QStringLiteral(" NOTA: ") + linha.mid(21, 6) + QStringLiteral(" SERIE: ")
                              + linha.mid(18, 3) + QStringLiteral(" NATUREZA OPERAÇÃO: ") + linha.mid(27, 4)
                              + QStringLiteral(" SITUAÇÃO TRIBUTÁRIA: ") + linha.mid(31, 3);
            });
        gravaLog(caminhoLog54(), log54_);
    }
    escreveConsulta(arquivo, QStringLiteral("61"), QStringLiteral("Q_Registro61"));
    escreveConsulta(arquivo, QStringLiteral("70"), QStringLiteral("Q_Registro70"));
    escreveConsulta(arquivo, QStringLiteral("71"), QStringLiteral("Q_Registro71"), {},
                    [this](const kdb::Query& q, const QString& linha) {
                        // A Null SEQUENCIAL_NOTA marks a transport document without an invoice.
                        // Its line stays in the file and the log names it by the six characters at
                        // offset 45.
                        if (q.field(QStringLiteral("SEQUENCIAL_NOTA")).isNull())
                            log71_ << QStringLiteral("CTRC SEM NOTA FISCAL(")
                                          + q.field(QStringLiteral("TIPO_MOV")).asString()
                                          + QStringLiteral(") QUE ACOBERTA A CARGA TRANSPORTADA NÚMERO CTRC: ")
                                          + linha.mid(45, 6);
                    });
    gravaLog(caminhoLog71(), log71_);
    // Becomes true only when 74 wrote at least one line, so choosing it without any stock rows
    // does not by itself call for record 75. With GRF checked, 74 is left out.
    if (o_.tipo74 && !o_.grf)
        registro74_ = escreveConsulta(arquivo, QStringLiteral("74"), QStringLiteral("Q_Registro74")) > 0;
    // Every code of 54, 74 and 77 has its 75 (77 is written after it; 54's
    // codes were kept as its lines were written).
    guardaProdutos(QStringLiteral("Q_Registro77"), QStringLiteral("CAMPO10"));
    // With 54 and 75 switched off, the table can still hold codes of 77, and these alone are
    // enough to have record 75 written.
    const bool outrosCodigos = db_.selectValue(QStringLiteral("SELECT COUNT(1) FROM SINTEGRA_PRODUTO_RUN")).toInt() > 0;
    if (o_.tipo54e75 || registro74_ || outrosCodigos) {
        // The exits' and entries' groups, summed row by row into a table of
        // the groups alone (a GROUP BY would sort every row of the period).
        db_.execute(sql(QStringLiteral("Q_Registro75Grupos")));
        // Emptied before the two inserts, so that the sums of an earlier run are not carried into
        // these.
        db_.execute(QStringLiteral("DELETE FROM SINTEGRA_75_RUN"));
        db_.execute(sql(QStringLiteral("Q_Registro75Saidas")), parametros());
        db_.execute(sql(QStringLiteral("Q_Registro75Entradas")), parametros());
        const decl::DefRegistro& def = registrosSintegra().registro(QStringLiteral("75"));
        kdb::Query q(db_, sql(QStringLiteral("Q_Registro75")));
        q.setParams(parametros());
        // Built here and not through escreveLinhas(), because one field needs its text cleaned
        // first. A missing unit is recorded and the line still goes out.
        for (q.open(); !q.eof(); q.next()) {
            const QString produto = QStringLiteral("produto ") + q.field(QStringLiteral("CAMPO04")).asString();
            // The unit is required of every product and service.
            if (q.field(QStringLiteral("CAMPO07")).asString().trimmed().isEmpty())
                arquivo.inconsistencias().registra(QStringLiteral("75"), QStringLiteral("CAMPO07"), produto,
                                                   QString(), QStringLiteral("unidade de medida em branco"));
            arquivo.escreve(def, arquivo.monta(
                                     def,
                                     [&](const QString& campo) -> QVariant {
                                         // A line break inside the description would cut the
                                         // record in two, so its lines are joined into one.
                                         if (campo == QLatin1String("CAMPO06"))
                                             return juntaLinhas(q.field(campo).asString());
                                         const int i = q.fieldIndex(campo);
                                         return i < 0 ? QVariant(QString()) : q.value(i);
                                     },
                                     produto));
        }
    }
    escreveConsulta(arquivo, QStringLiteral("76"), QStringLiteral("Q_Registro76"));
    escreveConsulta(arquivo, QStringLiteral("77"), QStringLiteral("Q_Registro77"));
    // Key 3: the notes record 86 may list, those of 85 with natureza other than "1".
    db_.execute(QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = 3"));
    // Each 85 line whose CAMPO04 is not "1" leaves its CAMPO13 under key 3. Record 86 is written
    // right after, when the list is complete and holds only this run's notes.
    escreveConsulta(arquivo, QStringLiteral("85"), QStringLiteral("Q_Registro85"), {},
                    [this](const kdb::Query& q, const QString&) {
                        if (q.field(QStringLiteral("CAMPO04")).asString() != QLatin1String("1"))
                            db_.execute(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (3, :N)"),
                                        {{QStringLiteral("N"), q.field(QStringLiteral("CAMPO13")).asString()}});
                    });
    escreveConsulta(arquivo, QStringLiteral("86"), QStringLiteral("Q_Registro86"));
    if (o_.ufEmpresa.trimmed() == QLatin1String("MS"))
        escreveMS(arquivo);
    if (o_.grf)
        escreveGRF(arquivo);
    // Has to follow every other record, since it totals the lines written so far. The filter count
    // after it adds nothing to the file.
    escreve90(arquivo);
    avisoFiltroUF_ = contaForaDoFiltroUF();
}

// Adds the records for companies of MS. When the period has no entries or no exits, a line saying
// so takes their place; a file limited to one direction counts the other as empty without asking
// the database.
void ExportacaoSintegra::escreveMS(decl::ArquivoDeclaracao& arquivo)
{
    escreveOrdenado(arquivo, QStringLiteral("88-01"), QStringLiteral("Q_Registro8801"), true);
    escreveOrdenado(arquivo, QStringLiteral("88-02"), QStringLiteral("Q_Registro8802"), true);
    escreveConsulta(arquivo, QStringLiteral("88ST"), QStringLiteral("Q_Registro88ST"));
    const kdb::Params p = parametros();
    // The upper bound is the day after the last one, exclusive. For a period ending on 2024-01-31
    // the test is "before 2024-02-01", so a note dated the 31st at 14:00 still counts.
    const bool semEntradas =
        o_.tipoArquivo == 1
        || db_.selectValue(QStringLiteral("SELECT COUNT(1) FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS "
                                          "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND DATA_SAIDA_ENTRADA >= :DATA_INICIAL "
                                          "AND DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')"),
                           p)
                   .toInt()
               == 0;
    const bool semSaidas = o_.tipoArquivo == 0
                        || db_.selectValue(QStringLiteral(
                                               "SELECT COUNT(1) FROM KORVA_FIS.V_NOTA_SAIDA_ICMS "
                                               "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND DATA_EMISSAO >= :DATA_INICIAL "
                                               "AND DATA_EMISSAO < date(:DATA_FINAL, '+1 day')"),
                                           p)
                                   .toInt()
                               == 0;
    // The same query serves both no-movement records; what tells them apart is the record type
    // passed with it.
    if (semEntradas)
        escreveConsulta(arquivo, QStringLiteral("88SME"), QStringLiteral("Q_SemMovimento"));
    if (semSaidas)
        escreveConsulta(arquivo, QStringLiteral("88SMS"), QStringLiteral("Q_SemMovimento"));
    escreveConsulta(arquivo, QStringLiteral("88EC"), QStringLiteral("Q_Registro88EC"));
    const decl::DefRegistro& sf = registrosSintegra().registro(QStringLiteral("88SF"));
    const SoftwareHouse& s = o_.softwareHouse;
    // These values come from the options and not from a query. A field name absent from this table
    // yields an invalid value, so a new field of 88SF needs its entry here.
    const QHash<QString, QVariant> valores{{QStringLiteral("CAMPO03"), s.nome},
                                           {QStringLiteral("CAMPO04"), s.cnpj},
                                           {QStringLiteral("CAMPO05"), s.cpfTecnico},
                                           {QStringLiteral("CAMPO06"), s.telefone},
                                           {QStringLiteral("CAMPO07"), s.email}};
    arquivo.escreve(sf, arquivo.monta(sf, [&](const QString& c) { return valores.value(c); }));
}

// 88D, 88E and 88T are written only beside at least one 88C line; without any, 88M takes the place
// of the whole group.
void ExportacaoSintegra::escreveGRF(decl::ArquivoDeclaracao& arquivo)
{
    if (escreveConsulta(arquivo, QStringLiteral("88C"), QStringLiteral("Q_Registro88C_GRF")) > 0) {
        escreveConsulta(arquivo, QStringLiteral("88D"), QStringLiteral("Q_Registro88D_GRF"));
        escreveConsulta(arquivo, QStringLiteral("88E"), QStringLiteral("Q_Registro88E_GRF"));
        escreveConsulta(arquivo, QStringLiteral("88T"), QStringLiteral("Q_Registro88T_GRF"));
    } else {
        escreveConsulta(arquivo, QStringLiteral("88M"), QStringLiteral("Q_Registro88M_GRF"));
    }
}

// Record 90 totals the types the file holds, in the manual's order, each
// as its type and count, then "99" and the count of every line of the file
// (90 lines included); nine pairs a line, as many lines as the pairs need,
// each ending with the number of 90 lines.
void ExportacaoSintegra::escreve90(decl::ArquivoDeclaracao& arquivo)
{
    QHash<QString, qint64> contagem;
    qint64 total = 0;
    for (auto it = arquivo.contagens().cbegin(); it != arquivo.contagens().cend(); ++it) {
        // Several record keys may fall under one counted type, hence the addition. The total takes
        // in every key, whether or not its type gets a pair of its own.
        contagem[tipoContado(it.key())] += it.value();
        total += it.value();
    }
    const QString oito = QStringLiteral("00000000");
    QStringList pares;
    for (const QString& tipo : tiposTotalizados())
        if (contagem.value(tipo) > 0)
            pares << tipo + decl::formato::mascara(contagem.value(tipo), oito);
    constexpr int kParesPorLinha = 9;
    // The division rounds down, leaving room for the 99 pair: 8 types give 1 line with 9 pairs,
    // while 9 types give 2 lines, the second holding 99 alone.
    const int linhas90 = int(pares.size()) / kParesPorLinha + 1; // the pair of 99 always finds a place
    // The 90 lines are not in the counts yet, so they are added here. With 22 lines before and a
    // single 90 line, the pair is "99" followed by 00000023.
    pares << QStringLiteral("99") + decl::formato::mascara(total + linhas90, oito);

    // Used here only for the company's CNPJ and IE; they are copied out so the query can be closed
    // before the lines are written.
    kdb::Query q(db_, sql(QStringLiteral("Q_SemMovimento")));
    q.setParams(parametros());
    q.open();
    const QVariant cnpj = q.field(QStringLiteral("CAMPO03")).value;
    const QVariant ie = q.field(QStringLiteral("CAMPO04")).value;
    q.close();
    const decl::DefRegistro& def = registrosSintegra().registro(QStringLiteral("90"));
    for (int l = 0; l < linhas90; ++l) {
        const QString totais = pares.mid(l * kParesPorLinha, kParesPorLinha).join(QString());
        arquivo.escreve(def, arquivo.monta(def, [&](const QString& campo) -> QVariant {
            if (campo == QLatin1String("CNPJ"))
                return cnpj;
            if (campo == QLatin1String("IE"))
                return ie;
            if (campo == QLatin1String("TOTAIS"))
                return totais;
            // Reached by any field not named above, so a new field in record 90 needs its own
            // branch or it would be given this count.
            return linhas90;
        }));
    }
}

} // namespace sintegra
