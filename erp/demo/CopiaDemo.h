#pragma once
// How a demo month is made from another: rows of a table copied, changed as
// the month needs (ids, dates, keys, amounts) and written back as new rows.
// While a CopiaDemo lives, the demo's scripts call it from SQL:
//
//   SELECT DEMO_COPIA('KORVA_FIS.V_NOTA_SAIDA_ICMS', 'ID_NOTA_FISCAL IN (220601, 220602)');
//   UPDATE COPIA SET ID_NOTA_FISCAL = ID_NOTA_FISCAL - 10000, ...;
//   SELECT DEMO_GRAVA_COPIA();
//
// DEMO_COPIA puts the rows the condition selects into the temporary table
// COPIA (one copy at a time); DEMO_GRAVA_COPIA inserts every row of COPIA
// into the table they came from and drops COPIA.
#include <QString>

struct sqlite3;

namespace erp {

class CopiaDemo {
public:
    // Registers DEMO_COPIA and DEMO_GRAVA_COPIA on the connection.
    explicit CopiaDemo(sqlite3* db);
    // Unregisters them and drops a copy left unwritten.
    ~CopiaDemo();
    CopiaDemo(const CopiaDemo&) = delete;
    CopiaDemo& operator=(const CopiaDemo&) = delete;

    // Throws ErpError naming `script` when a copy it made was not written.
    void terminaScript(const QString& script);

private:
    sqlite3* db_;
    QString tabela_; // the table of the pending copy; empty: none
    friend struct CopiaDemoSql;
};

} // namespace erp
