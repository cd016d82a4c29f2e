#pragma once

#include "Prompter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace vanto {

// A prompter for tests: records every box shown and answers from a script.
// Installs itself while it lives. A box shown with the script used up is
// answered with the default answer when the box has that button, else with
// its last button (No for Yes/No, Cancel for Yes/No/Cancel), as a real box
// can only return one of its own buttons; it is counted in unscripted(). A
// scripted answer the box does not have is still given but counted in
// misfits(), so a test can fail on it.
class ScriptedPrompter : public Prompter
{
public:
    struct Shown
    {
        bool isInput = false;
        QString title;
        QString text; // the message, or the input box's prompt
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        MsgAnswer answer = MsgAnswer::Ok;
        QString typed;
    };

    ScriptedPrompter();
    ~ScriptedPrompter() override;

    ScriptedPrompter &answer(MsgAnswer a);
    ScriptedPrompter &type(const QString &text);
    void setDefaultAnswer(MsgAnswer a) { m_default = a; }

    const QList<Shown> &shown() const { return m_shown; }
    int unscripted() const { return m_unscripted; }
    bool scriptUsedUp() const { return m_script.isEmpty(); }
    int scriptLeft() const { return int(m_script.size()); }
    int misfits() const { return m_misfits; }
    // Unused answers and misfits that clear() threw away: clear() forgets
    // the boxes shown, not a script a test expected to be used.
    int cleared() const { return m_cleared; }
    // Whether a box with these buttons can answer a.
    static bool boxHas(MsgButtons buttons, MsgAnswer a);
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    // The texts, or the titles, of the boxes shown, in order.
    QStringList shownTexts() const;
    QStringList shownTitles() const;
    void clear();

    MsgAnswer message(const QString &title, const QString &text, MsgIcon icon,
                      MsgButtons buttons) override;
    QString input(const QString &title, const QString &prompt, const QString &defaultText) override;

private:
    QList<std::variant<MsgAnswer, QString>> m_script;
    QList<Shown> m_shown;
    MsgAnswer m_default = MsgAnswer::Ok;
    int m_unscripted = 0;
    int m_misfits = 0;
    int m_cleared = 0;
};

} // namespace vanto
