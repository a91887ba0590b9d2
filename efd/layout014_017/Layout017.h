#pragma once
// The EFD ICMS/IPI layout "017" as data: its COD_VER, its scope (the whole
// company group), the scratch keys a run clears, its field table
// (campos017.txt), its query folder (sql017/) and blocks 0 to 1 with their
// openers, steps and closers.
#include <efd/frame/EfdWriter.h>
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// Scratch-set keys of a run of layout "017".
enum Chave017 : int {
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

// The resource folder of the query components of layout "017", and the path
// of one component in it.
QString pastaSql017();
QString sql017(const QString& component);

// A register of layout "017" read from its own query Q_Registro<code>.
RegisterDef registro017(const QString& code, const QString& parent = {},
                        QList<ParentBinding> bindings = {},
                        RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow,
                        RegisterDef::Count count = RegisterDef::Count::AfterFamily);

// A child register's condition: the parent document's COD_MOD is one of these.
std::function<bool(const kdb::Query*, RunContext&)> modelos(const QStringList& codigos);

// The layout "017" (newest; no patch).
LayoutDef layout017();

} // namespace efd
