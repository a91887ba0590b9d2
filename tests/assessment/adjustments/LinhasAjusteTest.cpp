// The adjustment lines behind the "Detalhes" links: the category of each
// caption, the links table (a line entered through each link counts in its
// own summary figure, for its own state), and the faults the category window
// had: ST lines keyed on the assessment, four closed tests, a code of another
// category accepted, IPI lines typed before the first computation hidden.
#include "LinhasAjusteFixture.h"

#include <assessment/adjustments/AnexosLinhaAjuste.h>
#include <assessment/adjustments/CategoriaAjuste.h>
#include <assessment/adjustments/LinksDetalhes.h>
#include <assessment/computation/ResumoApuracao.h>
#include <assessment/computation/ResumoEstados.h>
#include <framework/core/FrameworkError.h>

#include <set>

namespace {

TEST(CategoriaAjusteTest, LegendaDecideTipoEstornoEExtra)
{
    const struct {
        const char* legenda;
        const char* tipo;
        int estorno;
        int extra;
    } casos[] = {
        { "Outros Débitos - ICMS", "D", 0, 0 },
        { "Estorno de Créditos - IPI", "C", 1, 0 },
        { "Outros Créditos - ICMS IPI", "C", 0, 0 },
        // Contains "Débitos" but not "Outros Débitos".
        { "Estorno de Débitos - ICMS", "D", 1, 0 },
        { "Valores recolhidos ou a recolher extra-apuração - ICMS", "D", 0, 1 },
        { "Deduções - FCP", "E", 0, 0 },
        { "qualquer outra", "E", 0, 0 },
        // Case-sensitive.
        { "outros débitos", "E", 0, 0 },
    };
    for (const auto& c : casos) {
        const CategoriaAjuste cat = CategoriaAjuste::daLegenda(QString::fromUtf8(c.legenda));
        EXPECT_EQ(cat, (CategoriaAjuste { QString::fromLatin1(c.tipo), c.estorno, c.extra })) << c.legenda;
    }
}

TEST(CategoriaAjusteTest, TipoDaJanela)
{
    EXPECT_EQ(tipoApuracaoDe(QStringLiteral("icms")), TipoApuracao::Icms);
    // "ICMS ST" would be ICMS: the links pass "ST".
    EXPECT_EQ(tipoApuracaoDe(QStringLiteral("ICMS ST")), TipoApuracao::Icms);
    EXPECT_EQ(tipoApuracaoDe(QStringLiteral("ST")), TipoApuracao::St);
    EXPECT_EQ(tipoApuracaoDe(QStringLiteral("FCP")), TipoApuracao::Fcp);
    EXPECT_EQ(tipoApuracaoDe(QStringLiteral("FEEF")), TipoApuracao::Feef);
    try {
        tipoApuracaoDe(QStringLiteral("PIS"));
        FAIL();
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Os Tipos de Apuração só podem ser :\"ICMS,ST,IPI,DIFAL\". Por favor verifique!"));
    }
}

TEST(LinksDetalhesTest, QuarentaESeteLinksEmDuasJanelas)
{
    const auto& todos = linksDetalhes();
    EXPECT_EQ(todos.size(), 47u);
    EXPECT_EQ(linksDetalhes(LinkDetalhes::Janela::Detalhe).size(), 26u);
    EXPECT_EQ(linksDetalhes(LinkDetalhes::Janela::Parcial).size(), 21u);
    std::set<std::pair<int, std::string>> handlers;
    for (const LinkDetalhes& l : todos) {
        EXPECT_TRUE(handlers.insert({ int(l.janela), l.handler }).second) << l.handler;
        // The summary column the link stands beside is the caption's category.
        const CategoriaAjuste c = CategoriaAjuste::daLegenda(l.legenda());
        const QString coluna = QString::fromLatin1(l.coluna);
        const CategoriaAjuste esperada = coluna.startsWith(QLatin1String("OUTROS_DEBITOS"))
            ? CategoriaAjuste { "D", 0, 0 }
            : coluna.startsWith(QLatin1String("ESTORNOS_CREDITO")) ? CategoriaAjuste { "C", 1, 0 }
            : coluna.startsWith(QLatin1String("OUTROS_CREDITO"))   ? CategoriaAjuste { "C", 0, 0 }
            : coluna.startsWith(QLatin1String("ESTORNOS_DEBITO"))  ? CategoriaAjuste { "D", 1, 0 }
            : coluna.startsWith(QLatin1String("DEBITOS_EXTRA"))    ? CategoriaAjuste { "D", 0, 1 }
                                                                   : CategoriaAjuste { "E", 0, 0 };
        EXPECT_EQ(c, esperada) << l.detalhe;
        // Every ST link passes the state's ST row.
        EXPECT_EQ(l.tipo == TipoApuracao::St, l.origem == LinkDetalhes::Origem::LinhaST) << l.detalhe;
    }
    // The DIFAL and FCP links of the detail window do not save first.
    for (const LinkDetalhes& l : linksDetalhes(LinkDetalhes::Janela::Detalhe))
        EXPECT_EQ(l.gravaAntes(), l.tipo != TipoApuracao::Difal && l.tipo != TipoApuracao::Fcp) << l.detalhe;
}

class LinhasAjusteTest : public LinhasAjusteFixture {
protected:
    double figura(const LinkDetalhes& l, double id)
    {
        const QString coluna = QString::fromLatin1(l.coluna);
        if (l.origem == LinkDetalhes::Origem::Apuracao)
            return ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 3).valor(coluna);
        const auto tipo = l.origem == LinkDetalhes::Origem::LinhaST ? ResumoEstados::Tipo::IcmsSt
            : l.origem == LinkDetalhes::Origem::LinhaDIFAL          ? ResumoEstados::Tipo::Difal
                                                                    : ResumoEstados::Tipo::Fcp;
        const ResumoEstados resumo = ResumoEstados::abre(db(), tipo, 3);
        for (const auto& linha : resumo.linhas())
            if (linha.id == id)
                return linha.valor(coluna);
        ADD_FAILURE() << "row " << id << " not in its summary";
        return 0;
    }
};

// Each link of the detail window: a line entered through its category window
// is listed there and moves exactly the figure beside the link.
TEST_F(LinhasAjusteTest, CadaLinkContaNaSuaFiguraENaSuaLinha)
{
    for (const LinkDetalhes& l : linksDetalhes(LinkDetalhes::Janela::Detalhe)) {
        const double id = l.origem == LinkDetalhes::Origem::LinhaST ? idSt()
            : l.origem == LinkDetalhes::Origem::LinhaDIFAL          ? idDifal("D")
            : l.origem == LinkDetalhes::Origem::LinhaFCP            ? idDifal("F")
                                                                    : 3;
        ASSERT_GT(id, 0) << l.detalhe;
        const LinhasAjuste linhas(db(), l.nomeTipo(), l.legenda(), 1, id, false);
        const double antes = figura(l, id);
        const QStringList listadas = lista(linhas);
        const auto recusa = grava(linhas, codigo(l), 12.34);
        ASSERT_FALSE(recusa) << l.detalhe << ": " << recusa->mensagem.toStdString();
        EXPECT_NEAR(figura(l, id) - antes, 12.34, 1e-9) << l.detalhe;
        // Listed with the others, in the list's order of codes.
        QStringList esperadas = listadas + QStringList { QString::number(codigo(l)) + QStringLiteral(":12.34") };
        QStringList obtidas = lista(linhas);
        esperadas.sort();
        obtidas.sort();
        EXPECT_EQ(obtidas, esperadas) << l.detalhe;
    }
}

// A line entered for one state is listed and summed under that state only.
TEST_F(LinhasAjusteTest, LinhaDeSTFicaNoSeuEstado)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF, VALOR_SAIDA)"
        " VALUES (900, 3, 'SP', 500)"));
    const double pr = idSt();
    ASSERT_NE(pr, 900);
    const LinhasAjuste debitosPr(
        db(), QStringLiteral("ST"), QStringLiteral("Outros Débitos - ICMS ST"), 1, pr, false);
    const LinhasAjuste debitosSp(
        db(), QStringLiteral("ST"), QStringLiteral("Outros Débitos - ICMS ST"), 1, 900, false);
    ASSERT_FALSE(grava(debitosSp, 2, 40));
    EXPECT_EQ(lista(debitosSp), QStringList { QStringLiteral("2:40.00") });
    EXPECT_TRUE(lista(debitosPr).isEmpty());
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT ID_APURACAO_ICMS || '/' || ID_APURACAO_ICMS_ST"
                                              " FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM"))
                  .toString(),
        QStringLiteral("3/900"));
    const ResumoEstados resumo = ResumoEstados::abre(db(), ResumoEstados::Tipo::IcmsSt, 3);
    for (const auto& l : resumo.linhas())
        EXPECT_EQ(l.valor(QStringLiteral("OUTROS_DEBITOS_ICMS")), l.uf == QLatin1String("SP") ? 40 : 0)
            << l.uf.toStdString();
}

// Closed is the stored DATA_FECHAMENTO of the lines' assessment, for every tax.
TEST_F(LinhasAjusteTest, FechadaEhADataDeFechamento)
{
    const struct {
        const char* usuario;
        const char* data;
        bool fechada;
    } casos[] = {
        { nullptr, nullptr, false },
        { "FISCAL", "2023-04-05 10:00:00", true },
        { "FISCAL", nullptr, false },
        { nullptr, "2023-04-05 10:00:00", true },
    };
    const std::pair<const char*, double> janelas[] = { { "ICMS", 3 }, { "IPI", 3 }, { "ST", idSt() },
        { "DIFAL", idDifal("D") }, { "FCP", idDifal("F") } };
    for (const auto& c : casos) {
        db().execute(
            QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET USUARIO_FECHAMENTO = :U, DATA_FECHAMENTO = :D"
                           " WHERE ID_APURACAO_ICMS = 3"),
            { { QStringLiteral("U"), c.usuario ? QVariant(QString::fromLatin1(c.usuario)) : QVariant() },
                { QStringLiteral("D"), c.data ? QVariant(QString::fromLatin1(c.data)) : QVariant() } });
        for (const auto& [tipo, id] : janelas) {
            const LinhasAjuste linhas(
                db(), QString::fromLatin1(tipo), QStringLiteral("Outros Débitos"), 1, id, false);
            EXPECT_EQ(linhas.fechada(), c.fechada)
                << tipo << " " << (c.usuario ? c.usuario : "-") << " " << (c.data ? c.data : "-");
            const auto recusa = grava(linhas, QLatin1String(tipo) == QLatin1String("IPI") ? 1 : 2, 1);
            EXPECT_EQ(recusa.has_value(), c.fechada) << tipo;
            if (recusa) {
                EXPECT_EQ(recusa->mensagem, QStringLiteral("Apuração já está fechada."));
            }
            EXPECT_EQ(linhas.recusaExclusao().has_value(), c.fechada) << tipo;
        }
    }
}

// The save refuses what the editor's lookup would not find, in the order of the checks.
TEST_F(LinhasAjusteTest, RecusasAntesDeGravar)
{
    const LinhasAjuste debitos(
        db(), QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 1, 3, false);
    const LinhasAjuste extra(db(), QStringLiteral("ICMS"),
        QStringLiteral("Valores recolhidos ou a recolher extra-apuração - ICMS"), 1, 3, false);
    const LinhasAjuste ipi(db(), QStringLiteral("IPI"), QStringLiteral("Outros Débitos - IPI"), 1, 3, false);
    const struct {
        const char* nome;
        const LinhasAjuste& linhas;
        int codigo;
        const char* codigoAjuste;
        const char* mensagem;
    } casos[] = {
        { "sem código", debitos, 0, "X", "Código é obrigatório." },
        { "crédito em Outros Débitos", debitos, 4, "X", "Histórico não cadastrado." },
        { "extra-apuração em Outros Débitos", debitos, 7, "X", "Histórico não cadastrado." },
        { "débito comum como extra-apuração", extra, 2, "X", "Histórico não cadastrado." },
        { "código inexistente", debitos, 99, "X", "Histórico não cadastrado." },
        { "sem código de ajuste", debitos, 2, nullptr, "O campo Código Ajuste deve ser preenchido!" },
        { "IPI não tem código de ajuste", ipi, 1, nullptr, nullptr },
        { "extra-apuração aceito", extra, 7, "MS050001", nullptr },
    };
    for (const auto& c : casos) {
        kdb::Dataset ds(db());
        c.linhas.preparaLista(ds);
        ds.onNewRecord = [&c](kdb::Dataset& d) { c.linhas.novaLinha(d); };
        ds.open();
        ds.append();
        if (c.codigo)
            ds.setField(QStringLiteral("Código"), c.codigo);
        if (c.codigoAjuste)
            ds.setField(QStringLiteral("CODIGO_AJUSTE"), QString::fromLatin1(c.codigoAjuste));
        const auto r = c.linhas.recusaGravacao(ds);
        if (c.mensagem) {
            ASSERT_TRUE(r.has_value()) << c.nome;
            EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        } else {
            EXPECT_FALSE(r.has_value()) << c.nome << ": " << r->mensagem.toStdString();
        }
        ds.cancel();
    }
}

// A partial's ICMS line may not repeat a code; deleting it removes the main
// assessment's copies and its documents.
TEST_F(LinhasAjusteTest, ParcialCodigoRepetidoEExclusaoDasCopias)
{
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS\" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, "
                          "DATA_INICIAL, DATA_FINAL, ANO, MES)"
                          " VALUES (50, 1, 'P', '2023-03-01', '2023-03-15', 2023, 3);"
                          "INSERT INTO \"KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS\" "
                          "(ID_RELACIONAMENTO_APURACAO, ID_APURACAO_ICMS_PRINCIPAL,"
                          " ID_APURACAO_ICMS_PARCIAL) VALUES (51, 3, 50);"));
    const LinhasAjuste parcial(
        db(), QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 1, 50, true);
    ASSERT_FALSE(grava(parcial, 2, 10));
    const auto r = grava(parcial, 2, 20);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->mensagem,
        QStringLiteral("Já existe uma apuração parcial com esse Código do Histórico!, Código:2, "
                       "Histórico: Outros débitos do período"));
    const double linha
        = db().selectValue(QStringLiteral("SELECT ID_APURACAO_ICMS_ITEM FROM KORVA_FIS.APURACAO_ICMS_ITEM"
                                          " WHERE ID_APURACAO_ICMS = 50"))
              .toDouble();
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS,"
        " ID_HISTORICO_ICMS, VALOR, ORIGEM, ID_APURACAO_ICMS_ITEM_PARCIAL) VALUES (7001, 3, 2, 10, 'M', %1);"
        "INSERT INTO \"KORVA_FIS.HISTORICO_ICMS_DOC\" (ID_HISTORICO_ICMS_DOC, ID_APURACAO_ICMS_ITEM)"
        " VALUES (1, %1);"
        "INSERT INTO \"KORVA_FIS.HISTORICO_ICMS_DOC_ITENS\" (ID_DOC_ITEM, ID_HISTORICO_ICMS_DOC)"
        " VALUES (1, 1);")
               .arg(linha));
    // In the main assessment the copy is a partial's line; in the partial it is not.
    kdb::Dataset principal(db());
    const LinhasAjuste debitos(
        db(), QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 1, 3, false);
    debitos.preparaLista(principal);
    principal.open();
    ASSERT_TRUE(principal.locate(QStringLiteral("ID_APURACAO_ICMS_ITEM"), 7001));
    EXPECT_TRUE(debitos.copiaDeParcial(principal));
    kdb::Dataset daParcial(db());
    parcial.preparaLista(daParcial);
    daParcial.open();
    EXPECT_FALSE(parcial.copiaDeParcial(daParcial));

    parcial.excluiCopias(linha);
    EXPECT_EQ(db()
                  .selectValue(QStringLiteral(
                      "SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS_ITEM = 7001"))
                  .toInt(),
        0);
    EXPECT_EQ(
        db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS")).toInt(),
        0);
    EXPECT_EQ(
        db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.HISTORICO_ICMS_DOC")).toInt(), 0);
}

// IPI lines typed before the first computation are listed, and counted once it runs.
TEST_F(DemoMesFixture, LinhasIPIAntesDaPrimeiraApuracao)
{
    // March as before its first computation (the demo's computed it with its partial).
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 3"));
    ASSERT_EQ(db().selectValue(
                      QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 3"))
                  .toInt(),
        0);
    const LinhasAjuste debitos(
        db(), QStringLiteral("IPI"), QStringLiteral("Outros Débitos - IPI"), 1, 3, false);
    kdb::Dataset ds(db());
    debitos.preparaLista(ds);
    ds.onNewRecord = [&debitos](kdb::Dataset& d) { debitos.novaLinha(d); };
    ds.open();
    ds.append();
    ds.setField(QStringLiteral("Código"), 1);
    ds.setField(QStringLiteral("Valor"), 30);
    ASSERT_FALSE(debitos.recusaGravacao(ds));
    debitos.preparaGravacao();
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    ds.close();
    ds.open();
    EXPECT_EQ(ds.rowCount(), 1);
    CalculoApuracao(db()).Apura(3);
    ds.close();
    ds.open();
    EXPECT_EQ(ds.rowCount(), 1);
    EXPECT_DOUBLE_EQ(ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 3)
                         .valor(QStringLiteral("OUTROS_DEBITOS_IPI")),
        30);
    EXPECT_DOUBLE_EQ(
        db().selectValue(
                QStringLiteral("SELECT VALOR_SAIDA FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 3"))
            .toDouble(),
        750);
}

TEST(LinhasAjusteArgumentosTest, ConstrucaoRecusa)
{
    // No connection is touched before the arguments are checked.
    kdb::Connection semBanco;
    const struct {
        const char* tipo;
        const char* detalhe;
        double empresa;
        double id;
        const char* mensagem;
    } casos[] = {
        { "", "Outros Débitos - ICMS", 1, 3, "Campos não foram preenchidos.(Tipo)" },
        { "ICMS", "", 1, 3, "Campos não foram preenchidos.(Detalhe)" },
        { "ICMS", "Outros Débitos - ICMS", 0, 3, "Código da empresa é obrigatório" },
        { "ST", "Outros Débitos - ICMS ST", 1, 0, "Id da Apuração é obrigatório" },
    };
    for (const auto& c : casos) {
        try {
            LinhasAjuste(
                semBanco, QString::fromLatin1(c.tipo), QString::fromUtf8(c.detalhe), c.empresa, c.id, false);
            ADD_FAILURE() << c.mensagem;
        } catch (const FrameworkError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

} // namespace
