#pragma once

// Messages for tests: records every box and answers from a script, so no
// test blocks on a modal box.

#include "forms/Messages.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

class TestMessages : public Messages {
public:
    struct Shown {
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
        QString title;
    };

    MsgResult show(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                   MsgIcon icon = MsgIcon::None, const QString &title = QString()) override;

    // The texts shown so far, oldest first.
    QStringList texts() const;
    void clear() { shown.clear(); }

    QList<Shown> shown;
    // Consumed front first; when empty a box gets Ok (Ok, OkCancel) or Yes.
    std::deque<MsgResult> answers;
    // Called as each box shows, before it is answered (to look at the state).
    std::function<void(const Shown &)> onShow;
};
