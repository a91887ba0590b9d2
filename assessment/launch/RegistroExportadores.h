#pragma once
// The exporters the declaration buttons reach, by declaration and layout
// code (EFD: VERSAO_EFD; PGVAT: VERSAO_PGVAT; GIA: "0210" for the company's
// newer GIA, empty for the older; the other declarations: empty). An
// exporter written later is plugged in with one registra() line in padrao();
// until then its button says that the export is not available.
#include "Declaracao.h"
#include "ExportadorDeclaracao.h"

#include <QList>
#include <QString>

#include <functional>

namespace efd {
struct LayoutDef;
}

class RegistroExportadores {
public:
    void registra(Declaracao::Tipo tipo, const QString& versao, ExportadorDeclaracao exportador);
    // An empty function when none is registered.
    ExportadorDeclaracao busca(Declaracao::Tipo tipo, const QString& versao) const;

    // The exporters of this version of the system.
    static RegistroExportadores& padrao();
    // The exporter of an EFD layout read from a company's assessment: its export window.
    static ExportadorDeclaracao exportadorEFD(std::function<efd::LayoutDef()> layout);

    // Whether a text is an EFD layout code (three digits): the dispatcher
    // looks it up, and a code without exporter says that it is not available;
    // any other text opens nothing.
    static bool layoutEFD(const QString& versao);
    // The PGVAT layout codes that have an export window ("01").
    static bool layoutPGVAT(const QString& versao);

    // "A geração do arquivo EFD na versão 016 não está disponível nesta versão
    // do sistema." (without the version part when `versao` is empty).
    static QString mensagemIndisponivel(const Declaracao& declaracao, const QString& versao);

private:
    struct Entrada {
        Declaracao::Tipo tipo;
        QString versao;
        ExportadorDeclaracao exportador;
    };
    QList<Entrada> entradas_;
};
