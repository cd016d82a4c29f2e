#pragma once

#include "Prompter.h"

class QWidget;

namespace vanto {

// Shows the program's message and input boxes as real modal dialogs.
class WidgetPrompter : public Prompter
{
public:
    MsgAnswer message(const QString &title, const QString &text, MsgIcon icon,
                      MsgButtons buttons) override;
    QString input(const QString &title, const QString &prompt, const QString &defaultText) override;
};

} // namespace vanto
