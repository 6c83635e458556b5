// The channel edit dialog in the running program: opened from the channel
// page, showing a channel read from the simulated radio; what is edited in
// it survives Save and reopen and reaches the radio memory in a write.
// Also writes build/screenshots/channel-dialog.png in both languages.

#include "pages/channels/FrmCHBatch.h"
#include "pages/channels/FrmCHInfoEdit.h"
#include "pages/channels/frmCommChInfo.h"

#include "core/document/Channels.h"
#include "core/document/DocFile.h"
#include "core/startup/BatchFun.h"
#include "forms/FlexGrid.h"
#include "tests/transfer/main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Moves the list to index with arrow keys instead of setCurrentIndex, so the dialog gets the
// change as key events on a focused list, the way an operator makes it. The index must lie inside
// the list's range, or neither loop can end.
void chooseByKeys(QComboBox *list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

// Replaces a field's whole text by typing. A line edit, or an editable list's line edit, is
// selected first so the typed keys overwrite it; any other widget gets the keys with nothing
// selected. No key leaves the field, so callers press Tab themselves when the value must be stored
// on leaving.
void retype(QWidget *box, const QString &text)
{
    box->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(box))
        c->lineEdit()->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

// Runs the whole main window against the simulated radio. init builds a fresh fixture for every
// test and cleanup hands it to finish, so no window state carries from one test to the next.
class TestChannelEditMain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowOnSimulator> fx;

    // Both lookups go by object name through the fixture and can yield null while that window is
    // not open, which openDialog and the tests check.
    frmCommChInfo *page() const { return fx->page<frmCommChInfo>("frmCommChInfo"); }
    FrmCHInfoEdit *dialog() const { return fx->page<FrmCHInfoEdit>("FrmCHInfoEdit"); }
    // The cell rectangle less the viewport's position gives the point in viewport coordinates,
    // where the mouse event is delivered.
    void clickCell(int row, int col)
    {
        FlexGrid *g = page()->MSFlexGrid1;
        const QPoint at = g->cellRect(row, col).center() - g->viewport()->pos();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    }
    // Returns null if the main window cannot be activated. Otherwise it clicks the page's edit
    // button and makes the dialog's MDI subwindow the active one, so later key clicks reach its
    // fields. A second call while the dialog is open returns the same dialog, as the edit test
    // checks.
    FrmCHInfoEdit *openDialog()
    {
        if (!fx->activate())
            return nullptr;
        QTest::mouseClick(page()->CommandCHInfoEdit, Qt::LeftButton);
        FrmCHInfoEdit *d = dialog();
        if (d)
            fx->win->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(d->parentWidget()));
        return d;
    }

    // The fields the test edits, as they must end up in every copy.
    static void checkEdited(const FreDataRecord &r, const char *where)
    {
        // Holds the values the edit test enters; for example, 145.525 typed is held as "145.52500"
        // and D023N as 0x8023. It runs on the document after Save As, on the reopened file and on
        // the decoded radio memory, with where naming the copy in a failure. A failing QVERIFY2
        // returns from this helper only, but the test is still marked failed.
        const QByteArray w(where);
        QVERIFY2(r.InUse == 1, w);
        QVERIFY2(r.RxFre.trimmed() == "145.52500", w + " rx " + r.RxFre.trimmed().c_str());
        QVERIFY2(r.TxFre.trimmed() == "144.12500", w + " tx " + r.TxFre.trimmed().c_str());
        QVERIFY2(r.Name.trimmed() == "HILLTOP", w + " name " + r.Name.trimmed().c_str());
        QVERIFY2(r.RxTone == 0x8023, w + " rx tone");
        QVERIFY2(r.TxTone == 0x1000, w + " tx tone");
        QVERIFY2(r.Power == 0, w + " power");
        QVERIFY2(r.Spacing == 0, w + " spacing");
        QVERIFY2(r.BusyLock == 2, w + " busy lock");
        QVERIFY2(r.Emergency == 3, w + " emergency");
        QVERIFY2(r.Scramble == 12 && r.ScrambleFreq == 2500, w + " scrambler");
        QVERIFY2(r.OptSignal == 1 && r.SigCode[0] == 2, w + " signalling");
        QVERIFY2(r.SquelchMode == 3, w + " squelch mode");
        QVERIFY2(r.DtmfPttId == 3, w + " ptt id");
        QVERIFY2(r.TxDisable == 1 && r.Compander == 1 && r.NR == 1 && r.ScanAdd == 0, w + " switches");
    }

private slots:
    void init()
    {
        // A new fixture for each test; pages are registered before the window is shown.
        fx = std::make_unique<MainWindowOnSimulator>();
        RegisterKnownPages();
        QVERIFY(fx->show());
        // The radio holds channel 2 of zone 1.
        FreDataRecord &c = gFreData[2];
        // Filled before start. The new document loaded at the end of init empties it again, so the
        // channel can then only come from reading the radio, which the edit test confirms before
        // its read.
        c.InUse = 1;
        c.RxFre = "145.50000";
        c.TxFre = "145.50000";
        c.RxTone = 0x885;
        c.Power = 2;
        c.Spacing = 1;
        c.ScanAdd = 1;
        c.Name = "RADIO";
        RecountZones();
        QVERIFY(fx->start());
        fx->win->LoadNewDoc();
        // Messages from start-up are dropped so later checks see only those the test causes.
        fx->messages.clear();
    }
    void cleanup()
    {
        MainWindowOnSimulator::finish(fx);
        // The dialog's open count must be back to zero once the window is gone, even for a test
        // that leaves the dialog open.
        QCOMPARE(gCHEditOpen, 0);
    }

    void editedFieldsReachTheFileAndTheRadio()
    {
        // Channel 2 is empty here, which proves that what the dialog shows next came from the
        // radio read and not from init.
        QCOMPARE(gFreData[2].InUse, Integer(0));
        QVERIFY(fx->read()); // the set-up's document is discarded
        QVERIFY(page());

        // The row chosen in the grid shows in the dialog, as the radio holds it.
        clickCell(2, 1);
        FrmCHInfoEdit *d = openDialog();
        QVERIFY(d);
        QCOMPARE(gCHEditOpen, 1);
        // Combo1 shows the channel number of the grid row clicked, and the RX tone held as 0x885
        // is shown as 88.5.
        QCOMPARE(d->Combo1->currentText(), QStringLiteral("2"));
        QCOMPARE(d->Text1->text(), QStringLiteral("145.50000"));
        QCOMPARE(d->Text3->text(), QStringLiteral("RADIO"));
        QCOMPARE(d->Combo2[0]->currentText(), QStringLiteral("88.5"));
        // Opening it again brings the same dialog to the front.
        QCOMPARE(openDialog(), d);

        // Each typed field is left with Tab so the value is stored as the field is left; 145.525
        // comes back as 145.52500.
        retype(d->Text1, QStringLiteral("145.525"));
        QTest::keyClick(d->Text1, Qt::Key_Tab);
        retype(d->Text2, QStringLiteral("144.125"));
        QTest::keyClick(d->Text2, Qt::Key_Tab);
        retype(d->Combo2[0], QStringLiteral("D023N"));
        QTest::keyClick(d->Combo2[0], Qt::Key_Tab);
        retype(d->Combo2[1], QStringLiteral("100"));
        QTest::keyClick(d->Combo2[1], Qt::Key_Tab);
        // The list indexes chosen here, with the typed tones and the 2500 below, are what
        // checkEdited expects to find in every copy.
        chooseByKeys(d->Combo2[4], 0);
        chooseByKeys(d->Combo2[5], 0);
        chooseByKeys(d->Combo2[10], 2);
        chooseByKeys(d->Combo2[9], 3);
        chooseByKeys(d->Combo2[12], 12);
        retype(d->Text4, QStringLiteral("2500"));
        QTest::keyClick(d->Text4, Qt::Key_Tab);
        chooseByKeys(d->Combo2[14], 1);
        // Combo4[0] is checked visible before it is driven, once Combo2[14] has been set to 1.
        QVERIFY(d->Combo4[0]->isVisibleTo(d));
        chooseByKeys(d->Combo4[0], 2);
        chooseByKeys(d->Combo2[15], 3);
        chooseByKeys(d->Combo2[16], 3);
        // Each click toggles its box once. Starting from the channel read, which had ScanAdd 1,
        // this must give the switch values checkEdited tests.
        for (int i : {0, 3, 4, 5})
            QTest::mouseClick(d->Check1[static_cast<std::size_t>(i)], Qt::LeftButton);
        // The grid follows: the row shows the new frequency and name.
        QCOMPARE(page()->MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("145.52500"));
        // A name typed but not yet left is stored by the save.
        retype(d->Text3, QStringLiteral("HILLTOP"));
        // Text3 has not been left, so the document still holds the radio's name; checkEdited after
        // the save expects HILLTOP.
        QCOMPARE(gFreData[2].Name.trimmed(), std::string("RADIO"));

        const QString path = fx->path(QStringLiteral("edited.dat"));
        // The fixture answers the next file dialog with path, so the save goes there without a
        // prompt.
        fx->files.answers = {path};
        QVERIFY(fx->win->fileSaveAs());
        checkEdited(gFreData[2], "document");
        // The record is emptied so the checks after reopening can only pass on what the file
        // holds.
        gFreData[2] = FreDataRecord{};
        fx->files.answers = {path};
        fx->messages.answers = {MsgResult::No}; // do not save the cleared channel
        fx->win->fileOpen();
        // Opening must also make path the document's file name.
        QCOMPARE(QString::fromStdString(gDocFileName), path);
        checkEdited(gFreData[2], "reopened file");

        // Written to the radio: the radio's memory holds the same channel.
        clickCell(2, 1);
        // The dialog is opened again and its name retyped without leaving the field, so the write
        // must also store what the open dialog holds.
        d = openDialog();
        QVERIFY(d);
        retype(d->Text3, QStringLiteral("HILLTOP"));
        QVERIFY(fx->write());
        // decodeOf parses the simulator's memory. Its channels are indexed as gFreData is, so
        // channel 2 is compared.
        const auto radio = decodeOf(fx->sim.memory());
        checkEdited(radio->channels[2], "radio memory");
    }

    void batchResultReachesEverything()
    {
        // The batch window's fields start from these defaults.
        LoadBatchFun(); // as the program starts: the default fields
        clickCell(3, 1);
        FrmCHInfoEdit *d = openDialog();
        QVERIFY(d);
        // Row 3 holds no channel, so the dialog opens on it with an empty RX frequency.
        QCOMPARE(d->Text1->text(), QString()); // no channel yet
        bool applied = false;
        // The handler is registered before the menu click because the batch window runs modally;
        // it fills the fields, applies and closes. A failing QVERIFY inside returns only from the
        // lambda. applied is set after Apply, so QTRY_VERIFY waits for the click sequence to
        // finish.
        onModal([&applied](QWidget *w) {
            auto *batch = qobject_cast<FrmCHBatch *>(w);
            QVERIFY(batch);
            // Clicks near the left edge at mid height, where the option's indicator sits, rather
            // than at the widget's centre.
            QTest::mouseClick(batch->Option1[1], Qt::LeftButton, {}, QPoint(8, batch->Option1[1]->height() / 2));
            batch->Text1[1]->setFocus();
            batch->Text1[1]->selectAll();
            QTest::keyClicks(batch->Text1[1], QStringLiteral("8"));
            batch->Text2[0]->setFocus();
            batch->Text2[0]->selectAll();
            QTest::keyClicks(batch->Text2[0], QStringLiteral("145.1"));
            batch->Text2[1]->setFocus();
            batch->Text2[1]->selectAll();
            QTest::keyClicks(batch->Text2[1], QStringLiteral("25"));
            QTest::mouseClick(batch->Option6[1], Qt::LeftButton, {}, QPoint(8, batch->Option6[1]->height() / 2));
            batch->Text2[7]->setFocus();
            QTest::keyClicks(batch->Text2[7], QStringLiteral("RPT"));
            batch->Text2[8]->setFocus();
            batch->Text2[8]->selectAll();
            QTest::keyClicks(batch->Text2[8], QStringLiteral("01"));
            batch->Text2[9]->setFocus();
            batch->Text2[9]->selectAll();
            QTest::keyClicks(batch->Text2[9], QStringLiteral("1"));
            QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
            applied = true;
            QTest::mouseClick(batch->CommandClose, Qt::LeftButton);
        });
        QVERIFY(clickMenuItem(fx->win.get(), "mnuEdit", "MnuBatch"));
        QTRY_VERIFY(applied);
        // Each record must be in use, with equal RX and TX frequencies and the given name.
        auto check = [](const FreDataRecord &r, const char *rx, const char *name, const char *where) {
            QVERIFY2(r.InUse == 1 && r.RxFre.trimmed() == rx && r.TxFre.trimmed() == rx, where);
            QVERIFY2(r.Name.trimmed() == name, where);
        };
        // Rows 3 to 8 are filled. 145.15000 on channel 3 rising to 145.27500 on channel 8 is five
        // steps of 0.025. The names carry the channel number, as RPT03 and RPT08, and channel 9
        // stays empty.
        check(gFreData[3], "145.15000", "RPT03", "document");
        check(gFreData[8], "145.27500", "RPT08", "document");
        QCOMPARE(gFreData[9].InUse, Integer(0));
        // The grid, and the dialog still open on row 3, both show the batch result without being
        // reopened.
        QCOMPARE(page()->MSFlexGrid1->TextMatrix(8, 1), QStringLiteral("145.27500"));
        QCOMPARE(page()->MSFlexGrid1->TextMatrix(8, 3), QStringLiteral("RPT08"));
        QCOMPARE(d->Text1->text(), QStringLiteral("145.15000"));
        QCOMPARE(d->Text3->text(), QStringLiteral("RPT03"));

        const QString path = fx->path(QStringLiteral("batch.dat"));
        fx->files.answers = {path};
        QVERIFY(fx->win->fileSaveAs());
        // As in the edit test, channel 8 is emptied and the file reopened with No to saving. The
        // result must come back from the file, then reach the radio on write.
        gFreData[8] = FreDataRecord{};
        fx->files.answers = {path};
        fx->messages.answers = {MsgResult::No};
        fx->win->fileOpen();
        check(gFreData[8], "145.27500", "RPT08", "reopened file");
        QVERIFY(fx->write());
        const auto radio = decodeOf(fx->sim.memory());
        check(radio->channels[3], "145.15000", "RPT03", "radio memory");
        check(radio->channels[8], "145.27500", "RPT08", "radio memory");
    }

    void screenshotInBothLanguages()
    {
        // One shot per language. Language 2 is switched in and a new document is loaded after the
        // switch; channel 2 is then filled directly into gFreData.
        QImage shots[2];
        for (int language : {1, 2}) {
            fx->win->LoadNewDoc();
            if (language == 2) {
                InitLanguage(2);
                fx->win->Change_Language();
                fx->win->LoadNewDoc();
            }
            gFreData[2] = FreDataRecord{};
            gFreData[2].Number = 2;
            gFreData[2].InUse = 1;
            gFreData[2].Power = 2;
            gFreData[2].ScanAdd = 1;
            gFreData[2].DtmfPttId = 1;
            gFreData[2].RxFre = "145.50000";
            gFreData[2].TxFre = "145.50000";
            gFreData[2].RxTone = 0x885;
            gFreData[2].OptSignal = 1;
            gFreData[2].Scramble = 12;
            gFreData[2].ScrambleFreq = 2500;
            gFreData[2].Name = "HILLTOP";
            // The record was written directly, so the grid is redrawn from the document before the
            // row is clicked.
            page()->SetGridData();
            clickCell(2, 1);
            FrmCHInfoEdit *d = openDialog();
            QVERIFY(d);
            QCOMPARE(d->Text3->text(), QStringLiteral("HILLTOP"));
            QMdiSubWindow *sub = qobject_cast<QMdiSubWindow *>(d->parentWidget());
            QVERIFY(sub);
            // Waits until the subwindow has laid out wide enough to hold the whole dialog, so the
            // grab is not clipped.
            QTRY_VERIFY(sub->contentsRect().width() >= d->width());
            shots[language - 1] = sub->grab().toImage();
            QVERIFY(!shots[language - 1].isNull());
            // Closed so the next pass opens the dialog afresh in the new language, and the open
            // count is back to zero for cleanup.
            sub->close();
        }
        // Places the two shots side by side with a 10-pixel gap, as tall as the taller one; the
        // white fill shows in the gap and below the shorter shot.
        QImage both(shots[0].width() + shots[1].width() + 10, std::max(shots[0].height(), shots[1].height()),
                    QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(0, 0, shots[0]);
        p.drawImage(shots[0].width() + 10, 0, shots[1]);
        p.end();
        // KEL7_BIN_DIR comes from the build; the folder beside it is created if absent.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(both.save(dir + QStringLiteral("/channel-dialog.png")));
    }
};

QTEST_MAIN(TestChannelEditMain)
#include "tst_channeledit_main.moc"
