// New, Open, Save, Save As and Exit through their menu items, keys and
// toolbar buttons, with the message boxes and file dialogs answered.

#include "ShellFixture.h"

#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "shell/MainWindow.h"
#include "shell/NewDoc.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>

class tst_DocCommands : public QObject {
    Q_OBJECT

private:
    // Both are recreated for each test; cleanup resets win before fx so the window goes while the
    // fixture's scripted messages, file chooser and page registration are still current.
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<frmMain> win;

    // The window is made active before any key is sent, since Ctrl keys go to the active window
    // and clickMenuItem needs it active to open a menu.
    void show()
    {
        win = std::make_unique<frmMain>();
        win->showMain();
        QApplication::setActiveWindow(win.get());
        QVERIFY(QTest::qWaitForWindowActive(win.get()));
    }
    void key(Qt::Key k) { QTest::keyClick(win.get(), k, Qt::ControlModifier); }
    // The toolbar action is found by its object name, "tb_" followed by key, and its button is
    // clicked.
    void toolbar(const char *key)
    {
        QAction *a = win->mainToolBar()->findChild<QAction *>(QStringLiteral("tb_") + QString::fromUtf8(key));
        QTest::mouseClick(win->mainToolBar()->widgetForAction(a), Qt::LeftButton);
    }
    // An edit the modified test sees, whatever the channel held before.
    static void modify()
    {
        // The name is compared with the copy last saved in gFileFreData: if that copy reads
        // "EDITED", the working copy becomes "EDITED2". Either way the two copies differ, so the
        // document always counts as modified.
        gFreData[1].Name = gFileFreData[1].Name.trimmed() == "EDITED" ? "EDITED2" : "EDITED";
    }
    static bool modified() { return IsDocModified(); }
    // The file dialog's answer is queued before File > Save As is clicked; an empty result means
    // the menu item could not be reached.
    QString saveAs(const QString &name)
    {
        const QString path = fx->path(name);
        fx->files.answers = {path};
        if (!clickMenuItem(win.get(), "mnuFile", "mnuFileSaveAs"))
            return QString();
        return path;
    }
    // Returns an empty array when the file cannot be opened.
    QByteArray read(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // A titled document a.dat, saved and unmodified.
    QString titled(const char *name = "a.dat")
    {
        const QString path = fx->path(QString::fromLatin1(name));
        fx->files.answers = {path};
        win->fileSaveAs();
        fx->files.asked.clear();
        fx->messages.clear();
        return path;
    }
    // Tests compare this pointer before and after an action to tell whether the pages were
    // rebuilt.
    QWidget *channelPage() const { return win->findPage(QStringLiteral("frmCommChInfo")); }

private slots:
    void init() { fx = std::make_unique<ShellFixture>(); }
    void cleanup()
    {
        if (win)
            win->hide();
        win.reset();
        fx.reset();
    }

    // New on an unmodified document asks only an OK/Cancel question; Cancel keeps the titled name,
    // and OK starts an untitled "new.dat" with gIsNewDoc set to 1.
    void newAsksAllDataClearedThenStarts()
    {
        show();
        const QString path = titled();
        fx->messages.answers = {MsgResult::Cancel};
        key(Qt::Key_N);
        QCOMPARE(fx->messages.texts(), QStringList{"All data will be cleared."});
        QCOMPARE(fx->messages.shown[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(QString::fromStdString(gDocFileName), path);

        fx->messages.clear();
        fx->messages.answers = {MsgResult::Ok};
        key(Qt::Key_N);
        QCOMPARE(fx->messages.texts(), QStringList{"All data will be cleared."});
        QCOMPARE(gDocFileName, std::string("new.dat"));
        QCOMPARE(gIsNewDoc, 1);
        QVERIFY(win->windowTitle().startsWith(QStringLiteral("KEL7[KEL71:")));
        QVERIFY(channelPage());
    }

    // Only Ctrl+N asks "All data will be cleared." first, so menu rows queue Ok before the answer
    // and toolbar rows do not; an empty saveName stands for a cancelled save dialog.
    void newWithEditsAsksToSave_data()
    {
        QTest::addColumn<bool>("toolbarButton");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveName");
        QTest::addColumn<bool>("startsNew");
        QTest::newRow("menu, No") << false << int(MsgResult::No) << QString() << true;
        QTest::newRow("menu, Cancel") << false << int(MsgResult::Cancel) << QString() << false;
        QTest::newRow("menu, Yes, saved") << false << int(MsgResult::Yes) << "b.dat" << true;
        QTest::newRow("menu, Yes, save dialog cancelled") << false << int(MsgResult::Yes) << "" << false;
        QTest::newRow("toolbar, No") << true << int(MsgResult::No) << QString() << true;
        QTest::newRow("toolbar, Cancel") << true << int(MsgResult::Cancel) << QString() << false;
        QTest::newRow("toolbar, Yes, saved") << true << int(MsgResult::Yes) << "b.dat" << true;
    }
    void newWithEditsAsksToSave()
    {
        QFETCH(bool, toolbarButton);
        QFETCH(int, answer);
        QFETCH(QString, saveName);
        QFETCH(bool, startsNew);
        show();
        modify();
        const QWidget *page = channelPage();
        if (toolbarButton) {
            fx->messages.answers = {MsgResult(answer)};
        } else {
            // Answers are consumed in order: Ok for the clear question, then the row's answer for
            // the save question.
            fx->messages.answers = {MsgResult::Ok, MsgResult(answer)};
        }
        // An empty string as the dialog's answer is taken as a cancelled dialog.
        fx->files.answers = {saveName.isEmpty() ? QString() : fx->path(saveName)};
        if (toolbarButton)
            toolbar("新建");
        else
            key(Qt::Key_N);
        QStringList expected;
        if (!toolbarButton)
            expected << "All data will be cleared.";
        expected << "File has been modify,save it now?";
        QCOMPARE(fx->messages.texts(), expected);
        QCOMPARE(fx->messages.shown.last().buttons, MsgButtons::YesNoCancel);
        // Yes on an untitled document goes through Save As.
        QCOMPARE(fx->files.asked.size(), MsgResult(answer) == MsgResult::Yes ? 1 : 0);
        if (!fx->files.asked.isEmpty()) {
            QVERIFY(fx->files.asked[0].save);
            QCOMPARE(fx->files.asked[0].request.fileName, QStringLiteral("new.dat"));
        }
        // A document written to disk is always kDocFileLength bytes long.
        if (!saveName.isEmpty())
            QCOMPARE(QFileInfo(fx->path(saveName)).size(), qint64(kDocFileLength));
        // The edit survives exactly when no new document was started, for example after Cancel, or
        // Yes with the save dialog cancelled.
        QCOMPARE(modified(), !startsNew);
        if (startsNew) {
            QCOMPARE(gDocFileName, std::string("new.dat"));
            QVERIFY(channelPage());
        } else {
            QVERIFY(gFreData[1].Name.trimmed().starts_with("EDITED"));
            // The same pointer means the channel page was not rebuilt.
            QCOMPARE(channelPage(), page);
        }
    }

    // Save on an untitled document opens the Save As dialog, proposing "new.dat" with the
    // data-file filter.
    void saveOfNewDocumentIsSaveAs()
    {
        show();
        fx->files.answers = {QString()};
        key(Qt::Key_S);
        QCOMPARE(fx->files.asked.size(), 1);
        QVERIFY(fx->files.asked[0].save);
        QCOMPARE(fx->files.asked[0].request.fileName, QStringLiteral("new.dat"));
        QVERIFY(fx->files.asked[0].request.filter.startsWith(QStringLiteral("Data File (*.dat)")));
        // Cancelled: nothing saved, still untitled.
        QCOMPARE(gDocFileName, std::string("new.dat"));
        QCOMPARE(gIsNewDoc, 1);
        QVERIFY(!QFile::exists(fx->path("new.dat")));
        // No .dat file at all exists in the program folder, so nothing was written under any name.
        QVERIFY(fx->programDir.entryList({"*.dat"}).isEmpty());

        const QString path = fx->path("c.dat");
        fx->files.answers = {path};
        // After a successful save the title switches from the "KEL7[KEL71:" prefix of a new
        // document to "KEL7[KEL7:" and ends with the file name.
        toolbar("保存");
        QCOMPARE(QString::fromStdString(gDocFileName), path);
        QCOMPARE(gIsNewDoc, 0);
        QCOMPARE(QFileInfo(path).size(), qint64(kDocFileLength));
        QCOMPARE(win->windowTitle().endsWith(QStringLiteral("[File Name:c.dat]")), true);
        QVERIFY(win->windowTitle().startsWith(QStringLiteral("KEL7[KEL7:")));
    }

    // Saving a titled document asks for overwrite with an OK/Cancel question and no file dialog.
    // Cancel leaves both the file's bytes and the modified flag as they were; OK writes the file
    // and clears the flag.
    void saveOfTitledDocumentAsksOverwrite()
    {
        show();
        const QString path = titled();
        const QByteArray before = read(path);
        modify();
        fx->messages.answers = {MsgResult::Cancel};
        key(Qt::Key_S);
        QCOMPARE(fx->messages.texts(), QStringList{"\"a.dat\"file will be Overwrite,Continue?"});
        QCOMPARE(fx->messages.shown[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(fx->messages.shown[0].icon, MsgIcon::Question);
        QVERIFY(fx->files.asked.isEmpty());
        QCOMPARE(read(path), before);
        QVERIFY(modified());

        fx->messages.answers = {MsgResult::Ok};
        key(Qt::Key_S);
        QVERIFY(read(path) != before);
        QVERIFY(!modified());
        QVERIFY(fx->files.asked.isEmpty());
    }

    void saveAsCancelledChangesNothing()
    {
        show();
        const QString path = titled();
        modify();
        fx->files.answers = {QString()};
        QVERIFY(clickMenuItem(win.get(), "mnuFile", "mnuFileSaveAs"));
        // Polled because the menu item's action may run after the click returns.
        QTRY_COMPARE(fx->files.asked.size(), 1);
        // The Save As dialog proposes the current file's full path.
        QCOMPARE(fx->files.asked[0].request.fileName, path);
        QCOMPARE(QString::fromStdString(gDocFileName), path);
        QVERIFY(modified());
        QCOMPARE(fx->programDir.entryList({"*.dat"}), QStringList{"a.dat"});

        const QString other = saveAs("d.dat");
        QVERIFY(!other.isEmpty());
        QTRY_COMPARE(QString::fromStdString(gDocFileName), other);
        QVERIFY(QFile::exists(other));
        QVERIFY(!modified());
    }

    void saveAsThatFailsKeepsTheName()
    {
        show();
        const QString a = titled("a.dat");
        modify();
        // The folder does not exist, so writing fails. The message is "file error.", the path and
        // the reason, separated by CR LF, and the name, modified flag and title all stay as they
        // were.
        fx->files.answers = {fx->path("missing-folder/h.dat")};
        QVERIFY(!win->fileSaveAs());
        QCOMPARE(fx->messages.texts(),
                 QStringList{"file error.\r\n" + fx->path("missing-folder/h.dat") + "\r\nNo such file or folder"});
        QCOMPARE(QString::fromStdString(gDocFileName), a);
        QVERIFY(modified());
        QVERIFY(win->windowTitle().endsWith(QStringLiteral("[File Name:a.dat]")));
    }

    // e.dat is first saved holding "SAVED" (the overwrite question answered OK), and New is then
    // confirmed. Opening e.dat again must bring that name back without any message.
    void openReadsTheChosenDocument()
    {
        show();
        const QString path = titled("e.dat");
        gFreData[1].Name = "SAVED";
        fx->messages.answers = {MsgResult::Ok};
        key(Qt::Key_S);
        fx->messages.answers = {MsgResult::Ok};
        key(Qt::Key_N);
        QCOMPARE(gDocFileName, std::string("new.dat"));

        // Cancelled dialog: nothing happens, the pages stay.
        const QWidget *page = channelPage();
        fx->files.answers = {QString()};
        // A cancelled open dialog, asked in open mode (save is false), leaves the untitled
        // document and its pages in place.
        key(Qt::Key_O);
        QCOMPARE(fx->files.asked.size(), 1);
        QVERIFY(!fx->files.asked[0].save);
        QCOMPARE(gDocFileName, std::string("new.dat"));
        QCOMPARE(channelPage(), page);

        fx->files.answers = {path};
        fx->messages.clear();
        toolbar("打开");
        QVERIFY(fx->messages.shown.isEmpty());
        QCOMPARE(QString::fromStdString(gDocFileName), path);
        QCOMPARE(gFreData[1].Name.trimmed(), std::string("SAVED"));
        QCOMPARE(gIsNewDoc, 0);
        QVERIFY(!modified());
        QVERIFY(win->windowTitle().startsWith(QStringLiteral("KEL7[KEL7:")));
        QVERIFY(win->windowTitle().endsWith(QStringLiteral("[File Name:e.dat]")));
        QTRY_VERIFY(channelPage());
    }

    // f.dat starts as a copy of the saved a.dat. After Yes, a.dat is rewritten with the edit, so
    // the two files differ, and f.dat is then opened in the document's place.
    void openWithEditsAsksFirst()
    {
        show();
        const QString a = titled("a.dat");
        const QString other = fx->path("f.dat");
        QFile::copy(a, other);
        modify();
        const QWidget *page = channelPage();

        // Cancel: nothing happens and the pages stay open.
        fx->messages.answers = {MsgResult::Cancel};
        key(Qt::Key_O);
        QCOMPARE(fx->messages.texts(), QStringList{"File has been modify,save it now?"});
        QVERIFY(fx->files.asked.isEmpty());
        QCOMPARE(channelPage(), page);
        QVERIFY(modified());

        // Yes: the document is written to its own file first, then opened over.
        fx->messages.clear();
        fx->messages.answers = {MsgResult::Yes};
        fx->files.answers = {other};
        key(Qt::Key_O);
        QCOMPARE(fx->messages.texts(), QStringList{"File has been modify,save it now?"});
        // Only one dialog is shown, the open one: the titled document is saved to its own name
        // without asking where.
        QCOMPARE(fx->files.asked.size(), 1);
        QVERIFY(!fx->files.asked[0].save);
        QVERIFY(read(a) != read(other));
        QCOMPARE(QString::fromStdString(gDocFileName), other);
        QVERIFY(!modified());
    }

    void openOfBrokenFileKeepsTheDocument()
    {
        show();
        const QString a = titled("a.dat");
        QFile bad(fx->path("bad.dat"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a document");
        bad.close();
        // The file holds 14 bytes, too few for a document, so opening it reports the error and
        // keeps a.dat as the document.
        fx->files.answers = {bad.fileName()};
        key(Qt::Key_O);
        QCOMPARE(fx->messages.texts(),
                 QStringList{"file error.\r\n" + bad.fileName() + "\r\nThe file is too short to be a document"});
        QCOMPARE(QString::fromStdString(gDocFileName), a);
        QTRY_VERIFY(channelPage());
    }

    // Exit closes only after No, or after Yes with a completed save; Cancel, or Yes with the save
    // dialog cancelled, keeps the window.
    void exitAsksForEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveName");
        QTest::addColumn<bool>("closes");
        QTest::newRow("No") << int(MsgResult::No) << QString() << true;
        QTest::newRow("Cancel") << int(MsgResult::Cancel) << QString() << false;
        QTest::newRow("Yes, saved") << int(MsgResult::Yes) << "g.dat" << true;
        QTest::newRow("Yes, save dialog cancelled") << int(MsgResult::Yes) << "" << false;
    }
    void exitAsksForEdits()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveName);
        QFETCH(bool, closes);
        show();
        modify();
        fx->messages.answers = {MsgResult(answer)};
        fx->files.answers = {saveName.isEmpty() ? QString() : fx->path(saveName)};
        QVERIFY(clickMenuItem(win.get(), "mnuFile", "mnuFileExit"));
        // The exit question appears after the menu click returns, so the count is polled.
        QTRY_COMPARE(fx->messages.shown.size(), 1);
        QCOMPARE(fx->messages.texts(), QStringList{"File has been modify,save it now?"});
        QTRY_COMPARE(win->isVisible(), !closes);
        if (!saveName.isEmpty())
            QVERIFY(QFile::exists(fx->path(saveName)));
        if (closes)
            QVERIFY(QFile::exists(fx->path("Setting.ini")));
    }

    void areaChangeWithEditsAsksToSaveFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("confirm"); // the area change's own question
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("changes");
        QTest::newRow("No, then OK") << int(MsgResult::No) << int(MsgResult::Ok) << false << true;
        // A confirm of -1 means the area change's own question is never reached, so nothing is
        // queued for it.
        QTest::newRow("Cancel stops") << int(MsgResult::Cancel) << -1 << false << false;
        QTest::newRow("Yes, then OK") << int(MsgResult::Yes) << int(MsgResult::Ok) << true << true;
        QTest::newRow("Yes, then Cancel") << int(MsgResult::Yes) << int(MsgResult::Cancel) << true << false;
    }
    void areaChangeWithEditsAsksToSaveFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, confirm);
        QFETCH(bool, saved);
        QFETCH(bool, changes);
        // Starting from area code 0 and its band mode makes Down in the list move to the next
        // area, code 1.
        gAreaCode = 0;
        gBandText = GetBandModeName(0);
        ApplyBandMode();
        show();
        const QString a = titled("a.dat");
        const QByteArray before = read(a);
        modify();
        fx->messages.answers = {MsgResult(answer)};
        if (confirm >= 0)
            fx->messages.answers.push_back(MsgResult(confirm));
        // The handler is armed before the menu click because the dialog is modal; it acts once the
        // dialog is shown and active.
        onModal([](QWidget *dlg) {
            auto *combo = dlg->findChild<QComboBox *>(QStringLiteral("Combo2"));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down); // HAM 1 to HAM 2
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(clickMenuItem(win.get(), "mnuModel", "mnuModelInfo"));
        // Waits for the dialog to close before the results are checked.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QStringList expected{"File has been modify,save it now?"};
        if (confirm >= 0)
            expected << "Frequency data will be cleared.";
        QCOMPARE(fx->messages.texts(), expected);
        QCOMPARE(read(a) != before, saved);
        // The area becomes 1 only when the change is confirmed, and the document is then replaced
        // by an untitled "new.dat".
        QCOMPARE(int(gAreaCode), changes ? 1 : 0);
        QCOMPARE(gDocFileName == "new.dat", changes);
        if (!changes)
            QCOMPARE(modified(), !saved);
        QVERIFY(channelPage());
    }

    // With no edits, the close event is accepted at once without any question.
    void exitUnmodifiedAsksNothing()
    {
        show();
        QCloseEvent close;
        QApplication::sendEvent(win.get(), &close);
        QVERIFY(close.isAccepted());
        QVERIFY(fx->messages.shown.isEmpty());
    }

    void newDocumentZones()
    {
        // Zone 1 with channels and no name, zone 2 with a name and blanks,
        // zone 3 empty but named.
        for (int z = 0; z < kZoneCount; ++z) {
            // Each zone is preset as used, with count 9 and a blank name, so the checks below show
            // values recomputed by NormalizeNewDocZones rather than left over.
            gDocHead.Zone[z].Used = 1;
            gDocHead.Zone[z].Count = 9;
            gDocHead.Zone[z].Name = "";
        }
        // All records are cleared first, so only the four marked below are in use.
        for (int n = 1; n <= kRecordCount; ++n)
            gFreData[n].InUse = 0;
        gFreData[1].InUse = 1;
        gFreData[2].InUse = 1;
        gFreData[65].InUse = 1;
        gFreData[kVfoA].InUse = 1;
        gDocHead.Zone[1].Name = "Hills   ";
        gDocHead.Zone[2].Name = "Kept";
        NormalizeNewDocZones();
        // Records 1 and 2 give zone 1 a count of 2, and record 65 gives zone 2 a count of 1. The
        // blank first name becomes "Zone 1", "Hills   " keeps its text, and zone 3, which has no
        // records, becomes unused with count 0 and keeps "Kept".
        QCOMPARE(int(gDocHead.Zone[0].Count), 2);
        QCOMPARE(int(gDocHead.Zone[0].Used), 1);
        QCOMPARE(gDocHead.Zone[0].Name.trimmed(), std::string("Zone 1"));
        QCOMPARE(int(gDocHead.Zone[1].Count), 1);
        QCOMPARE(gDocHead.Zone[1].Name.trimmed(), std::string("Hills"));
        QCOMPARE(int(gDocHead.Zone[2].Used), 0);
        QCOMPARE(int(gDocHead.Zone[2].Count), 0);
        QCOMPARE(gDocHead.Zone[2].Name.trimmed(), std::string("Kept"));
        // The tenth zone had no records, so its preset count of 9 becomes 0.
        QCOMPARE(int(gDocHead.Zone[9].Count), 0);
    }
};

QTEST_MAIN(tst_DocCommands)
#include "tst_doccommands.moc"
