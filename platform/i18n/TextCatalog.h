#pragma once
// The windows' own texts (captions, headers, window titles, tool tips and the
// messages of the message boxes) in the user's language, looked up by their
// Portuguese text: the windows keep the Portuguese texts they are written
// with, and what shows is translated on the way to the screen.
//
// The texts are the context "Janelas" of a .ts file. A source holding %1..%9
// is a pattern: a message built around values ("O arquivo \"%1\" não foi
// encontrado.") is matched whole and its values carried into the
// translation.
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class TextCatalog {
public:
    // The context of the .ts files that holds the windows' texts.
    static const char* const kContext;

    // Reads the context "Janelas" of a .ts file; entries without a
    // translation are left out. False when the file cannot be read.
    bool loadTs(const QString& path);
    void clear();
    bool isEmpty() const { return exact_.isEmpty() && patterns_.isEmpty(); }
    // The sources read, patterns included.
    QStringList sources() const;
    bool contains(const QString& source) const;
    // Whether message() has a translation for the text (it may read the
    // same in the language): a caption, a pattern, or every line one.
    bool knows(const QString& text) const;

    // A caption: the text itself, or with its surrounding blanks kept.
    // Unknown texts come back unchanged.
    QString caption(const QString& text) const;
    // A message: a caption, else a pattern, else line by line. Answers are
    // remembered, so that asking again for a text costs one look-up.
    QString message(const QString& text) const;

    // The catalog the windows read (the dispatcher's); none in Portuguese.
    static void setActive(const TextCatalog* catalog);
    static const TextCatalog* active();
    // Through the active catalog; the text itself when none is active.
    static QString tr(const QString& text);
    static QString trMessage(const QString& text);

private:
    struct Pattern {
        QRegularExpression regex;
        QList<int> args; // the %n of each capture, in order
        QString translation;
    };
    QString line(const QString& text) const;
    const Pattern* patternOf(const QString& core) const;
    bool knowsLine(const QString& text) const;

    QString messageOf(const QString& text) const;

    QHash<QString, QString> exact_;
    QList<Pattern> patterns_;
    mutable QHash<QString, QString> answers_;
};
