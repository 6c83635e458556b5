/*
 * Converts core's UTF-8 text to a QString and passes the request to the current Messages service.
 */
#include "forms/MessagesUi.h"

#include "forms/Messages.h"

MsgResult MessagesUi::message(const std::string &text, MsgButtons buttons, MsgIcon icon)
{
    return Messages::current().show(QString::fromStdString(text), buttons, icon);
}
