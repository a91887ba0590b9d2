#pragma once
// A synthetic month of invoices for the demo company group (companies 1 and
// 2, one CNPJ): April of a year (2023, or the year of an older layout) with a
// closed assessment of company 1 copied from the demo's closed month of that
// year (its fiscal-year configuration is the demo's), a few
// hundred materials and products with their units, a pool of participants,
// and N item lines of model 55 routed to C100, spread over entry and exit
// documents of 5 to 20 items with varied CFOPs and CSTs. A small share of
// lines lies outside the run (company 3, and the group in May) so that the
// queries must select by company and period. Every register row and item
// line is inserted in one transaction through one prepared statement per
// table; the same seed gives the same rows.
//
// Expects a database with the ERP schema and the demo data (demo::criaDemo).
#include <QDate>
#include <QStringList>

struct sqlite3;

class SyntheticPeriod {
public:
    struct Options {
        qint64 lines = 10000;  // item lines of the group in the period
        int historyMonths = 0; // earlier months of the group with as many lines each
        quint64 seed = 20230401;
        int year = 2023; // the demo has a closed month and a fiscal-year configuration of each year from 2018
        // The raw documents (KORVA_NFE.NOTA_FISCAL, its items and book rows)
        // in place of the invoice views' rows, and the copy of the year's
        // closed March: the layouts of 2009 to 2011 read those.
        bool rawNotes = false;
    };

    SyntheticPeriod(sqlite3* db, Options options);

    // Inserts everything; throws erp::ErpError (the transaction is rolled back).
    void generate();
    // Finds the period an earlier generate() left in the database (the line
    // counts stay 0); false when there is none.
    bool locate();

    int assessmentId() const { return assessmentId_; }
    int company() const { return 1; }
    QDate firstDay() const { return QDate(options_.year, 4, 1); }
    QDate lastDay() const { return QDate(options_.year, 4, 30); }

    qint64 entryLines() const { return entryLines_; } // of the group in the period
    qint64 exitLines() const { return exitLines_; }
    qint64 documents() const { return documents_; } // of the group in the period
    qint64 outsideLines() const { return outsideLines_; }
    // Item view columns this generator fills but the schema does not have.
    const QStringList& missingColumns() const { return missingColumns_; }

private:
    void assessment();
    void lines();

    sqlite3* db_;
    Options options_;
    int assessmentId_ = 0;
    qint64 entryLines_ = 0;
    qint64 exitLines_ = 0;
    qint64 documents_ = 0;
    qint64 outsideLines_ = 0;
    QStringList missingColumns_;
};
