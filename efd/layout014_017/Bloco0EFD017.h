#pragma once
// Block 0 of layout "017": 0000 with its control columns, 0001 to 0100 with
// the 0015 staging pass, and 0150 to 0600 from the collected lists (keys 6,
// 10, 11, 13) with the 0150 state-registration pass. The frame writes 0990.
// One object per run.
#include <efd/frame/RunContext.h>

#include <QString>
#include <QVariant>

namespace efd {

class Bloco0EFD017 {
public:
    // The columns of Q_Registro0000 that later steps read.
    struct Controle {
        QVariant geraBloco1400;
        int geraBlocoK = 0;
        int tipoDocBlocoK = 0;
        int blocoKCompleto = 0;
        int geraRegistroC197 = 0;
        QString indTpLeiaute;
        QString uf;      // field UF: the C101 rule
        QString indAtiv; // field IND_ATIV: the IPI registers of block E only with "0"
        bool lido = false;
    };

    explicit Bloco0EFD017(RunContext& ctx);

    // Whether Q_Registro0100 finds the accountant, the company's postal code and city.
    bool configuracaoExiste();
    // 0000; sets the run parameters that follow from its control columns.
    void registro0000();
    // 0001, 0002, 0005, the 0015 pass and lines, 0100; empties the 0150 staging table.
    void abertura();
    // The 0150 pass and lines, 0190, 0200 with 0205 and 0220, 0300 with 0305,
    // 0400, 0450, 0460, 0500, 0600.
    void restante();

    const Controle& controle() const { return controle_; }

private:
    void passe0015();
    void passe0150();
    void conversoes0220();
    bool movimentoCiap();

    RunContext& ctx_;
    Controle controle_;
};

} // namespace efd
