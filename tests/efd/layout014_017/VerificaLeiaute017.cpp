#include "VerificaLeiaute017.h"

#include <efd/layout014_017/Layout017.h>

#include <QHash>
#include <QSet>

namespace {

struct Referencia {
    const char* campo;
    const char* declarante; // the register of block 0 that declares the code
    const char* campoDeclarante; // and its field
};

constexpr Referencia kReferencias[] = {
    {"COD_PART", "0150", "COD_PART"}, {"COD_PART_IP", "0150", "COD_PART"}, {"COD_PART_IT", "0150", "COD_PART"},
    {"COD_ITEM", "0200", "COD_ITEM"}, {"UNID", "0190", "UNID"},            {"UNID_INV", "0190", "UNID"},
    {"UNID_CONV", "0190", "UNID"},    {"COD_NAT", "0400", "COD_NAT"},      {"COD_INF", "0450", "COD_INF"},
    {"COD_OBS", "0460", "COD_OBS"},   {"COD_CTA", "0500", "COD_CTA"},
};

} // namespace

QStringList verificaLeiaute017(const QStringList& linhas)
{
    static const efd::FieldTable tabela = efd::layout017().fields;
    QStringList erros;
    QHash<QString, int> contagem;
    QHash<QString, QSet<QString>> declarados;
    // Per level: the register of the open line and how many lines of each
    // register stand under it.
    QList<QHash<QString, int>> filhos;
    QString bloco;
    int linhasBloco = 0;
    int anterior = -1;
    QList<QPair<int, QStringList>> usos; // line number, fields of a line that refers to codes
    for (int n = 0; n < linhas.size(); ++n) {
        const QString& l = linhas[n];
        const QString onde = QStringLiteral("linha %1 (%2)").arg(n + 1).arg(l.left(40));
        if (!l.startsWith(u'|') || !l.endsWith(u'|')) {
            erros << onde + QStringLiteral(": sem os separadores");
            continue;
        }
        const QStringList f = l.mid(1, l.size() - 2).split(u'|');
        const QString reg = f.value(0);
        ++contagem[reg];
        if (reg.size() == 4 && reg.mid(1) == QLatin1String("001") && reg != QLatin1String("0001")) {
            bloco = reg.left(1);
            linhasBloco = 0;
        } else if (reg == QLatin1String("0000")) {
            bloco = QStringLiteral("0");
            linhasBloco = 0;
        } else if (reg.left(1) != bloco) {
            erros << onde + QStringLiteral(": fora do bloco ") + bloco;
        }
        ++linhasBloco;
        // 9990 counts 9999 too.
        const int doBloco = reg == QLatin1String("9990") ? linhasBloco + 1 : linhasBloco;
        if (reg.size() == 4 && reg.mid(1) == QLatin1String("990") && f.value(1).toInt() != doBloco)
            erros << onde + QStringLiteral(": o bloco tem %1 linhas").arg(doBloco);
        if (reg == QLatin1String("9999") && f.value(1).toInt() != linhas.size())
            erros << onde + QStringLiteral(": o arquivo tem %1 linhas").arg(linhas.size());
        const efd::RegisterFields* def = tabela.find(reg);
        if (!def) {
            if (!QStringList{"0990", "B990", "C990", "D990", "E990", "G990", "H990", "1990", "9990", "9999", "9001",
                             "9900", "B001", "C001", "D001", "E001", "G001", "H001", "K001", "1001", "0001"}
                     .contains(reg))
                erros << onde + QStringLiteral(": registro sem tabela");
            continue;
        }
        if (f.size() != def->size())
            erros << onde + QStringLiteral(": %1 campos, a tabela tem %2").arg(f.size()).arg(def->size());
        if (def->level > anterior + 1 && anterior >= 0)
            erros << onde + QStringLiteral(": nível %1 depois do nível %2").arg(def->level).arg(anterior);
        anterior = def->level;
        while (filhos.size() > def->level)
            filhos.removeLast();
        if (def->level > 0 && !filhos.isEmpty()) {
            int& vezes = filhos.last()[reg];
            if (++vezes > 1 && def->once)
                erros << onde + QStringLiteral(": mais de uma linha sob o mesmo pai");
        }
        while (filhos.size() <= def->level)
            filhos.append(QHash<QString, int>());
        for (const Referencia& r : kReferencias)
            if (reg == QLatin1String(r.declarante))
                declarados[reg] << f.value(def->indexOf(QString::fromLatin1(r.campoDeclarante)));
        bool refere = false;
        for (const Referencia& r : kReferencias)
            refere = refere || def->indexOf(QString::fromLatin1(r.campo)) > 0;
        if (refere)
            usos.append({n, f});
    }
    for (const auto& [n, f] : usos) {
        const efd::RegisterFields& def = *tabela.find(f.value(0));
        for (const Referencia& r : kReferencias) {
            const int i = def.indexOf(QString::fromLatin1(r.campo));
            const QString declarante = QString::fromLatin1(r.declarante);
            if (i <= 0 || def.code == declarante || f.value(i).isEmpty())
                continue;
            if (!declarados.value(declarante).contains(f.value(i)))
                erros << QStringLiteral("linha %1 (%2): %3 %4 sem %5")
                             .arg(n + 1)
                             .arg(def.code, r.campo, f.value(i), declarante);
        }
    }
    // Block 9: one 9900 line per register written, with its count.
    QHash<QString, int> declarado9900;
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("|9900|")))
            declarado9900[l.section(u'|', 2, 2)] = l.section(u'|', 3, 3).toInt();
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (declarado9900.value(it.key()) != it.value())
            erros << QStringLiteral("9900 de %1: %2, o arquivo tem %3")
                         .arg(it.key())
                         .arg(declarado9900.value(it.key()))
                         .arg(it.value());
    for (auto it = declarado9900.cbegin(); it != declarado9900.cend(); ++it)
        if (!contagem.contains(it.key()))
            erros << QStringLiteral("9900 de %1 sem linhas").arg(it.key());
    return erros;
}
