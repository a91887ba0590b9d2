/*
 * Turns a typed print request into laid-out books. The caller is expected to run valida first,
 * since monta does not repeat its checks, and to pass monta the two numbers that configuracao
 * reads. monta then reads the data once and threads a single page numbering through the chosen
 * books. No state is kept between calls.
 */
#include "ImpressaoLivro.h"

#include <framework/core/FrameworkError.h>

#include <report/ReportRenderer.h>

namespace {

// Reads numbers with a decimal comma: "1.234,5" loses its period, then the comma becomes the
// point, giving 1234.5. The periods must go first, or the new decimal point would be removed too.
// Null, blank and unreadable input all give nullopt, so callers treat them alike.
std::optional<double> numero(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    QString t = v.toString().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

std::optional<ImpressaoLivro::Recusa> ImpressaoLivro::valida(const Pedido& p)
{
    using C = Recusa::Campo;
    const std::optional<double> livro = numero(p.livro);
    if (!livro)
        return Recusa { QStringLiteral("Número do Livro deve ser informado."), C::Livro };
    if (!(*livro > 0))
        return Recusa { QStringLiteral("Número do Livro deve ser maior que 0 (zero)."), C::Livro };
    const std::optional<double> folha = numero(p.folha);
    if (!folha)
        return Recusa { QStringLiteral("Número da Folha deve ser informada."), C::Folha };
    if (!(*folha > 1))
        return Recusa { QStringLiteral("Número da Folha deve ser maior que 1 (um)."), C::Folha };
    // Works on a copy without slashes, so an unfilled "  /  /    " counts as missing and not as an
    // invalid date.
    QString semBarras = p.dataImpressao;
    if (semBarras.remove(u'/').trimmed().isEmpty())
        return Recusa { QStringLiteral("Data da Impressão deve ser informada."), C::Data };
    if (!QDate::fromString(p.dataImpressao.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return Recusa { QStringLiteral("Data inválida."), C::Data };
    if (!p.icms && !p.ipi && !p.st && !p.difal)
        return Recusa { QStringLiteral("Informe um relatório para imprimir."), C::Icms, true };
    return std::nullopt;
}

std::pair<double, double> ImpressaoLivro::configuracao(kdb::Connection& db)
{
    // The column name goes into the SQL as text, not as a parameter, so it must remain a fixed
    // name from the code.
    const auto le = [&db](const char* coluna) {
        const QVariant v = db.selectValue(
            QStringLiteral("SELECT %1 FROM KORVA.CONFIG_KORVA").arg(QString::fromLatin1(coluna)));
        const std::optional<double> n = numero(v);
        if (!n)
            throw FrameworkError(
                QStringLiteral("Configuração \"%1\" não informada: \"%2\" não é um número válido.")
                    .arg(QString::fromLatin1(coluna), v.toString()));
        return *n;
    };
    // Braces evaluate left to right, so when both values are missing the error names the first.
    return { le("numero_pagina_livro_entrada"), le("pagina_inicial_livro_entrada") };
}

std::vector<ImpressaoLivro::Livro> ImpressaoLivro::monta(kdb::Connection& db, const Pedido& pedido,
    const QDate& dataInicial, const QDate& dataFinal, double codigoEmpresa, double idApuracao,
    const QDateTime& emissao, double paginasPorLivro, double paginaInicial)
{
    const DadosLivro dados = DadosLivro::abre(db, dataInicial, dataFinal, codigoEmpresa, idApuracao);
    NumeracaoLivro numeracao;
    numeracao.paginasPorLivro = paginasPorLivro;
    numeracao.paginaInicial = paginaInicial;
    // The fallbacks are the lowest whole numbers valida accepts: book 1 and page 2.
    numeracao.livroInicio = numero(pedido.livro).value_or(1);
    numeracao.folhaInicio = numero(pedido.folha).value_or(2);
    const LivroApuracao::Opcoes opcoes { pedido.dataImpressao.trimmed(), emissao };

    std::vector<Livro> r;
    // The array order is the print order. ICMS and IPI also need the company row; ST and DIFAL do
    // not.
    const std::pair<bool, LivroApuracao::Livro> escolha[] = {
        { pedido.icms && dados.temEmpresa, LivroApuracao::Livro::Icms },
        { pedido.ipi && dados.temEmpresa, LivroApuracao::Livro::Ipi },
        { pedido.st, LivroApuracao::Livro::St },
        { pedido.difal, LivroApuracao::Livro::Difal },
    };
    for (const auto& [marcado, livro] : escolha) {
        if (!marcado)
            continue;
        std::shared_ptr<kreport::ReportRenderer> paginas
            = LivroApuracao::monta(livro, dados, numeracao, opcoes);
        // A book without pages is skipped before the numbering moves, so it leaves no gap in the
        // next book's pages.
        if (!paginas || paginas->pageCount() == 0)
            continue;
        // Must precede the push below, which moves paginas away and leaves it null.
        numeracao = numeracao.proximo(paginas->pageCount());
        r.push_back({ livro, std::move(paginas) });
    }
    return r;
}
