#pragma once
// Query files of an older layout that state only their differences.
//
// A newer layout's query marks the parts an older one may change as named
// regions:
//     /*BEGIN NAME*/ ... /*END NAME*/
// An older layout's file of the same name is a patch when it holds
//     /*REPLACE NAME*/ ... /*END*/
// blocks and, outside them, only blank lines and "--" comment lines: each
// block's text takes the place of every region of that name in the file the
// newer layouts resolve to (the markers stay, so a still older layout can
// patch the same region again). The text a run prepares has no markers.
#include <QString>

namespace efd {

// Whether the text is a patch (it holds a /*REPLACE NAME*/ block).
bool isQueryPatch(const QString& text);

// The base text with the patch's regions replaced. Throws EfdError naming
// `where` when the patch has text outside its blocks, a block without its end,
// or a region the base does not hold.
QString applyQueryPatch(const QString& base, const QString& patch, const QString& where);

// The text without its region markers.
QString withoutRegionMarkers(const QString& sql);

} // namespace efd
