#pragma once
// Where a test puts the pictures and PDFs it makes for a person to look at:
// the folder KORVA_SHOTS_DIR names (made when missing), else the test's own
// temporary folder, so that tests running at once never write the same file.
#include <QString>

class TempDir;

QString shotsFolder(const TempDir& own);
