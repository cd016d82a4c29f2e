#include "ProgramEnd.h"

#include "util/Seam.h"

#include <QCoreApplication>

namespace vanto {

namespace {

// Empty: QCoreApplication::exit().
Seam<std::function<void(int)>> &endHandler()
{
    static Seam<std::function<void(int)>> seam;
    return seam;
}

} // namespace

void EndProgram(int status)
{
    const auto &end = endHandler().get();
    if (end)
        end(status);
    else
        QCoreApplication::exit(status);
}

void setProgramEndHandler(std::function<void(int)> handler)
{
    endHandler().install(std::move(handler));
}

std::function<void(int)> programEndHandler()
{
    return endHandler().get();
}

} // namespace vanto
