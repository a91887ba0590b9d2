#pragma once
// A month of a declaration grown to N documents: the demo's month of the
// company's CNPJ group (exits by issue date, entries by entry date) with its
// documents copied, in their order, until the month holds N. A copy keeps
// every column of its item rows (participant, CFOPs, amounts, dates) and
// gets new ids, its own number above the month's (the same for the rows of
// one document) and, for a document with an access key, the key of that
// number with its check digit. The assessment of the month is then reopened,
// computed and closed again by the assessment's own classes, so that its
// figures are those of the grown month. All in one transaction per step;
// the same N gives the same rows.
//
// Expects the demo database (demo::criaDemo) and a closed assessment.
#include <QDate>

namespace kdb {
class Connection;
}

class DeclarationMonth {
public:
    DeclarationMonth(kdb::Connection& db, int company, double assessmentId, QDate firstDay, QDate lastDay);

    // Copies documents until the group's month holds `documents` (a smaller
    // figure leaves the demo's month as it is), then computes and closes the
    // assessment again. Throws what the database or the computation throws.
    void grow(qint64 documents);

    qint64 demoDocuments() const { return demoDocuments_; }
    qint64 documents() const { return documents_; }   // of the group in the month, after grow()
    qint64 itemLines() const { return itemLines_; }   // the same documents' item rows

private:
    qint64 countDocuments();

    kdb::Connection& db_;
    int company_;
    double assessmentId_;
    QDate firstDay_;
    QDate lastDay_;
    qint64 demoDocuments_ = 0;
    qint64 documents_ = 0;
    qint64 itemLines_ = 0;
};
