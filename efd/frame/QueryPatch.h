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
//
// A patch that names its base on a line of its own,
//     /*BASE Q_OTHER*/
// is a query of its own name stating only its differences from Q_OTHER as
// the same layout resolves it (K260's query is K230's with its own regions):
// its blocks apply to that text instead of to the same name in the later
// folders.
#include <QString>

namespace efd {

// Whether the text is a patch (it holds a /*REPLACE NAME*/ block).
bool isQueryPatch(const QString& text);

// The query the patch names as its base (/*BASE NAME*/); empty when it
// patches the same name in the later folders.
QString queryPatchBase(const QString& patch);

// The base text with the patch's regions replaced. Throws EfdError naming
// `where` when the patch has text outside its blocks (its base line aside), a
// block without its end, or a region the base does not hold.
QString applyQueryPatch(const QString& base, const QString& patch, const QString& where);

// The text without its region markers.
QString withoutRegionMarkers(const QString& sql);

} // namespace efd
