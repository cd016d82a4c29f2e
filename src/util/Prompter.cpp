#include "Prompter.h"

#include <cstdio>

namespace vanto {

namespace {

class ConsolePrompter : public Prompter
{
public:
    MsgAnswer message(const QString &title, const QString &text, MsgIcon,
                      MsgButtons buttons) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        default:
            return MsgAnswer::Ok;
        }
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

ConsolePrompter consolePrompter;
Prompter *current = nullptr;

} // namespace

Prompter &prompter()
{
    return current ? *current : consolePrompter;
}

Prompter *installedPrompter()
{
    return current;
}

void setPrompter(Prompter *p)
{
    current = p;
}

QString appTitle()
{
    return QStringLiteral("Vanto");
}

MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    return prompter().message(title.isEmpty() ? appTitle() : title, text, icon, buttons);
}

QString inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    return prompter().input(title.isEmpty() ? appTitle() : title, prompt, defaultText);
}

ShownMessage fitMessageTitle(const QString &title, const QString &text)
{
    if (title.size() <= LongestShownTitle)
        return {title, text};
    return {appTitle(), title + QStringLiteral("\r\n\r\n") + text};
}

} // namespace vanto
