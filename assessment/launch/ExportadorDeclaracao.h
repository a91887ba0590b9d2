#pragma once
// What the assessment window hands a declaration exporter and what it gets
// back. An exporter is a function that creates its window (or its writer),
// gives it the arguments it takes, shows or runs it, releases it and tells
// whether the file was finished: the window stamps and stores the generation
// only then.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

struct ArgumentosExportacao {
    int codigoEmpresa = 0;
    int idApuracaoIcms = 0;
    int geraBloco1010 = 0;   // the company's GERA_BLOCO_1010_EFD_FISCAL
    QDate dataInicial;
    QDate dataFinal;
    QString caminhoArquivo;  // as typed; exporters that want it trimmed trim it
    QVariant contaContabil;  // the assessment's CODIGO_CONTA_CONTABIL, Null allowed
    QString ufEmpresa;       // the company group's state
    QString versao;          // the layout code the exporter was chosen by
    // For an exporter that stores its own data with the file (DIEF): stores
    // the file's copy and the generation stamps from the finished file's
    // bytes inside the exporter's transaction, before the file replaces the
    // earlier one. The launcher then stores nothing more.
    std::function<void(const QByteArray& arquivo)> gravaGeracao;
};

struct ResultadoExportacao {
    // The exporter finished its file (a refusal, an error or a window closed
    // without generating leaves it false).
    bool concluido = false;
    // The accounting account the exporter ended with, for the layouts whose
    // window lets the user change it; stored with the generation.
    std::optional<QVariant> contaContabil;
};

// `dono`: the window the exporter's own window belongs to.
using ExportadorDeclaracao = std::function<ResultadoExportacao(QWidget* dono, const ArgumentosExportacao&)>;
