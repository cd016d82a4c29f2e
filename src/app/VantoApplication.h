#pragma once

#include <QApplication>

namespace vanto {

// The program's application object. An engine error that no window handles
// ends the program with the engine's message instead of leaving the
// household's data half-changed behind a window that keeps going.
class VantoApplication : public QApplication
{
public:
    VantoApplication(int &argc, char **argv);
    // The program's name and version, also for a run without windows.
    static void nameProgram();
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows why the program must stop and ends it with a non-zero status.
[[noreturn]] void stopProgram(const QString &message);

} // namespace vanto
