#pragma once
// What the published record-text layout demands of a whole GIA file, checked
// from the lines alone: every line has its record's width; every record
// stands under the parent its type belongs to (CR05 under CR01, CR10, CR20,
// CR30 and CR31 under CR05, CR14 under CR10, CR18 under CR14, CR25 to CR28
// under CR20); and every counter Qnn equals the records of type nn that
// follow its line under it. Returns the problems found (empty: none).
#include <declarations/gia/RegistrosGIA.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace giatest {

inline QStringList problemasTexto(const QStringList& linhas, gia::Geracao geracao = gia::Geracao::Nova0210)
{
    static const QHash<QString, QString> pai{
        {QStringLiteral("05"), QStringLiteral("01")}, {QStringLiteral("10"), QStringLiteral("05")},
        {QStringLiteral("20"), QStringLiteral("05")}, {QStringLiteral("30"), QStringLiteral("05")},
        {QStringLiteral("31"), QStringLiteral("05")}, {QStringLiteral("14"), QStringLiteral("10")},
        {QStringLiteral("18"), QStringLiteral("14")}, {QStringLiteral("25"), QStringLiteral("20")},
        {QStringLiteral("26"), QStringLiteral("20")}, {QStringLiteral("27"), QStringLiteral("20")},
        {QStringLiteral("28"), QStringLiteral("20")}};
    const decl::TabelaRegistros& t = gia::registrosTexto(geracao);
    struct No {
        int linha;
        QString tipo;
        QHash<QString, int> filhos;
    };
    QList<No> nos;
    QList<int> pilha; // indexes into nos, root first
    QStringList problemas;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString tipo = linhas[i].left(2);
        const decl::DefRegistro* def = t.busca(tipo);
        if (!def) {
            problemas << QStringLiteral("linha %1: tipo %2 desconhecido").arg(i + 1).arg(tipo);
            continue;
        }
        if (linhas[i].size() != def->largura())
            problemas << QStringLiteral("linha %1 (CR%2): %3 posições em vez de %4")
                             .arg(i + 1).arg(tipo).arg(linhas[i].size()).arg(def->largura());
        const QString p = pai.value(tipo);
        while (!pilha.isEmpty() && nos[pilha.last()].tipo != p)
            pilha.removeLast();
        if (p.isEmpty()) {
            if (i != 0)
                problemas << QStringLiteral("linha %1: CR01 fora do início").arg(i + 1);
            pilha.clear();
        } else if (pilha.isEmpty()) {
            problemas << QStringLiteral("linha %1: CR%2 sem o seu CR%3").arg(i + 1).arg(tipo, p);
        } else {
            ++nos[pilha.last()].filhos[tipo];
        }
        nos.append({i, tipo, {}});
        pilha.append(int(nos.size()) - 1);
    }
    for (const No& n : nos) {
        const decl::DefRegistro& def = t.registro(n.tipo);
        int pos = 0;
        for (const decl::CampoRegistro& c : def.campos) {
            if (c.nome.size() == 3 && c.nome.startsWith(u'Q') && c.nome[1].isDigit()) {
                const int escrito = linhas[n.linha].mid(pos, c.largura).toInt();
                const int filhos = n.filhos.value(c.nome.mid(1));
                if (escrito != filhos)
                    problemas << QStringLiteral("linha %1 (CR%2): %3 = %4, mas seguem %5")
                                     .arg(n.linha + 1).arg(n.tipo, c.nome).arg(escrito).arg(filhos);
            }
            pos += c.largura;
        }
    }
    return problemas;
}

// The text of a field of a record-text or MS line, by its name in the record table.
inline QString campo(const decl::TabelaRegistros& t, const QString& linha, const QString& tipo, const QString& nome)
{
    const decl::DefRegistro& def = t.registro(tipo);
    int pos = 0;
    for (const decl::CampoRegistro& c : def.campos) {
        if (c.nome == nome)
            return linha.mid(pos, c.largura);
        pos += c.largura;
    }
    return QStringLiteral("<sem campo %1>").arg(nome);
}

} // namespace giatest
