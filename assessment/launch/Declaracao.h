#pragma once
// The declaration files the assessment window launches, one entry each: the
// kind word of its messages and of the store step, the generation stamp
// columns of the assessment row, the column that keeps the generated file
// (none for DMA and DIME) and the file name the save dialog proposes.
#include <QDate>
#include <QString>

struct Declaracao {
    enum class Tipo { EFD, Sintegra, GIA, DMA, DIME, PGVAT, DIEF };

    Tipo tipo;
    QString palavra;       // "EFD", "SINTEGRA", "GIA", "DMA", "DIME", "PGVAT", "DIEF"
    QString colunaUsuario; // USUARIO_GERACAO_...
    QString colunaData;    // DATA_GERACAO_...
    QString colunaArquivo; // ARQUIVO_...; empty: the file is not stored

    static const Declaracao& de(Tipo tipo);
    // Null for a word that names no declaration.
    static const Declaracao* daPalavra(const QString& palavra);

    // The name proposed for the file of a period starting on `inicio`
    // ("EFD-03.txt", "ADMA.txt", ...).
    QString nomeProposto(const QDate& inicio) const;
};
