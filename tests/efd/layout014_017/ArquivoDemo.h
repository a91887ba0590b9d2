#pragma once
// The EFD file of a demo assessment as the list window writes it: in the
// layout of its period's code (BuscaVersaoEFDFiscal), or in the layout given.
#include <efd/frame/LayoutDef.h>

#include <db/Connection.h>

#include <QString>
#include <QStringList>

#include <functional>

struct ArquivoDemo {
    QString versao;     // the period's layout code
    QStringList linhas; // the file's lines (CR LF split)
    qsizetype problemas = 0;
};

ArquivoDemo exportaDemo(kdb::Connection& db, const QString& caminho, int idApuracao,
                        const std::function<efd::LayoutDef()>& leiaute = {});

// The fields of a line, REG first.
QStringList camposDaLinha(const QString& linha);
