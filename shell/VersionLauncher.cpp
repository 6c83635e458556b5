/*
 * Installs a startAndQuit hook that starts the program detached, with its own folder as the
 * working directory; only after a successful start is the main window closed.
 */
#include "shell/VersionLauncher.h"

#include "core/versions/Versions.h"
#include "shell/MainWindow.h"

#include <QProcess>
#include <QString>
#include <QTimer>

void InstallVersionLauncher(frmMain *&mainForm)
{
    VersionHooks hooks;
    hooks.startAndQuit = [&mainForm](const std::filesystem::path &program) {
        const QString path = QString::fromStdString(program.string());
        const QString dir = QString::fromStdString(program.parent_path().string());
        if (!QProcess::startDetached(path, {}, dir))
            return false;
        if (mainForm)
            QTimer::singleShot(0, mainForm, [&mainForm] { mainForm->close(); });
        return true;
    };
    SetVersionHooks(std::move(hooks));
}
