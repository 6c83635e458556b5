// The main window: menus and their visibility, the tree, the status bar,
// the drag bar, the language switch, the area change and the about box.

#include "ShellFixture.h"

#include "core/freq/Freq.h"
#include "core/lang/Captions.h"
#include "forms/EditCommandPage.h"
#include "forms/ShowChildForm.h"
#include "forms/Twips.h"
#include "shell/EditIcons.h"
#include "shell/MainWindow.h"
#include "shell/ModelInfoDialog.h"
#include "shell/RadioCommands.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

// A channel page that records the clipboard letters it is given.
class ClipboardChannelPage : public QWidget, public EditCommandPage {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Each call appends its letter, so the string keeps the whole run of edit commands in order.
    // For example, copy, delete and paste give "CDV" in channelClipboardFollowsChannelPage.
    void SetCHEdit(const QString &letter) override { letters += letter; }
    // Static, so the test can read it without a handle on the page the registry factory built. It
    // is shared by every instance and is cleared before use.
    static inline QString letters;
};

class tst_MainWindow : public QObject {
    Q_OBJECT

private:
    // Built anew in init and destroyed in cleanup, always after the window, so the window never
    // outlives it.
    std::unique_ptr<ShellFixture> fx;
    // Held as a member so cleanup can delete the window before the fixture. Assigning a new window
    // deletes the previous one.
    std::unique_ptr<frmMain> win;

    // Replaces any earlier window, shows it and waits until it is active, since the key clicks the
    // tests send go to the focused window. A window that never becomes active only gives a
    // warning, and the checks still run.
    frmMain *show()
    {
        win = std::make_unique<frmMain>();
        win->showMain();
        QApplication::setActiveWindow(win.get());
        if (!QTest::qWaitForWindowActive(win.get()))
            qWarning("main window not active");
        return win.get();
    }
    // Reads the captions of the direct children of the first top-level item, in tree order. Deeper
    // levels are not visited.
    QStringList treeTexts() const
    {
        QStringList out;
        QTreeWidgetItem *root = win->tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            out << root->child(i)->text(0);
        return out;
    }
    // Same walk as treeTexts, but returns the key stored under Qt::UserRole in column 0. The
    // language switch changes the captions but not these keys.
    QStringList treeKeys() const
    {
        QStringList out;
        QTreeWidgetItem *root = win->tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            out << root->child(i)->data(0, Qt::UserRole).toString();
        return out;
    }
    // Returns the first root child with a matching key, or nullptr when there is none. Tests use
    // the null result to check that a node is gone.
    QTreeWidgetItem *node(const QString &key) const
    {
        QTreeWidgetItem *root = win->tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->data(0, Qt::UserRole).toString() == key)
                return root->child(i);
        return nullptr;
    }
    // Clicks the centre of the node's visual rectangle through the tree's viewport, as a user
    // would. If the node is missing, QVERIFY records a failure and returns from this helper only.
    void clickNode(const QString &key)
    {
        QTreeWidgetItem *item = node(key);
        QVERIFY(item);
        QTest::mouseClick(win->tree()->viewport(), Qt::LeftButton, {},
                          win->tree()->visualItemRect(item).center());
    }
    // Toolbar actions are found by object name, which is "tb_" followed by the command key. An
    // unknown key gives nullptr.
    QAction *toolButton(const char *key) const
    {
        return win->mainToolBar()->findChild<QAction *>(QStringLiteral("tb_") + QString::fromUtf8(key));
    }

private slots:
    // Runs before each test. It creates a fresh fixture and clears the KEL7 settings, so a
    // position stored by one test does not reach the next.
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        QSettings(QStringLiteral("KEL7"), QStringLiteral("KEL7")).clear();
    }
    // Runs after every test, even a failed one. It puts back the globals that tests change, then
    // reapplies the band mode for the reset band text. The window goes before the fixture.
    void cleanup()
    {
        win.reset();
        fx.reset();
        InstallRadioCommands(nullptr);
        gGpsOption = 0;
        gTestMode = 0;
        gAreaCode = 0;
        gBandText = GetBandModeName(0);
        ApplyBandMode();
    }

    void loadShowsCaptionsTreeAndChannelPage()
    {
        show();
        // The title reads "KEL7[KEL71:" plus the band, then "][File Name:new.dat]". With band
        // "GMRS Mode", areaChange expects "KEL7[KEL71:GMRS Mode][File Name:new.dat]".
        QVERIFY(win->windowTitle().startsWith(QStringLiteral("KEL7[KEL71:")));
        QVERIFY(win->windowTitle().endsWith(QStringLiteral("][File Name:new.dat]")));
        QCOMPARE(win->action("mnuFile")->text(), QStringLiteral("&File"));
        QCOMPARE(win->action("mnuFileSaveAs")->text(), QStringLiteral("Save &As"));
        QCOMPARE(win->action("mnuMDC")->text(), QStringLiteral("MDC"));
        // Panel 2 holds the band text in brackets after "KEL7". Panel 3 holds "COM" followed by
        // the port, e.g. "COM/dev/ttyUSB7" in radioCommandsWhenInstalled.
        QCOMPARE(win->statusPanel(2)->text(), QStringLiteral("KEL7[") + QString::fromStdString(gBandText) + "]");
        QVERIFY(win->statusPanel(3)->text().startsWith(QStringLiteral("COM")));
        QVERIFY(win->statusPanel(4)->text().contains(QLatin1Char('-')));
        QCOMPARE(win->statusPanel(5)->text().size(), 8);
        // The tool tips are the menu captions with their "&".
        QCOMPARE(toolButton("保存")->toolTip(), QStringLiteral("&Save"));
        QCOMPARE(toolButton("About")->toolTip(), QStringLiteral("&About KEL7"));

        QCOMPARE(win->tree()->topLevelItem(0)->text(0), QStringLiteral("KEL7"));
        QVERIFY(win->tree()->topLevelItem(0)->isExpanded());
        // Eleven keys by default. N13 and N15 appear only with the GPS option; see
        // gpsOptionAddsAprsAndSatelliteNodes.
        QCOMPARE(treeKeys(), (QStringList{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N9", "N11", "N12", "N14"}));
        QCOMPARE(treeTexts().first(), QStringLiteral("Channel Information"));
        QCOMPARE(treeTexts().at(4), QStringLiteral("DTMF"));

        // The channel page is open and active: its menu and buttons show.
        QVERIFY(win->findPage(QStringLiteral("frmCommChInfo")));
        // Visible because the channel page is the active page. channelClipboardFollowsChannelPage
        // shows it hiding when another page is active.
        QVERIFY(win->action("mnuCHEdit")->isVisible());
        QVERIFY(toolButton("CHCopy")->isVisible());
        // Pages that do not exist yet are present and disabled.
        QVERIFY(win->action("mnuChannelInfo")->isEnabled());
        // No FrmOptFeatures page is registered here, so this item is disabled and so is its node
        // N2. channelClipboardFollowsChannelPage registers one and opens it through N2.
        QVERIFY(!win->action("mnuOptFeature")->isEnabled());
        QVERIFY(!node("N2")->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY(node("N1")->flags().testFlag(Qt::ItemIsEnabled));
        // The radio commands are there.
        QVERIFY(win->action("mnuReadFromRadio")->isEnabled());
        QVERIFY(toolButton("WriteRadio")->isEnabled());
        QVERIFY(node("N9")->flags().testFlag(Qt::ItemIsEnabled));
    }

    // Runs menuVisibility once with gTestMode 0 and once with 1.
    void menuVisibility_data()
    {
        QTest::addColumn<int>("testMode");
        QTest::newRow("normal") << 0;
        QTest::newRow("factory test mode") << 1;
    }
    void menuVisibility()
    {
        QFETCH(int, testMode);
        // Set before show() so the new window sees it. cleanup sets it back to 0.
        gTestMode = testMode;
        show();
        QCOMPARE(win->action("mnuTestData")->isVisible(), testMode != 0);
        QCOMPARE(win->action("MnuHelpTFM")->isVisible(), testMode != 0);
        // Each of these is both hidden and disabled. A disabled QAction cannot be triggered, so
        // its shortcut does nothing either.
        for (const char *hidden : {"mnuHelpTopic", "mnuWindowTileHorizontal", "mnuWindowTileVertical",
                                   "mnuWindowArrangeIcons", "mnuTools", "mnuFleetSync", "mnuMWriteToRadio",
                                   "mnuFilePrint", "mnuTestFre", "mnuEMG", "MnuSellerPassWord",
                                   "MnuProPassWord", "mnuExtend"}) {
            QVERIFY2(!win->action(hidden)->isVisible(), hidden);
            QVERIFY2(!win->action(hidden)->isEnabled(), hidden);
        }
        for (const char *shown : {"mnuTest123", "mnuDTMF", "mnuFileSaveAs", "mnuModelInfo", "mnuLanguage",
                                  "mnuWindowCascade", "mnuCloseAll", "mnuHelpAbout", "MnuBatch"})
            QVERIFY2(win->action(shown)->isVisible(), shown);
        // The toolbar buttons for the hidden commands are hidden too.
        QVERIFY(!toolButton("打印")->isVisible());
        QVERIFY(!toolButton("MWriteRadio")->isVisible());
        // Shortcuts set on the actions themselves, checked here regardless of test mode.
        QCOMPARE(win->action("mnuFileNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(win->action("mnuReadFromRadio")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(win->action("MnuCHDelete")->shortcut(), QKeySequence(Qt::Key_Delete));
    }

    void channelClipboardFollowsChannelPage()
    {
        // The channel page factory now builds the recording page, so each channel edit command
        // shows up as a letter in ClipboardChannelPage::letters.
        PageRegistry::add(QStringLiteral("frmCommChInfo"),
                          [](QWidget *p) -> QWidget * { return new ClipboardChannelPage(p); });
        ClipboardChannelPage::letters.clear();
        // A plain page makes node N2 usable. The registration is removed at the end of this test.
        PageRegistry::add(QStringLiteral("FrmOptFeatures"), [](QWidget *p) { return new QWidget(p); });
        show();
        // Recomputes the command states after the registrations above.
        win->refreshCommands();
        // Three routes reach the same page: the Ctrl+C shortcut gives "C", the Delete key "D" and
        // the paste toolbar button "V".
        QTest::keyClick(win.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(win.get(), Qt::Key_Delete);
        QTest::mouseClick(win->mainToolBar()->widgetForAction(toolButton("CHPaste")), Qt::LeftButton);
        QCOMPARE(ClipboardChannelPage::letters, QStringLiteral("CDV"));

        // Another page active: the channel menu hides and its keys do nothing.
        clickNode(QStringLiteral("N2"));
        QVERIFY(win->findPage(QStringLiteral("FrmOptFeatures")));
        QVERIFY(!win->action("mnuCHEdit")->isVisible());
        QVERIFY(!toolButton("CHCut")->isVisible());
        // With the options page active, Ctrl+X must not reach the channel page, so the letters
        // stay "CDV".
        QTest::keyClick(win.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(ClipboardChannelPage::letters, QStringLiteral("CDV"));

        // Back to the channel page through its tree node: one page, not two.
        clickNode(QStringLiteral("N1"));
        // Two subwindows, the channel page and the options page. Clicking N1 activated the
        // existing channel page and created no new one.
        QCOMPARE(win->mdiArea()->subWindowList().size(), 2);
        QVERIFY(win->action("mnuCHEdit")->isVisible());
        QTest::keyClick(win.get(), Qt::Key_X, Qt::ControlModifier);
        // Cut reaches the channel page again and appends "X".
        QCOMPARE(ClipboardChannelPage::letters, QStringLiteral("CDVX"));

        // Close all windows: no page, no channel menu.
        QVERIFY(clickMenuItem(win.get(), "mnuWindow", "mnuCloseAll"));
        // QTRY_VERIFY keeps polling until the subwindows are gone, since closing may finish after
        // the click returns.
        QTRY_VERIFY(win->mdiArea()->subWindowList().isEmpty());
        QVERIFY(!win->action("mnuCHEdit")->isVisible());
        PageRegistry::remove(QStringLiteral("FrmOptFeatures"));
    }

    // Deleting a shown window ends its page area after the window's own
    // members: the area's last "no page active" must not reach the window
    // (a Qt assert in Debug, a use of freed memory under AddressSanitizer).
    void deletedWhileAnotherPageIsActive()
    {
        PageRegistry::add(QStringLiteral("FrmOptFeatures"), [](QWidget *p) { return new QWidget(p); });
        // The guard removes the registration when the function returns, including an early return
        // from a failed QVERIFY.
        auto unregister = qScopeGuard([] { PageRegistry::remove(QStringLiteral("FrmOptFeatures")); });
        show();
        clickNode(QStringLiteral("N2"));
        // Finds the subwindow that holds the channel page by its page name.
        QMdiSubWindow *channels = FindChildForm(win->mdiArea(), QStringLiteral("frmCommChInfo"));
        QVERIFY(channels);
        channels->close();
        // Polled, because the closed subwindow may leave the area's list only after events are
        // processed.
        QTRY_COMPARE(win->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(win->mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("FrmOptFeatures"));
        QVERIFY(win->isVisible());
        // Deletes the window while the options page is active. Afterwards MainForm() must give
        // nullptr.
        win.reset();
        QCOMPARE(MainForm(), nullptr);
    }

    void channelEditButtonsShowEditIcons()
    {
        QList<QImage> drawn;
        // For each icon: the file the build wrote beside the program must load. The image drawn at
        // size 32 must have more than 100 pixels with nonzero alpha and must differ from every
        // icon drawn before.
        for (EditIcon icon : kEditIcons) {
            // The build draws them beside the program.
            const QString file = QStringLiteral(KEL7_BIN_DIR "/") + QString::fromLatin1(EditIconFileName(icon));
            QImage built(file);
            QVERIFY2(!built.isNull(), qPrintable(file));
            const QImage img = DrawEditIcon(icon, 32);
            int inked = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    inked += qAlpha(img.pixel(x, y)) > 0;
            QVERIFY(inked > 100);
            QVERIFY(!drawn.contains(img));
            drawn << img;
            QVERIFY(!LoadEditIcon(icon).isNull()); // no theme, no file here: drawn now
        }
        show();
        QList<QImage> shown;
        // After the window is built, the four channel edit buttons must each have an icon. Their
        // 16-pixel images must all differ.
        for (const char *key : {"CHCut", "CHCopy", "CHPaste", "CHDelete"}) {
            const QIcon i = toolButton(key)->icon();
            QVERIFY2(!i.isNull(), key);
            const QImage img = i.pixmap(16).toImage();
            QVERIFY2(!shown.contains(img), key); // each command its own picture
            shown << img;
        }
    }

    void toolbarHasNoMenuOfItsOwn()
    {
        show();
        QToolBar *bar = win->mainToolBar();
        // createPopupMenu returns nullptr, so the main window offers no list of toolbars and
        // panels to toggle.
        QVERIFY(!win->createPopupMenu());
        const QPoint at = bar->rect().center();
        // Sends a synthetic mouse context-menu event to the centre of the bar. After 50 ms no
        // popup may be open and the bar must still be shown.
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &ev);
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(bar->isVisible());
        QVERIFY(win->action("mnuViewToolbar")->isChecked());
        // View → Toolbar stays the one switch, in step with the toolbar.
        QVERIFY(clickMenuItem(win.get(), "mnuView", "mnuViewToolbar"));
        QTRY_VERIFY(bar->isHidden());
        QVERIFY(!win->action("mnuViewToolbar")->isChecked());
        QVERIFY(clickMenuItem(win.get(), "mnuView", "mnuViewToolbar"));
        QTRY_VERIFY(!bar->isHidden());
        QVERIFY(win->action("mnuViewToolbar")->isChecked());
    }

    void commandsWithoutAPageAreDisabled()
    {
        // With FrmAlert unregistered before the window is built, the alarm item is visible but
        // disabled, and so is node N11.
        PageRegistry::remove(QStringLiteral("FrmAlert"));
        show();
        QVERIFY(win->action("mnualarm")->isVisible());
        QVERIFY(!win->action("mnualarm")->isEnabled());
        QVERIFY(!node("N11")->flags().testFlag(Qt::ItemIsEnabled));
        // Commands with no action of their own, wherever they would show.
        for (const char *item : {"mnuMWriteToRadio", "mnuSetRadioInfo", "mnuTestFre", "mnuHelpTopic"})
            QVERIFY2(!win->action(item)->isEnabled(), item);
        QVERIFY(!toolButton("MWriteRadio")->isEnabled());

        // Once the alert page exists, the menu item opens it as its tree node does.
        int opened = 0;
        // Counts factory calls and returns a QDialog. Each opening of the page builds a new one,
        // as the count shows.
        PageRegistry::add(QStringLiteral("FrmAlert"), [&opened](QWidget *p) -> QWidget * {
            ++opened;
            return new QDialog(p);
        });
        // The registration came after the window was built, so the command states are recomputed.
        // The item and node are enabled only after this call.
        win->refreshCommands();
        QVERIFY(win->action("mnualarm")->isEnabled());
        QVERIFY(node("N11")->flags().testFlag(Qt::ItemIsEnabled));
        // Installed before the click that opens the modal page. It rejects the dialog so the click
        // can return.
        onModal([](QWidget *dlg) { qobject_cast<QDialog *>(dlg)->reject(); });
        QVERIFY(clickMenuItem(win.get(), "mnuEdit", "mnualarm"));
        // One factory call for the menu item. The node click brings it to 2, so both routes open
        // the page the same way.
        QTRY_COMPARE(opened, 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        onModal([](QWidget *dlg) { qobject_cast<QDialog *>(dlg)->reject(); });
        clickNode(QStringLiteral("N11"));
        QTRY_COMPARE(opened, 2);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        PageRegistry::remove(QStringLiteral("FrmAlert"));
    }

    void treeRootAndDisabledNodesDoNothing()
    {
        show();
        // Closes every page first, so the subwindow count starts at zero.
        win->CloseCurAllWindows();
        QTRY_VERIFY(win->mdiArea()->subWindowList().isEmpty());
        // A click on the root opens nothing.
        QTest::mouseClick(win->tree()->viewport(), Qt::LeftButton, {},
                          win->tree()->visualItemRect(win->tree()->topLevelItem(0)).center());
        // N3 has no page, so clicking it opens nothing. N1 then opens exactly one page.
        clickNode(QStringLiteral("N3"));
        QVERIFY(win->mdiArea()->subWindowList().isEmpty());
        clickNode(QStringLiteral("N1"));
        QCOMPARE(win->mdiArea()->subWindowList().size(), 1);
    }

    void gpsOptionAddsAprsAndSatelliteNodes()
    {
        // With the option set, N13 and N15 sit between N12 and N14, and N13 is captioned "Aprs".
        gGpsOption = 1;
        show();
        QCOMPARE(treeKeys(), (QStringList{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N9", "N11", "N12", "N13",
                                          "N15", "N14"}));
        QCOMPARE(node("N13")->text(0), QStringLiteral("Aprs"));
        gGpsOption = 0;
        // Rebuilding the captions with the option cleared also drops both GPS nodes from the tree.
        win->Change_Language();
        QVERIFY(!node("N13"));
        QVERIFY(!node("N15"));
    }

    void radioCommandsWhenInstalled()
    {
        // Logs each call by name. setPort also changes gComPort, so the test can see the status
        // bar pick up the new port.
        struct Recorder : RadioCommands {
            QStringList calls;
            void readFromRadio(QWidget *) override { calls << "read"; }
            void writeToRadio(QWidget *) override { calls << "write"; }
            void readRadioInfo(QWidget *) override { calls << "info"; }
            void setPort(QWidget *) override
            {
                calls << "port";
                gComPort = "/dev/ttyUSB7";
            }
        } rec;
        // Installed before show(). At the end the window is deleted and the commands uninstalled,
        // since rec lives only until this function returns.
        InstallRadioCommands(&rec);
        show();
        // Ctrl+R gives read, Ctrl+W write, node N9 info and the CommSet button port. The recorded
        // order must match this sequence.
        QTest::keyClick(win.get(), Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(win.get(), Qt::Key_W, Qt::ControlModifier);
        clickNode(QStringLiteral("N9"));
        QTest::mouseClick(win->mainToolBar()->widgetForAction(toolButton("CommSet")), Qt::LeftButton);
        QCOMPARE(rec.calls, (QStringList{"read", "write", "info", "port"}));
        // Panel 3 shows "COM" followed by the port that setPort stored.
        QCOMPARE(win->statusPanel(3)->text(), QStringLiteral("COM/dev/ttyUSB7"));
        win.reset();
        InstallRadioCommands(nullptr);
    }

    void treePanelCloseButtonAndViewMenu()
    {
        show();
        // The tree panel's own toolbar carries a close action. Clicking it hides the panel and
        // unchecks View → Tree View.
        QAction *close = win->findChild<QAction *>(QStringLiteral("Toolbar1_close"));
        auto *bar = win->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        QTest::mouseClick(bar->widgetForAction(close), Qt::LeftButton);
        QVERIFY(win->treePanel()->isHidden());
        QVERIFY(!win->action("mnuTreeView")->isChecked());
        QVERIFY(clickMenuItem(win.get(), "mnuView", "mnuTreeView"));
        QTRY_VERIFY(!win->treePanel()->isHidden());
        QVERIFY(win->action("mnuTreeView")->isChecked());

        // The toolbar and status bar each toggle from the View menu, and the status bar's check
        // mark follows it.
        QVERIFY(clickMenuItem(win.get(), "mnuView", "mnuViewToolbar"));
        QTRY_VERIFY(win->mainToolBar()->isHidden());
        QVERIFY(clickMenuItem(win.get(), "mnuView", "mnuViewStatusBar"));
        QTRY_VERIFY(win->statusBar()->isHidden());
        QVERIFY(!win->action("mnuViewStatusBar")->isChecked());
    }

    void dragBarResizesTreePanelWithinLimits()
    {
        show();
        QPushButton *bar = win->dragBar();
        const int start = win->treePanel()->width();
        const int treeStart = win->tree()->width();
        // The press point's x plays no part. Each move adds the mouse x, in the bar's coordinates,
        // to the width: pressing at x 2 and moving to x 42 widens the panel and the tree by 42.
        const QPoint at(2, 50);
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        QTest::mouseMove(bar, at + QPoint(40, 0));
        QCOMPARE(win->treePanel()->width(), start + 42);
        QCOMPARE(win->tree()->width(), treeStart + 42);
        // Narrower than 300 twips: that move changes nothing.
        QTest::mouseMove(bar, QPoint(-win->treePanel()->width(), 50));
        QCOMPARE(win->treePanel()->width(), start + 42);
        // The next move within the limits applies its own offset only.
        QTest::mouseMove(bar, QPoint(-10, 50));
        QCOMPARE(win->treePanel()->width(), start + 32);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(-10, 50));
        // Without the button held a move does nothing.
        QTest::mouseMove(bar, QPoint(30, 50));
        QCOMPARE(win->treePanel()->width(), start + 32);
    }

    void positionDefaultsAndSavedAtExit()
    {
        show();
        // With no stored settings, the window opens at 14500 by 10500 twips, converted to pixels
        // for this window.
        QCOMPARE(win->size(), QSize(TwipsToPixels(14500, win.get()), TwipsToPixels(10500, win.get())));
        win->resize(TwipsToPixels(12000, win.get()), TwipsToPixels(9000, win.get()));
        // Clears the fixture's queued message box answers before the close.
        fx->messages.answers = {};
        QVERIFY(win->close());
        QSettings s(QStringLiteral("KEL7"), QStringLiteral("KEL7"));
        // Stored in twips, as text: a resize to 12000 by 9000 twips is saved as "12000" and
        // "9000".
        QCOMPARE(s.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("12000"));
        QCOMPARE(s.value(QStringLiteral("Settings/MainHeight")).toString(), QStringLiteral("9000"));
        // Setting.ini is written beside the program.
        QVERIFY(QFile::exists(fx->path(QStringLiteral("Setting.ini"))));
        win.reset();

        // The next window opens where the last one was.
        show();
        // The second window takes the size stored by the first.
        QCOMPARE(win->size(), QSize(TwipsToPixels(12000, win.get()), TwipsToPixels(9000, win.get())));
        // Minimised at exit: the stored position stays.
        win->resize(TwipsToPixels(8000, win.get()), TwipsToPixels(6000, win.get()));
        win->showMinimized();
        // Checked only if the platform really minimised the window. Then the 8000-twip width is
        // not stored, and the stored width stays "12000".
        if (win->isMinimized()) {
            win->close();
            QCOMPARE(s.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("12000"));
        }
    }

    void storedPositionThatIsNoNumberTakesItsDefault()
    {
        QSettings s(QStringLiteral("KEL7"), QStringLiteral("KEL7"));
        // "wide" is no number, so the width takes its 14500 default. The height's valid "7500" is
        // still applied, so each value falls back on its own.
        s.setValue(QStringLiteral("Settings/MainWidth"), QStringLiteral("wide"));
        s.setValue(QStringLiteral("Settings/MainHeight"), QStringLiteral("7500"));
        s.sync();
        show();
        QCOMPARE(win->size(), QSize(TwipsToPixels(14500, win.get()), TwipsToPixels(7500, win.get())));
    }

    // A stored position out of every window's range, or no number at all,
    // takes its default.
    void storedPositionOutOfRangeTakesItsDefault_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("width");
        // Rows: values beyond 64 bits; one just past each end of a 32-bit int (-3000000000 below
        // it, 2147483648 one above its maximum); and "nan" and "inf".
        QTest::newRow("beyond 64 bits") << QStringLiteral("99999999999999999999") << QStringLiteral("999999999999999999999999999999");
        QTest::newRow("beyond 32 bits") << QStringLiteral("-3000000000") << QStringLiteral("2147483648");
        QTest::newRow("not a number") << QStringLiteral("nan") << QStringLiteral("inf");
    }
    void storedPositionOutOfRangeTakesItsDefault()
    {
        QFETCH(QString, left);
        QFETCH(QString, width);
        QSettings s(QStringLiteral("KEL7"), QStringLiteral("KEL7"));
        s.setValue(QStringLiteral("Settings/MainLeft"), left);
        s.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("1440"));
        s.setValue(QStringLiteral("Settings/MainWidth"), width);
        s.sync();
        show();
        // Left falls back to its default of 100 twips while the valid top of 1440 is kept. The
        // width falls back to 14500.
        QCOMPARE(win->pos(), QPoint(TwipsToPixels(100, win.get()), TwipsToPixels(1440, win.get())));
        QCOMPARE(win->width(), TwipsToPixels(14500, win.get()));
    }

    void windowMenuListsThePages()
    {
        PageRegistry::add(QStringLiteral("FrmScanInfo"), [](QWidget *p) {
            auto *w = new QWidget(p);
            w->setWindowTitle(QStringLiteral("Scan"));
            return w;
        });
        // Builds the window as show() does, but fails the test if it never becomes active, since
        // the menu bar is clicked next.
        win = std::make_unique<frmMain>();
        win->showMain();
        QApplication::setActiveWindow(win.get());
        QVERIFY(QTest::qWaitForWindowActive(win.get()));
        // Opens the scan page from the Edit menu, so two pages are open.
        QVERIFY(clickMenuItem(win.get(), "mnuEdit", "mnuScanInfo"));
        QTRY_VERIFY(win->findPage(QStringLiteral("FrmScanInfo")));
        auto *menu = win->findChild<QMenu *>(QStringLiteral("mnuWindow"));
        QMenuBar *bar = win->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QStringList listed;
        QAction *channels = nullptr;
        // Page entries are told apart from the fixed Window items by their empty object name, and
        // separators are skipped. They are numbered "&1", "&2" in the order the pages were opened.
        for (QAction *a : menu->actions())
            if (a->objectName().isEmpty() && !a->isSeparator()) {
                listed << a->text();
                if (a->text().contains(QStringLiteral("Channel Information")))
                    channels = a;
            }
        QCOMPARE(listed, (QStringList{"&1 Channel Information", "&2 Scan"}));
        QVERIFY(channels);
        // Choosing the channel entry makes the channel page active, which shows the channel edit
        // menu again.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(channels).center());
        QTRY_COMPARE(win->mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmCommChInfo"));
        QVERIFY(win->action("mnuCHEdit")->isVisible());
        PageRegistry::remove(QStringLiteral("FrmScanInfo"));
    }

    void languageSwitchToChineseAndBack()
    {
        // Starting with language 2 makes the dialog offer two languages; started in English, only
        // one is offered (see languageUnchangedKeepsPages). It is set back to 1 at the end.
        gStartLanguage = 2;
        show();
        QWidget *before = win->findPage(QStringLiteral("frmCommChInfo"));
        QVERIFY(before);
        QStringList listed;
        // Records the Combo1 items and picks the second with Down. Return must leave the dialog
        // open, so OK (Command1) is clicked to confirm.
        onModal([&listed](QWidget *dlg) {
            auto *combo = dlg->findChild<QComboBox *>(QStringLiteral("Combo1"));
            for (int i = 0; i < combo->count(); ++i)
                listed << combo->itemText(i);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            // Enter moves on to OK instead of closing the dialog.
            QTest::keyClick(combo, Qt::Key_Return);
            QVERIFY(dlg->isVisible());
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(clickMenuItem(win.get(), "mnuSet", "mnuLanguage"));
        // After the switch, gLanguage and gLastLanguage are 2 and gLangIni is "chinese.ini". Menu,
        // tree and title captions all follow.
        QTRY_COMPARE(gLanguage, 2);
        QCOMPARE(listed, (QStringList{"English", "Chinese"}));
        QCOMPARE(gLangIni, std::string("chinese.ini"));
        QCOMPARE(gLastLanguage, 2);
        QCOMPARE(win->action("mnuFile")->text(), QStringLiteral("文件&F"));
        QCOMPARE(win->action("mnuEdit")->text(), QStringLiteral("编辑(E)"));
        QCOMPARE(treeTexts().first(), QStringLiteral("信道信息(C)"));
        QVERIFY(win->windowTitle().contains(QStringLiteral("[文件名:")));
        // Pages were closed and the channel page opened anew.
        QTRY_VERIFY(win->findPage(QStringLiteral("frmCommChInfo")) &&
                    win->findPage(QStringLiteral("frmCommChInfo")) != before);

        // And back: the dialog now lists the Chinese names.
        listed.clear();
        // The current item is now the second, and Up selects the first again. The names themselves
        // are listed in the current language.
        onModal([&listed](QWidget *dlg) {
            auto *combo = dlg->findChild<QComboBox *>(QStringLiteral("Combo1"));
            for (int i = 0; i < combo->count(); ++i)
                listed << combo->itemText(i);
            QCOMPARE(combo->currentText(), QStringLiteral("中文"));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Up);
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(clickMenuItem(win.get(), "mnuSet", "mnuLanguage"));
        QTRY_COMPARE(gLanguage, 1);
        QCOMPARE(listed, (QStringList{"英语", "中文"}));
        QCOMPARE(win->action("mnuFile")->text(), QStringLiteral("&File"));
        gStartLanguage = 1;
    }

    void languageUnchangedKeepsPages()
    {
        // Confirming the only offered language changes nothing.
        show(); // started in English: only "English" is offered
        QWidget *before = win->findPage(QStringLiteral("frmCommChInfo"));
        int items = -1;
        onModal([&items](QWidget *dlg) {
            items = dlg->findChild<QComboBox *>(QStringLiteral("Combo1"))->count();
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(clickMenuItem(win.get(), "mnuSet", "mnuLanguage"));
        QTRY_COMPARE(items, 1);
        // Gives a page rebuild time to happen before comparing, so an unwanted rebuild would show
        // up.
        QTest::qWait(20);
        QCOMPARE(gLanguage, 1);
        QCOMPARE(win->findPage(QStringLiteral("frmCommChInfo")), before);
    }

    void areaChange_data()
    {
        QTest::addColumn<int>("answer");
        // Runs areaChange once answering OK to the warning and once answering Cancel.
        QTest::newRow("OK to the warning") << int(MsgResult::Ok);
        QTest::newRow("Cancel to the warning") << int(MsgResult::Cancel);
    }
    void areaChange()
    {
        QFETCH(int, answer);
        // Starts in area 4 with its band text applied before show(), so the dialog shows "PMR
        // Mode".
        gAreaCode = 4;
        gBandText = GetBandModeName(4);
        ApplyBandMode();
        show();
        const QString titleBefore = win->windowTitle();
        QString shownBand;
        // Queued for the fixture's message box. It is the answer to the warning that an area
        // change raises.
        fx->messages.answers = {MsgResult(answer)};
        onModal([&shownBand](QWidget *dlg) {
            auto *combo = dlg->findChild<QComboBox *>(QStringLiteral("Combo2"));
            shownBand = combo->currentText();
            combo->setFocus();
            // From "PMR Mode" up to "GMRS Mode".
            QTest::keyClick(combo, Qt::Key_Up);
            QTest::keyClick(combo, Qt::Key_Up);
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(clickMenuItem(win.get(), "mnuModel", "mnuModelInfo"));
        // Exactly one message is shown: a Warning with OK and Cancel saying that frequency data
        // will be cleared.
        QTRY_COMPARE(fx->messages.shown.size(), 1);
        QCOMPARE(shownBand, QStringLiteral("PMR Mode"));
        QCOMPARE(fx->messages.shown[0].text, QStringLiteral("Frequency data will be cleared."));
        QCOMPARE(fx->messages.shown[0].title, QStringLiteral("Warning"));
        QCOMPARE(fx->messages.shown[0].buttons, MsgButtons::OkCancel);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // OK applies area 2 and "GMRS Mode" to the globals, the status bar and the title, and
        // gNoRangeMsg is 0. Cancel keeps area 4 and the old title.
        if (MsgResult(answer) == MsgResult::Ok) {
            QCOMPARE(int(gAreaCode), 2);
            QCOMPARE(gBandText, std::string("GMRS Mode"));
            QCOMPARE(win->statusPanel(2)->text(), QStringLiteral("KEL7[GMRS Mode]"));
            QCOMPARE(win->windowTitle(), QStringLiteral("KEL7[KEL71:GMRS Mode][File Name:new.dat]"));
            QCOMPARE(gNoRangeMsg, 0);
        } else {
            QCOMPARE(int(gAreaCode), 4);
            QCOMPARE(win->windowTitle(), titleBefore);
        }
    }

    void areaUnchangedAsksNothing()
    {
        show();
        QWidget *page = win->findPage(QStringLiteral("frmCommChInfo"));
        onModal([](QWidget *dlg) {
            // Combo1 shows "KEL7". Confirming without changing the area raises no message and
            // keeps the same channel page.
            QCOMPARE(dlg->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("KEL7"));
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(clickMenuItem(win.get(), "mnuModel", "mnuModelInfo"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(fx->messages.shown.isEmpty());
        QCOMPARE(win->findPage(QStringLiteral("frmCommChInfo")), page);
    }

    void aboutBoxFollowsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("key");
        // English opens FrmAbout2 and closes it with Enter. Chinese opens frmAbout and closes it
        // with Escape. Each shows its own version label.
        QTest::newRow("English, Enter") << 1 << "FrmAbout2" << "Version 1.0.0" << int(Qt::Key_Return);
        QTest::newRow("Chinese, Escape") << 2 << "frmAbout" << "版本 1.0.0" << int(Qt::Key_Escape);
    }
    void aboutBoxFollowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, form);
        QFETCH(QString, version);
        QFETCH(int, key);
        // The language is set before show(), and set back to 1 at the end.
        InitLanguage(language);
        show();
        QString name, shownVersion;
        onModal([&](QWidget *dlg) {
            name = dlg->objectName();
            shownVersion = dlg->findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
            // The key travels through the data table as an int and is cast back to Qt::Key here.
            QTest::keyClick(dlg, Qt::Key(key));
        });
        QTest::mouseClick(win->mainToolBar()->widgetForAction(toolButton("About")), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(name, form);
        QCOMPARE(shownVersion, version);
        InitLanguage(1);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because both Q_OBJECT classes are defined in this .cpp file.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
