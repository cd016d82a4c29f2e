#pragma once

#include "util/Prompter.h"

#include <QString>

namespace vanto {

// A box the rules decide the member is shown: its title and text, and the
// icon and buttons where the rule decides them too (a rule that leaves them
// at None and Ok lets the window that shows it choose).
struct Notice
{
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;

    friend bool operator==(const Notice &, const Notice &) = default;
};

// Shows the notice through the installed prompter with its own icon and
// buttons.
inline MsgAnswer showNotice(const Notice &n)
{
    return msgBox(n.text, n.buttons, n.icon, n.title);
}

} // namespace vanto
