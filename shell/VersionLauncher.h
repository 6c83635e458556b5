#pragma once

class frmMain;

// Lets a document of another program version start that version's program:
// it is started detached from its own folder, then this program closes its
// main window through the normal shutdown.
void InstallVersionLauncher(frmMain *&mainForm);
