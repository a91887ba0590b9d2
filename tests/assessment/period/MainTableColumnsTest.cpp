// The list query and its update statements against the assessment table: a
// column added to the table and forgotten in a statement is caught here.
#include "../AssessmentFixture.h"

#include <assessment/period/ApuracaoIcmsConsultas.h>

#include <QRegularExpression>
#include <QSet>

namespace {

class MainTableColumnsTest : public AssessmentFixture {
protected:
    QStringList colunasTabela()
    {
        QStringList c;
        kdb::Dataset info(
            db(), QStringLiteral("SELECT name FROM pragma_table_info('KORVA_FIS.APURACAO_ICMS')"));
        info.open();
        for (info.first(); !info.eof(); info.next())
            c << info.value(info.recNo(), 0).toString().toUpper();
        return c;
    }
    static QSet<QString> parametros(const QString& sql)
    {
        QSet<QString> p;
        const QRegularExpression re(QStringLiteral(":([A-Z_0-9]+)"));
        for (auto it = re.globalMatch(sql); it.hasNext();)
            p.insert(it.next().captured(1));
        return p;
    }
};

TEST_F(MainTableColumnsTest, EveryStoredColumnIsReadAndWritten)
{
    kdb::Dataset lista(db(), ApuracaoIcmsConsultas::MainTableSql());
    lista.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    lista.open();
    const kdb::UpdateSql upd = ApuracaoIcmsConsultas::UpdMainTable();
    const QSet<QString> modifica = parametros(upd.modifySql);
    const QSet<QString> insere = parametros(upd.insertSql);
    for (const QString& c : colunasTabela()) {
        SCOPED_TRACE(c.toStdString());
        const bool arquivo = c.startsWith(QLatin1String("ARQUIVO_"));
        const bool dief = (c.endsWith(QLatin1String("_DIEF")) && !c.contains(QLatin1String("GERACAO")))
            || c == QLatin1String("GERA_DADOS_ANO_ANTERIOR");
        EXPECT_EQ(lista.hasField(c), !arquivo);
        EXPECT_EQ(modifica.contains(c), !arquivo && !dief);
        EXPECT_EQ(insere.contains(c), !arquivo && !dief && c != QLatin1String("CODIGO_CONTA_CONTABIL"));
    }
    EXPECT_TRUE(modifica.contains(QStringLiteral("OLD_ID_APURACAO_ICMS")));
    for (const char* calculada :
        { "NOME", "CODIGO_OBRIGACAO", "DESCRICAO_OBRIGACAO_ICMS", "DESCRICAO_HISTORICO_ICMS", "PERFIL_EFD",
            "GERA_BLOCO_1010_EFD_FISCAL", "GERA_BLOCO_1010", "VERSAO_EFD", "VERSAO_PGVAT", "VERSAO_DIEF" })
        EXPECT_TRUE(lista.hasField(QString::fromLatin1(calculada))) << calculada;
}

TEST_F(MainTableColumnsTest, PartialsAreNotListed)
{
    insereMes(1, 1, 2023, 1);
    insereApuracao(2, 1, QDate(2023, 1, 5), QDate(2023, 1, 10));
    vinculaParcial(1, 1, 2);
    insereMes(3, 3, 2023, 1);
    kdb::Dataset lista(db(), ApuracaoIcmsConsultas::MainTableSql());
    lista.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    lista.open();
    ASSERT_EQ(lista.rowCount(), 1);
    EXPECT_EQ(lista.field(QStringLiteral("ID_APURACAO_ICMS")).asInt(), 1);
}

} // namespace
