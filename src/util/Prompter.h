#pragma once

#include <QString>

// The one seam through which the program shows message boxes and input
// boxes. Windows and rules call the free functions below; the running program
// installs a prompter that shows real dialogs, tests install a scripted one.
namespace vanto {

enum class MsgIcon
{
    None,
    Information,
    Warning,
    Critical,
    Question
};
enum class MsgButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};
enum class MsgAnswer
{
    Ok,
    Cancel,
    Yes,
    No
};

class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual MsgAnswer message(const QString &title, const QString &text, MsgIcon icon,
                              MsgButtons buttons) = 0;
    // Returns the typed text; an empty text when the person cancels.
    virtual QString input(const QString &title, const QString &prompt,
                          const QString &defaultText) = 0;
};

// The prompter in force. Without one installed, messages go to standard error
// and are answered with the first button, so a tool without windows still runs.
Prompter &prompter();
// Installs p (not owned); nullptr restores the fallback.
void setPrompter(Prompter *p);
// The installed prompter, nullptr for the fallback (so a test can put it back).
Prompter *installedPrompter();

MsgAnswer msgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString());
QString inputBox(const QString &prompt, const QString &title = QString(),
                 const QString &defaultText = QString());

// The program's name, used as the title of boxes that give none.
QString appTitle();

// What a message box shows. Window managers cut a title wider than the
// small box under it, so a long title becomes the first line of the text
// and the box is titled with the program's name.
struct ShownMessage
{
    QString title;
    QString text;
};
constexpr int LongestShownTitle = 40;
ShownMessage fitMessageTitle(const QString &title, const QString &text);

} // namespace vanto
