// The radio commands of the real main window against the simulated radio:
// Read and Write by their keys, the radio information node, the port dialog.

#include "../shell/ShellFixture.h"
#include "transfer_fixture.h"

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
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<frmMain> win;
    std::unique_ptr<radiosim::RadioSim> sim;

    TransferController &controller()
    {
        return *TransferController::current();
    }
    bool waitText(const QString &text)
    {
        return QTest::qWaitFor([&] { return fx->messages.texts().contains(text); }, 20000);
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        win = std::make_unique<frmMain>();
        QVERIFY(InstalledRadioCommands());
        QVERIFY(TransferController::current());
        win->showMain();
        QApplication::setActiveWindow(win.get());
        QVERIFY(QTest::qWaitForWindowActive(win.get()));
        controller().setCommTimings(fastTimings());
        controller().setTimings({5, 5});
        sim = std::make_unique<radiosim::RadioSim>();
        sim->setMemory(radioMemoryOfDocument(std::uint8_t(gAreaCode)));
        CopyDocToFile(); // the document the radio holds, unmodified
        std::string error;
        QVERIFY2(sim->start(&error), error.c_str());
        gComPort = sim->slavePath();
        fx->messages.clear();
    }
    void cleanup()
    {
        if (sim) {
            const auto errors = sim->errors();
            QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
        }
        if (win)
            win->hide();
        win.reset();
        QVERIFY(!InstalledRadioCommands());
        sim.reset();
        fx.reset();
    }

    void commandsAreEnabled()
    {
        for (const char *name : {"mnuReadFromRadio", "mnuWriteToRadio", "mnuComm"})
            QVERIFY2(win->action(QString::fromLatin1(name))->isEnabled(), name);
    }

    void readThenWriteByKeys()
    {
        const radiosim::Bytes before = sim->memory();
        gDocFileName = fx->path(QStringLiteral("mine.dat")).toStdString();
        gFreData[3].Name = "NOT RADIO";
        CopyDocToFile(); // as saved: no save question
        QTest::keyClick(win.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(waitText(QStringLiteral("Read Data Completed.")));
        QCOMPARE(fx->messages.texts().front(), QStringLiteral("Read data from radio.\r\nDo you wish continue?"));
        QCOMPARE(gDocFileName, std::string("new.dat"));
        QCOMPARE(gIsNewDoc, 1);
        QCOMPARE(win->windowTitle(), QString::fromStdString(DocTitle(false)));
        QVERIFY(win->windowTitle().endsWith(QStringLiteral(":new.dat]")));
        QVERIFY(win->findPage(QStringLiteral("frmCommChInfo")));
        QVERIFY(gFreData[3].Name.trimmed() != "NOT RADIO");
        QTRY_VERIFY(!controller().busy());
        QTRY_COMPARE(QApplication::activeWindow(), win.get());

        fx->messages.clear();
        QTest::keyClick(win.get(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(waitText(QStringLiteral("Write Data Completed.")));
        QTRY_VERIFY(!controller().busy());
        QVERIFY(sim->memory() == before);
        // The pages stay open during a write.
        QVERIFY(win->findPage(QStringLiteral("frmCommChInfo")));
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
        gFreData[3].Power = Integer(gFileFreData[3].Power == 0 ? 1 : 0);
        QVERIFY(IsDocModified());
        const QWidget *page = win->findPage(QStringLiteral("frmCommChInfo"));
        QVERIFY(page);
        fx->messages.answers = {MsgResult(answer)};
        QTest::keyClick(win.get(), Qt::Key_R, Qt::ControlModifier);
        const QString question = QStringLiteral("File has been modify,save it now?");
        if (MsgResult(answer) == MsgResult::Cancel) {
            QTRY_VERIFY(!controller().busy());
            QCOMPARE(fx->messages.texts(), QStringList{question});
            QCOMPARE(sim->frameCount(), std::size_t(0));
            QVERIFY(IsDocModified());
            QCOMPARE(win->findPage(QStringLiteral("frmCommChInfo")), page);
            return;
        }
        QVERIFY(waitText(QStringLiteral("Read Data Completed.")));
        QCOMPARE(fx->messages.texts().mid(0, 2),
                 (QStringList{question, QStringLiteral("Read data from radio.\r\nDo you wish continue?")}));
        QCOMPARE(QFile::exists(mine), MsgResult(answer) == MsgResult::Yes);
        QCOMPARE(gDocFileName, std::string("new.dat"));
        QTRY_VERIFY(!controller().busy());
    }

    void failedReadBringsTheChannelPageBack()
    {
        gFreData[3].Name = "KEPT";
        CopyDocToFile();
        const ChannelTable before = gFreData;
        gComPort = fx->path(QStringLiteral("ttyNONE")).toStdString();
        QTest::keyClick(win.get(), Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(!controller().busy());
        QVERIFY(fx->messages.texts().front().startsWith(QStringLiteral("The serial port cannot be opened.")));
        QVERIFY(gFreData == before);
        QTRY_VERIFY(win->findPage(QStringLiteral("frmCommChInfo")));
        QVERIFY(win->action(QStringLiteral("MnuCHCopy"))->isVisible());
    }

    void radioInformationNode()
    {
        sim->poke(0x70, 0x85);
        const Integer area = gAreaCode;
        QTreeWidget *tree = win->tree();
        QTreeWidgetItem *node = nullptr;
        QTreeWidgetItem *root = tree->topLevelItem(0);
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
        onModal([](QWidget *w) {
            auto *dlg = qobject_cast<FrmComSet *>(w);
            QVERIFY(dlg);
            dlg->portBox()->lineEdit()->selectAll();
            QTest::keyClicks(dlg->portBox()->lineEdit(), QStringLiteral("/dev/ttyUSB7"));
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        });
        win->action(QStringLiteral("mnuComm"))->trigger();
        QCOMPARE(gComPort, std::string("/dev/ttyUSB7"));
        QCOMPARE(win->statusPanel(3)->text(), QStringLiteral("COM/dev/ttyUSB7"));
    }
};

QTEST_MAIN(tst_MainWindowTransfer)
#include "tst_mainwindowtransfer.moc"
