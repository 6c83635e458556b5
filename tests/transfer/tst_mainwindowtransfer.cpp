// The radio commands of the real main window against the simulated radio:
// Read and Write by their keys, the radio information node, the port dialog.

#include "main_window_fixture.h"

#include "core/document/DocFile.h"
#include "shell/MainWindow.h"
#include "shell/RadioCommands.h"
#include "shell/transfer/FrmComSet.h"
#include "shell/transfer/FrmEMG.h"
#include "shell/transfer/TransferController.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

class tst_MainWindowTransfer : public QObject {
    Q_OBJECT

private:
    // Made fresh in each init() and ended by finish() in cleanup(), so every test function gets
    // its own window and radio.
    std::unique_ptr<MainWindowOnSimulator> fx;

    TransferController &controller() { return *TransferController::current(); }

private slots:
    void init()
    {
        // show() fails unless the radio commands are installed and the window becomes active.
        // start() then fills the simulator from the open document and points gComPort at it.
        // CopyDocToFile makes the file copy equal the document, so no test starts with a save
        // question.
        fx = std::make_unique<MainWindowOnSimulator>();
        QVERIFY(fx->show());
        QVERIFY(fx->start());
        CopyDocToFile(); // the document the radio holds, unmodified
    }
    void cleanup()
    {
        // The window is closed before the check because its radio commands are expected to go with
        // it. finish() then fails the test if the radio saw a frame it refused.
        fx->closeWindow();
        const bool commandsRemoved = !InstalledRadioCommands();
        MainWindowOnSimulator::finish(fx);
        QVERIFY(commandsRemoved);
    }

    void commandsAreEnabled()
    {
        // Each radio action must be enabled once the window shows; the name is reported on
        // failure.
        for (const char *name : {"mnuReadFromRadio", "mnuWriteToRadio", "mnuComm"})
            QVERIFY2(fx->win->action(QString::fromLatin1(name))->isEnabled(), name);
    }

    void readThenWriteByKeys()
    {
        const radiosim::Bytes before = fx->sim.memory();
        // A saved file name and CopyDocToFile after the edit leave the document unmodified, so
        // Ctrl+R asks only its own confirmation. The read then replaces the edited name with the
        // radio's and names the document "new.dat".
        gDocFileName = fx->path(QStringLiteral("mine.dat")).toStdString();
        gFreData[3].Name = "NOT RADIO";
        CopyDocToFile(); // as saved: no save question
        QVERIFY(fx->read());
        QCOMPARE(fx->messages.texts().front(), QStringLiteral("Read data from radio.\r\nDo you wish continue?"));
        QCOMPARE(gDocFileName, std::string("new.dat"));
        QCOMPARE(gIsNewDoc, 1);
        QCOMPARE(fx->win->windowTitle(), QString::fromStdString(DocTitle(false)));
        QVERIFY(fx->win->windowTitle().endsWith(QStringLiteral(":new.dat]")));
        QVERIFY(fx->win->findPage(QStringLiteral("frmCommChInfo")));
        QVERIFY(gFreData[3].Name.trimmed() != "NOT RADIO");

        // Writing back what was just read must leave every radio byte as it was.
        QVERIFY(fx->write());
        QVERIFY(fx->sim.memory() == before);
        // The pages stay open during a write.
        QVERIFY(fx->win->findPage(QStringLiteral("frmCommChInfo")));
    }

    void readAsksToSaveEditsFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel stops the read") << int(MsgResult::Cancel);
        QTest::newRow("No discards the edits") << int(MsgResult::No);
        QTest::newRow("Yes saves them first") << int(MsgResult::Yes);
    }
    void readAsksToSaveEditsFirst()
    {
        QFETCH(int, answer);
        const QString mine = fx->path(QStringLiteral("mine.dat"));
        gDocFileName = mine.toStdString();
        gIsNewDoc = 0;
        // Flipping Power against the file copy makes the document modified whatever the copy held.
        gFreData[3].Power = Integer(gFileFreData[3].Power == 0 ? 1 : 0);
        QVERIFY(IsDocModified());
        const QWidget *page = fx->win->findPage(QStringLiteral("frmCommChInfo"));
        QVERIFY(page);
        fx->messages.answers = {MsgResult(answer)};
        QTest::keyClick(fx->win.get(), Qt::Key_R, Qt::ControlModifier);
        const QString question = QStringLiteral("File has been modify,save it now?");
        // Cancel stops before the port opens: no frame reaches the radio, the edit stays, and the
        // same page object is still open.
        if (MsgResult(answer) == MsgResult::Cancel) {
            QTRY_VERIFY(!controller().busy());
            QCOMPARE(fx->messages.texts(), QStringList{question});
            QCOMPARE(fx->sim.frameCount(), std::size_t(0));
            QVERIFY(IsDocModified());
            QCOMPARE(fx->win->findPage(QStringLiteral("frmCommChInfo")), page);
            return;
        }
        QVERIFY(fx->waitText(QStringLiteral("Read Data Completed.")));
        QCOMPARE(fx->messages.texts().mid(0, 2),
                 (QStringList{question, QStringLiteral("Read data from radio.\r\nDo you wish continue?")}));
        // Only Yes writes the file; No discards the edits, and both go on to read.
        QCOMPARE(QFile::exists(mine), MsgResult(answer) == MsgResult::Yes);
        QCOMPARE(gDocFileName, std::string("new.dat"));
        QTRY_VERIFY(!controller().busy());
    }

    void failedReadBringsTheChannelPageBack()
    {
        gFreData[3].Name = "KEPT";
        CopyDocToFile();
        const ChannelTable before = gFreData;
        // A path in the test directory with no device behind it makes the port fail to open. The
        // channels stay as they were, and the channel page and its copy action come back.
        gComPort = fx->path(QStringLiteral("ttyNONE")).toStdString();
        QTest::keyClick(fx->win.get(), Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(!controller().busy());
        QVERIFY(fx->messages.texts().front().startsWith(QStringLiteral("The serial port cannot be opened.")));
        QVERIFY(gFreData == before);
        QTRY_VERIFY(fx->win->findPage(QStringLiteral("frmCommChInfo")));
        QVERIFY(fx->win->action(QStringLiteral("MnuCHCopy"))->isVisible());
    }

    void radioInformationNode()
    {
        // Area byte 0x85 must show as "ALL", and showing it must not change gAreaCode.
        fx->sim.poke(0x70, 0x85);
        const Integer area = gAreaCode;
        QTreeWidget *tree = fx->win->tree();
        QTreeWidgetItem *node = nullptr;
        QTreeWidgetItem *root = tree->topLevelItem(0);
        // The node is found by its data "N9" or by its caption.
        for (int i = 0; root && i < root->childCount(); ++i)
            if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("N9") ||
                root->child(i)->text(0) == QLatin1String("Embedded Message"))
                node = root->child(i);
        QVERIFY(node);
        QVERIFY(!node->isDisabled());
        const QRect r = tree->visualItemRect(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY_WITH_TIMEOUT(controller().infoWindow(), 20000);
        FrmEMG *view = controller().infoWindow();
        QCOMPARE(view->areaText(), QStringLiteral("ALL"));
        QCOMPARE(gAreaCode, area);
        QTest::mouseClick(view->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!controller().busy());
    }

    void portDialogFromMenu()
    {
        // The handler is set before the menu item fires, since the modal dialog would block
        // trigger() until closed. It types the path over the current text and clicks OK.
        onModal([](QWidget *w) {
            auto *dlg = qobject_cast<FrmComSet *>(w);
            QVERIFY(dlg);
            dlg->portBox()->lineEdit()->selectAll();
            QTest::keyClicks(dlg->portBox()->lineEdit(), QStringLiteral("/dev/ttyUSB7"));
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        });
        fx->win->action(QStringLiteral("mnuComm"))->trigger();
        QCOMPARE(gComPort, std::string("/dev/ttyUSB7"));
        // Status panel 3 shows the stored port after "COM".
        QCOMPARE(fx->win->statusPanel(3)->text(), QStringLiteral("COM/dev/ttyUSB7"));
    }
};

QTEST_MAIN(tst_MainWindowTransfer)
#include "tst_mainwindowtransfer.moc"
