/*
 * Keeps one process-wide handler that EndProgram calls in place of QCoreApplication::exit;
 * installing an empty function brings the default back.
 */
#include "ProgramEnd.h"

#include <QCoreApplication>

namespace vanto {

namespace {
std::function<void(int)> endHandler;
} // namespace

void EndProgram(int status)
{
    if (endHandler)
        endHandler(status);
    else
        QCoreApplication::exit(status);
}

void setProgramEndHandler(std::function<void(int)> handler)
{
    endHandler = std::move(handler);
}

std::function<void(int)> programEndHandler()
{
    return endHandler;
}

} // namespace vanto
