/*
 * Keeps one process-wide opener in a function-local static and calls it only when one is set.
 */
#include "pages/channels/ChannelEditHook.h"

namespace {
ChannelEditOpener &opener()
{
    static ChannelEditOpener o;
    return o;
}
} // namespace

void SetChannelEditOpener(ChannelEditOpener o) { opener() = std::move(o); }

void OpenChannelEdit()
{
    if (opener())
        opener()();
}
