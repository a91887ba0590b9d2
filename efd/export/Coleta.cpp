#include "Coleta.h"

#include <efd/frame/RegisterRunner.h>

namespace efd {

void coletar(QList<RegisterDef> familia, RunContext& ctx)
{
    if (familia.isEmpty())
        return;
    for (RegisterDef& s : familia) {
        s.count = RegisterDef::Count::Never;
        auto hook = std::move(s.onRow);
        s.onRow = [hook = std::move(hook)](kdb::Query& row, RunContext& c) {
            if (hook)
                hook(row, c);
            return false;
        };
    }
    RegisterRunner runner(std::move(familia));
    runner.run(ctx);
}

QList<RegisterDef> doLeiaute(QList<RegisterDef> familia, RunContext& ctx, const QString& prefixo)
{
    QStringList fora;
    for (qsizetype i = 0; i < familia.size();) {
        const RegisterDef& r = familia[i];
        QString reg = r.code;
        if (!prefixo.isEmpty() && reg.startsWith(prefixo))
            reg.remove(0, prefixo.size());
        if (fora.contains(r.parent) || !ctx.layout().find(reg)) {
            fora << r.code;
            familia.removeAt(i);
        } else {
            ++i;
        }
    }
    return familia;
}

RegisterDef consulta(const QString& component, const QString& query, QList<ScratchFeed> feeds)
{
    RegisterDef s;
    s.code = component;
    s.query = query;
    s.feeds = std::move(feeds);
    return s;
}

ScratchFeed alimenta(int key, const QString& numberColumn, const QString& textColumn, bool skipZero)
{
    ScratchFeed f;
    f.key = key;
    f.numberColumn = numberColumn;
    f.textColumn = textColumn;
    f.skipZeroNumber = skipZero;
    return f;
}

} // namespace efd
