/*
 * Holds the installed UiServices and falls back to a function-local RecordingUi when none is set.
 */
#include "core/ui/UiServices.h"

namespace {
RecordingUi &defaultUi()
{
    static RecordingUi ui;
    return ui;
}
UiServices *current = nullptr;
} // namespace

UiServices &Ui()
{
    return current ? *current : defaultUi();
}

void SetUiServices(UiServices *services)
{
    current = services;
}

MsgResult RecordingUi::message(const std::string &text, MsgButtons buttons, MsgIcon)
{
    messages.push_back(text);
    if (!answers.empty()) {
        MsgResult r = answers.front();
        answers.erase(answers.begin());
        return r;
    }
    // Without a queued answer, Ok and OkCancel boxes answer Ok, while YesNo and YesNoCancel boxes
    // answer Yes.
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgResult::Ok : MsgResult::Yes;
}
