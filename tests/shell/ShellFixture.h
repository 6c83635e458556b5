#pragma once

// Shared set-up of the window tests: a temporary program folder with the
// language files, isolated settings, scripted message boxes and file
// dialogs, and a stand-in channel list page.

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/startup/Startup.h"
#include "core/versions/Versions.h"
#include "forms/FileChooser.h"
#include "forms/Messages.h"
#include "forms/TestFileChooser.h"
#include "forms/TestMessages.h"
#include "shell/PageRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

// Stands in for the channel list page: a plain child page.
inline int gFakeChannelPagesCreated = 0;
inline QWidget *NewFakeChannelPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("channels"), page));
    page->setWindowTitle(QStringLiteral("Channel Information"));
    ++gFakeChannelPagesCreated;
    return page;
}

struct ShellFixture {
    // The program folder is "bin" inside it, so Version.ini is looked for
    // in a folder of the test's own.
    QTemporaryDir root;
    QDir programDir{root.filePath(QStringLiteral("bin"))};
    QTemporaryDir userDir;
    TestMessages messages;
    TestFileChooser files;
    Messages *oldMessages = nullptr;

    ShellFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
        // The window position of this test only (tests run side by side).
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir.path());
        programDir.mkpath(QStringLiteral("language"));
        const QDir bin(QStringLiteral(KEL7_BIN_DIR "/language"));
        for (const QString &f : bin.entryList({QStringLiteral("*.ini")}, QDir::Files))
            QFile::copy(bin.filePath(f), programDir.filePath(QStringLiteral("language/") + f));
        AppPaths::instance().setProgramDir(programDir.absolutePath().toStdString());
        AppPaths::instance().setUserDataDir(userDir.path().toStdString());
        LoadVersionIni();
        Messages::setCurrent(&messages);
        FileChooser::setCurrent(&files);
        PageRegistry::add(QStringLiteral("frmCommChInfo"), NewFakeChannelPage);
        gFakeChannelPagesCreated = 0;
        gTestMode = 0;
        gGpsOption = 0;
        InitLanguageAndModel();
        InitLanguage(1);
    }
    ~ShellFixture()
    {
        Messages::setCurrent(nullptr);
        FileChooser::setCurrent(nullptr);
        PageRegistry::remove(QStringLiteral("frmCommChInfo"));
    }
    QString path(const QString &name) const { return programDir.absoluteFilePath(name); }
};

// Runs f on the next modal window (a dialog opened by the action that
// follows) as soon as it shows and is the active window, so that keys and
// focus changes reach it.
inline void onModal(std::function<void(QWidget *)> f)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || QApplication::activeWindow() != w)
            return;
        timer->stop();
        timer->deleteLater();
        f(w);
    });
    timer->start();
}

// Waits until w is the active window. QTest::qWaitForWindowActive takes a
// dialog for active while its parent window still is, before the dialog's
// own activation has arrived (keys and focus changes would go astray).
inline bool waitForActiveWindow(QWidget *w)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

// Chooses a menu item with the mouse: the menu title on the menu bar, then
// the item in the popup.
inline bool clickMenuItem(QMainWindow *w, const char *menuName, const char *itemName)
{
    auto *menu = w->findChild<QMenu *>(QString::fromLatin1(menuName));
    if (!menu)
        return false;
    // A menu opens only in the active window (a closed dialog may leave none).
    if (QApplication::activeWindow() != w) {
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            return false;
    }
    QMenuBar *bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return false;
    QAction *item = nullptr;
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String(itemName))
            item = a;
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return true;
}
