/*
 * Starts the Qt application, registers the known pages and passes Main two hooks, one building the
 * main window and one showing a splash. After the event loop ends, the main window is deleted.
 */
#include "core/startup/Startup.h"
#include "shell/MainWindow.h"
#include "shell/PageRegistry.h"
#include "shell/SplashWindow.h"
#include "shell/VersionLauncher.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RegisterKnownPages();

    frmMain *mainForm = nullptr;
    // Set by the start-up benchmark: end as soon as the main window shows.
    const bool quitWhenShown = qEnvironmentVariableIsSet("KEL7_QUIT_WHEN_SHOWN");

    InstallVersionLauncher(mainForm);

    StartupHooks hooks;
    hooks.showSplash = [&] {
        // mainForm is captured by reference, so this callback uses whatever createMainWindow has
        // stored by the time the splash calls it.
        auto *splash = new frmSplash([&] {
            mainForm->showMain();
            if (quitWhenShown)
                QTimer::singleShot(0, &app, &QApplication::quit);
        });
        splash->show();
    };
    hooks.createMainWindow = [&] { mainForm = new frmMain; };
    Main(hooks);

    const int rc = app.exec();
    delete mainForm;
    return rc;
}
