#pragma once
// What the steps of a run share beyond its parameters: the scratch-set keys
// the collections fill and the report reads, the columns of 0000 that later
// steps read, and block H's total.
#include <efd/frame/EfdWriter.h>

#include <QString>
#include <QVariant>

namespace efd {

// Scratch-set keys of a run.
enum ChaveEFD : int {
    ChaveContagem = 2,            // register code and its number of lines (block 9)
    ChaveMateriais = 6,           // material codes (text and number)
    ChaveInscricaoInvalida = 7,   // "I" and the entity id of a registration that failed its check
    ChaveNcmMaterial = 8,         // "I" and the material code of an item written without its NCM
    ChaveNcmDescricao = 9,        // the description of an item without material written without its NCM
    ChaveProdutos = 10,           // product codes
    ChaveUnidades = 11,           // unit codes
    ChaveSerieEcf = 12,           // exit notes of fiscal-printer series without equipment
    ChaveParticipantes = 13,      // entity ids, or a bank agency's CNPJ as a number
    ChaveDifal = 16,              // entry notes with DIFAL but no adjustment code
    ChaveUnidadeSemCadastro = 17, // units used but missing from KORVA_MAT.UNIDADE_MEDIDA
    ChaveConversaoSemFator = 18,  // unit and material of a conversion without a registered factor
    ChaveDocumentoSemCidade = 19, // "S"/"E" and the SEQUENCIAL_NOTA of a D100 document whose company has no city
    ChaveDiferencaE110 = 20,      // an E110 field (text) and its difference from the lines written (number)
    ChaveProblemaCampo = kChaveProblemaCampo, // a field a line could not write as its table says
    ChaveCoprodutos = 92,         // co-product codes of K291
};

// The columns of Q_Registro0000 that later steps read (ctx.state<Controle0000>()).
struct Controle0000 {
    QVariant geraBloco1400;
    int geraBlocoK = 0;
    int tipoDocBlocoK = 0;
    int blocoKCompleto = 0;
    int geraRegistroC197 = 0;
    QString indTpLeiaute;
    QString uf;      // field UF: the C101 rule
    QString indAtiv; // field IND_ATIV: the IPI registers of block E only with "0"
    bool lido = false;
    bool ciap = false; // block G has G125 lines (0300, G001)
};

// The run's block-H total, in cents (ctx.state<ControleH>()).
struct ControleH {
    qint64 centavos = 0;
};

} // namespace efd
