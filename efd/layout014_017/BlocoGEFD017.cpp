#include "BlocoGEFD017.h"

#include "Bloco0EFD017.h"
#include <efd/export/Coleta.h>
#include "Layout017.h"

#include <db/Query.h>

namespace efd {

void coletaCiap(RunContext& ctx)
{
    kdb::Connection& db = ctx.db();
    const int n = ctx.fillTable(QStringLiteral("EFD_CIAP_G125"),
                                QStringLiteral("ID_BEM INTEGER, ORDEM INTEGER, COD_IND_BEM TEXT, DT_MOV TEXT, "
                                               "TIPO_MOV TEXT, VL_IMOB_ICMS_OP REAL, VL_IMOB_ICMS_ST REAL, "
                                               "VL_IMOB_ICMS_FRT REAL, VL_IMOB_ICMS_DIF REAL, NUM_PARC INTEGER, "
                                               "VL_PARC_PASS REAL"),
                                QStringLiteral("Q_CiapG125"));
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_CIAP_BEM (ID_BEM INTEGER PRIMARY KEY)"));
    db.execute(QStringLiteral("DELETE FROM EFD_CIAP_BEM"));
    db.execute(QStringLiteral(
        "INSERT OR IGNORE INTO EFD_CIAP_BEM (ID_BEM) SELECT DISTINCT ID_BEM FROM EFD_CIAP_G125 "
        "UNION SELECT A.ID_BEM_PRINCIPAL FROM KORVA_FIS.BEM_AGREGADO A JOIN EFD_CIAP_G125 G ON G.ID_BEM = A.ID_BEM_AGREGADO"));
    ctx.state<Controle0000>().ciap = n > 0;

    const QString c = QStringLiteral("Q_ColetaCiap");
    coletar({consulta(c, c,
                      {alimenta(ChaveParticipantes, QStringLiteral("ID_ENTIDADE"), {}, true),
                       alimenta(ChaveProdutos, {}, QStringLiteral("PRODUTO")),
                       alimenta(ChaveMateriais, QStringLiteral("MATERIAL"), QStringLiteral("MATERIAL_TEXTO")),
                       alimenta(ChaveUnidades, {}, QStringLiteral("UNID"))})},
            ctx);
}

BlockDef blocoGEFD017()
{
    BlockDef g;
    g.code = QStringLiteral("G");
    g.opener = QStringLiteral("G001");
    g.closer = QStringLiteral("G990");
    g.hasContent = [](RunContext& ctx) { return ctx.state<Controle0000>().ciap; };

    RegisterDef g110 = registro(QStringLiteral("G110"), RegisterDef::Count::IfFamily, {}, {}, RegisterDef::Occurrence::AtMostOne);
    RegisterDef g125 = registro(QStringLiteral("G125"), RegisterDef::Count::IfFamily, g110.code);
    g125.document = QStringLiteral("COD_IND_BEM");
    // The G125 line's values go down to G140 through its G130 rows.
    RegisterDef g130 = registro(QStringLiteral("G130"), RegisterDef::Count::IfFamily, g125.code, {{QStringLiteral("ID_BEM"), QStringLiteral("ID_BEM")},
                                    {QStringLiteral("TIPO_MOV"), QStringLiteral("TIPO_MOV")},
                                    {QStringLiteral("VL_IMOB_ICMS_OP"), QStringLiteral("VL_IMOB_ICMS_OP")},
                                    {QStringLiteral("VL_IMOB_ICMS_ST"), QStringLiteral("VL_IMOB_ICMS_ST")},
                                    {QStringLiteral("VL_IMOB_ICMS_FRT"), QStringLiteral("VL_IMOB_ICMS_FRT")},
                                    {QStringLiteral("VL_IMOB_ICMS_DIF"), QStringLiteral("VL_IMOB_ICMS_DIF")}});
    RegisterDef g140 = registro(QStringLiteral("G140"), RegisterDef::Count::IfFamily, g130.code, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")},
                                    {QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA")},
                                    {QStringLiteral("VL_IMOB_ICMS_OP"), QStringLiteral("VL_IMOB_ICMS_OP")},
                                    {QStringLiteral("VL_IMOB_ICMS_ST"), QStringLiteral("VL_IMOB_ICMS_ST")},
                                    {QStringLiteral("VL_IMOB_ICMS_FRT"), QStringLiteral("VL_IMOB_ICMS_FRT")},
                                    {QStringLiteral("VL_IMOB_ICMS_DIF"), QStringLiteral("VL_IMOB_ICMS_DIF")}});
    g140.numbered = QStringLiteral("NUM_ITEM");
    g.addFamily({g110, g125, g130, g140});
    return g;
}

} // namespace efd
