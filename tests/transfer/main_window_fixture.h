#pragma once

// The real main window against the simulated radio, for the tests of pages
// in the running program. Made in a test's init(): the shell set-up comes
// first (pages may be registered and the document prepared), then show()
// opens the window and start() the radio. Its helpers drive the window by
// its keys and menus and wait for the transfers to end.

#include "../shell/ShellFixture.h"
#include "transfer_fixture.h"

#include "core/document/DocFile.h"
#include "shell/MainWindow.h"
#include "shell/RadioCommands.h"
#include "shell/transfer/TransferController.h"

#include <memory>
#include <string>

class MainWindowOnSimulator : public ShellFixture {
public:
    radiosim::RadioSim sim;
    std::unique_ptr<frmMain> win;

    ~MainWindowOnSimulator() { closeWindow(); }

    // Opens the main window, active, its radio commands on short timings.
    bool show()
    {
        win = std::make_unique<frmMain>();
        if (!InstalledRadioCommands() || !controller())
            return false;
        win->showMain();
        if (!activate())
            return false;
        controller()->setCommTimings(fastTimings());
        controller()->setTimings({5, 5});
        return true;
    }
    // Starts the radio holding memory on its own port; the messages so far are dropped.
    bool start(const radiosim::Bytes &memory)
    {
        sim.setMemory(memory);
        std::string error;
        if (!sim.start(&error)) {
            qWarning("radio: %s", error.c_str());
            return false;
        }
        gComPort = sim.slavePath();
        messages.clear();
        return true;
    }
    // ... holding the open document.
    bool start() { return start(radioMemoryOfDocument(std::uint8_t(gAreaCode))); }

    void closeWindow()
    {
        if (win)
            win->hide();
        win.reset();
    }
    // Ends a test: the window and the radio go; the radio must have seen
    // no frame it would refuse.
    static void finish(std::unique_ptr<MainWindowOnSimulator> &fx)
    {
        if (!fx)
            return;
        const auto errors = fx->sim.errors();
        fx.reset();
        QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    }

    static TransferController *controller() { return TransferController::current(); }

    bool activate()
    {
        QApplication::setActiveWindow(win.get());
        return QTest::qWaitForWindowActive(win.get()) && waitForActiveWindow(win.get());
    }
    bool waitText(const QString &text)
    {
        const bool shown = QTest::qWaitFor([&] { return messages.texts().contains(text); }, 30000);
        if (!shown)
            qWarning("waiting for \"%s\", messages: %s", qPrintable(text),
                     qPrintable(messages.texts().join(QStringLiteral(" | "))));
        return shown;
    }
    // Read by Ctrl+R: a modified document is discarded ("No" to its save
    // question, before the answers already scripted). True once the read
    // has completed and the main window is active again.
    bool read() { return transfer(Qt::Key_R, QStringLiteral("Read Data Completed.")); }
    // Write by Ctrl+W.
    bool write() { return transfer(Qt::Key_W, QStringLiteral("Write Data Completed.")); }

    // Save As and Open from the File menu, the file dialog answered with
    // path; Open discards a modified document.
    bool saveAs(const QString &path)
    {
        files.answers = {path};
        return clickMenuItem(win.get(), "mnuFile", "mnuFileSaveAs") && fileChosen(path) && !IsDocModified();
    }
    bool open(const QString &path)
    {
        files.answers = {path};
        if (IsDocModified())
            messages.answers.push_front(MsgResult::No);
        return clickMenuItem(win.get(), "mnuFile", "mnuFileOpen") && fileChosen(path);
    }

    // A page of the window by its form name.
    template <class Page = QWidget>
    Page *page(const char *name) const
    {
        return qobject_cast<Page *>(win->findPage(QString::fromLatin1(name)));
    }
    // Opens a page by its menu item; null when it does not show.
    template <class Page = QWidget>
    Page *openPage(const char *menu, const char *item, const char *name)
    {
        if (!clickMenuItem(win.get(), menu, item))
            return nullptr;
        (void)QTest::qWaitFor([&] { return page(name) != nullptr; });
        return page<Page>(name);
    }

private:
    bool fileChosen(const QString &path)
    {
        return QTest::qWaitFor([&] { return files.answers.empty() && gDocFileName == path.toStdString(); });
    }
    bool transfer(Qt::Key key, const QString &done)
    {
        if (!activate())
            return false;
        messages.clear();
        if (key == Qt::Key_R && IsDocModified())
            messages.answers.push_front(MsgResult::No);
        QTest::keyClick(win.get(), key, Qt::ControlModifier);
        return waitText(done) && QTest::qWaitFor([] { return !controller()->busy(); }) &&
               waitForActiveWindow(win.get());
    }
};
