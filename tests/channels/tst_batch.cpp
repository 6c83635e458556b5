// The batch channel setup dialog driven with real key and mouse events:
// its flags and their file, its inputs, and Apply with the channel page and
// the channel edit dialog open.

#include "pages/channels/FrmCHBatch.h"
#include "pages/channels/FrmCHInfoEdit.h"
#include "pages/channels/frmCommChInfo.h"

#include "core/document/Channels.h"
#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "core/model/Globals.h"
#include "core/startup/BatchFun.h"
#include "forms/FlexGrid.h"
#include "tests/shell/ShellFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

void resetDocument(int areaCode)
{
    gDocHead = DocHeadRecord{};
    for (int k = 1; k <= kRecordCount; ++k) {
        FreDataRecord r;
        r.Number = static_cast<Integer>(k);
        r.InUse = k > kChannelCount ? 1 : 0;
        r.RxFre = "FFFFFFFF";
        r.TxFre = "FFFFFFFF";
        gFreData[k] = r;
    }
    gAreaCode = static_cast<Integer>(areaCode);
    ApplyBandMode();
    gCurZone = 1;
    gCurZoneIndex = 0;
    gEditRow = 1;
}

// Reads the flag file from the writable location. A missing file gives an empty array, so a
// comparison fails rather than the test stopping.
QByteArray batchFile()
{
    QFile f(QString::fromStdString(AppPaths::instance().writableFile("BatchFun.ini").string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a box's text as typing would. Selecting all first lets the typed keys overwrite the old
// text, and an empty text needs the Delete key because keyClicks with no text sends no key.
void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Moves a list to index one arrow key at a time, so the dialog sees operator key presses. The
// index must exist: at either end of the list the key changes nothing, and the loop would never
// end.
void chooseByKeys(QComboBox *list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

// Clicks near the left edge at half height, where a check box or radio button draws its indicator.
// That way the click lands on the part that toggles it even when the widget is wider than its
// caption.
void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// How the focus leaves a box.
enum class Leave { Tab, BackTab, ClickBox, ClickSwitch, Enter };

} // namespace

// Registers Leave with the meta-type system so addColumn and QFETCH can carry it as test data.
Q_DECLARE_METATYPE(Leave)

class TestBatch : public QObject {
    Q_OBJECT

private:
    // The fixture is declared before the dialog, and cleanup resets the dialog first, so the
    // dialog is destroyed while the fixture still exists.
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<FrmCHBatch> dlg_;

    // Waits until the dialog is the active window, because the tests send key and focus events
    // that only reach an active window.
    void open()
    {
        dlg_ = std::make_unique<FrmCHBatch>();
        dlg_->show();
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_.get()));
    }

private slots:
    // Each test starts from a fresh fixture and the tone list. The flag file is removed and
    // LoadBatchFun writes it again, and the document is reset empty under area 1.
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        InitCTCSSList();
        std::filesystem::remove(AppPaths::instance().writableFile("BatchFun.ini"));
        LoadBatchFun(); // a first start: the defaults, written
        resetDocument(1);
    }
    void cleanup()
    {
        dlg_.reset();
        fx.reset();
    }

    void opensWithTheFlagsAndDefaults()
    {
        // The file is compared once right after LoadBatchFun and once after the dialog opens.
        // Opening the dialog writes the file again, with different content.
        QCOMPARE(batchFile(), QByteArray::fromHex("0101010101010101000101000001010001010100"));
        open();
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("Batch Channel Setup"));
        QCOMPARE(batchFile(), QByteArray::fromHex("0101000001010101000101000001010001010100"));
        // Only the value page, Frame1, shows at first. Its boxes follow the flags; Text1[0] stays
        // disabled until a range option is chosen, as inputRules shows with Option1[1].
        QVERIFY(!dlg_->Check2[2]->isChecked());
        QVERIFY(dlg_->Check2[0]->isChecked());
        QVERIFY(dlg_->Frame1->isVisible());
        QCOMPARE(dlg_->Text2[0]->text(), QStringLiteral("420.00000"));
        QCOMPARE(dlg_->Text2[3]->text(), QStringLiteral("420.00000"));
        QVERIFY(dlg_->Text2[0]->isVisible());
        QVERIFY(!dlg_->Combo1[0]->isVisible()); // tone flags off
        QVERIFY(!dlg_->Text1[0]->isEnabled());
        QVERIFY(!dlg_->Text2[3]->isEnabled());
        QVERIFY(!dlg_->Text2[8]->isEnabled());
        // The decode list holds the full 266-entry tone list.
        QCOMPARE(dlg_->Combo1[0]->count(), 266);
        QCOMPARE(dlg_->Combo1[4]->currentText(), QStringLiteral("Low"));
        QCOMPARE(dlg_->Check1[2]->text(), QStringLiteral("Scan Add"));
        // The page switch, twice.
        click(dlg_->CommandFun);
        QVERIFY(dlg_->Frame2->isVisible());
        QVERIFY(!dlg_->Frame1->isVisible());
        QCOMPARE(dlg_->CommandFun->text(), QStringLiteral("&Set Values"));
        click(dlg_->CommandFun);
        QVERIFY(dlg_->Frame1->isVisible());
        QCOMPARE(dlg_->CommandFun->text(), QStringLiteral("&Set Edit Items"));
    }

    void flagBoxesAndTheirFile()
    {
        // Flag 8 has no box on the edit-items page, so Select None below must leave it set.
        gBatchFun[8] = 1; // a flag without a box
        open();
        click(dlg_->CommandFun);
        // Unchecking the first edit item clears flag 0 and its byte in the file at once, and hides
        // the RX start box on the value page.
        click(dlg_->Check2[0]);
        QCOMPARE(gBatchFun[0], 0);
        QCOMPARE(batchFile().at(0), char(0));
        click(dlg_->CommandFun);
        QVERIFY(!dlg_->Text2[0]->isVisible());
        click(dlg_->CommandFun);
        // The step box leaves flag 5 as it was, and Select None leaves it too, so the step box is
        // still checked after reopening.
        click(dlg_->Check2[5]); // the step box changes no flag
        QCOMPARE(gBatchFun[5], 1);
        click(dlg_->CommandSelNone);
        for (int i : {1, 4, 6, 7, 9, 10, 13, 14, 16, 17, 18})
            QCOMPARE(gBatchFun[i], 0);
        QCOMPARE(gBatchFun[8], 1);
        QCOMPARE(gBatchFun[5], 1);
        click(dlg_->CommandSelAll);
        QCOMPARE(gBatchFun[2], 1);
        QCOMPARE(batchFile().at(2), char(1));
        // A fresh dialog reads the flags again. Check2[2] shows unchecked even though Select All
        // set flag 2, just as it did on the first open.
        dlg_.reset();
        open();
        QVERIFY(dlg_->Check2[5]->isChecked());
        QVERIFY(!dlg_->Check2[2]->isChecked());
    }

    void inputRules()
    {
        open();
        // Option1[1] chooses a channel range and enables the range boxes. A typed 700 is cut to
        // 640, an empty start becomes 1, and a typed letter is dropped at once.
        click(dlg_->Option1[1]);
        QVERIFY(dlg_->Text1[0]->isEnabled());
        retype(dlg_->Text1[1], QStringLiteral("700"));
        QCOMPARE(dlg_->Text1[1]->text(), QStringLiteral("640"));
        retype(dlg_->Text1[0], QString());
        QCOMPARE(dlg_->Text1[0]->text(), QStringLiteral("1"));
        retype(dlg_->Text1[0], QStringLiteral("a5"));
        QCOMPARE(dlg_->Text1[0]->text(), QStringLiteral("5"));
        // A step of 1500 is cut to 1000. On Enter, the start frequency 145.0070 is corrected to
        // 145.00500 and the focus moves on.
        retype(dlg_->Text2[1], QStringLiteral("1500"));
        QCOMPARE(dlg_->Text2[1]->text(), QStringLiteral("1000"));
        retype(dlg_->Text2[0], QStringLiteral("145.0070"));
        QTest::keyClick(dlg_->Text2[0], Qt::Key_Return);
        QCOMPARE(dlg_->Text2[0]->text(), QStringLiteral("145.00500"));
        QVERIFY(!dlg_->Text2[0]->hasFocus());
        // Numbered names enable their number boxes.
        click(dlg_->Option6[1]);
        QVERIFY(dlg_->Text2[8]->isEnabled());
        retype(dlg_->Text2[8], QStringLiteral("0099"));
        retype(dlg_->Text2[9], QStringLiteral("12345"));
        QTest::keyClick(dlg_->Text2[9], Qt::Key_Return);
        QCOMPARE(dlg_->Text2[9]->text(), QStringLiteral("1234"));
        // Reverse and talk around exclude each other.
        click(dlg_->Check1[3]);
        click(dlg_->Check1[4]);
        QVERIFY(!dlg_->Check1[3]->isChecked());
        click(dlg_->Check1[3]);
        QVERIFY(!dlg_->Check1[4]->isChecked());
        // The encode tone follows the decode tone until "Default" is cleared.
        click(dlg_->CommandFun);
        // Check2[3] is an edit-items box, so the page switch is clicked on both sides of it to
        // return to the value page.
        click(dlg_->Check2[3]);
        click(dlg_->CommandFun);
        QVERIFY(!dlg_->Combo1[1]->isEnabled());
        click(dlg_->Check3[2]);
        QVERIFY(dlg_->Combo1[1]->isEnabled());
        click(dlg_->Check3[1]);
        QVERIFY(!dlg_->Combo1[1]->isEnabled());
    }

    void leavingRulesHoweverTheFocusLeaves_data()
    {
        // Each row covers one box and one way of leaving it. box is the Text2 index, and
        // firstNumber, when not null, is typed into Text2(8) first.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("firstNumber"); // Text2(8) before the box is typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<QString>("expected");
        const QString none;
        // Area mode GMRS: 400-480 and 136-174 MHz.
        QTest::newRow("rx start, tab") << 0 << none << "145.0070" << Leave::Tab << "145.00500";
        QTest::newRow("rx start, shift+tab") << 0 << none << "145.0125" << Leave::BackTab << "145.01250";
        QTest::newRow("rx start, click on a box") << 0 << none << "145.0070" << Leave::ClickBox << "145.00500";
        // An empty or out-of-band RX start becomes 400.00000, the lower limit under area 2.
        QTest::newRow("rx start empty, click on a switch") << 0 << none << "" << Leave::ClickSwitch << "400.00000";
        QTest::newRow("rx start outside the bands, tab") << 0 << none << "485" << Leave::Tab << "400.00000";
        QTest::newRow("rx start, enter") << 0 << none << "145.0070" << Leave::Enter << "145.00500";
        QTest::newRow("tx start, shift+tab") << 3 << none << "145.0070" << Leave::BackTab << "145.00500";
        QTest::newRow("tx start letters, click on a box") << 3 << none << "abc" << Leave::ClickBox << "400.00000";
        // Step boxes that are not a number, or are empty, become 0.
        QTest::newRow("decode step, tab") << 5 << none << "1x" << Leave::Tab << "0";
        QTest::newRow("decode step empty, click on a box") << 5 << none << "" << Leave::ClickBox << "0";
        QTest::newRow("encode step, shift+tab") << 6 << none << "1x" << Leave::BackTab << "0";
        QTest::newRow("encode step, click on a switch") << 6 << none << "x" << Leave::ClickSwitch << "0";
        QTest::newRow("first number, click on a box") << 8 << none << "12a" << Leave::ClickBox << "0";
        // The expected cut of the number step depends on Text2(8): with 0099 the typed 12345 ends
        // as 1234, with 0 the typed 77 ends as 7, and letters give 0.
        QTest::newRow("number step, tab") << 9 << "0099" << "12345" << Leave::Tab << "1234";
        QTest::newRow("number step, shift+tab") << 9 << "0" << "77" << Leave::BackTab << "7";
        QTest::newRow("number step, click on a switch") << 9 << "0099" << "12345" << Leave::ClickSwitch << "1234";
        QTest::newRow("number step letters, enter") << 9 << "0099" << "1x" << Leave::Enter << "0";
    }

    void leavingRulesHoweverTheFocusLeaves()
    {
        QFETCH(int, box);
        QFETCH(QString, firstNumber);
        QFETCH(QString, typed);
        QFETCH(Leave, leave);
        QFETCH(QString, expected);
        // Area 2 sets the band limits that the expected texts assume.
        resetDocument(2);
        open();
        // Make the box reachable.
        if (box == 5 || box == 6) {
            click(dlg_->CommandFun);
            click(dlg_->Check2[box == 5 ? 2 : 3]);
            click(dlg_->CommandFun);
            if (box == 6)
                click(dlg_->Check3[2]); // the encode tone of its own
        }
        if (box == 3)
            click(dlg_->Option3[2]);
        if (box == 8 || box == 9)
            click(dlg_->Option6[1]);
        if (!firstNumber.isNull())
            retype(dlg_->Text2[8], firstNumber);
        QLineEdit *t = dlg_->Text2[static_cast<std::size_t>(box)];
        QVERIFY(t->isVisible() && t->isEnabled());
        // The text must stand exactly as typed, so no rule runs while typing; the rules run only
        // once the focus leaves.
        retype(t, typed);
        QCOMPARE(t->text(), typed);

        switch (leave) {
        case Leave::Tab: QTest::keyClick(t, Qt::Key_Tab); break;
        case Leave::BackTab: QTest::keyClick(t, Qt::Key_Backtab, Qt::ShiftModifier); break;
        // Text2[7] serves as the other box, and Check1[0] as the switch, clicked through click so
        // the indicator is hit.
        case Leave::ClickBox: QTest::mouseClick(dlg_->Text2[7], Qt::LeftButton); break;
        case Leave::ClickSwitch: click(dlg_->Check1[0]); break;
        case Leave::Enter: QTest::keyClick(t, Qt::Key_Return); break;
        }
        // Whatever the way of leaving, the focus must end on another control of the dialog, not
        // stay in the box or go outside the dialog.
        QVERIFY(!t->hasFocus());
        QVERIFY(dlg_->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(t->text(), expected);
    }

    // Switching to another window must not correct the text. The rule still runs later, when Tab
    // leaves the box after the dialog has the focus back.
    void anotherWindowTakingTheFocusRunsNoRule()
    {
        resetDocument(2);
        open();
        QLineEdit *t = dlg_->Text2[0];
        retype(t, QStringLiteral("145.0070"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(t->text(), QStringLiteral("145.0070"));
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_.get()));
        // QTRY_VERIFY waits because the focus returns to the box only after the activation has
        // been handled.
        QTRY_VERIFY(t->hasFocus());
        QCOMPARE(t->text(), QStringLiteral("145.0070"));
        QTest::keyClick(t, Qt::Key_Tab);
        QCOMPARE(t->text(), QStringLiteral("145.00500"));
    }

    void tabbingRoundAndClosingKeepsTheDocument()
    {
        resetDocument(2);
        // The document gets three in-use channels at the off-step frequency 145.00700. Moving
        // through the dialog and closing it must leave the encoded document and the modified state
        // untouched.
        for (int k : {1, 2, 70}) {
            gFreData[k].InUse = 1;
            gFreData[k].RxFre = "145.00700";
            gFreData[k].TxFre = "145.00700";
            gFreData[k].Name = "CH " + std::to_string(k);
        }
        RecountZones();
        // The snapshot and the unmodified check are both taken after CopyDocToFile, so only
        // changes made by the dialog can show up.
        CopyDocToFile();
        const std::string before = EncodeDocument(gDocHead, gFreData);
        QVERIFY(!IsDocModified());

        open();
        click(dlg_->Option3[2]);
        click(dlg_->Option6[1]);
        // Saves the text of every Text2 box that exists, so the tabbing below can be checked to
        // change none of them.
        std::array<QString, 10> shown;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (dlg_->Text2[i])
                shown[i] = dlg_->Text2[i]->text();
        // Twice round every control of the value page.
        dlg_->Option1[0]->setFocus();
        // Eighty Tab presses go twice round the value page. Each press is sent to whatever widget
        // holds the focus, and that widget must stay inside the dialog.
        for (int n = 0; n < 80; ++n) {
            QWidget *w = QApplication::focusWidget();
            QVERIFY(w && dlg_->isAncestorOf(w));
            QTest::keyClick(w, Qt::Key_Tab);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (dlg_->Text2[i])
                QCOMPARE(dlg_->Text2[i]->text(), shown[i]); // the defaults pass their rules
        click(dlg_->CommandClose);
        QTRY_VERIFY(!dlg_->isVisible());

        // Closing without Apply leaves the encoded document exactly as before, and still
        // unmodified.
        QVERIFY(EncodeDocument(gDocHead, gFreData) == before);
        QVERIFY(!IsDocModified());
    }

    void applyReachesThePagesAndTheDocument()
    {
        // Channels 2 and 70 are in use before the run. The page and the edit dialog are opened on
        // channel 2 so the test can see Apply reach both.
        gFreData[2].InUse = 1;
        gFreData[2].RxFre = "145.00000";
        gFreData[2].TxFre = "145.00000";
        gFreData[70].InUse = 1;
        gFreData[70].RxFre = "145.00000";
        gFreData[70].TxFre = "145.00000";
        RecountZones();
        frmCommChInfo page;
        page.show();
        gEditRow = 2;
        FrmCHInfoEdit edit;
        edit.show();
        QCOMPARE(edit.Text1->text(), QStringLiteral("145.00000"));

        open();
        // The range is 4 to 1, the start 146 MHz and the step 12.5 kHz. The range is taken low to
        // high, so channel n gets 146 + (n − 1) × 0.0125 MHz: channel 2 gets 146.01250 and channel
        // 4 gets 146.03750. The name REP and power index 2 are applied too, and checked on
        // channels 3 and 2.
        click(dlg_->Option1[1]);
        retype(dlg_->Text1[0], QStringLiteral("4"));
        retype(dlg_->Text1[1], QStringLiteral("1"));
        retype(dlg_->Text2[0], QStringLiteral("146"));
        retype(dlg_->Text2[1], QStringLiteral("12.5"));
        retype(dlg_->Text2[7], QStringLiteral("REP"));
        chooseByKeys(dlg_->Combo1[4], 2);
        // With Check4 set, channel 70, outside the range, ends unused. The channel count becomes 4
        // and Zone[1].Used drops to 0.
        click(dlg_->Check4);
        click(dlg_->CommandApply);

        QCOMPARE(gFreData[1].RxFre.trimmed(), std::string("146.00000"));
        QCOMPARE(gFreData[4].RxFre.trimmed(), std::string("146.03750"));
        QCOMPARE(gFreData[4].TxFre.trimmed(), std::string("146.03750"));
        QCOMPARE(gFreData[3].Name.trimmed(), std::string("REP"));
        QCOMPARE(gFreData[2].Power, Integer(2));
        QCOMPARE(gFreData[70].InUse, Integer(0)); // outside the range
        QCOMPARE(gDocHead.ChCount, Integer(4));
        QCOMPARE(gDocHead.Zone[1].Used, Integer(0));
        // Apply refreshes the page's grid row and the open edit dialog's boxes without reopening
        // either.
        QCOMPARE(page.MSFlexGrid1->TextMatrix(4, 1), QStringLiteral("146.03750"));
        QCOMPARE(edit.Text1->text(), QStringLiteral("146.01250"));
        QCOMPARE(edit.Text3->text(), QStringLiteral("REP"));
        // The dialog stays open for another run.
        QVERIFY(dlg_->isVisible());
    }

    void screenshotInBothLanguages()
    {
        // shots is indexed by language minus one and by page. The four images are laid out two by
        // two with 10-pixel gaps, languages side by side and pages one above the other.
        QImage shots[2][2];
        for (int language : {1, 2}) {
            InitLanguage(language);
            open();
            for (int page : {0, 1}) {
                if (page == 1)
                    click(dlg_->CommandFun);
                shots[language - 1][page] = dlg_->grab().toImage();
                // Every caption fits its control.
                for (QAbstractButton *b : dlg_->findChildren<QAbstractButton *>())
                    if (b->isVisible())
                        QVERIFY2(b->width() >= b->sizeHint().width() || qobject_cast<QPushButton *>(b),
                                 qPrintable(b->objectName() + QLatin1Char(' ') + b->text()));
                for (QLabel *l : dlg_->findChildren<QLabel *>())
                    if (l->isVisible())
                        QVERIFY2(l->x() >= 0 && l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
            }
            dlg_.reset();
        }
        const int w = shots[0][0].width(), h = shots[0][0].height();
        QImage all(2 * w + 10, 2 * h + 10, QImage::Format_RGB32);
        all.fill(Qt::white);
        QPainter p(&all);
        for (int l = 0; l < 2; ++l)
            for (int page = 0; page < 2; ++page)
                p.drawImage(l * (w + 10), page * (h + 10), shots[l][page]);
        p.end();
        // The composite is written to a screenshots folder beside the build's binary directory,
        // which is created if needed.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(all.save(dir + QStringLiteral("/batch.png")));
    }

    void chineseCaptions()
    {
        // InitLanguage(2) runs before the dialog is created, so the dialog builds its captions and
        // lists in Chinese and the no-tone entry becomes 无.
        InitLanguage(2);
        open();
        QCOMPARE(dlg_->Check1[2]->text(), QStringLiteral("扫描添加"));
        QCOMPARE(dlg_->Combo1[0]->itemText(0), QStringLiteral("无"));
        // Only labels on the value page, Frame1, are checked; hidden ones are excused.
        for (QLabel *l : dlg_->Frame1->findChildren<QLabel *>())
            QVERIFY2(l->isHidden() || l->x() >= 0, qPrintable(l->objectName()));
    }
};

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
