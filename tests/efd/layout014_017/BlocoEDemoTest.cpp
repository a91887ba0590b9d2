// The demo's March 2023 (erp/demo/040_notas_demo.sql), computed and closed
// as a user would, then exported: block E carries the balances the demo's
// header works out by hand.
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <efd/export/ExportacaoEFD.h>
#include <efd/layout014_017/Layout017.h>
#include <erp/ErpDatabase.h>
#include <assessment/demo/ApuracoesDemo.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <QFile>

namespace {

class BlocoEDemoTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
        erp::setClock(handle(), QDateTime(QDate(2023, 4, 4), QTime(9, 0)));
        CalculoApuracao(db()).Apura(3);
        // The payment data closing asks for.
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.APURACAO_ICMS" SET ID_TABELA_OBRIGACAO_ICMS = 1, CODIGO_RECEITA_EFD = '1015',
       DATA_VENCIMENTO_RECOLHER = '2023-04-10' WHERE ID_APURACAO_ICMS = 3;
UPDATE "KORVA_FIS.APURACAO_ICMS_ST" SET ID_TABELA_OBRIGACAO_ICMS = 7, CODIGO_RECEITA_EFD = '100099',
       DATA_VENCIMENTO_RECOLHER = '2023-04-09' WHERE ID_APURACAO_ICMS = 3;
UPDATE "KORVA_FIS.APURACAO_DIFAL" SET ID_TABELA_OBRIGACAO_ICMS = CASE ORIGEM WHEN 'D' THEN 4 ELSE 5 END,
       CODIGO_RECEITA_EFD = CASE ORIGEM WHEN 'D' THEN '100102' ELSE '100129' END,
       DATA_VENCIMENTO_RECOLHER = '2023-04-15' WHERE ID_APURACAO_ICMS = 3;
)SQL"));
        FechamentoApuracao(db()).Fecha(3);
    }

    // Exports the closed assessment `id` (a month of 2023) and returns its
    // block E; `problemas` gets the field problems the run recorded.
    QStringList blocoE(int id = 3, QStringList* problemas = nullptr)
    {
        efd::ExportacaoEFDParams p;
        p.codigoEmpresa = 1;
        p.idApuracaoIcms = id;
        p.dataInicial = QDate(2023, id, 1);
        p.dataFinal = p.dataInicial.addMonths(1).addDays(-1);
        p.caminhoArquivo = dir.file(QStringLiteral("mes%1.txt").arg(id));
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFD run(db(), efd::layout017(), p);
        run.run();
        if (problemas)
            for (const efd::FieldProblem& f : run.problems())
                *problemas << f.reg + u' ' + f.field + u' ' + f.problem + u' ' + f.document;
        QFile f(p.caminhoArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList e;
        for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (l.startsWith(QLatin1String("|E")))
                e << l;
        return e;
    }
    QStringList chave(int key)
    {
        kdb::Query q(db(), QStringLiteral("SELECT CARACTER, NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"
                                          " ORDER BY CARACTER"));
        q.setParam(QStringLiteral("CHAVE"), key);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString() + u'|' + QString::number(q.value(1).toDouble(), 'f', 2);
        return out;
    }

    TempDir dir;
};

QStringList doRegistro(const QStringList& linhas, const char* codigo)
{
    QStringList out;
    for (const QString& l : linhas)
        if (l.section(u'|', 1, 1) == QLatin1String(codigo))
            out << l;
    return out;
}

TEST_F(BlocoEDemoTest, MarchOfTheDemo)
{
    const QStringList e = blocoE();
    // Debit 6 480,00 + other debits 100,00 - credit 2 940,00 - presumed
    // credit 750,00 (declared per document, so in VL_AJ_CREDITOS) - the CIAP
    // credit typed in, 157,66 = 2 732,34; less the deduction of 50,00:
    // 2 682,34 to pay. DEB_ESP: the FUNDERSUL
    // 750,00 and the own-use DIFAL of the entry 99030, 200,00, each paid by
    // an E116 line.
    EXPECT_EQ(doRegistro(e, "E110"),
              QStringList{QStringLiteral(
                  "|E110|6480,00|0,00|100,00|0,00|2940,00|750,00|157,66|0,00|0,00|2732,34|50,00|2682,34|0,00|950,00|")});
    EXPECT_EQ(doRegistro(e, "E116"),
              (QStringList{QStringLiteral("|E116|000|2682,34|10042023|1015|||||032023|"),
                           QStringLiteral("|E116|090|750,00|10042023|910||||Recolhimento da contribuição destinada ao "
                                          "FUNDERSUL|032023|"),
                           QStringLiteral("|E116|003|200,00|10042023|1015||||Diferencial de Aliquota|032023|")}));
    // ST PR: 1 320,00 retained less 132,00 returned.
    EXPECT_EQ(doRegistro(e, "E210"),
              QStringList{QStringLiteral("|E210|1|0,00|132,00|0,00|0,00|0,00|1320,00|0,00|0,00|1188,00|0,00|1188,00|0,00|0,00|")});
    EXPECT_EQ(doRegistro(e, "E250"), QStringList{QStringLiteral("|E250|999|1188,00|09042023|100099|||||032023|")});
    // DIFAL RJ 320,00 and FCP RJ 80,00.
    EXPECT_TRUE(doRegistro(e, "E310").contains(
        QStringLiteral("|E310|1|0,00|320,00|0,00|0,00|0,00|320,00|0,00|320,00|0,00|0,00|0,00|80,00|0,00|0,00|0,00|80,00|"
                       "0,00|80,00|0,00|0,00|")));
    EXPECT_EQ(doRegistro(e, "E316"), (QStringList{QStringLiteral("|E316|003|320,00|15042023|100102|||||032023|"),
                                                  QStringLiteral("|E316|006|80,00|15042023|100129|||||032023|")}));
    // IPI: 750,00 debit against 600,00 credit: 150,00 to pay.
    EXPECT_EQ(doRegistro(e, "E520"), QStringList{QStringLiteral("|E520|0,00|750,00|600,00|0,00|0,00|0,00|150,00|")});
}

// Every demo month, closed by the program, agrees with its own lines: E110
// with C197, D197, E111 and E116 (the self-check finds no difference), and
// every field fits its register.
TEST_F(BlocoEDemoTest, EveryMonthAgreesWithItsLines)
{
    for (int mes = 1; mes <= 3; ++mes) {
        SCOPED_TRACE(mes);
        QStringList problemas;
        const QStringList e = blocoE(mes, &problemas);
        EXPECT_EQ(doRegistro(e, "E110").size(), 1);
        EXPECT_EQ(chave(efd::ChaveDiferencaE110), QStringList());
        EXPECT_EQ(problemas, QStringList());
    }
}

} // namespace
