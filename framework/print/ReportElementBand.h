#pragma once
// A band of a report window: its height and its elements, which a report
// window adds, finds, moves and removes by name before the report is made.
#include "ReportElement.h"

#include <QDateTime>

#include <vector>

namespace kreport {
class ReportBand;
}

class ReportElementBand {
public:
    // Units between an element and the one placed after it on the band.
    static constexpr double spacing = 10;

    double height = 0;
    // Points of the band's text elements that give no size of their own.
    double fontSize = 9;

    // Appends an element; returns it (valid until the next add or remove).
    ReportElement& add(const ReportElement& element);
    // Null when the band has no element of that name.
    ReportElement* find(const QString& name);
    const ReportElement* find(const QString& name) const;
    // Removes the element of that name; false when there is none.
    bool remove(const QString& name);
    const std::vector<ReportElement>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }

    // The right edge of the rightmost element, 0 on an empty band.
    double rightmost() const;
    // Where the band places a new element: `spacing` to the right of the
    // rightmost one, 1 on an empty band.
    double nextLeft() const;

    // Adds the band's drawn elements to a report band `bandWidth` units wide,
    // moved down by `topOffset` units.
    void fill(kreport::ReportBand& band, double bandWidth, double topOffset, const QDateTime& printed) const;

private:
    std::vector<ReportElement> elements_;
};
