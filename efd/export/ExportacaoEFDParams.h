#pragma once
// What a run of layout "017" is given: the assessment, the period and the
// target path (EfdRunParams, codigoFinalidade being the purpose COD_FIN:
// 0 original file, 1 substitute), and the options the export window sets.
#include <efd/frame/EfdRun.h>

#include <QDate>
#include <QVariant>

namespace efd {

struct ExportacaoEFDParams : EfdRunParams {
    int geraBloco1010 = 0;          // kept; no step reads it
    QVariant contaContabil;         // CODIGO_CONTA_CONTABIL of the inventory's account (H010 COD_CTA), or Null
    bool geraBlocoH = false;        // "Gerar Bloco H - Inventário Físico"
    QDate dataBase;                 // inventory base date
    bool editarInventario = false;  // "Editar Itens do Inventário - RegistroH010"
    bool naoIncluirInativos = true; // "Não incluir Itens Inativos"
    int valorUnitario = 0;          // "Valor Unitário Baseado em", 0 to 3
    int opcaoInclusao = 0;          // "Opção de Inclusão", 0 to 2
    bool inventarioCarregado = false; // the editor's grid was loaded in this window: its rows, as typed, are stored
    double sequencialTabelaPreco = 0;

    // Block H reads the stored copy: the editor is on and either the option
    // names the stored copy or the grid was loaded (what was typed into it
    // is the inventory, whatever option loaded it).
    bool inventarioGuardado() const { return editarInventario && (opcaoInclusao != 0 || inventarioCarregado); }
};

} // namespace efd
