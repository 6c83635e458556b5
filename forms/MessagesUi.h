#pragma once

// Core's message requests shown through Messages. The shell derives its
// UiServices from this and adds the page hooks.

#include "core/ui/UiServices.h"

class MessagesUi : public UiServices {
public:
    MsgResult message(const std::string &text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None) override;
};
