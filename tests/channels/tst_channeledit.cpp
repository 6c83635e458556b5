// The channel edit dialog driven with real key and mouse events, beside the
// channel list page.

#include "pages/channels/FrmCHInfoEdit.h"
#include "pages/channels/frmCommChInfo.h"

#include "core/freq/Freq.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/ui/UiServices.h"
#include "forms/FlexGrid.h"
#include "forms/TestMessages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Empties the document for an area and clears gCHEditOpen, so a dialog counted open by an earlier
// test does not carry over. Unlike the batch test's helper, it leaves InUse at its default.
void resetDocument(int areaCode)
{
    gDocHead = DocHeadRecord{};
    for (int k = 1; k <= kRecordCount; ++k) {
        FreDataRecord r;
        r.Number = static_cast<Integer>(k);
        r.RxFre = "FFFFFFFF";
        r.TxFre = "FFFFFFFF";
        gFreData[k] = r;
    }
    gAreaCode = static_cast<Integer>(areaCode);
    ApplyBandMode();
    gCHEditOpen = 0;
    gCurZone = 1;
    gCurZoneIndex = 0;
    gEditRow = 1;
}

// Makes channel n an in-use record with the given RX and TX texts and fixed power, spacing, scan
// add and name. It returns the record so a test can change more fields before the dialog opens on
// it.
FreDataRecord &putChannel(int n, const char *rx, const char *tx)
{
    FreDataRecord &r = gFreData[n];
    r.Number = static_cast<Integer>(n);
    r.InUse = 1;
    r.RxFre = rx;
    r.TxFre = tx;
    r.Power = 1;
    r.Spacing = 1;
    r.ScanAdd = 1;
    r.Name = "CH";
    return r;
}

// Chooses a list entry with the keys, as the operator does.
void chooseByKeys(QComboBox *list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

// Chooses a list entry with the mouse from the open list.
void pickFromPopup(QComboBox *list, int index)
{
    // The popup opens and closes asynchronously, so both waits use QTRY_VERIFY. The click goes to
    // the item's centre in viewport coordinates.
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->isVisible());
}

// Each label stands clear of every box and list of the window.
void checkLabelsClear(QWidget *window)
{
    // Labels are found at any depth, but they are compared only with the window's direct children
    // that are not labels; hidden widgets on either side are skipped. Each visible label must also
    // be at least as wide as its size hint.
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->isHidden())
            continue;
        QVERIFY2(l->x() >= 0 && l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w == l || w->isHidden() || w->parentWidget() != window || qobject_cast<QLabel *>(w))
                continue;
            QVERIFY2(!l->geometry().intersects(w->geometry()),
                     qPrintable(l->objectName() + QLatin1Char('/') + w->objectName()));
        }
    }
}

void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

} // namespace

// The message recorders are installed once for the whole run and emptied before each test. cleanup
// checks that destroying the dialog cleared both gCHEditOpen and gCHEditForm.
class TestChannelEdit : public QObject {
    Q_OBJECT

private:
    RecordingUi ui_;
    TestMessages messages_;
    std::unique_ptr<FrmCHInfoEdit> dlg_;

    // zone is 1-based, so gCurZoneIndex becomes zone − 1. The dialog opens on the given row of
    // that zone and is made the active window so key events reach it.
    void open(int zone, int row)
    {
        gCurZone = zone;
        gCurZoneIndex = zone - 1;
        gEditRow = row;
        dlg_ = std::make_unique<FrmCHInfoEdit>();
        dlg_->show();
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_.get()));
    }
    QComboBox *list(int i) const { return dlg_->Combo2[static_cast<std::size_t>(i)]; }
    // Returns the live record, so values the dialog stores are seen at once.
    FreDataRecord &ch(int n) const { return gFreData[n]; }

private slots:
    void initTestCase()
    {
        // Points the program directory at the source tree and routes UI messages and message boxes
        // into the recorders the tests inspect.
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
        InitCTCSSList();
        SetUiServices(&ui_);
        Messages::setCurrent(&messages_);
    }
    void cleanupTestCase()
    {
        Messages::setCurrent(nullptr);
        SetUiServices(nullptr);
    }
    void init()
    {
        // Each test starts in English (language 1) with an empty area-1 document and no recorded
        // messages.
        InitLanguage(1);
        resetDocument(1);
        messages_.clear();
        ui_.messages.clear();
    }
    void cleanup()
    {
        dlg_.reset();
        QCOMPARE(gCHEditOpen, 0);
        QCOMPARE(gCHEditForm, nullptr);
    }

    void showsTheGridRowAndCaptions()
    {
        // Channel 133 is zone 3, row 5 (2 × 64 + 5). RxTone 0x885 is the code the list shows as
        // 88.5.
        FreDataRecord &c = putChannel(133, "145.50000", "145.10000");
        c.RxTone = 0x885;
        c.VfoStep = 3;
        open(3, 5);
        QCOMPARE(gCHEditOpen, 1);
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("Channel Edit"));
        QCOMPARE(dlg_->Combo1->currentText(), QStringLiteral("5"));
        QCOMPARE(dlg_->Text1->text(), QStringLiteral("145.50000"));
        QCOMPARE(dlg_->Text2->text(), QStringLiteral("145.10000"));
        QCOMPARE(list(0)->currentText(), QStringLiteral("88.5"));
        QCOMPARE(list(0)->count(), 266);
        QCOMPARE(list(0)->itemText(52), QStringLiteral("D017N"));
        QCOMPARE(list(15)->count(), 2); // carrier, CTCSS/DCS
        QCOMPARE(dlg_->Text3->text(), QStringLiteral("CH"));
        QCOMPARE(dlg_->Check1[0]->text(), QStringLiteral("Scan Add"));
        QCOMPARE(dlg_->Label2[9]->text(), QStringLiteral("Emergency System"));
        checkLabelsClear(dlg_.get());
        QVERIFY(dlg_->CommandHelp->isHidden());
        dlg_->close();
        // Closing clears gCHEditOpen at once, before the dialog is destroyed.
        QCOMPARE(gCHEditOpen, 0);
    }

    void leavingWithoutChangesStoresNothing()
    {
        // A channel from another area: outside this band's limits.
        FreDataRecord &c = putChannel(1, "050.00000", "050.00000");
        c.RxTone = 0x999; // a tone the list does not hold
        // Scramble 12 is the Define choice, and 900 is below the 1300 that the frequency box
        // stores at the low end. Any rule that wrote back while passing through would therefore
        // change these fields.
        c.Scramble = 12;
        c.ScrambleFreq = 900;
        putChannel(2, "145.50000", "FFFFFFFF");
        const DocHeadRecord head = gDocHead;
        // Copies of the head and the whole table are compared after closing: tabbing through every
        // box on two rows must store nothing.
        const ChannelTable table = gFreData;
        open(1, 1);
        dlg_->Combo1->setFocus();
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // commitPending must succeed here; it is the same call that, in the tones test, restores a
        // rejected text.
        QVERIFY(dlg_->commitPending());
        // Changing gEditRow and calling SetGridEditData(true) moves the open dialog to row 2
        // without reopening it.
        gEditRow = 2;
        dlg_->SetGridEditData(true);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        dlg_->close();
        QVERIFY(gFreData == table);
        QVERIFY(gDocHead == head);
    }

    void frequencies()
    {
        open(1, 4);
        // Row 4 is empty, so the TX box stays disabled until an RX frequency exists.
        QVERIFY(!dlg_->Text2->isEnabled());
        // An RX frequency typed into an empty row makes a channel; TX follows.
        retype(dlg_->Text1, QStringLiteral("146.5x2"));
        // The letter is refused as it is typed, leaving 146.52. Enter then stores it with five
        // decimals as both RX and TX and marks the channel in use.
        QCOMPARE(dlg_->Text1->text(), QStringLiteral("146.52"));
        QTest::keyClick(dlg_->Text1, Qt::Key_Return);
        QCOMPARE(ch(4).InUse, 1);
        QCOMPARE(ch(4).RxFre.trimmed(), std::string("146.52000"));
        QCOMPARE(ch(4).TxFre.trimmed(), std::string("146.52000"));
        QCOMPARE(dlg_->Text2->text(), QStringLiteral("146.52000"));
        // The focus moves to TX with its text selected, so typing replaces it.
        QVERIFY(dlg_->Text2->hasFocus());
        QCOMPARE(dlg_->Text2->selectedText(), QStringLiteral("146.52000"));
        QTest::keyClicks(dlg_->Text2, QStringLiteral("147.12"));
        QTest::keyClick(dlg_->Text2, Qt::Key_Tab);
        QCOMPARE(ch(4).TxFre.trimmed(), std::string("147.12000"));
        // Out of every range: the lower limit, without a message.
        retype(dlg_->Text2, QStringLiteral("999"));
        QTest::keyClick(dlg_->Text2, Qt::Key_Tab);
        QCOMPARE(ch(4).TxFre.trimmed(), std::string("420.00000"));
        QVERIFY(messages_.texts().isEmpty());
        // Emptying the RX box removes the channel.
        retype(dlg_->Text1, QString());
        QTest::keyClick(dlg_->Text1, Qt::Key_Tab);
        QCOMPARE(ch(4).InUse, 0);
        QVERIFY(!dlg_->Text3->isEnabled());
    }

    void transmitBoxStartsWithTheReceiveText()
    {
        // TX holds the no-frequency marker, so the TX box shows empty and the Reverse box,
        // Check1[1], is disabled.
        putChannel(2, "145.50000", "FFFFFFFF");
        open(1, 2);
        QCOMPARE(dlg_->Text2->text(), QString());
        QVERIFY(!dlg_->Check1[1]->isEnabled());
        dlg_->Text1->setFocus();
        // Tabbing into TX fills it with the RX text as a proposal.
        QTest::keyClick(dlg_->Text1, Qt::Key_Tab);
        QCOMPARE(dlg_->Text2->text(), QStringLiteral("145.50000"));
        // Passing through keeps "no TX"...
        QTest::keyClick(dlg_->Text2, Qt::Key_Tab);
        QCOMPARE(ch(2).TxFre.trimmed(), std::string("FFFFFFFF"));
        QCOMPARE(dlg_->Text2->text(), QString());
        // ...Enter accepts the shown text.
        dlg_->Text2->setFocus();
        QTest::keyClick(dlg_->Text2, Qt::Key_Return);
        QCOMPARE(ch(2).TxFre.trimmed(), std::string("145.50000"));
        QVERIFY(dlg_->Check1[1]->isEnabled());
    }

    void tones_data()
    {
        // Each row gives the tone box (0 decode, 1 encode), the typed text, whether the box lets
        // the focus go, and the code stored afterwards. A rejected text leaves the starting code
        // 0x0670, which the list shows as 67.0.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<long>("code");
        // Stored codes in these rows: DCS 023 normal is 0x8023 and inverted 0xC023, CTCSS 88.5 is
        // 0x0885, 100 is 0x1000, and no tone is 0.
        QTest::newRow("dcs normal") << 0 << "D023N" << true << 0x8023L;
        QTest::newRow("dcs inverted") << 1 << "D023I" << true << 0xC023L;
        QTest::newRow("ctcss") << 0 << "88.5" << true << 0x0885L;
        QTest::newRow("not in the list") << 1 << "100" << true << 0x1000L;
        QTest::newRow("no tone") << 0 << "None" << true << 0L;
        // Rejected texts: a lower-case d, a missing N or I, an unknown suffix letter, the digits 8
        // and 9, and 500.
        QTest::newRow("lower case") << 0 << "d023n" << false << 0x0670L;
        QTest::newRow("four characters") << 1 << "D023" << false << 0x0670L;
        QTest::newRow("no code") << 0 << "D023X" << false << 0x0670L;
        QTest::newRow("not octal") << 1 << "D089N" << false << 0x0670L;
        QTest::newRow("too high") << 0 << "500" << false << 0x0670L;
    }
    void tones()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        QFETCH(long, code);
        FreDataRecord &c = putChannel(1, "145.50000", "145.50000");
        c.RxTone = c.TxTone = 0x0670;
        open(1, 1);
        QComboBox *tone = list(box);
        tone->setFocus();
        tone->lineEdit()->selectAll();
        // The combo's line edit is selected first so the typed text replaces the shown tone; Tab
        // then triggers the check.
        QTest::keyClicks(tone, typed);
        QTest::keyClick(tone, Qt::Key_Tab);
        const long stored = box == 0 ? ch(1).RxTone : ch(1).TxTone;
        QCOMPARE(stored, code);
        // A rejected tone keeps the focus in its box; an accepted one lets it go.
        QCOMPARE(tone->hasFocus(), !passes);
        if (!passes) {
            // Committing gives the stored tone back and stores nothing.
            QVERIFY(dlg_->commitPending());
            QCOMPARE(tone->currentText(), QStringLiteral("67.0"));
            QCOMPARE(box == 0 ? ch(1).RxTone : ch(1).TxTone, 0x0670L);
        }
    }

    void toneTypingAndChoosing()
    {
        putChannel(1, "145.50000", "145.50000");
        open(1, 1);
        QComboBox *tone = list(0);
        tone->setFocus();
        tone->lineEdit()->selectAll();
        QTest::keyClicks(tone, QStringLiteral("123.456"));
        // Typing is cut to five characters, so 123.456 cannot be entered whole.
        QCOMPARE(tone->currentText().size(), 5);
        tone->lineEdit()->selectAll();
        QTest::keyClicks(tone, QStringLiteral("None"));
        // After None the next entry is 62.5, stored as 0x0625 as soon as the arrow key chooses it,
        // without leaving the box.
        QTest::keyClick(tone, Qt::Key_Down); // the next entry, stored at once
        QCOMPARE(ch(1).RxTone, 0x0625L);
        // A decode tone offers the CTCSS squelch mode.
        QCOMPARE(list(15)->count(), 2);
        chooseByKeys(list(15), 1);
        QCOMPARE(ch(1).SquelchMode, Integer(1));
    }

    void listsStoreTheirFields_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("channel");
        // Each row gives the Combo2 index, the entry to choose and the channel. The vfo step row
        // uses channel 641, which open reaches as row 1 of kVfoZone.
        QTest::newRow("power") << 4 << 0 << 1;
        QTest::newRow("spacing") << 5 << 0 << 1;
        QTest::newRow("emergency") << 9 << 6 << 1;
        QTest::newRow("busy lock") << 10 << 2 << 1;
        QTest::newRow("vfo step") << 11 << 8 << 641;
        QTest::newRow("scrambler") << 12 << 3 << 1;
        QTest::newRow("dtmf ptt id") << 16 << 3 << 1;
    }
    void listsStoreTheirFields()
    {
        QFETCH(int, index);
        QFETCH(int, choice);
        QFETCH(int, channel);
        FreDataRecord &c = putChannel(channel, "145.50000", "145.50000");
        // OptSignal is set to 1 before opening, and every list in the table must be enabled with
        // it. That includes the DTMF PTT ID list, which optionalSignalling shows disabled under
        // 5TONE.
        c.OptSignal = 1;
        open(channel > 640 ? kVfoZone : 1, channel > 640 ? channel - 640 : channel);
        QVERIFY(list(index)->isEnabled());
        chooseByKeys(list(index), choice);
        const FreDataRecord &r = ch(channel);
        // Picks the record field that matches the list index; the stored value must equal the
        // chosen index.
        const int stored = index == 4 ? r.Power : index == 5 ? r.Spacing : index == 9 ? r.Emergency
                         : index == 10 ? r.BusyLock : index == 11 ? r.VfoStep : index == 12 ? r.Scramble
                                                                                    : r.DtmfPttId;
        QCOMPARE(stored, choice);
        QCOMPARE(list(index)->currentIndex(), choice);
    }

    void scramblerFrequency_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        // Entries are clamped to 1300 to 4100, and halves go to the even neighbour: 2500.5 gives
        // 2500 and 2501.5 gives 2502.
        QTest::newRow("low") << "1000" << 1300;
        QTest::newRow("high") << "5000" << 4100;
        QTest::newRow("half down") << "2500.5" << 2500;
        QTest::newRow("half up") << "2501.5" << 2502;
    }
    void scramblerFrequency()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        putChannel(1, "145.50000", "145.50000").ScrambleFreq = 2000;
        open(1, 1);
        // The frequency box is enabled only after the Define choice at index 12, which is also
        // stored as Scramble 12.
        QVERIFY(!dlg_->Text4->isEnabled());
        chooseByKeys(list(12), 12); // "Define"
        QCOMPARE(ch(1).Scramble, Integer(12));
        QVERIFY(dlg_->Text4->isEnabled());
        retype(dlg_->Text4, typed);
        QTest::keyClick(dlg_->Text4, Qt::Key_Return);
        QCOMPARE(ch(1).ScrambleFreq, Integer(stored));
        QCOMPARE(dlg_->Text4->text(), QString::number(stored));
    }

    void nameAndChecks()
    {
        FreDataRecord &c = putChannel(1, "145.50000", "145.50000");
        c.TalkAround = 1;
        open(1, 1);
        retype(dlg_->Text3, QStringLiteral("Hilltop relay 1234"));
        QTest::keyClick(dlg_->Text3, Qt::Key_Tab);
        // The 18-character name is cut to sixteen characters when the focus leaves the box.
        QCOMPARE(ch(1).Name.trimmed(), std::string("Hilltop relay 12"));
        // Reverse and Talk Around exclude each other.
        QTest::mouseClick(dlg_->Check1[1], Qt::LeftButton);
        QCOMPARE(ch(1).Reverse, Integer(1));
        QCOMPARE(ch(1).TalkAround, Integer(0));
        QVERIFY(!dlg_->Check1[2]->isChecked());
        QTest::mouseClick(dlg_->Check1[2], Qt::LeftButton);
        QCOMPARE(ch(1).Reverse, Integer(0));
        QCOMPARE(ch(1).TalkAround, Integer(1));
        // These numbers only label a failing check in its message.
        const int fields[] = {15, 24, 23, 26};
        int n = 0;
        // Check1 boxes 0, 3, 4 and 5 toggle ScanAdd, TxDisable, Compander and NR in that order,
        // each by the Space key while the box has the focus.
        for (int i : {0, 3, 4, 5}) {
            const Integer before = i == 0 ? ch(1).ScanAdd : i == 3 ? ch(1).TxDisable
                                 : i == 4 ? ch(1).Compander : ch(1).NR;
            dlg_->Check1[static_cast<std::size_t>(i)]->setFocus();
            QTest::keyClick(dlg_->Check1[static_cast<std::size_t>(i)], Qt::Key_Space);
            const Integer after = i == 0 ? ch(1).ScanAdd : i == 3 ? ch(1).TxDisable
                                : i == 4 ? ch(1).Compander : ch(1).NR;
            QVERIFY2(after == 1 - before, qPrintable(QString::number(fields[n++])));
        }
    }

    void optionalSignalling()
    {
        // Only five-tone entries 4 and 9 are in use, and all 16 two-tone entries are empty; this
        // decides what the code lists offer.
        for (int i = 1; i <= 100; ++i)
            gDocHead.Signal.FiveTone.List[i].InUse = 0;
        gDocHead.Signal.FiveTone.List[4].InUse = 1;
        gDocHead.Signal.FiveTone.List[9].InUse = 1;
        for (int i = 1; i <= 16; ++i)
            gDocHead.Signal.TwoTone.Entries[i].Empty = 1;
        FreDataRecord &c = putChannel(1, "145.50000", "145.50000");
        c.SigCode[2] = 8; // entry 9
        c.DtmfPttId = 1;
        open(1, 1);
        // Before any signalling is chosen, every code list is hidden.
        for (QComboBox *codes : dlg_->Combo4)
            QVERIFY(codes->isHidden());
        chooseByKeys(list(14), 3); // 5TONE
        QCOMPARE(ch(1).OptSignal, Integer(3));
        QVERIFY(dlg_->Combo4[2]->isVisibleTo(dlg_.get()));
        // The 5TONE code list holds only the two entries in use, 4 and 9. Choosing index 1 stores
        // code 8, the stored form of entry 9.
        QCOMPARE(dlg_->Combo4[2]->count(), 2);
        QCOMPARE(dlg_->Combo4[2]->currentText(), QStringLiteral("4"));
        QCOMPARE(ch(1).SigCode[2], Integer(3)); // the first entry in use
        chooseByKeys(dlg_->Combo4[2], 1);
        QCOMPARE(ch(1).SigCode[2], Integer(8));
        QVERIFY(list(17)->isEnabled());
        // Under 5TONE the five-tone PTT ID list replaces the DTMF one, and choosing in it clears
        // DtmfPttId.
        QVERIFY(!list(16)->isEnabled());
        chooseByKeys(list(17), 2);
        QCOMPARE(ch(1).FiveTonePttId, Integer(2));
        QCOMPARE(ch(1).DtmfPttId, Integer(0));
        // No 2-tone entry in use: the list shows empty and the code stays.
        c.SigCode[1] = 5;
        chooseByKeys(list(14), 2);
        QCOMPARE(ch(1).OptSignal, Integer(2));
        QCOMPARE(dlg_->Combo4[1]->count(), 0);
        QCOMPARE(ch(1).SigCode[1], Integer(5));
        chooseByKeys(list(14), 0);
        for (QComboBox *codes : dlg_->Combo4)
            QVERIFY(codes->isHidden());
        QCOMPARE(list(15)->count(), 1);
    }

    void gmrsFrequencyLists()
    {
        // Area 2 replaces the RX text box with frequency lists. Row 31 of zone 1 is a row whose
        // frequency can be chosen.
        resetDocument(2);
        putChannel(3, "462.56250", "467.56250");
        open(1, 31);
        QVERIFY(dlg_->Text1->isHidden());
        QVERIFY(dlg_->Combo10[0]->isEnabled());
        // Choosing RX entry 5 makes the channel, stores 462.66250 as both RX and TX, and moves the
        // TX list to the same index; TX entry 12 then stores 467.66250.
        pickFromPopup(dlg_->Combo10[0], 5);
        QCOMPARE(ch(31).InUse, 1);
        QCOMPARE(ch(31).RxFre.trimmed(), std::string("462.66250"));
        QCOMPARE(ch(31).TxFre.trimmed(), std::string("462.66250"));
        QCOMPARE(dlg_->Combo10[1]->currentIndex(), 5);
        pickFromPopup(dlg_->Combo10[1], 12);
        QCOMPARE(ch(31).TxFre.trimmed(), std::string("467.66250"));
        // The fixed channels 1 to 30; no power choice on 1 to 7.
        gEditRow = 3;
        dlg_->SetGridEditData(true);
        QVERIFY(!dlg_->Combo10[0]->isEnabled());
        QVERIFY(!list(4)->isEnabled());
        QCOMPARE(dlg_->Combo10[1]->currentText(), QStringLiteral("467.56250"));
    }

    void followsTheGridBothWays()
    {
        putChannel(1, "145.10000", "145.10000");
        putChannel(3, "145.30000", "145.30000");
        frmCommChInfo page;
        page.show();
        open(1, 1);
        QCOMPARE(dlg_->Text1->text(), QStringLiteral("145.10000"));
        FlexGrid *grid = page.MSFlexGrid1;
        // The viewport's offset is subtracted so the click point for row 3, column 2 is in
        // viewport coordinates.
        const QPoint at = grid->cellRect(3, 2).center() - grid->viewport()->pos();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        // The click activates the page window, so the dialog is made active again before its boxes
        // are read.
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_.get()));
        QCOMPARE(dlg_->Combo1->currentText(), QStringLiteral("3"));
        QCOMPARE(dlg_->Text1->text(), QStringLiteral("145.30000"));
        // A change in the dialog redraws the grid row.
        retype(dlg_->Text3, QStringLiteral("Relay"));
        QTest::keyClick(dlg_->Text3, Qt::Key_Tab);
        // Leaving the name box stores the name and redraws column 3 of that grid row.
        QCOMPARE(grid->TextMatrix(3, 3), QStringLiteral("Relay"));
        // A row chosen in the dialog moves the grid.
        chooseByKeys(dlg_->Combo1, 0);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(dlg_->Text1->text(), QStringLiteral("145.10000"));
        // A channel removed by the grid's Delete command empties the dialog.
        page.SetCHEdit(QStringLiteral("D"));
        QCOMPARE(dlg_->Text1->text(), QString());
        QVERIFY(!list(4)->isEnabled());
    }

    void chineseLists()
    {
        InitLanguage(2);
        putChannel(1, "145.50000", "145.50000");
        open(1, 1);
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("信道编辑"));
        // Power 1 from putChannel shows as 中, the middle entry of the Chinese power list, and the
        // decode tone shows the Chinese no-tone text.
        QCOMPARE(list(4)->currentText(), QStringLiteral("中"));
        QCOMPARE(list(0)->currentText(), QStringLiteral("无"));
        QCOMPARE(list(14)->itemText(0), QStringLiteral("无"));
        QCOMPARE(list(15)->currentText(), QStringLiteral("载波"));
        QCOMPARE(dlg_->Check1[5]->text(), QStringLiteral("跳频"));
        QCOMPARE(dlg_->CommandClose->text(), QStringLiteral("关闭(&C)"));
        checkLabelsClear(dlg_.get());
    }
};

QTEST_MAIN(TestChannelEdit)
#include "tst_channeledit.moc"
