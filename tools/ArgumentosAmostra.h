#pragma once
// The command line of the sample programs: "--demo" and options that take a
// value ("--db FILE"). A repeated option keeps its last value.
#include <QHash>
#include <QString>
#include <QStringList>

struct ArgumentosAmostra {
    bool demo = false;
    QHash<QString, QString> valores; // option without "--" -> value

    QString valor(const QString& opcao) const { return valores.value(opcao); }
};

// Reads args (the program name first) for the options `comValor` (without
// "--"); false on any other argument or an option without its value.
bool leArgumentos(const QStringList& args, const QStringList& comValor, ArgumentosAmostra& lidos);
