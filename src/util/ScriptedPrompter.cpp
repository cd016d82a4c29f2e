/*
 * Stands in for real boxes by working through one queue that holds both button answers and typed
 * texts. message() and input() look only at the head of the queue, take it when it is of their
 * kind, and otherwise fall back and count the box as unscripted. Either way the box is recorded
 * with the answer it gave, in the order shown.
 */
#include "ScriptedPrompter.h"

namespace vanto {

ScriptedPrompter::ScriptedPrompter()
{
    setPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    // Another prompter may have been installed since; that one stays in force.
    if (&prompter() == this)
        setPrompter(nullptr);
}

ScriptedPrompter &ScriptedPrompter::answer(MsgAnswer a)
{
    m_script.append(a);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::type(const QString &text)
{
    m_script.append(text);
    return *this;
}

void ScriptedPrompter::clear()
{
    // Added up before the resets below: two unused entries and one misfit raise the total by 3.
    m_cleared += int(m_script.size()) + m_misfits;
    m_script.clear();
    m_shown.clear();
    m_unscripted = 0;
    m_misfits = 0;
}

bool ScriptedPrompter::boxHas(MsgButtons buttons, MsgAnswer a)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return a == MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return a == MsgAnswer::Ok || a == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return a == MsgAnswer::Yes || a == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return a == MsgAnswer::Yes || a == MsgAnswer::No || a == MsgAnswer::Cancel;
    }
    return false;
}

namespace {

MsgAnswer lastButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
        break;
    }
    return MsgAnswer::Cancel;
}

} // namespace

MsgAnswer ScriptedPrompter::message(const QString &title, const QString &text, MsgIcon icon,
                                    MsgButtons buttons)
{
    Shown s{false, title, text, icon, buttons, m_default, {}};
    // A typed text at the head stays there, so button answers queued behind it wait until an
    // input() call has taken it.
    if (!m_script.isEmpty() && std::holds_alternative<MsgAnswer>(m_script.first())) {
        s.answer = std::get<MsgAnswer>(m_script.takeFirst());
        if (!boxHas(buttons, s.answer))
            ++m_misfits;
    } else {
        ++m_unscripted;
        // A Yes/No box has no Ok, the initial default, so it gets No.
        if (!boxHas(buttons, s.answer))
            s.answer = lastButton(buttons);
    }
    m_shown.append(s);
    return s.answer;
}

QString ScriptedPrompter::input(const QString &title, const QString &prompt,
                                const QString &defaultText)
{
    Shown s{true, title, prompt, MsgIcon::None, MsgButtons::OkCancel, MsgAnswer::Ok, {}};
    if (!m_script.isEmpty() && std::holds_alternative<QString>(m_script.first())) {
        s.typed = std::get<QString>(m_script.takeFirst());
    } else {
        ++m_unscripted;
        s.typed = defaultText;
    }
    m_shown.append(s);
    return s.typed;
}

QStringList ScriptedPrompter::shownTexts() const
{
    QStringList t;
    for (const Shown &s : m_shown)
        t << s.text;
    return t;
}

QStringList ScriptedPrompter::shownTitles() const
{
    QStringList t;
    for (const Shown &s : m_shown)
        t << s.title;
    return t;
}

} // namespace vanto
