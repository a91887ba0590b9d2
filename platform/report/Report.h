#pragma once
// A declarative banded report: page setup, bands, grouping levels and the model whose rows
// it prints (walked in order; column names are the model's horizontal header texts). The
// report holds no connection and runs no query: its caller hands it a model.
//
// Lay it out and paint it with ReportRenderer. The model is not owned and must live, unchanged,
// until the renderer has been made.
#include "PageSetup.h"
#include "ReportBand.h"
#include "ReportGroup.h"

#include <QFont>
#include <QString>

#include <deque>
#include <functional>

class QAbstractItemModel;

namespace kreport {

class Report {
public:
    // Formats a number with a count of decimals; the default writes it plainly
    // (QString::number(value, 'f', decimals): "1234.50").
    using NumberFormatter = std::function<QString(double value, int decimals)>;

    Report();

    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }

    // Printed once, at the top of the first page: above the page header, or below it when
    // setTitleBelowPageHeader(true).
    ReportBand& title() { return title_; }
    // Printed at the top of every page.
    ReportBand& pageHeader() { return pageHeader_; }
    // Printed once per row.
    ReportBand& detail() { return detail_; }
    // Printed once, after the last row and the last group footers.
    ReportBand& summary() { return summary_; }
    // Printed at the bottom of every page; its height is kept free on every page.
    ReportBand& pageFooter() { return pageFooter_; }
    const ReportBand& title() const { return title_; }
    const ReportBand& pageHeader() const { return pageHeader_; }
    const ReportBand& detail() const { return detail_; }
    const ReportBand& summary() const { return summary_; }
    const ReportBand& pageFooter() const { return pageFooter_; }

    // Adds a grouping level inside the ones already added (the first is the outermost, level
    // 0). The returned group stays valid while the report lives.
    ReportGroup& addGroup(const QString& column);
    ReportGroup& addGroup(ReportGroup::Key key);
    const std::deque<ReportGroup>& groups() const { return groups_; }

    void setModel(QAbstractItemModel* model) { model_ = model; }
    QAbstractItemModel* model() const { return model_; }

    void setNumberFormatter(NumberFormatter formatter);
    QString formatNumber(double value, int decimals) const;

    // Formats of QDate and QDateTime values (QDate::toString patterns); default
    // "dd/MM/yyyy" and "dd/MM/yyyy hh:mm:ss".
    void setDateFormat(const QString& format) { dateFormat_ = format; }
    void setDateTimeFormat(const QString& format) { dateTimeFormat_ = format; }
    const QString& dateFormat() const { return dateFormat_; }
    const QString& dateTimeFormat() const { return dateTimeFormat_; }

    // Font of items that set none: DejaVu Sans 9 pt unless changed. Sizes are in points.
    void setDefaultFont(const QFont& font) { defaultFont_ = font; }
    const QFont& defaultFont() const { return defaultFont_; }

    void setTitleBelowPageHeader(bool below) { titleBelowHeader_ = below; }
    bool titleBelowPageHeader() const { return titleBelowHeader_; }

    // Title of the PDF document and of the print job.
    void setDocumentTitle(const QString& title) { documentTitle_ = title; }
    const QString& documentTitle() const { return documentTitle_; }

private:
    PageSetup page_;
    ReportBand title_;
    ReportBand pageHeader_;
    ReportBand detail_;
    ReportBand summary_;
    ReportBand pageFooter_;
    std::deque<ReportGroup> groups_;
    QAbstractItemModel* model_ = nullptr;
    NumberFormatter formatter_;
    QString dateFormat_ = QStringLiteral("dd/MM/yyyy");
    QString dateTimeFormat_ = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    QFont defaultFont_;
    QString documentTitle_;
    bool titleBelowHeader_ = false;
};

} // namespace kreport
