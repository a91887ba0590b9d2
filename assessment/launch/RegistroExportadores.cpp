#include "RegistroExportadores.h"

#include <declarations/dief/TF_ExportacaoDIEF.h>
#include <declarations/dime/TF_ExportacaoDIME.h>
#include <declarations/dma/ExportacaoDMA.h>
#include <declarations/gia/TF_ExportacaoNovaGIA.h>
#include <declarations/pgvat/TF_ExportacaoPGVAT.h>
#include <declarations/sintegra/TF_ExportacaoSintegra.h>
#include <efd/LeiautesEFD.h>
#include <efd/export/TF_ExportacaoEFD.h>
#include <efd/layout002_004/TF_ExportacaoEFD202.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>
#include <framework/database/TDataModule_Library.h>

#include <algorithm>
#include <memory>

namespace {

// The exporter of a layout that runs from a company list ("004"): its window
// with the assessment's company in the locked list, the period and the path;
// the user generates the file there.
ExportadorDeclaracao exportadorEFDLista(std::function<efd::LayoutDef()> layout)
{
    return [layout](QWidget* dono, const ArgumentosExportacao& a) {
        efd::LayoutDef l = layout();
        // "002" selects the inventory's items in a window of its own.
        std::unique_ptr<TF_ExportacaoEFD203> janela;
        if (l.windowClass == QLatin1String("TF_ExportacaoEFD202"))
            janela = std::make_unique<TF_ExportacaoEFD202>(dono, std::move(l));
        else
            janela = std::make_unique<TF_ExportacaoEFD203>(dono, std::move(l));
        janela->GerenciarExportacaoEFD(a.codigoEmpresa, a.dataInicial, a.dataFinal, a.caminhoArquivo);
        return ResultadoExportacao{janela->concluido(), std::nullopt};
    };
}

// The DMA runs without a window; its file is finished only when
// GerarArquivo() returns (an error passes on to the button's guard).
ResultadoExportacao exportadorDMA(QWidget*, const ArgumentosExportacao& a)
{
    dma::ExportacaoDMA run(Data_Base(), a.codigoEmpresa, a.idApuracaoIcms, a.dataInicial, a.dataFinal,
                           a.caminhoArquivo);
    run.GerarArquivo();
    return ResultadoExportacao{run.concluido(), std::nullopt};
}

// The DIME window; the user answers, fills the quadros and generates the
// file there.
ResultadoExportacao exportadorDIME(QWidget* dono, const ArgumentosExportacao& a)
{
    TF_ExportacaoDIME janela(dono, a.codigoEmpresa, a.idApuracaoIcms, a.dataInicial, a.dataFinal,
                             a.caminhoArquivo);
    janela.ShowModal();
    return ResultadoExportacao{janela.concluido(), std::nullopt};
}

// The PGVAT window; the user generates the file there.
ResultadoExportacao exportadorPGVAT(QWidget* dono, const ArgumentosExportacao& a)
{
    TF_ExportacaoPGVAT janela(dono, a.codigoEmpresa, a.idApuracaoIcms, a.dataInicial, a.dataFinal,
                              a.caminhoArquivo);
    janela.ShowModal();
    return ResultadoExportacao{janela.concluido(), std::nullopt};
}

// The GIA window of the generation, given its fields; shown for "MS" and
// "MT", run without being shown for every other state.
template <class Janela>
ResultadoExportacao exportadorGIA(QWidget* dono, const ArgumentosExportacao& a)
{
    Janela janela(dono);
    janela.v_empresa = a.codigoEmpresa;
    janela.v_id_apuracao = a.idApuracaoIcms;
    janela.v_data_inicial = a.dataInicial;
    janela.v_data_final = a.dataFinal;
    janela.v_arquivo = a.caminhoArquivo.trimmed();
    const QString uf = a.ufEmpresa.trimmed().toUpper();
    if (uf == QLatin1String("MS") || uf == QLatin1String("MT"))
        janela.ShowModal();
    else
        janela.B_VisualizaClick(nullptr);
    return ResultadoExportacao{janela.concluido(), std::nullopt};
}

// The Sintegra window, given its fields; the user generates the file there.
ResultadoExportacao exportadorSintegra(QWidget* dono, const ArgumentosExportacao& a)
{
    TF_ExportacaoSintegra janela(dono);
    janela.v_empresa = a.codigoEmpresa;
    janela.v_data_inicial = a.dataInicial;
    janela.v_data_final = a.dataFinal;
    janela.v_arquivo = a.caminhoArquivo.trimmed();
    janela.v_uf_empresa = a.ufEmpresa;
    janela.ShowModal();
    return ResultadoExportacao{janela.concluido(), std::nullopt};
}

// The DIEF window of the assessment; the user generates the file there.
ResultadoExportacao exportadorDIEF(QWidget* dono, const ArgumentosExportacao& a)
{
    TF_ExportacaoDIEF janela(dono, {.codigoEmpresa = a.codigoEmpresa,
                                    .idApuracaoIcms = a.idApuracaoIcms,
                                    .dataInicial = a.dataInicial,
                                    .dataFinal = a.dataFinal,
                                    .caminhoArquivo = a.caminhoArquivo,
                                    .gravaGeracao = a.gravaGeracao});
    janela.ShowModal();
    return ResultadoExportacao{janela.concluido(), std::nullopt};
}

} // namespace

// The export window made from the layout (its name and title are the
// layout's), with the assessment, the switch, the period, the path and the
// account; the user generates the file there. The account it ends with goes
// back where the layout's window hands it back.
ExportadorDeclaracao RegistroExportadores::exportadorEFD(std::function<efd::LayoutDef()> layout)
{
    return [layout](QWidget* dono, const ArgumentosExportacao& a) {
        const efd::LayoutDef l = layout();
        TF_ExportacaoEFD janela(dono, a.codigoEmpresa, a.idApuracaoIcms, l.window.bloco1010Switch ? a.geraBloco1010 : 0,
                                a.dataInicial, a.dataFinal, a.caminhoArquivo, a.contaContabil, l);
        janela.ShowModal();
        return ResultadoExportacao{janela.concluido(), janela.contaDevolvida()};
    };
}

void RegistroExportadores::registra(Declaracao::Tipo tipo, const QString& versao, ExportadorDeclaracao exportador)
{
    for (Entrada& e : entradas_) {
        if (e.tipo == tipo && e.versao == versao) {
            e.exportador = std::move(exportador);
            return;
        }
    }
    entradas_.append(Entrada{tipo, versao, std::move(exportador)});
}

ExportadorDeclaracao RegistroExportadores::busca(Declaracao::Tipo tipo, const QString& versao) const
{
    for (const Entrada& e : entradas_)
        if (e.tipo == tipo && e.versao == versao)
            return e.exportador;
    return {};
}

RegistroExportadores& RegistroExportadores::padrao()
{
    static RegistroExportadores registro = [] {
        RegistroExportadores r;
        for (const QString& versao : efd::leiautesEFD()) {
            const auto layout = efd::leiauteEFD(versao);
            r.registra(Declaracao::Tipo::EFD, versao,
                       layout().scope == efd::LayoutDef::Scope::List ? exportadorEFDLista(layout) : exportadorEFD(layout));
        }
        r.registra(Declaracao::Tipo::DMA, QString(), exportadorDMA);
        r.registra(Declaracao::Tipo::DIME, QString(), exportadorDIME);
        r.registra(Declaracao::Tipo::PGVAT, QStringLiteral("01"), exportadorPGVAT);
        r.registra(Declaracao::Tipo::GIA, QStringLiteral("0210"), exportadorGIA<TF_ExportacaoNovaGIA0210>);
        r.registra(Declaracao::Tipo::GIA, QString(), exportadorGIA<TF_ExportacaoNovaGIA>);
        r.registra(Declaracao::Tipo::Sintegra, QString(), exportadorSintegra);
        r.registra(Declaracao::Tipo::DIEF, QString(), exportadorDIEF);
        return r;
    }();
    return registro;
}

bool RegistroExportadores::layoutEFD(const QString& versao)
{
    return versao.size() == 3 && std::all_of(versao.begin(), versao.end(), [](QChar c) { return c.isDigit(); });
}

bool RegistroExportadores::layoutPGVAT(const QString& versao)
{
    return versao == QLatin1String("01");
}

QString RegistroExportadores::mensagemIndisponivel(const Declaracao& declaracao, const QString& versao)
{
    const QString naVersao = versao.trimmed().isEmpty() ? QString() : QStringLiteral(" na versão ") + versao.trimmed();
    return QStringLiteral("A geração do arquivo ") + declaracao.palavra + naVersao
        + QStringLiteral(" não está disponível nesta versão do sistema.");
}
