/*
 * Holds one process-wide runner that ShowModal looks up on every call; installing an empty
 * function brings back the dialog's own exec().
 */
#include "ModalRunner.h"

#include <QDialog>

namespace vanto {

namespace {
std::function<int(QDialog &)> runner;
} // namespace

int ShowModal(QDialog &dialog)
{
    return runner ? runner(dialog) : dialog.exec();
}

void setModalRunner(std::function<int(QDialog &)> r)
{
    runner = std::move(r);
}

std::function<int(QDialog &)> modalRunner()
{
    return runner;
}

} // namespace vanto
