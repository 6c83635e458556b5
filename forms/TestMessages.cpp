/*
 * Records every box in shown with an empty title kept as kMessageTitle, calls onShow before
 * answering, then returns the next scripted answer or a default.
 */
#include "forms/TestMessages.h"

MsgResult TestMessages::show(const QString &text, MsgButtons buttons, MsgIcon icon,
                             const QString &title)
{
    shown.append({text, buttons, icon, title.isEmpty() ? kMessageTitle : title});
    if (onShow)
        onShow(shown.last());
    if (!answers.empty()) {
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // With no scripted answer left, Ok and OkCancel give Ok, and every other button set gives Yes.
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgResult::Ok
                                                                        : MsgResult::Yes;
}

QStringList TestMessages::texts() const
{
    QStringList out;
    for (const Shown &s : shown)
        out << s.text;
    return out;
}
