// The signalling pages inside the real main window: values read from the
// simulated radio show on them; their edits survive Save and reopen and
// reach the radio memory at their region in a write.

#include "../transfer/main_window_fixture.h"

#include "core/document/Defaults.h"
#include "core/document/DocFile.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "pages/signalling/Frm2Tone.h"
#include "pages/signalling/FrmDTMF.h"
#include "pages/signalling/FrmFleetSync.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

// Runs the signalling pages inside the main window against a simulated radio. Values travel from
// radio memory to the pages, from the pages to a saved file and back, and from the document to the
// memory written to the radio.
class tst_SignallingMain : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowOnSimulator> fx;

    // Saves under a name, clears the open document, and opens the file again.
    void saveAndReopen(const std::function<void()> &clobber)
    {
        const QString path = fx->path(QStringLiteral("signalling.dat"));
        QVERIFY(fx->saveAs(path));
        clobber();
        // Makes the document match the file copy, so Open sees nothing unsaved and asks no
        // question before loading.
        gFileDocHead = gDocHead; // unmodified: Open asks nothing
        QVERIFY(fx->open(path));
    }
    radiosim::Bytes radioBytes(int address, int count)
    {
        // A copy of the simulator's memory, sliced from address for count bytes.
        const radiosim::Bytes mem = fx->sim.memory();
        return radiosim::Bytes(mem.begin() + address, mem.begin() + address + count);
    }
    static radiosim::Bytes codeBytes(std::initializer_list<int> digits)
    {
        // A 16-byte code slot with the given digits at the start and 0xFF filling the rest, such
        // as {1, 2, 0xE} followed by thirteen 0xFF.
        radiosim::Bytes b(16, 0xFF);
        int i = 0;
        for (int d : digits)
            b[i++] = std::uint8_t(d);
        return b;
    }
    // Opens a modal page from its Edit menu item and runs f on it.
    template <typename Page>
    void onPage(const char *item, std::function<void(Page *)> f)
    {
        bool ran = false;
        // The handler is registered before the menu click because the modal page blocks inside the
        // click until it closes.
        onModal([&](QWidget *w) {
            auto *page = qobject_cast<Page *>(w);
            QVERIFY(page);
            f(page);
            ran = true;
            // If f did not close the page, rejecting it here ends the modal loop so the menu click
            // returns.
            if (page->isVisible())
                page->reject();
        });
        QVERIFY(clickMenuItem(fx->win.get(), "mnuEdit", item));
        QTRY_VERIFY(ran);
    }
    static void clickCell(FlexGrid *grid, int row, int col)
    {
        // The model index counts from 0 while grid rows and columns count from 1, so the cell is
        // scrolled into view before its rectangle is clicked.
        grid->scrollTo(grid->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center() - grid->viewport()->pos());
    }
    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        // The channel page is registered as a fake so the main window can open it without the real
        // page.
        RegisterKnownPages();
        PageRegistry::add(QStringLiteral("frmCommChInfo"), NewFakeChannelPage);
        QVERIFY(fx->show());
    }
    void cleanup() { MainWindowOnSimulator::finish(fx); }

    void dtmfPage()
    {
        // The radio holds M1 12* and the ID 456; the open document does not.
        DtmfSettings &d = gDocHead.Signal.Dtmf;
        // These values are set before start and cleared by InitDTMFData afterwards, so what the
        // page shows after read() must have come from the radio.
        d.Codes[0].Code = "12E";
        d.Codes[0].Len = 3;
        d.Codes[0].Used = 1;
        d.Id = "456";
        QVERIFY(fx->start());
        InitDTMFData();
        QVERIFY(fx->read());

        onPage<FrmDTMF>("mnuDTMF", [&](FrmDTMF *page) {
            QCOMPARE(page->Text2[0]->text(), QStringLiteral("12*"));
            QCOMPARE(page->Text3->text(), QStringLiteral("456"));
            // "789#" is stored as "789F", with # becoming digit F.
            typeInto(page->Text2[1], QStringLiteral("789#"));
            typeInto(page->Text2[DtmfRules::kKillBox], QStringLiteral("456"));
            QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        });
        QCOMPARE(gDocHead.Signal.Dtmf.Codes[1].Code.trimmedBytes(), std::string("789F"));

        // The clobber resets DTMF, so after reopening, the values can only have come from the
        // saved file.
        saveAndReopen([] { InitDTMFData(); });
        QCOMPARE(gDocHead.Signal.Dtmf.Codes[1].Code.trimmedBytes(), std::string("789F"));
        // The kill code typed as "456" comes back from the file as "457", and the page shows that
        // stored value.
        QCOMPARE(gDocHead.Signal.Dtmf.Kill.Code.trimmedBytes(), std::string("457"));
        onPage<FrmDTMF>("mnuDTMF", [&](FrmDTMF *page) {
            QCOMPARE(page->Text2[0]->text(), QStringLiteral("12*"));
            QCOMPARE(page->Text2[1]->text(), QStringLiteral("789#"));
            QCOMPARE(page->Text2[DtmfRules::kKillBox]->text(), QStringLiteral("457"));
        });

        QVERIFY(fx->write());
        // Each code fills a 16-byte slot padded with 0xFF. Code 1 is at 0xE260 and code 2 at
        // 0xE270, 16 bytes apart.
        QCOMPARE(radioBytes(0xE260, 16), codeBytes({1, 2, 0xE}));
        QCOMPARE(radioBytes(0xE270, 16), codeBytes({7, 8, 9, 0xF}));
        QCOMPARE(radioBytes(0xE238, 16), codeBytes({4, 5, 7}));
        // The ID is written as three raw digits with no padding.
        QCOMPARE(radioBytes(0xE210, 3), (radiosim::Bytes{4, 5, 6}));
        QCOMPARE(radioBytes(0xE258, 2), (radiosim::Bytes{0xFC, 0xFF}));
    }

    void newDocumentDtmfResetTimeReachesTheRadio()
    {
        fx->win->LoadNewDoc();
        QCOMPARE(gDocHead.Signal.Dtmf.ResetTime, Integer(0));
        QVERIFY(fx->start());
        // The new document's reset time 0 reaches the radio as it stands before the page is
        // opened.
        QCOMPARE(radioBytes(0xE207, 1), radiosim::Bytes{0});
        onPage<FrmDTMF>("mnuDTMF", [&](FrmDTMF *page) {
            QCOMPARE(page->Combo1[DtmfRules::ListResetTime]->currentText(), QStringLiteral("10"));
            QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        });
        QCOMPARE(gDocHead.Signal.Dtmf.ResetTime, Integer(10));
        QVERIFY(fx->write());
        // After OK stores the shown "10", a write carries the 10 to the radio.
        QCOMPARE(radioBytes(0xE207, 1), radiosim::Bytes{10});
    }

    void twoTonePage()
    {
        // The radio holds entry 3 (1000.0 Hz, 1500.0 Hz, FIRE) and decode tone A 500.0 Hz.
        TwoToneSettings &t = gDocHead.Signal.TwoTone;
        t.Entries[3].Empty = 0;
        // Tones are kept in tenths of a hertz: 10000 shows as "1000.0", while decode tone 5000
        // shows as "500".
        t.Entries[3].ToneA = 10000;
        t.Entries[3].ToneB = 15000;
        t.Entries[3].Name = "FIRE";
        t.Tone[0] = 5000;
        QVERIFY(fx->start());
        Init2ToneData();
        InitSignalData();
        QVERIFY(fx->read());

        onPage<Frm2Tone>("mnutone2", [&](Frm2Tone *page) {
            FlexGrid *grid = page->MSHFlexGrid1;
            QCOMPARE(grid->TextMatrix(3, 1), QStringLiteral("1000.0"));
            QCOMPARE(grid->TextMatrix(3, 2), QStringLiteral("1500.0"));
            QCOMPARE(grid->TextMatrix(3, 3), QStringLiteral("FIRE"));
            QCOMPARE(page->Text2[0]->text(), QStringLiteral("500"));
            clickCell(grid, 4, 1);
            QTRY_VERIFY(page->Text1->hasFocus());
            // A new tone of 2000 Hz is stored as 20000.
            QTest::keyClicks(page->Text1, QStringLiteral("2000"));
            QTest::keyClick(page->Text1, Qt::Key_Return);
            // A second Enter on an empty editor leaves tone B unset, stored as 0, and moves on to
            // the name box.
            QTest::keyClick(page->Text1, Qt::Key_Return);  // no B tone
            QTRY_VERIFY(page->Text3->hasFocus());
            QTest::keyClicks(page->Text3, QStringLiteral("EMS"));
            QTest::keyClick(page->Text3, Qt::Key_Return);
            page->Check1->setFocus();
            QTest::keyClick(page->Check1, Qt::Key_Space);
            QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        });
        QCOMPARE(gDocHead.Signal.TwoTone.Entries[4].ToneA, Long(20000));

        saveAndReopen([] {
            Init2ToneData();
            InitSignalData();
        });
        const TwoToneSettings &r = gDocHead.Signal.TwoTone;
        QCOMPARE(r.Entries[4].ToneA, Long(20000));
        QCOMPARE(r.Entries[4].ToneB, Long(0));
        QCOMPARE(r.Entries[4].Name.trimmed(), std::string("EMS"));
        QCOMPARE(r.SideTone, Integer(1));
        onPage<Frm2Tone>("mnutone2", [&](Frm2Tone *page) {
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(4, 1), QStringLiteral("2000.0"));
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(3, 3), QStringLiteral("FIRE"));
            QVERIFY(page->Check1->isChecked());
        });

        QVERIFY(fx->write());
        // The entry at 0xE440 holds tone A 20000 as the big-endian bytes 0x4E 0x20, then 0xFF 0xFF
        // for the missing tone B, then the name padded with zeros.
        QCOMPARE(radioBytes(0xE440, 16),
                 (radiosim::Bytes{0x4E, 0x20, 0xFF, 0xFF, 'E', 'M', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // Entry 3 sits 16 bytes lower, with 10000 and 15000 as 0x2710 and 0x3A98.
        QCOMPARE(radioBytes(0xE430, 4), (radiosim::Bytes{0x27, 0x10, 0x3A, 0x98}));
        QCOMPARE(radioBytes(0xE404, 1), radiosim::Bytes{1});
        // Decode tone A 5000 is written big-endian as 0x13 0x88.
        QCOMPARE(radioBytes(0xE514, 2), (radiosim::Bytes{0x13, 0x88}));
    }

    void fleetSyncPage()
    {
        // A document file holds an own fleet and one pair of the fleet list.
        OptionRec &o = gDocHead.Option;
        o.FleetSet.OwnFleet = 51;
        o.FleetSet.OwnId = 2;
        o.FleetIdCount = 1;
        // Row 4, fleet 0 and ID 11, which the page shows as "All" and "1010".
        o.FleetIds[1] = {4, 0, 11};
        saveAndReopen([] {
            InitFleetSyncSet(gDocHead.Option.FleetSet);
            gDocHead.Option.FleetIdCount = 0;
        });

        // The page sits behind the hidden (and so disabled) menu item; its
        // click opens the page as a child window.
        QAction *item = fx->win->action(QStringLiteral("mnuFleetSync"));
        QVERIFY(!item->isVisible());
        QVERIFY(!item->isEnabled());
        // Enabling the action is needed because trigger() does nothing on a disabled action.
        item->setEnabled(true);
        item->trigger();
        // This page opens as a child window rather than a modal, so it is looked up by name
        // instead of through onPage.
        auto *page = fx->page<FrmFleetSync>("FrmFleetSync");
        QVERIFY(page);
        QCOMPARE(page->Combo1[FleetSyncRules::ListOwnFleet]->currentText(), QStringLiteral("150"));
        QCOMPARE(page->Combo1[FleetSyncRules::ListOwnId]->currentText(), QStringLiteral("1001"));
        QCOMPARE(page->MSFlexGrid1->TextMatrix(4, 1), QStringLiteral("All"));
        QCOMPARE(page->MSFlexGrid1->TextMatrix(4, 2), QStringLiteral("1010"));

        // An empty row-6 cell takes "200", which becomes entry 2 with fleet 101 and ID "All".
        clickCell(page->MSFlexGrid1, 6, 1);
        QTRY_VERIFY(page->Text1->hasFocus());
        QTest::keyClicks(page->Text1, QStringLiteral("200"));
        QTest::keyClick(page->Text1, Qt::Key_Tab);
        page->SSTab1->setCurrentIndex(0);
        QComboBox *timer = page->Combo1[FleetSyncRules::ListMessageTimer];
        timer->setFocus();
        QTRY_VERIFY(timer->hasFocus());
        // Down moves the message timer from its default 10 to 11, stored at once.
        QTest::keyClick(timer, Qt::Key_Down);
        QTest::mouseClick(page->CommandClose, Qt::LeftButton);
        // Closing the page must remove the child window before the next save.
        QTRY_VERIFY(!fx->page("FrmFleetSync"));

        saveAndReopen([] {
            InitFleetSyncSet(gDocHead.Option.FleetSet);
            gDocHead.Option.FleetIdCount = 0;
        });
        // o still refers to gDocHead.Option, so these read the values reopened from the file.
        QCOMPARE(o.FleetSet.OwnFleet, Integer(51));
        QCOMPARE(o.FleetSet.MessageTimer, Long(11));
        QCOMPARE(o.FleetIdCount, Integer(2));
        QCOMPARE(o.FleetIds[2].Row, Integer(6));
        QCOMPARE(o.FleetIds[2].Fleet, Integer(101));
        QCOMPARE(o.FleetIds[2].Id, Long(0));
        // The action stays enabled from before, so a second trigger reopens the page on the
        // reloaded values.
        item->trigger();
        page = fx->page<FrmFleetSync>("FrmFleetSync");
        QVERIFY(page);
        QCOMPARE(page->MSFlexGrid1->TextMatrix(6, 1), QStringLiteral("200"));
        QCOMPARE(page->MSFlexGrid1->TextMatrix(6, 2), QStringLiteral("All"));
        QCOMPARE(page->Combo1[FleetSyncRules::ListMessageTimer]->currentText(), QStringLiteral("11"));
    }
};

QTEST_MAIN(tst_SignallingMain)
#include "tst_signalling_main.moc"
