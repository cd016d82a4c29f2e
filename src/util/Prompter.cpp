#include "Prompter.h"

#include "Seam.h"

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
    // Answers as a cancelled box does, whatever the default text.
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

Seam<Prompter *> &prompterSeam()
{
    // The seam holds the address of console, so console is made first and destroyed last.
    static ConsolePrompter console;
    static Seam<Prompter *> seam(&console);
    return seam;
}

} // namespace

Prompter &prompter()
{
    return *prompterSeam().get();
}

Prompter *installedPrompter()
{
    auto &seam = prompterSeam();
    return seam.get() == seam.programDefault() ? nullptr : seam.get();
}

void setPrompter(Prompter *p)
{
    if (p)
        prompterSeam().install(p);
    else
        prompterSeam().reset();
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
    // A title of 40 characters stays; one of 41 moves into the text.
    if (title.size() <= LongestShownTitle)
        return {title, text};
    return {appTitle(), title + QStringLiteral("\r\n\r\n") + text};
}

} // namespace vanto
