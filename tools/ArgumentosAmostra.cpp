#include "ArgumentosAmostra.h"

bool leArgumentos(const QStringList& args, const QStringList& comValor, ArgumentosAmostra& lidos)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--demo")) {
            lidos.demo = true;
            continue;
        }
        const QString nome = a.startsWith(QStringLiteral("--")) ? a.mid(2) : QString();
        if (nome.isEmpty() || !comValor.contains(nome) || i + 1 >= args.size())
            return false;
        lidos.valores.insert(nome, args[++i]);
    }
    return true;
}
