/*
 * Checks that, with the version launcher installed, CheckDocVersion asks one question, starts the
 * program of this test's own file name from the other version's folder, and returns false. Two
 * version folders are made in a temporary directory with a Version.ini beside them. A shell script
 * placed in the other folder writes its working directory to a file, which the test polls and
 * compares with that folder. The global settings changed on the way are put back at the end.
 */
#include "core/platform/AppPaths.h"
#include "core/ui/UiServices.h"
#include "core/versions/Versions.h"
#include "shell/MainWindow.h"
#include "shell/VersionLauncher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// A document of another version starts that version's program from its own
// folder (this test's name, in the folder Version.ini lists).
class TestVersionLauncher : public QObject {
    Q_OBJECT

private slots:
    void startsTheListedVersionFromItsFolder()
    {
        QTemporaryDir tmp;
        const fs::path base = tmp.path().toStdString();
        const fs::path own = base / "V100";
        const fs::path other = base / "V200";
        fs::create_directories(own);
        fs::create_directories(other);
        std::ofstream(base / "Version.ini") << "[Version]\nCurrentVersion=V100\nSoftVersionCount=1\n"
                                               "FirmVersionCount=1\n[Soft]\nVersion0=V100\n[Firm]\nFirm0=V200V100\n";
        const fs::path name = fs::path(QCoreApplication::applicationFilePath().toStdString()).filename();
        const fs::path program = other / name;
        std::ofstream(program) << "#!/bin/sh\npwd > started\n";
        // The script must be executable to be started.
        fs::permissions(program, fs::perms::owner_all);

        AppPaths::instance().setProgramDir(own);
        LoadVersionIni();
        RecordingUi ui; // answers Yes to the question
        SetUiServices(&ui);
        frmMain *mainForm = nullptr;
        InstallVersionLauncher(mainForm);

        QVERIFY(!CheckDocVersion()); // this program is quitting
        QCOMPARE(ui.messages.size(), size_t(1));
        const QString marker = QString::fromStdString((other / "started").string());
        // The started program runs on its own, so the file is polled for up to five seconds, and
        // an empty file is not yet taken as written.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFile(marker).size() > 0, 5000);
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Both sides are canonical paths, so links or relative parts in the temporary directory do
        // not make equal folders compare different.
        QCOMPARE(fs::canonical(f.readAll().trimmed().toStdString()), fs::canonical(other));

        // The UI services, version hooks and program folder are process-wide, so they are reset
        // for any test that runs later in the process.
        SetUiServices(nullptr);
        SetVersionHooks({});
        AppPaths::instance().setProgramDir({});
    }
};

QTEST_MAIN(TestVersionLauncher)
#include "tst_versionlauncher.moc"
