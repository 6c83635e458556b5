/*
 * A single process-wide pointer selects the service. When none is installed, current() falls back
 * to a static QtMessages created on first use. Scope saves the pointer and restores it, so nested
 * scopes must end in reverse order.
 */
#include "forms/Messages.h"

#include "forms/QtMessages.h"

namespace {
Messages *installed = nullptr;
}

Messages &Messages::current()
{
    static QtMessages fallback;
    return installed ? *installed : fallback;
}

void Messages::setCurrent(Messages *messages)
{
    installed = messages;
}

Messages::Scope::Scope(Messages &messages) : previous_(installed)
{
    installed = &messages;
}

Messages::Scope::~Scope()
{
    installed = previous_;
}
