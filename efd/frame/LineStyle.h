#pragma once
// How a file of the EFD frame joins the fields of a line, stated per layout.
namespace efd {

struct LineStyle {
    // "|a|b|" (EFD); false: "a|b", separators between the fields only.
    bool outerSeparators = true;
    // Values trimmed (EFD); false: as the query gives them, so a single
    // blank stays a blank between two separators.
    bool trimValues = true;
    // The 9990 line counts the 9999 line after it (EFD); false: only the
    // lines from 9001 to the 9990 line itself.
    bool block9CountsTrailer = true;
};

} // namespace efd
