#include "Coleta.h"

#include <efd/frame/RegisterRunner.h>

namespace efd {

void coletar(QList<RegisterSpec> familia, RunContext& ctx)
{
    for (RegisterSpec& s : familia) {
        s.count = RegisterSpec::Count::Never;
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

RegisterSpec consulta(const QString& component, const QString& resource, QList<ScratchFeed> feeds)
{
    RegisterSpec s;
    s.code = component;
    s.queryFile = resource;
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
