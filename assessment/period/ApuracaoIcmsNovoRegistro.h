#pragma once
// The values of a new assessment row of the list's MainTable: the identity and
// proposed period (MainTableNewRecord), then the EFD defaults and what is
// carried over from the company's latest assessment (MainTableAfterInsert).
#include <db/Dataset.h>

class ApuracaoIcmsNovoRegistro {
public:
    // Fills the current row of `row`, which must be in insert state. Takes the
    // next number of KORVA_FIS.SQ_APURACAO_ICMS (kept even when the insert is
    // cancelled). Throws FrameworkError for a missing sequence.
    static void aplica(kdb::Dataset& row, double codigoEmpresa);

    // MainTableNewRecord alone.
    static void NovoRegistro(kdb::Dataset& row, double codigoEmpresa);
    // MainTableAfterInsert alone.
    static void AposInserir(kdb::Dataset& row, double codigoEmpresa);
    // Sets the columns that the list query computes from the period and the
    // company (VERSAO_EFD, VERSAO_PGVAT, VERSAO_DIEF, PERFIL_EFD,
    // GERA_BLOCO_1010_EFD_FISCAL, GERA_BLOCO_1010) for the row's current values,
    // so that a row not yet stored shows and checks them as a stored one would.
    static void AtualizaCamposCalculados(kdb::Dataset& row);
};
