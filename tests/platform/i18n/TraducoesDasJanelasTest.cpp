// Every caption and message literal of the windows' sources has its Spanish
// and English translation in the .ts files (the windows' context): the windows keep their
// Portuguese texts, and what one lacks would show in Portuguese. A literal
// that is a piece of a message built around values is covered by the
// message's pattern ("%1") that holds it.
#include <i18n/TextCatalog.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString kFonte = QStringLiteral(KORVA_SOURCE_DIR);

// Besides the windows (TF_*), the classes whose texts the windows show:
// grid columns, links, and the messages of refusals and questions.
const char* const kOutrosArquivos[] = {
    "assessment/invoices/GradeNotas.cpp",
    "assessment/adjustments/LinksDetalhes.cpp",
    "assessment/invoices/CreditoPresumidoNotas.cpp",
    "assessment/invoices/CreditoPresumidoNotas.h",
    "assessment/invoices/HistoricoCreditoPresumido.cpp",
    "assessment/launch/RegistroExportadores.cpp",
    "assessment/launch/OrdensProducaoAbertas.cpp",
    "assessment/launch/CaminhoArquivo.cpp",
    "assessment/adjustments/LinhasAjuste.cpp",
    "assessment/adjustments/AnexosLinhaAjuste.cpp",
    "assessment/book/ImpressaoLivro.cpp",
    "assessment/book/ImpressaoLivro.h",
    "assessment/computation/CalculoApuracao.cpp",
    "assessment/computation/CalculoApuracao.h",
    "assessment/computation/FechamentoApuracao.cpp",
    "assessment/computation/FechamentoApuracao.h",
    "assessment/partial/CalculoApuracaoParcial.cpp",
    "assessment/partial/CalculoApuracaoParcial.h",
    "assessment/period/ApuracaoIcmsValidacao.cpp",
    "assessment/period/HistoricoDevolucaoSaida.cpp",
    "assessment/controls/Controles.cpp",
    "efd/export/ExportacaoEFD.cpp",
    "efd/layout002_004/Layout004.cpp",
    "efd/layout014_017/BlocoHEFD017.cpp",
    "efd/export/InventarioEFD.cpp",
    "declarations/dime/GradeQuadro.cpp",
};

// Texts of those files that never show: the audit log's lines, a line of the
// inconsistency report, a stored value, names of controls.
const QSet<QString> kNaoMostrados{
    QStringLiteral("Insert"),       QStringLiteral("Insert5"),
    QStringLiteral("Opção de Inclusão: Vazio"), QStringLiteral("Opção de Inclusão: Último Processamento"),
    QStringLiteral("Opção de Inclusão: Valores do Sistema"), QStringLiteral("Empresa:"),
    QStringLiteral("Período:"),     QStringLiteral("Data Base:"),
    QStringLiteral("Próprio"),      QStringLiteral("Grid"),
    QStringLiteral("quantidade menor ou igual a zero: item fora do inventário (valor %1)"),
};

// The string literals of a C++ file, adjacent ones joined, escapes read;
// comment lines left out.
QStringList literais(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString& l : linhas) {
        const QString t = l.trimmed();
        if (t.startsWith(QLatin1String("//")) || t.startsWith(u'*') || t.startsWith(QLatin1String("/*")))
            l.clear();
    }
    const QString texto = linhas.join(u'\n');
    static const QRegularExpression grupo(QStringLiteral(R"re((?:"(?:[^"\\\n]|\\.)*"\s*)+)re"));
    static const QRegularExpression um(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QStringList out;
    for (auto g = grupo.globalMatch(texto); g.hasNext();) {
        QString junto;
        for (auto m = um.globalMatch(g.next().captured(0)); m.hasNext();)
            junto += m.next().captured(1);
        junto.replace(QLatin1String("\\\""), QLatin1String("\""))
            .replace(QLatin1String("\\n"), QLatin1String("\n"))
            .replace(QLatin1String("\\r"), QLatin1String("\r"))
            .replace(QLatin1String("\\\\"), QLatin1String("\\"));
        out << junto;
    }
    return out;
}

// A text a user reads: words, not a name of a control, a field, a style, a
// format or SQL. Items of a code list ("01 - Normal", the DIME's "(+) ..."
// lines) are the form's own values and stay as the form gives them.
bool eTexto(const QString& t)
{
    static const QRegularExpression palavra(QStringLiteral("[a-zà-ÿ]{3}"));
    static const QRegularExpression sql(QStringLiteral(R"(\b(SELECT|FROM|WHERE|INSERT|UPDATE|DELETE)\b)"));
    static const QRegularExpression estilo(QStringLiteral(R"(^\s*[#A-Za-z-]+[^;]*[:{][^;]*;)"));
    static const QRegularExpression formato(QStringLiteral(R"(^[dmyhnsMHz/:. ]+$)"));
    static const QRegularExpression codigo(QStringLiteral(R"(^\s*(\d+\s*-|\([=+-]\)))"));
    static const QRegularExpression umaPalavra(QStringLiteral(R"(^&?[A-ZÀ-Ý][a-zà-ÿ]+:?$)"));
    static const QRegularExpression arquivo(QStringLiteral(R"(\.(sql|txt|xlsx)$)"), QRegularExpression::CaseInsensitiveOption);
    if (!palavra.match(t).hasMatch() || sql.match(t).hasMatch() || estilo.match(t).hasMatch()
        || formato.match(t).hasMatch() || codigo.match(t).hasMatch() || arquivo.match(t).hasMatch())
        return false;
    const QString s = t.trimmed();
    if (kNaoMostrados.contains(s))
        return false;
    // Names of controls listed in one text ("edtCodigo edtData").
    static const QRegularExpression nome(QStringLiteral("^[a-z]+[A-Z][A-Za-z0-9_]*$"));
    const QStringList palavras = s.split(u' ', Qt::SkipEmptyParts);
    if (std::all_of(palavras.cbegin(), palavras.cend(), [](const QString& p) { return nome.match(p).hasMatch(); }))
        return false;
    return s.contains(u' ') || umaPalavra.match(QString(s).remove(u'&')).hasMatch();
}

QStringList arquivosDasJanelas()
{
    QStringList out;
    for (const char* pasta : {"assessment", "efd", "declarations"}) {
        QDirIterator it(kFonte + u'/' + QLatin1String(pasta), {QStringLiteral("TF_*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
    }
    for (const char* a : kOutrosArquivos)
        out << kFonte + u'/' + QLatin1String(a);
    out.sort();
    return out;
}

TEST(TraducoesDasJanelas, CadaLegendaEMensagemTemSuaTraducao)
{
    const QStringList arquivos = arquivosDasJanelas();
    ASSERT_GT(arquivos.size(), 30);
    for (const char* idioma : {"es", "en"}) {
        // The windows show these texts through the catalog of their context.
        TextCatalog catalogo;
        ASSERT_TRUE(
            catalogo.loadTs(kFonte + QStringLiteral("/framework/i18n/korva_%1.ts").arg(QLatin1String(idioma))));
        const QStringList todas = catalogo.sources();
        const QSet<QString> fontes(todas.cbegin(), todas.cend());
        QStringList modelos;
        for (const QString& f : todas)
            if (f.contains(QRegularExpression(QStringLiteral("%[1-9]"))))
                modelos << f;
        QStringList faltam;
        for (const QString& arquivo : arquivos) {
            const QStringList textos = literais(arquivo);
            EXPECT_FALSE(textos.isEmpty()) << arquivo.toStdString();
            for (const QString& t : textos) {
                if (!eTexto(t))
                    continue;
                const QString s = t.trimmed();
                if (fontes.contains(t) || fontes.contains(s))
                    continue;
                const bool parte = std::any_of(modelos.cbegin(), modelos.cend(),
                                               [&](const QString& m) { return m.contains(s); });
                if (!parte)
                    faltam << QDir(kFonte).relativeFilePath(arquivo) + QStringLiteral(": ") + t;
            }
        }
        faltam.removeDuplicates();
        EXPECT_TRUE(faltam.isEmpty()) << idioma << ", " << faltam.size() << " sem tradução:\n"
                                      << faltam.join(u'\n').toStdString();
    }
}

} // namespace
