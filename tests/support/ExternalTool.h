#pragma once
// Runs a command-line tool of the test machine (pdftotext, unzip) and returns its standard
// output as UTF-8 text; a failure to start or a non-zero exit fails the calling test.
#include <QString>
#include <QStringList>

QString runTool(const QString& program, const QStringList& arguments);

// The text of a PDF as `pdftotext -layout` lays it out; pages are separated by '\f'.
QStringList pdfPages(const QString& pdfPath);
