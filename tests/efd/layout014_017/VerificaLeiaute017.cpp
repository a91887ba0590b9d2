#include "VerificaLeiaute017.h"

#include <efd/layout014_017/Layout017.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

struct Referencia {
    const char* campo;
    const char* declarante;      // the register of block 0 that declares the code
    const char* campoDeclarante; // and its field
};

constexpr Referencia kReferencias[] = {
    {"COD_PART", "0150", "COD_PART"},
    {"COD_PART_IP", "0150", "COD_PART"},
    {"COD_PART_IT", "0150", "COD_PART"},
    {"COD_ITEM", "0200", "COD_ITEM"},
    {"COD_INS_SUBST", "0200", "COD_ITEM"},
    {"UNID", "0190", "UNID"},
    {"UNID_INV", "0190", "UNID"},
    {"UNID_CONV", "0190", "UNID"},
    {"COD_NAT", "0400", "COD_NAT"},
    {"COD_INF", "0450", "COD_INF"},
    {"COD_OBS", "0460", "COD_OBS"},
    {"COD_CTA", "0500", "COD_CTA"},
    {"COD_PART_CONSG", "0150", "COD_PART"},
    {"COD_PART_RED", "0150", "COD_PART"},
    {"COD_PART_ULT_E", "0150", "COD_PART"},
    {"COD_ITEM_COMP", "0200", "COD_ITEM"},
    {"COD_ITEM_ORI", "0200", "COD_ITEM"},
    {"COD_ITEM_DEST", "0200", "COD_ITEM"},
    {"COD_ITEM_ATOMICO", "0200", "COD_ITEM"},
};

// Block 0's tables that may hold only what the other registers name ("somente
// devem ser apresentados itens referenciados nos demais blocos", "participantes
// sem movimentação no período não devem ser informados", "somente devem constar
// as unidades de medidas informadas em qualquer outro registro").
constexpr const char* kSoReferenciados[] = {"0150", "0190", "0200"};

// A field's value against its width; empty: it fits.
QString largura(const efd::FieldDef& campo, const QString& valor)
{
    using Kind = efd::FieldDef::Kind;
    if (valor.isEmpty())
        return {};
    const int n = int(valor.size());
    switch (campo.kind) {
    case Kind::Date:
        return n == 8 ? QString() : QStringLiteral("data de %1 caracteres").arg(n);
    case Kind::Code:
        return campo.width == 0 || n == campo.width
                 ? QString()
                 : QStringLiteral("%1 caracteres, o campo tem %2").arg(n).arg(campo.width);
    case Kind::Text:
    case Kind::Integer:
        return campo.width == 0 || n <= campo.width
                 ? QString()
                 : QStringLiteral("%1 caracteres, o máximo é %2").arg(n).arg(campo.width);
    case Kind::Number:
        return {};
    }
    return {};
}

bool mesmoNumero(QString a, QString b)
{
    while (a.startsWith(u'0'))
        a.remove(0, 1);
    while (b.startsWith(u'0'))
        b.remove(0, 1);
    return a == b;
}

// A line's access keys (fields of check `chave`) against its document, as
// the validator compares them: NUM_DOC with the key's number (positions 26
// to 34) and SER (or SERIE) with its series (23 to 25); in C100 an NF-e's or
// NFC-e's series and in D100 a CT-e's or CT-e OS's are the key's three digits.
QStringList chaves(const efd::RegisterFields& def, const QStringList& f, const QString& onde)
{
    QStringList erros;
    static const QHash<QString, QStringList> tresPosicoes = {
        {QStringLiteral("C100"), {QStringLiteral("55"), QStringLiteral("65")}},
        {QStringLiteral("D100"), {QStringLiteral("57"), QStringLiteral("67")}},
    };
    auto campo = [&](const char* nome) {
        const int i = def.indexOf(QLatin1StringView(nome));
        return i > 0 && i < f.size() ? i : -1;
    };
    const int numero = campo("NUM_DOC");
    const int serie = campo("SER") > 0 ? campo("SER") : campo("SERIE");
    const int modelo = campo("COD_MOD");
    for (int i = 1; i < def.size() && i < f.size(); ++i) {
        const QString& chave = f[i];
        if (def.fields[i].check != efd::FieldDef::Check::AccessKey || chave.size() != 44 || chave.mid(20, 2) == u"59")
            continue;
        if (numero > 0 && !mesmoNumero(f[numero], chave.mid(25, 9)))
            erros << onde + QStringLiteral(": NUM_DOC %1, a chave tem o número %2").arg(f[numero], chave.mid(25, 9));
        if (serie <= 0)
            continue;
        const bool tres = tresPosicoes.value(def.code).contains(modelo > 0 ? f[modelo] : chave.mid(20, 2));
        if (tres ? f[serie] != chave.mid(22, 3) : !mesmoNumero(f[serie], chave.mid(22, 3)))
            erros << onde
                         + QStringLiteral(": %1 \"%2\", a chave tem a série %3")
                               .arg(def.fields[serie].name, f[serie], chave.mid(22, 3));
    }
    return erros;
}

// The lines of a register as name -> value, in file order.
using Linha = QHash<QString, QString>;

double valor(const Linha& l, const char* campo)
{
    return l.value(QString::fromLatin1(campo)).replace(u',', u'.').toDouble();
}

bool igual(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

// The assessment registers' sums, each within its E100/E200/E300/E500 period.
QStringList somas(const QList<QPair<QString, Linha>>& registros)
{
    QStringList erros;
    auto confere = [&](const QString& onde, const char* campo, double escrito, double esperado) {
        if (!igual(escrito, esperado))
            erros << QStringLiteral("%1 %2: %3, as outras linhas dão %4")
                         .arg(onde, QString::fromLatin1(campo))
                         .arg(escrito, 0, 'f', 2)
                         .arg(esperado, 0, 'f', 2);
    };
    for (int i = 0; i < registros.size(); ++i) {
        const QString& reg = registros[i].first;
        const Linha& l = registros[i].second;
        // The children that follow the line, up to the next line of its own code or of its parent's.
        auto filhos = [&](const char* filho, const QStringList& fim) {
            QList<Linha> out;
            for (int j = i + 1; j < registros.size() && !fim.contains(registros[j].first); ++j)
                if (registros[j].first == QLatin1String(filho))
                    out << registros[j].second;
            return out;
        };
        if (reg == QLatin1String("E110")) {
            const double saldo = valor(l, "VL_TOT_DEBITOS") + valor(l, "VL_AJ_DEBITOS")
                               + valor(l, "VL_TOT_AJ_DEBITOS") + valor(l, "VL_ESTORNOS_CRED")
                               - (valor(l, "VL_TOT_CREDITOS") + valor(l, "VL_AJ_CREDITOS")
                                  + valor(l, "VL_TOT_AJ_CREDITOS") + valor(l, "VL_ESTORNOS_DEB")
                                  + valor(l, "VL_SLD_CREDOR_ANT"));
            confere(reg, "VL_SLD_APURADO", valor(l, "VL_SLD_APURADO"), std::max(saldo, 0.0));
            confere(reg, "VL_ICMS_RECOLHER", valor(l, "VL_ICMS_RECOLHER"),
                    valor(l, "VL_SLD_APURADO") - valor(l, "VL_TOT_DED"));
            if (saldo < 0)
                confere(reg, "VL_SLD_CREDOR_TRANSPORTAR", valor(l, "VL_SLD_CREDOR_TRANSPORTAR"), -saldo);
            // E111 by the third and fourth characters of COD_AJ_APUR.
            QHash<QString, double> ajustes;
            for (const Linha& e111 : filhos("E111", {QStringLiteral("E100"), QStringLiteral("E200")}))
                ajustes[e111.value(QStringLiteral("COD_AJ_APUR")).mid(2, 2)] += valor(e111, "VL_AJ_APUR");
            confere(reg, "VL_TOT_AJ_DEBITOS", valor(l, "VL_TOT_AJ_DEBITOS"), ajustes.value(QStringLiteral("00")));
            confere(reg, "VL_ESTORNOS_CRED", valor(l, "VL_ESTORNOS_CRED"), ajustes.value(QStringLiteral("01")));
            confere(reg, "VL_TOT_AJ_CREDITOS", valor(l, "VL_TOT_AJ_CREDITOS"), ajustes.value(QStringLiteral("02")));
            confere(reg, "VL_ESTORNOS_DEB", valor(l, "VL_ESTORNOS_DEB"), ajustes.value(QStringLiteral("03")));
            double obrigacoes = 0;
            for (const Linha& e116 : filhos("E116", {QStringLiteral("E100"), QStringLiteral("E200")}))
                obrigacoes += valor(e116, "VL_OR");
            confere(reg, "VL_ICMS_RECOLHER + DEB_ESP", obrigacoes, valor(l, "VL_ICMS_RECOLHER") + valor(l, "DEB_ESP"));
        } else if (reg == QLatin1String("E210")) {
            const double saldo = valor(l, "VL_RETENCAO_ST") + valor(l, "VL_OUT_DEB_ST") + valor(l, "VL_AJ_DEBITOS_ST")
                               - (valor(l, "VL_SLD_CRED_ANT_ST") + valor(l, "VL_DEVOL_ST") + valor(l, "VL_RESSARC_ST")
                                  + valor(l, "VL_OUT_CRED_ST") + valor(l, "VL_AJ_CREDITOS_ST"));
            confere(reg, "VL_SLD_DEV_ANT_ST", valor(l, "VL_SLD_DEV_ANT_ST"), std::max(saldo, 0.0));
            confere(reg, "VL_ICMS_RECOL_ST", valor(l, "VL_ICMS_RECOL_ST"),
                    valor(l, "VL_SLD_DEV_ANT_ST") - valor(l, "VL_DEDUCOES_ST"));
            double obrigacoes = 0;
            for (const Linha& e250 : filhos("E250", {QStringLiteral("E200"), QStringLiteral("E300")}))
                obrigacoes += valor(e250, "VL_OR");
            confere(reg, "VL_ICMS_RECOL_ST + DEB_ESP_ST", obrigacoes,
                    valor(l, "VL_ICMS_RECOL_ST") + valor(l, "DEB_ESP_ST"));
        } else if (reg == QLatin1String("E310") && l.contains(QStringLiteral("VL_RECOL"))) {
            // The table of 2016 (14 fields): the DIFAL and the FCP of the state together.
            const double saldo = valor(l, "VL_TOT_DEBITOS_DIFAL") + valor(l, "VL_OUT_DEB_DIFAL")
                               + valor(l, "VL_TOT_DEB_FCP")
                               - (valor(l, "VL_SLD_CRED_ANT_DIFAL") + valor(l, "VL_TOT_CREDITOS_DIFAL")
                                  + valor(l, "VL_OUT_CRED_DIFAL") + valor(l, "VL_TOT_CRED_FCP"));
            confere(reg, "VL_SLD_DEV_ANT_DIFAL", valor(l, "VL_SLD_DEV_ANT_DIFAL"), std::max(saldo, 0.0));
            confere(reg, "VL_SLD_CRED_TRANSPORTAR", valor(l, "VL_SLD_CRED_TRANSPORTAR"), std::max(-saldo, 0.0));
            confere(reg, "VL_RECOL", valor(l, "VL_RECOL"),
                    std::max(valor(l, "VL_SLD_DEV_ANT_DIFAL") - valor(l, "VL_DEDUCOES_DIFAL"), 0.0));
            double obrigacoes = 0;
            for (const Linha& e316 : filhos("E316", {QStringLiteral("E300"), QStringLiteral("E500")}))
                obrigacoes += valor(e316, "VL_OR");
            confere(reg, "VL_RECOL + DEB_ESP_DIFAL", obrigacoes, valor(l, "VL_RECOL") + valor(l, "DEB_ESP_DIFAL"));
        } else if (reg == QLatin1String("E310")) {
            // The DIFAL and the FCP, each its debits less its credits.
            struct Apuracao {
                const char *debitos, *outrosDebitos, *saldoAnterior, *creditos, *outrosCreditos, *devedor, *deducoes,
                    *recolher;
            };
            for (const Apuracao& a :
                 {Apuracao{"VL_TOT_DEBITOS_DIFAL", "VL_OUT_DEB_DIFAL", "VL_SLD_CRED_ANT_DIFAL", "VL_TOT_CREDITOS_DIFAL",
                           "VL_OUT_CRED_DIFAL", "VL_SLD_DEV_ANT_DIFAL", "VL_DEDUCOES_DIFAL", "VL_RECOL_DIFAL"},
                  Apuracao{"VL_TOT_DEB_FCP", "VL_OUT_DEB_FCP", "VL_SLD_CRED_ANT_FCP", "VL_TOT_CRED_FCP",
                           "VL_OUT_CRED_FCP", "VL_SLD_DEV_ANT_FCP", "VL_DEDUCOES_FCP", "VL_RECOL_FCP"}}) {
                const double saldo = valor(l, a.debitos) + valor(l, a.outrosDebitos)
                                   - (valor(l, a.saldoAnterior) + valor(l, a.creditos) + valor(l, a.outrosCreditos));
                confere(reg, a.devedor, valor(l, a.devedor), std::max(saldo, 0.0));
                confere(reg, a.recolher, valor(l, a.recolher), valor(l, a.devedor) - valor(l, a.deducoes));
            }
            double obrigacoes = 0;
            for (const Linha& e316 : filhos("E316", {QStringLiteral("E300"), QStringLiteral("E500")}))
                obrigacoes += valor(e316, "VL_OR");
            confere(reg, "VL_RECOL_DIFAL + DEB_ESP_DIFAL + VL_RECOL_FCP + DEB_ESP_FCP", obrigacoes,
                    valor(l, "VL_RECOL_DIFAL") + valor(l, "DEB_ESP_DIFAL") + valor(l, "VL_RECOL_FCP")
                        + valor(l, "DEB_ESP_FCP"));
        } else if (reg == QLatin1String("E520")) {
            const double saldo = valor(l, "VL_DEB_IPI") + valor(l, "VL_OD_IPI")
                               - (valor(l, "VL_SD_ANT_IPI") + valor(l, "VL_CRED_IPI") + valor(l, "VL_OC_IPI"));
            confere(reg, "VL_SD_IPI", valor(l, "VL_SD_IPI"), std::max(saldo, 0.0));
            confere(reg, "VL_SC_IPI", valor(l, "VL_SC_IPI"), std::max(-saldo, 0.0));
        }
    }
    return erros;
}

// E110's debits and credits against the analytic lines of the documents
// (2.0.4 E110 fields 02 and 06), for the layouts written from the raw notes.
QStringList debitosCreditosE110(const QList<QStringList>& linhas, const efd::FieldTable& tabela)
{
    static const QStringList saidas = {"C190", "C320", "C390", "C490", "C590", "C690", "C790",
                                       "D190", "D300", "D390", "D410", "D590", "D690", "D696"};
    static const QStringList entradas = {"C190", "C590", "D190", "D590"};
    const auto numero = [](QString t) { return t.replace(u',', u'.').toDouble(); };
    double debitos = 0, creditos = 0;
    QStringList erros;
    for (const QStringList& f : linhas) {
        const QString reg = f.value(0);
        if (!saidas.contains(reg) && reg != QLatin1String("E110"))
            continue;
        const efd::RegisterFields* def = tabela.find(reg);
        if (!def)
            continue;
        const auto campo = [&](const char* nome) { return f.value(def->indexOf(QLatin1StringView(nome))); };
        if (reg == QLatin1String("E110")) {
            if (std::abs(numero(campo("VL_TOT_DEBITOS")) - debitos) >= 0.005)
                erros << QStringLiteral("E110 VL_TOT_DEBITOS: %1, as linhas analíticas das saídas dão %2")
                             .arg(campo("VL_TOT_DEBITOS"))
                             .arg(debitos, 0, 'f', 2);
            if (std::abs(numero(campo("VL_TOT_CREDITOS")) - creditos) >= 0.005)
                erros << QStringLiteral("E110 VL_TOT_CREDITOS: %1, as linhas analíticas das entradas dão %2")
                             .arg(campo("VL_TOT_CREDITOS"))
                             .arg(creditos, 0, 'f', 2);
            debitos = creditos = 0;
            continue;
        }
        const QString cfop = campo("CFOP");
        const double icms = numero(campo("VL_ICMS"));
        const bool saida = (cfop.startsWith(u'5') || cfop.startsWith(u'6') || cfop.startsWith(u'7'));
        if ((saida && cfop != QLatin1String("5605")) || cfop == QLatin1String("1605"))
            debitos += icms;
        if (entradas.contains(reg) && ((!saida && cfop != QLatin1String("1605")) || cfop == QLatin1String("5605")))
            creditos += icms;
    }
    return erros;
}

// A line's total against the sum of a field of the lines under it, up to the
// next line of its own level or above (2.0.4: C300 VL_DOC the C321 lines'
// VL_ITEM, C320 VL_BC_ICMS and VL_ICMS theirs; C405 VL_BRT the C420 lines'
// VLR_ACUM_TOT; C460 VL_DOC, when written, the C470 lines' VL_ITEM).
QStringList somasDosFilhos(const QList<QStringList>& linhas, const efd::FieldTable& tabela)
{
    struct Soma {
        const char *pai, *campoPai, *filho, *campoFilho;
    };
    static constexpr Soma kSomas[] = {
        {"C300", "VL_DOC", "C321", "VL_ITEM"},  {"C320", "VL_BC_ICMS", "C321", "VL_BC_ICMS"},
        {"C320", "VL_ICMS", "C321", "VL_ICMS"}, {"C405", "VL_BRT", "C420", "VLR_ACUM_TOT"},
        {"C460", "VL_DOC", "C470", "VL_ITEM"},
    };
    const auto numero = [](QString t) { return t.replace(u',', u'.').toDouble(); };
    const auto campo = [&tabela](const QStringList& f, const char* nome) {
        const efd::RegisterFields* def = tabela.find(f.value(0));
        const int i = def ? def->indexOf(QLatin1StringView(nome)) : -1;
        return i > 0 ? f.value(i) : QString();
    };
    QStringList erros;
    for (int n = 0; n < linhas.size(); ++n) {
        const efd::RegisterFields* def = tabela.find(linhas[n].value(0));
        for (const Soma& s : kSomas) {
            if (!def || linhas[n].value(0) != QLatin1String(s.pai) || campo(linhas[n], s.campoPai).isEmpty())
                continue;
            double soma = 0;
            for (int m = n + 1; m < linhas.size(); ++m) {
                const efd::RegisterFields* abaixo = tabela.find(linhas[m].value(0));
                if (!abaixo || abaixo->level <= def->level)
                    break;
                if (linhas[m].value(0) == QLatin1String(s.filho))
                    soma += numero(campo(linhas[m], s.campoFilho));
            }
            if (std::abs(numero(campo(linhas[n], s.campoPai)) - soma) >= 0.005)
                erros << QStringLiteral("linha %1 (%2): %3 %4, as linhas %5 dão %6")
                             .arg(n + 1)
                             .arg(linhas[n].join(u'|').left(40), QString::fromLatin1(s.pai),
                                  campo(linhas[n], s.campoPai), QString::fromLatin1(s.filho))
                             .arg(soma, 0, 'f', 2);
        }
    }
    return erros;
}

// The Z reductions' item summary by profile (0000's IND_PERFIL), 2.0.3
// table 2.6.1.2 and 2.0.4 C420, C425: profile "A" writes no C425, profile
// "B" no C460 nor C470; in profile "B" a C420 of an ICMS totaliser (Tnnnn,
// xxTnnnn, Fn, In, Nn) has its C425 lines (none when it sums nothing), each
// item once, and VLR_ACUM_TOT is the sum of their VL_ITEM.
QStringList resumoDeItensC425(const QList<QStringList>& linhas, const efd::FieldTable& tabela)
{
    const auto campo = [&tabela](const QStringList& f, const char* nome) {
        const efd::RegisterFields* def = tabela.find(f.value(0));
        const int i = def ? def->indexOf(QLatin1StringView(nome)) : -1;
        return i > 0 ? f.value(i) : QString();
    };
    const auto onde = [&linhas](int n) {
        return QStringLiteral("linha %1 (%2)").arg(n + 1).arg(linhas[n].join(u'|').left(40));
    };
    static const QRegularExpression kIcms(QStringLiteral("^(\\d\\dT\\d{4}|T\\d{4}|[FIN]\\d+)$"));
    const QString perfil = campo(linhas[0], "IND_PERFIL");
    QStringList erros;
    for (int n = 0; n < linhas.size(); ++n) {
        const QString reg = linhas[n].value(0);
        if (perfil == QLatin1String("A") && reg == QLatin1String("C425"))
            erros << onde(n) + QStringLiteral(": C425 no perfil A");
        if (perfil == QLatin1String("B") && (reg == QLatin1String("C460") || reg == QLatin1String("C470")))
            erros << onde(n) + QStringLiteral(": %1 no perfil B").arg(reg);
        if (perfil != QLatin1String("B") || reg != QLatin1String("C420")
            || !kIcms.match(campo(linhas[n], "COD_TOT_PAR")).hasMatch())
            continue;
        double soma = 0;
        QSet<QString> itens;
        int m = n + 1;
        for (; m < linhas.size() && linhas[m].value(0) == QLatin1String("C425"); ++m) {
            soma += campo(linhas[m], "VL_ITEM").replace(u',', u'.').toDouble();
            const QString item = campo(linhas[m], "COD_ITEM");
            if (itens.contains(item))
                erros << onde(m) + QStringLiteral(": item repetido sob o C420");
            itens << item;
        }
        const double total = campo(linhas[n], "VLR_ACUM_TOT").replace(u',', u'.').toDouble();
        if (m == n + 1 && total != 0)
            erros << onde(n) + QStringLiteral(": C420 sem C425");
        else if (std::abs(total - soma) >= 0.005)
            erros << onde(n) + QStringLiteral(": VLR_ACUM_TOT, as linhas C425 dão %1").arg(soma, 0, 'f', 2);
    }
    return erros;
}

// The rules of the practical guide of the file's version (0000's COD_VER)
// that a field table does not state, over the lines in file order:
// - C100 Exceção 2: a C170 under an NF-e of own issue (IND_EMIT 0, model 55)
//   only with a child the version admits beside it (C176; C177 from "013",
//   C180 from "014", C181 from "015"); Exceção 9: no C170 under an NFC-e;
// - C113 field 03: a third party's document (IND_EMIT 1) with IND_OPER 0;
// - block K quantities with 3 decimals up to "012";
// - K235/K255 COD_INS_SUBST empty and no 0210 from 2022 ("016" on); an input without
//   COD_INS_SUBST in its product's 0210 (always up to "012", in "013" to
//   "015" when the file has 0210 lines).
// - up to "004" (the layouts written from the raw documents): E110's
//   VL_TOT_DEBITOS the ICMS of the analytic lines of exits (CFOP 5 to 7 but
//   5605, and 1605) and VL_TOT_CREDITOS that of entries (C190, C590, D190,
//   D590 with CFOP 1 to 3 but 1605, and 5605), 2.0.4 E110 fields 02 and 06.
//   The consumer notes' and Z reductions' totals against their lines
//   (somasDosFilhos); the reductions' item summary by profile
//   (resumoDeItensC425).
QStringList regrasDoGuia(const QList<QStringList>& linhas, const efd::FieldTable& tabela)
{
    QStringList erros;
    if (linhas.isEmpty() || linhas[0].value(0) != QLatin1String("0000"))
        return erros;
    const int versao = linhas[0].value(1).toInt();
    if (versao <= 4)
        erros << debitosCreditosE110(linhas, tabela) << somasDosFilhos(linhas, tabela)
              << resumoDeItensC425(linhas, tabela);
    const bool de2022 = versao >= 16; // the layouts of 2022 on
    QStringList admitidos{QStringLiteral("C176")};
    if (versao >= 13)
        admitidos << QStringLiteral("C177");
    if (versao >= 14)
        admitidos << QStringLiteral("C180");
    if (versao >= 15)
        admitidos << QStringLiteral("C181");
    auto campo = [&tabela](const QStringList& f, const char* nome) {
        const efd::RegisterFields* def = tabela.find(f.value(0));
        const int i = def ? def->indexOf(QLatin1StringView(nome)) : -1;
        return i > 0 ? f.value(i) : QString();
    };
    auto onde = [](int n, const QStringList& f) {
        return QStringLiteral("linha %1 (%2)").arg(n + 1).arg(f.join(u'|').left(40));
    };

    QHash<QString, QSet<QString>> consumo; // 0210: product -> components
    QString item0200, produto;
    QStringList c100;
    int c170 = -1;
    bool c170Admitido = false;
    const auto fechaC170 = [&]() {
        if (c170 >= 0 && !c170Admitido)
            erros << onde(c170, linhas[c170]) + QStringLiteral(": C170 de NF-e de emissão própria sem ")
                         + admitidos.join(QStringLiteral(", "));
        c170 = -1;
    };
    for (int n = 0; n < linhas.size(); ++n) {
        const QStringList& f = linhas[n];
        const QString reg = f.value(0);
        const efd::RegisterFields* def = tabela.find(reg);
        if (!def)
            continue;
        if (c170 >= 0 && def->level <= 3)
            fechaC170();
        if (reg == QLatin1String("0200"))
            item0200 = campo(f, "COD_ITEM");
        else if (reg == QLatin1String("0210")) {
            consumo[item0200] << campo(f, "COD_ITEM_COMP");
            if (de2022)
                erros << onde(n, f) + QStringLiteral(": 0210 a partir de 2022");
        }
        if (reg == QLatin1String("C100")) {
            c100 = f;
        } else if (reg == QLatin1String("C170")) {
            const QString modelo = campo(c100, "COD_MOD");
            if (modelo == QLatin1String("65"))
                erros << onde(n, f) + QStringLiteral(": C170 de NFC-e");
            else if (modelo == QLatin1String("55") && campo(c100, "IND_EMIT") == QLatin1String("0")) {
                c170 = n;
                c170Admitido = false;
            }
        } else if (c170 >= 0 && admitidos.contains(reg)) {
            c170Admitido = true;
        } else if (reg == QLatin1String("C113")) {
            if (campo(f, "IND_EMIT") == QLatin1String("1") && campo(f, "IND_OPER") != QLatin1String("0"))
                erros << onde(n, f) + QStringLiteral(": IND_OPER de documento de terceiros diferente de 0");
        }
        if (reg.startsWith(u'K') && versao <= 12)
            for (int i = 1; i < def->size() && i < f.size(); ++i)
                if (def->fields[i].name.startsWith(QLatin1String("QTD"))
                    && def->fields[i].name != QLatin1String("QTD_LIN_K") && !f[i].isEmpty()
                    && f[i].section(u',', 1).size() != 3)
                    erros << onde(n, f) + QStringLiteral(": %1 sem 3 decimais").arg(def->fields[i].name);
        if (reg == QLatin1String("K230") || reg == QLatin1String("K250"))
            produto = campo(f, "COD_ITEM");
        if (reg == QLatin1String("K235") || reg == QLatin1String("K255")) {
            const QString subst = campo(f, "COD_INS_SUBST");
            if (de2022 && !subst.isEmpty())
                erros << onde(n, f) + QStringLiteral(": COD_INS_SUBST a partir de 2022");
            if (subst.isEmpty() && versao <= 15 && !de2022
                && (versao <= 12
                    || std::any_of(linhas.cbegin(), linhas.cend(),
                                   [](const QStringList& l) { return l.value(0) == QLatin1String("0210"); }))
                && !consumo.value(produto).contains(campo(f, "COD_ITEM")))
                erros << onde(n, f) + QStringLiteral(": insumo fora do 0210 de %1").arg(produto);
        }
    }
    fechaC170();
    return erros;
}

} // namespace

QStringList verificaLeiaute017(const QStringList& linhas)
{
    static const efd::FieldTable tabela = efd::layout017().fields;
    return verificaLeiaute(linhas, tabela, false);
}

QStringList verificaLeiaute(const QStringList& linhas, const efd::FieldTable& tabela, bool completo)
{
    QStringList erros;
    QList<QPair<QString, Linha>> registros; // the lines of block E by field name, for the sums
    QHash<QString, int> contagem;
    QHash<QString, QSet<QString>> declarados;
    // Per level: the register of the open line and how many lines of each
    // register stand under it.
    QList<QHash<QString, int>> filhos;
    QString bloco;
    int linhasBloco = 0;
    int anterior = -1;
    QList<QPair<int, QStringList>> usos;  // line number, fields of a line that refers to codes
    QSet<QString> informacoesDoDocumento; // the COD_INF of the current C100's C110 lines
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
        // "Não podem ser informados para um mesmo documento fiscal, dois ou
        // mais registros com o mesmo conteúdo no campo COD_INF" (C110).
        if (reg == QLatin1String("C100"))
            informacoesDoDocumento.clear();
        else if (reg == QLatin1String("C110")) {
            if (informacoesDoDocumento.contains(f.value(1)))
                erros << onde + QStringLiteral(": COD_INF %1 repetido no documento").arg(f.value(1));
            informacoesDoDocumento << f.value(1);
        }
        erros << chaves(*def, f, onde);
        if (completo) {
            Linha campos;
            for (int i = 1; i < def->size() && i < f.size(); ++i) {
                const efd::FieldDef& campo = def->fields[i];
                if (const QString p = largura(campo, f[i]); !p.isEmpty())
                    erros << onde + QStringLiteral(": ") + campo.name + QStringLiteral(" ") + p;
                campos[campo.name] = f[i];
            }
            if (reg.startsWith(u'E'))
                registros.append({reg, campos});
        }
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
    QHash<QString, QSet<QString>> referidos;
    for (const auto& [n, f] : usos) {
        const efd::RegisterFields& def = *tabela.find(f.value(0));
        for (const Referencia& r : kReferencias) {
            const int i = def.indexOf(QString::fromLatin1(r.campo));
            const QString declarante = QString::fromLatin1(r.declarante);
            if (i <= 0 || def.code == declarante || f.value(i).isEmpty())
                continue;
            referidos[declarante] << f.value(i);
            if (!declarados.value(declarante).contains(f.value(i)))
                erros << QStringLiteral("linha %1 (%2): %3 %4 sem %5")
                             .arg(n + 1)
                             .arg(def.code, r.campo, f.value(i), declarante);
        }
    }
    // An item stands without a reference when it carries a conversion factor
    // (0220, from July 2012), a change of description (0205, from 2021) or a
    // correlation (0221, from 2023).
    const QString inicio = [&] {
        const QStringList z = linhas.value(0).split(u'|');
        const QString d = z.value(4);
        return d.size() == 8 ? d.mid(4, 4) + d.mid(2, 2) + d.left(2) : QString();
    }();
    QSet<QString> itensIsentos;
    QString item;
    for (const QString& l : linhas) {
        const QString reg = l.section(u'|', 1, 1);
        if (reg == QLatin1String("0200"))
            item = l.section(u'|', 2, 2);
        else if ((reg == QLatin1String("0220") && inicio >= QLatin1String("20120701"))
                 || (reg == QLatin1String("0205") && inicio >= QLatin1String("20210101"))
                 || (reg == QLatin1String("0221") && inicio >= QLatin1String("20230101")))
            itensIsentos << item;
    }
    for (const char* r : kSoReferenciados) {
        const QString registro = QString::fromLatin1(r);
        QStringList sobras;
        for (const QString& c : declarados.value(registro))
            if (!c.isEmpty() && !referidos.value(registro).contains(c)
                && !(registro == QLatin1String("0200") && itensIsentos.contains(c)))
                sobras << c;
        sobras.sort();
        for (const QString& c : sobras)
            erros << QStringLiteral("%1 %2 sem registro que o refira").arg(registro, c);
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
    if (completo)
        erros << somas(registros);
    QList<QStringList> campos;
    for (const QString& l : linhas)
        campos << l.mid(1, l.size() - 2).split(u'|');
    erros << regrasDoGuia(campos, tabela);
    return erros;
}
