#pragma once

// The channel list page opens the channel edit dialog through this hook:
// the installed opener loads and shows the dialog, or brings it to the front
// when it is open (gCHEditOpen). Without an opener nothing happens.

#include <functional>

using ChannelEditOpener = std::function<void()>;

void SetChannelEditOpener(ChannelEditOpener opener); // empty removes it
void OpenChannelEdit();
