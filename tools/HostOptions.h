#pragma once
// Command line of korva-host.
#include <QString>
#include <QStringList>

#include <optional>

struct HostOptions {
    QString dbDir = QStringLiteral("korva-data");
    bool demo = false;
    QString user;
    int language = 1;
    int company = 1;
    bool modeless = false;
    QString modulePath;
    QString screenshot; // save the module's window here and close it
    int screenshotDelayMs = 1500;
    std::optional<QStringList> checkIe; // UF, NUMBER

    // Parses the arguments; on an error or --help prints and returns an exit code.
    static std::optional<int> parse(const QStringList& args, HostOptions& out);
};
