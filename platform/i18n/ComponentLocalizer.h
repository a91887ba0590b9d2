#pragma once
// Translations of the grid and editor components' own texts (button
// captions, menu entries of the grids, "Hoje" of a date editor ...), read from
// an INI file whose groups are languages, each holding key=text lines.
//
// The widgets ask ComponentLocalizer::translate(key, fallback); while no
// localizer is active, or the active one lacks the key, the fallback shows.
#include <QHash>
#include <QString>
#include <QStringList>

class ComponentLocalizer {
public:
    ComponentLocalizer() = default;
    // Stops being the active localizer.
    ~ComponentLocalizer();
    ComponentLocalizer(const ComponentLocalizer&) = delete;
    ComponentLocalizer& operator=(const ComponentLocalizer&) = delete;

    // Reads the file's languages (its groups, in file order). False when the
    // file cannot be read; the localizer is then empty.
    bool load(const QString& iniPath);
    // The languages found, in file order.
    const QStringList& languages() const { return languages_; }

    // Chooses a language by its position (from 0). A position past the end
    // selects the last language, so a file with one language gives that one.
    // Nothing is selected when the file had no language.
    void selectLanguage(int index);
    // The selected language's name; empty when none.
    QString selectedLanguage() const { return selected_; }

    // The selected language's text for a key, else the fallback.
    QString text(const QString& key, const QString& fallback = {}) const;

    // The localizer the widgets read; at most one is active.
    void setActive(bool active);
    bool isActive() const;
    static const ComponentLocalizer* active();
    static QString translate(const QString& key, const QString& fallback);

private:
    QString path_;
    QStringList languages_;
    QString selected_;
    QHash<QString, QString> texts_;
};
