/*
 * Turns an argument list into filled host settings or an exit code. Options are declared, parsed,
 * then copied field by field into the caller's struct, so a syntax error or a help request returns
 * before a field changes. An empty return tells the caller to carry on; 2 means bad input
 * explained on stderr, and 0 means the help text went to stdout.
 */
#include "HostOptions.h"

#include <QCommandLineParser>
#include <QTextStream>

std::optional<int> HostOptions::parse(const QStringList& args, HostOptions& out)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Host of the ICMS/IPI assessment module."));
    p.addHelpOption();
    // The value used when --db is absent is whatever out.dbDir holds on entry, so the struct's
    // initializer supplies the default.
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Database folder (default korva-data)."),
                                QStringLiteral("DIR"), out.dbDir);
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Create the demo data in an empty database."));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Database user (default: login name)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("N"),
                                      QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Default company."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"), QStringLiteral("Open the window modeless."));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of libkorva_apuracao.so."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the module's window and close it."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption checkIe(QStringLiteral("check-ie"),
                                     QStringLiteral("Print the state-registration check of NUMBER in UF (1 invalid, "
                                                    "0 valid) and exit; give UF here and NUMBER as the argument."),
                                     QStringLiteral("UF"));
    p.addOptions({db, demo, user, language, company, modeless, module, shot, checkIe});
    p.addPositionalArgument(QStringLiteral("NUMBER"), QStringLiteral("With --check-ie: the registration number."));
    // parse() hands errors back to the caller, whereas process() would end the program itself; in
    // exchange, --help has to be tested by hand below.
    if (!p.parse(args)) {
        QTextStream(stderr) << p.errorText() << "\n";
        return 2;
    }
    if (p.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << p.helpText();
        return 0;
    }
    out.dbDir = p.value(db);
    out.demo = p.isSet(demo);
    out.user = p.value(user);
    bool ok = true;
    // toInt sets ok anew at each call, so one flag serves both numbers. "--language x" yields
    // false and exit code 2, with dbDir, demo and user already written.
    out.language = p.value(language).toInt(&ok);
    if (!ok) {
        QTextStream(stderr) << "--language: not a number\n";
        return 2;
    }
    out.company = p.value(company).toInt(&ok);
    if (!ok) {
        QTextStream(stderr) << "--company: not a number\n";
        return 2;
    }
    out.modeless = p.isSet(modeless);
    out.modulePath = p.value(module);
    out.screenshot = p.value(shot);
    if (p.isSet(checkIe)) {
        // UF is the option's own value, so just the number remains positional: "--check-ie SP 123"
        // stores {SP, 123}, the order main indexes.
        if (p.positionalArguments().size() != 1) {
            QTextStream(stderr) << "usage: korva-host --check-ie UF NUMBER\n";
            return 2;
        }
        out.checkIe = QStringList{p.value(checkIe), p.positionalArguments().front()};
    }
    return std::nullopt;
}
