#include "ApuracoesDemo.h"

#include <assessment/SqlResource.h>
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/ResumoApuracao.h>
#include <assessment/partial/CalculoApuracaoParcial.h>
#include <framework/core/FrameworkError.h>

#include <db/Connection.h>
#include <db/Query.h>
#include <erp/ErpDatabase.h>
#include <erp/demo/Demo.h>
#include <erp/routines/Session.h>

namespace demo {

namespace {

// The session's user and clock, restored however the block ends.
class SessaoTemporaria {
public:
    SessaoTemporaria(sqlite3* db, const QString& usuario)
        : db_(db)
        , usuario_(erp::session(db).user)
        , relogio_(erp::session(db).fixedClock)
        , deslocamento_(erp::session(db).clockOffset)
    {
        erp::setUser(db, usuario);
    }
    ~SessaoTemporaria()
    {
        erp::Session& s = erp::session(db_);
        s.user = usuario_;
        s.fixedClock = relogio_;
        s.clockOffset = deslocamento_;
    }
    SessaoTemporaria(const SessaoTemporaria&) = delete;
    SessaoTemporaria& operator=(const SessaoTemporaria&) = delete;

private:
    sqlite3* db_;
    QString usuario_;
    std::optional<QDateTime> relogio_;
    qint64 deslocamento_;
};

QDateTime quando(int ano, int mes, int dia, int hora, int minuto)
{
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto));
}

} // namespace

void apuraEFecha(kdb::Connection& db, double id, const QDateTime& apurada, const QDateTime& fechada,
                 const QString& usuario)
{
    sqlite3* handle = db.handle();
    SessaoTemporaria sessao(handle, usuario);
    erp::setClock(handle, apurada);
    CalculoApuracao(db).Apura(id);
    const kdb::Params p{{QStringLiteral("ID"), id}};
    db.execute(assessmentSql(QStringLiteral("demo/Upd_PagamentoIcmsDemo.sql")), p);
    db.execute(assessmentSql(QStringLiteral("demo/Upd_PagamentoStDemo.sql")), p);
    db.execute(assessmentSql(QStringLiteral("demo/Upd_PagamentoDifalDemo.sql")), p);
    erp::setClock(handle, fechada);
    FechamentoApuracao(db).Fecha(id);
}

void apuraParcial(kdb::Connection& db, double id, const QDateTime& apurada, const QString& usuario)
{
    sqlite3* handle = db.handle();
    SessaoTemporaria sessao(handle, usuario);
    erp::setClock(handle, apurada);
    CalculoApuracaoParcial calculo(db);
    const QDate hoje = apurada.date();
    try {
        calculo.Apura(id, {}, hoje);
        return;
    } catch (const FrameworkError&) {
        // The run asks for the payment data of the states it found due.
    }
    const kdb::Params p{{QStringLiteral("ID"), id}};
    db.execute(assessmentSql(QStringLiteral("demo/Upd_PagamentoIcmsDemo.sql")), p);
    db.execute(assessmentSql(QStringLiteral("demo/Upd_PagamentoStDemo.sql")), p);
    db.execute(assessmentSql(QStringLiteral("demo/Upd_PagamentoDifalDemo.sql")), p);
    calculo.Apura(id, {}, hoje);
}

void preencheResumoDIEF(kdb::Connection& db, double id)
{
    kdb::Query a(db, QStringLiteral("SELECT DATA_INICIAL, DATA_FINAL, CODIGO_EMPRESA FROM KORVA_FIS.APURACAO_ICMS "
                                    "WHERE ID_APURACAO_ICMS = :ID"));
    a.setParam(QStringLiteral("ID"), id);
    a.open();
    if (a.eof())
        return;
    const ResumoApuracao r = ResumoApuracao::abre(db, a.field(QStringLiteral("DATA_INICIAL")).asDate(),
                                                  a.field(QStringLiteral("DATA_FINAL")).asDate(),
                                                  a.field(QStringLiteral("CODIGO_EMPRESA")).asDouble(), id);
    a.close();
    kdb::Params p{{QStringLiteral("ID"), id}};
    for (const char* c : {"VALOR_IMPOSTO_ICMS_DEBITO", "OUTROS_DEBITOS_ICMS", "ESTORNOS_CREDITO_ICMS",
                          "TOTAL_DEBITO_IMPOSTO_ICMS", "VALOR_IMPOSTO_ICMS_CREDITO", "ESTORNOS_DEBITO_ICMS",
                          "OUTROS_CREDITO_ICMS", "SALDO_CREDOR_ICMS", "TOTAL_CREDITO_IMPOSTO_ICMS",
                          "SALDO_DEVEDOR_ICMS", "DEDUCAO_ICMS", "IMPOSTO_RECOLHER_ICMS", "SALDOCR_TRANS_SEGUINTE_ICMS"})
        p.insert(QString::fromLatin1(c), r[QString::fromLatin1(c)]);
    db.execute(QStringLiteral("DELETE FROM KORVA_FIS.V_APURACAO_DIEF WHERE ID_APURACAO_ICMS = :ID"), p);
    db.execute(QStringLiteral(
                   "INSERT INTO KORVA_FIS.V_APURACAO_DIEF (ID_APURACAO_ICMS, VALOR_IMPOSTO_ICMS_DEBITO, "
                   "OUTROS_DEBITOS_ICMS, ESTORNOS_CREDITO_ICMS, TOTAL_DEBITO_IMPOSTO_ICMS, VALOR_IMPOSTO_ICMS_CREDITO, "
                   "ESTORNOS_DEBITO_ICMS, OUTROS_CREDITO_ICMS, OUTROS_CREDITO_ICMS_ANEXOIII, SALDO_CREDOR_ICMS, "
                   "TOTAL_CREDITO_IMPOSTO_ICMS, SALDO_DEVEDOR_ICMS, DEDUCAO_ICMS, IMPOSTO_RECOLHER_ICMS, "
                   "SALDOCR_TRANS_SEGUINTE_ICMS) VALUES (:ID, :VALOR_IMPOSTO_ICMS_DEBITO, :OUTROS_DEBITOS_ICMS, "
                   ":ESTORNOS_CREDITO_ICMS, :TOTAL_DEBITO_IMPOSTO_ICMS, :VALOR_IMPOSTO_ICMS_CREDITO, "
                   ":ESTORNOS_DEBITO_ICMS, :OUTROS_CREDITO_ICMS, :OUTROS_CREDITO_ICMS, :SALDO_CREDOR_ICMS, "
                   ":TOTAL_CREDITO_IMPOSTO_ICMS, :SALDO_DEVEDOR_ICMS, :DEDUCAO_ICMS, :IMPOSTO_RECOLHER_ICMS, "
                   ":SALDOCR_TRANS_SEGUINTE_ICMS)"),
               p);
}

void criaDemo(sqlite3* db)
{
    const QVariant empresas = erp::selectValue(db, QStringLiteral("SELECT COUNT(*) FROM \"KORVA_FIS.EMPRESA\""));
    if (empresas.toLongLong() > 0)
        return;
    erp::fillDemo(db);
    kdb::Connection c;
    c.adopt(db);
    // March 2009, whose EFD file is written in layout "002", March 2010, in
    // "003", January and March 2011, in layout "004", March and July 2012, in
    // "005" and "006", and March 2013 to 2022, in layouts "007" to "016" (each
    // closed after the months before it).
    apuraEFecha(c, 9003, quando(2009, 4, 6, 9, 10), quando(2009, 4, 8, 16, 20));
    apuraEFecha(c, 10003, quando(2010, 4, 5, 9, 0), quando(2010, 4, 7, 16, 30));
    apuraEFecha(c, 11001, quando(2011, 2, 3, 9, 0), quando(2011, 2, 4, 16, 30));
    apuraEFecha(c, 11003, quando(2011, 4, 4, 9, 10), quando(2011, 4, 6, 16, 20));
    apuraEFecha(c, 12003, quando(2012, 4, 4, 9, 15), quando(2012, 4, 5, 16, 30));
    apuraEFecha(c, 12007, quando(2012, 8, 6, 9, 10), quando(2012, 8, 8, 16, 20));
    apuraEFecha(c, 13003, quando(2013, 4, 8, 9, 30), quando(2013, 4, 9, 16, 10));
    apuraEFecha(c, 14003, quando(2014, 4, 7, 9, 20), quando(2014, 4, 9, 16, 25));
    apuraEFecha(c, 15003, quando(2015, 4, 6, 9, 15), quando(2015, 4, 8, 16, 40));
    apuraEFecha(c, 16003, quando(2016, 4, 4, 9, 10), quando(2016, 4, 6, 16, 35));
    apuraEFecha(c, 17003, quando(2017, 4, 4, 9, 10), quando(2017, 4, 6, 16, 35));
    apuraEFecha(c, 18003, quando(2018, 4, 3, 9, 15), quando(2018, 4, 6, 16, 40));
    apuraEFecha(c, 19003, quando(2019, 4, 4, 9, 5), quando(2019, 4, 8, 16, 50));
    apuraEFecha(c, 20003, quando(2020, 4, 6, 9, 0), quando(2020, 4, 8, 17, 15));
    apuraEFecha(c, 21003, quando(2021, 4, 5, 9, 10), quando(2021, 4, 7, 16, 30));
    apuraEFecha(c, 22003, quando(2022, 4, 4, 9, 20), quando(2022, 4, 6, 16, 45));
    apuraEFecha(c, 1, quando(2023, 2, 3, 9, 12), quando(2023, 2, 5, 17, 40));
    apuraEFecha(c, 2, quando(2023, 3, 2, 10, 5), quando(2023, 3, 6, 16, 20));
    // The Bahia group's January, whose DMA and PGVAT the demo shows.
    apuraEFecha(c, 2001, quando(2023, 2, 1, 8, 45), quando(2023, 2, 3, 15, 30));
    // The Santa Catarina group's January, whose DIME the demo shows.
    apuraEFecha(c, 700001, quando(2023, 2, 2, 9, 30), quando(2023, 2, 6, 14, 10));
    // The GIA companies' January: São Paulo, Mato Grosso do Sul, Mato Grosso.
    apuraEFecha(c, 500001, quando(2023, 2, 6, 9, 10), quando(2023, 2, 8, 16, 0));
    apuraEFecha(c, 500501, quando(2023, 2, 6, 10, 20), quando(2023, 2, 8, 16, 30));
    apuraEFecha(c, 500601, quando(2023, 2, 6, 11, 0), quando(2023, 2, 8, 17, 0));
    // The Sintegra companies' January: Mato Grosso do Sul and São Paulo.
    apuraEFecha(c, 3001, quando(2023, 2, 2, 9, 30), quando(2023, 2, 6, 14, 10));
    apuraEFecha(c, 3101, quando(2023, 2, 2, 10, 0), quando(2023, 2, 6, 14, 25));
    // March's first half, computed on the 16th (March itself with it: it had
    // never been computed); March stays open.
    apuraParcial(c, 4, quando(2023, 3, 16, 9, 15));
    // The Pará group's February, whose DIEF the demo shows.
    apuraEFecha(c, 800001, quando(2023, 3, 1, 9, 30), quando(2023, 3, 3, 16, 10));
    preencheResumoDIEF(c, 800001);
    c.dropHandle();
}

} // namespace demo
