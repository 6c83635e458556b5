/*
 * Holds one non-owning pointer to the installed radio commands; installing nullptr removes it.
 */
#include "shell/RadioCommands.h"

namespace {
RadioCommands *installed = nullptr;
}

RadioCommands *InstalledRadioCommands()
{
    return installed;
}

void InstallRadioCommands(RadioCommands *commands)
{
    installed = commands;
}
