#include "BlocoHEFD017.h"

#include "InventarioEFD.h"
#include "Layout017.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <db/Query.h>

#include <QLocale>

#include <cmath>

namespace efd {

const QString kMensagemSemTabelaPreco = QStringLiteral(
    "Informe a Tabela de Preço para o Valor Unitário Baseado em \"Tabela Preço Estoque\"!");

QString perguntaInventarioSemValor(const QDate& dataBase)
{
    return QStringLiteral("O inventário da Data Base %1 não tem valor total maior que zero: o Bloco H será gerado "
                          "sem inventário. Deseja continuar?")
        .arg(dataBase.toString(QStringLiteral("dd/MM/yyyy")));
}

namespace {

// An amount already rounded to cents, as whole cents.
qint64 centavos(double v)
{
    return std::llround(v * 100.0);
}

} // namespace

void coletaInventarioH(RunContext& ctx, const ExportacaoEFD017Params& o)
{
    if (o.valorUnitario == vuTabelaPreco && o.sequencialTabelaPreco == 0) {
        dialogs::error(kMensagemSemTabelaPreco);
        dialogs::abortSilently();
    }
    OpcoesInventario inv;
    inv.codigoEmpresa = o.codigoEmpresa;
    inv.dataInicial = o.dataInicial;
    inv.dataFinal = o.dataFinal;
    inv.dataBase = o.dataBase.isValid() ? o.dataBase : o.dataFinal;
    inv.custo = o.valorUnitario;
    inv.sequencialTabelaPreco = o.sequencialTabelaPreco;
    inv.naoIncluirInativos = o.naoIncluirInativos;
    inv.opcaoInclusao = o.opcaoInclusao;
    InventarioEFD(ctx.db(), ctx.layout()).calcula(inv, o.editarInventario && o.opcaoInclusao != oiValoresSistema);
    ctx.setParam(QStringLiteral("DATA_BASE"), inv.dataBase);

    // Lines H010 cannot take (a quantity of zero or less) are named, not dropped.
    kdb::Query& fora = ctx.query(QStringLiteral("H010#fora"), QStringLiteral("Q_InventarioForaH010"));
    ctx.bindParams(fora);
    for (fora.open(); !fora.eof(); fora.next())
        ctx.writer().recordProblem(
            QStringLiteral("H010"), QStringLiteral("QTD"),
            QStringLiteral("quantidade menor ou igual a zero: item fora do inventário (valor %1)")
                .arg(QLocale(QLocale::Portuguese, QLocale::Brazil)
                         .toString(fora.field(QStringLiteral("VL_ITEM")).asDouble(), 'f', 2)),
            fora.field(QStringLiteral("COD_ITEM")).asString().trimmed(),
            QLocale(QLocale::Portuguese, QLocale::Brazil).toString(fora.field(QStringLiteral("QTD")).asDouble(), 'f', 3));
    fora.close();

    kdb::Query& h010 = ctx.query(QStringLiteral("H010"), QStringLiteral("Q_RegistroH010"));
    ctx.bindParams(h010);
    qint64 total = 0;
    for (h010.open(); !h010.eof(); h010.next())
        total += centavos(h010.field(QStringLiteral("VL_ITEM")).asDouble());
    h010.close();
    ctx.state<ControleH>().centavos = total > 0 ? total : 0;
    ctx.setParam(QStringLiteral("VL_INV"), double(total > 0 ? total : 0) / 100.0);
    if (total <= 0) {
        if (!dialogs::confirm(perguntaInventarioSemValor(inv.dataBase)))
            dialogs::abortSilently();
        return;
    }
    ctx.setParam(QStringLiteral("CONTA_INVENTARIO"), o.contaContabil);
    ScratchSet& s = ctx.scratch();
    ctx.bindParams(h010);
    for (h010.open(); !h010.eof(); h010.next()) {
        const QString part = h010.field(QStringLiteral("COD_PART")).asString().trimmed();
        if (!part.isEmpty())
            s.insert(ChaveParticipantes, QVariant(), part.toDouble());
        const QVariant material = h010.field(QStringLiteral("CODIGO_MATERIAL")).value;
        if (h010.field(QStringLiteral("TIPO_MATERIAL")).asString() == QLatin1String("M") && !material.isNull())
            s.insert(ChaveMateriais, QString::number(qint64(material.toDouble())), material.toDouble());
        else
            s.insertText(ChaveProdutos, h010.field(QStringLiteral("COD_ITEM")).asString().trimmed());
        const QString unid = h010.field(QStringLiteral("UNID")).asString().trimmed();
        if (!unid.isEmpty())
            s.insertText(ChaveUnidades, unid);
    }
    h010.close();
}

BlockDef blocoHEFD017()
{
    BlockDef h;
    h.code = QStringLiteral("H");
    h.opener = QStringLiteral("H001");
    h.closer = QStringLiteral("H990");
    h.hasContent = [](RunContext& ctx) { return ctx.state<ControleH>().centavos > 0; };
    RegisterDef h005 = registro017(QStringLiteral("H005"), {}, {}, RegisterDef::Occurrence::AtMostOne,
                                   RegisterDef::Count::IfFamily);
    h005.when = [](const kdb::Query*, RunContext& ctx) { return ctx.state<ControleH>().centavos > 0; };
    RegisterDef h010 = registro017(QStringLiteral("H010"), h005.code, {}, RegisterDef::Occurrence::EveryRow,
                                   RegisterDef::Count::IfFamily);
    h010.document = QStringLiteral("COD_ITEM");
    h.addFamily({h005, h010});
    return h;
}

} // namespace efd
