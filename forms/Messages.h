#pragma once

// Message boxes as a service: pages ask Messages::current() instead of
// building boxes themselves, so tests can answer them without a modal loop.

#include "core/ui/UiServices.h"

#include <QString>

class Messages {
public:
    virtual ~Messages() = default;

    // Shows text in a box with the given buttons; the title is "KEL7" unless
    // one is given. Returns the button pressed (Cancel when the box is closed
    // without a choice and it has a Cancel button; No for Yes/No).
    virtual MsgResult show(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                           MsgIcon icon = MsgIcon::None, const QString &title = QString()) = 0;

    // The service in use; a QtMessages until another is installed.
    static Messages &current();
    // nullptr restores the default.
    static void setCurrent(Messages *messages);

    // Installs a service for its lifetime, then restores the previous one.
    class Scope {
    public:
        explicit Scope(Messages &messages);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Messages *previous_;
    };
};

inline const QString kMessageTitle = QStringLiteral("KEL7");

// Messages::current().show(...), as pages call it.
inline MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                        MsgIcon icon = MsgIcon::None)
{
    return Messages::current().show(text, buttons, icon);
}
