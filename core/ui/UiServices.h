#pragma once

// What core asks of the windows: message boxes, the main title, the channel
// page opened and the language applied. The shell installs its
// implementation; tests install a recording one. Without one, messages are
// recorded and questions get their default answer. Pages learn of document
// changes through the notices of core/document/DocNotices.h.

#include <string>
#include <vector>

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };
enum class MsgIcon { None, Information, Warning, Critical, Question };

class UiServices {
public:
    virtual ~UiServices() = default;

    // A message box titled "KEL7".
    virtual MsgResult message(const std::string &text, MsgButtons buttons = MsgButtons::Ok,
                              MsgIcon icon = MsgIcon::None) = 0;

    virtual void setMainTitle(const std::string & /*title*/) {}
    virtual void openChannelPage() {}
    virtual void changeLanguage() {}
};

// The implementation in use (never null).
UiServices &Ui();
void SetUiServices(UiServices *services); // nullptr restores the default

// The default implementation: records every message; answers with a
// scripted answer when one is queued, else Ok/Yes.
class RecordingUi : public UiServices {
public:
    MsgResult message(const std::string &text, MsgButtons buttons, MsgIcon icon) override;

    std::vector<std::string> messages;
    std::vector<MsgResult> answers; // consumed front first
};
