#pragma once

#include <functional>

class QDialog;

namespace vanto {

// Shows a dialog modally and returns its result. By default QDialog::exec();
// tests install a runner that drives the dialog and returns at once.
int ShowModal(QDialog &dialog);
void setModalRunner(std::function<int(QDialog &dialog)> runner);
std::function<int(QDialog &dialog)> modalRunner();

} // namespace vanto
