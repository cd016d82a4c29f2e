#include "ModalRunner.h"

#include "util/Seam.h"

#include <QDialog>

namespace vanto {

namespace {

// Empty: QDialog::exec().
Seam<std::function<int(QDialog &)>> &runner()
{
    static Seam<std::function<int(QDialog &)>> seam;
    return seam;
}

} // namespace

int ShowModal(QDialog &dialog)
{
    const auto &run = runner().get();
    return run ? run(dialog) : dialog.exec();
}

void setModalRunner(std::function<int(QDialog &)> r)
{
    runner().install(std::move(r));
}

std::function<int(QDialog &)> modalRunner()
{
    return runner().get();
}

} // namespace vanto
