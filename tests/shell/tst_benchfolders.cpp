// The start-up benchmark runs the program from a temporary program folder
// with temporary settings: the files beside the built program and the
// user's Qt settings stay as they were.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_BenchFolders : public QObject {
    Q_OBJECT

private:
    struct FileState {
        bool exists = false;
        QByteArray hash;
        QDateTime modified;
        bool operator==(const FileState &) const = default;
    };
    static FileState state(const QString &path)
    {
        FileState s;
        QFile f(path);
        s.exists = f.exists();
        if (s.exists && f.open(QIODevice::ReadOnly))
            s.hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        s.modified = QFileInfo(path).lastModified();
        return s;
    }

private slots:
    void startupBenchmarkLeavesTheUsersFilesAlone()
    {
        // The benchmark binary is built separately; when it is absent or not executable the test
        // is skipped rather than failed.
        const QString bench = QStringLiteral(KEL7_BIN_DIR "/bench_startup");
        if (!QFileInfo(bench).isExecutable())
            QSKIP("bench_startup is not built");
        const QString bin = QStringLiteral(KEL7_BIN_DIR);
        // These three files sit beside the built program and are snapshotted before the run, so
        // the benchmark must leave each of them as it found it.
        const QStringList watched = {bin + "/language/mysetup.ini", bin + "/Setting.ini", bin + "/BatchFun.ini"};
        QList<FileState> before;
        for (const QString &f : watched)
            before << state(f);

        QTemporaryDir user; // the user's own settings location
        QVERIFY(user.isValid());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Redirecting the XDG config and data homes into the temporary folder catches any write to
        // per-user Qt locations; the offscreen platform lets the main window start with no
        // display.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), user.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), user.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(bench, {QStringLiteral("--benchmark_filter=BM_Kel7StartupToMainWindow")});
        // The wait allows up to 300000 ms, five minutes, for the benchmark to finish.
        QVERIFY(p.waitForFinished(300000));
        // Standard output and standard error are joined so that each failure message below shows
        // everything the benchmark printed.
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("BM_Kel7StartupToMainWindow")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("ERROR")), qPrintable(out));

        // Snapshots are compared by index, so the order of watched must stay the same as the order
        // of before.
        for (int i = 0; i < watched.size(); ++i)
            QVERIFY2(state(watched[i]) == before[i], qPrintable(watched[i]));
        // Neither a settings file nor a data folder may appear under the redirected homes.
        QVERIFY(!QFile::exists(user.filePath(QStringLiteral("config/KEL7/KEL7.conf"))));
        QVERIFY(!QDir(user.filePath(QStringLiteral("data/kel7"))).exists());
    }
};

QTEST_MAIN(tst_BenchFolders)
#include "tst_benchfolders.moc"
