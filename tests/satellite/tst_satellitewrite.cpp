// The satellite page in the running program against the simulated radio:
// positions read from the radio, a CSV table loaded and edited, the write
// of the satellite area, and the positions kept in the document file.

#include "../transfer/main_window_fixture.h"

#include "core/document/DocFile.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "pages/satellite/Frm_Satellite.h"
#include "pages/satellite/SatGridRules.h"
#include "pages/satellite/SatRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <fstream>

using namespace SatGrid;

namespace {

const char *const kCsv =
    "\"isOk\",\"TLE_Name\",\"TLE_Line1\",\"TLE_Line2\",\"rxFreq1\",\"txFreq1\",\"TxCdt\",\"RxCdt\","
    "\"EnCtc\",\"DeCtc\",\"EnDcs\",\"DeDcs\",\"AprsTxFreq\",\"ArmTxCdt\",\"ArmCtc\",\"ArmDcs\"\r\n"
    "\"1\",\"ISS (ZARYA)\",\"25544U 98067A   24001.5\",\"51.6416 247.4627 0006703 130.5360 325.0288 15.7212\","
    "\"43780000\",\"14599000\",\"1\",\"0\",\"67.0\",,,,\"14582500\",\"2\",,\"D023N\"\r\n"
    "\"1\",\"NO LINE\",\"\",\"X\",\"1\",\"1\",\"0\",\"0\",,,,,\"0\",\"0\",,\r\n"
    "\"0\",\"AO-7\",\"07530U 74089B   24001.5\",\"101.9 1\",\"14595000\",\"43212500\",\"0\",\"0\",,,,,\"\",\"0\",,\r\n";

} // namespace

// Each test runs between init, which starts a fresh main window on a simulator whose memory holds
// fixed positions, and cleanup, which removes any page still open and ends the fixture.
class tst_SatelliteWrite : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowOnSimulator> fx;

    TransferController &controller() { return *TransferController::current(); }
    // Returns the first visible top-level Frm_Satellite, or nullptr while none is shown. Callers
    // poll it because the page appears only after the menu action has been handled.
    static Frm_Satellite *openedPage()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<Frm_Satellite *>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
    // Row and col are the grid's 1-based cell numbers, as used by TextMatrix, so the model index
    // takes row - 1 and col - 1. scrollTo brings the cell into view first. The cell rectangle is
    // then shifted by the viewport's position so the click lands at viewport coordinates.
    void clickCell(Frm_Satellite *page, int row, int col)
    {
        FlexGrid *g = page->MSHFlexGrid1;
        g->scrollTo(g->model()->index(row - 1, col - 1));
        const QPoint p = g->cellRect(row, col).center() - g->viewport()->pos();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        RegisterKnownPages();
        QVERIFY(fx->show());
        // The memory starts from the document image for the current area. It is changed before
        // start so the simulated radio already holds these bytes when the test reads it.
        radiosim::Bytes mem = radioMemoryOfDocument(std::uint8_t(gAreaCode));
        // The radio's fixed positions: beacon on Fix 2 at 35 40.50 N, 139 45.25 E.
        const std::uint8_t positions[67] = {2, 5, 1,                    // settings
                                            0, 35, 0, 0, 0, 0, 0, 0,    // LatDegree
                                            0, 40, 0, 0, 0, 0, 0, 0,    // LatMinute
                                            0, 50, 0, 0, 0, 0, 0, 0,    // LatHundredth
                                            0, 0, 0, 0, 0, 0, 0, 0,     // NorthSouth
                                            0, 139, 0, 0, 0, 0, 0, 0,   // LonDegree
                                            0, 45, 0, 0, 0, 0, 0, 0,    // LonMinute
                                            0, 25, 0, 0, 0, 0, 0, 0,    // LonHundredth
                                            0, 1, 0, 0, 0, 0, 0, 0};    // EastWest
        // Three settings bytes are followed by eight fields of eight bytes, one byte per fix, so
        // index 1 of each field is Fix 2. The 67 bytes stop where the zero checks below begin.
        std::copy(std::begin(positions), std::end(positions), mem.begin() + 0x50000);
        QVERIFY(fx->start(mem));
    }
    void cleanup()
    {
        // A page left open by a failing check is deleted here so the next init starts without one.
        if (Frm_Satellite *p = openedPage())
            delete p;
        MainWindowOnSimulator::finish(fx);
    }

    void readEditWriteAndSave()
    {
        // A radio read brings the radio's positions into the document.
        QVERIFY(fx->read()); // the set-up's document is discarded
        QCOMPARE(gDocHead.GpsPos.LatDegree[1], Integer(35));

        fx->win->action(QStringLiteral("menuGPS"))->trigger();
        Frm_Satellite *page = nullptr;
        QTRY_VERIFY((page = openedPage()));
        QVERIFY(page->isModal());
        // The boxes show decimal degrees: 35 + 40.50 / 60 = 35.67500, and 139 + 45.25 / 60 =
        // 139.754166…, which rounds to 139.75417.
        QCOMPARE(page->latBox[1]->text(), QStringLiteral("35.67500"));
        QCOMPARE(page->lonBox[1]->text(), QStringLiteral("139.75417"));
        QCOMPARE(page->SSTTab0->currentIndex(), 1);
        // Index 1 matches the EastWest byte 1 stored for Fix 2.
        QCOMPARE(page->ewList[1]->currentIndex(), 1);

        // Fix 2 moves; Save Data puts it into the document.
        QTest::mouseClick(page->SSTab1->tabBar(), Qt::LeftButton, {}, page->SSTab1->tabBar()->tabRect(0).center());
        page->latBox[1]->setFocus();
        // Ctrl+A selects the old text so the typed value replaces it.
        QTest::keyClick(page->latBox[1], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(page->latBox[1], QStringLiteral("48.8584"));
        QTest::mouseClick(page->cmdSaveData, Qt::LeftButton);
        // 48.8584 degrees splits into 48 degrees and 0.8584 × 60 = 51.504 minutes, stored as
        // minute 51 and hundredth 50.
        QCOMPARE(gDocHead.GpsPos.LatDegree[1], Integer(48));
        QCOMPARE(gDocHead.GpsPos.LatMinute[1], Integer(51));
        QCOMPARE(gDocHead.GpsPos.LatHundredth[1], Integer(50));

        // A CSV table, one value edited in the grid.
        QTest::mouseClick(page->SSTab1->tabBar(), Qt::LeftButton, {}, page->SSTab1->tabBar()->tabRect(1).center());
        const QString csv = fx->path(QStringLiteral("sats.csv"));
        std::ofstream(csv.toStdString(), std::ios::binary) << kCsv;
        // When Load Table asks for a file, the fixture's file dialog answers with this path.
        fx->files.answers = {csv};
        QTest::mouseClick(page->cmdLoadTable, Qt::LeftButton);
        QCOMPARE(page->MSHFlexGrid1->TextMatrix(1, ColName), QStringLiteral("ISS (ZARYA)"));
        clickCell(page, 1, ColRx);
        QTest::keyClicks(page->Text1, QStringLiteral("43679500"));
        // Clicking row 3 ends the edit of row 1's receive frequency. Row 3 holds AO-7, because the
        // grid keeps the "NO LINE" row in position 2.
        clickCell(page, 3, ColWrite);
        QTest::keyClick(page->Combo1, Qt::Key_Down); // AO-7: Yes

        // The write: buttons off and the page held open until it ends.
        QSignalSpy progress(page->ProgressBar1, &QProgressBar::valueChanged);
        bool heldWhileWriting = false;
        bool secondRefused = false;
        // The callback runs while the success message is on screen, so it sees the page and
        // controller during the write. It ignores the confirmation question and records whether
        // the page is busy, its buttons are disabled, close() is refused, and a new read or
        // satellite write is refused.
        fx->messages.onShow = [&](const TestMessages::Shown &m) {
            if (m.text != QLatin1String("Write Satelite Data Success!"))
                return;
            heldWhileWriting = page->busy() && !page->cmdWriteData->isEnabled() &&
                               !page->cmdLoadTable->isEnabled() && !page->close();
            secondRefused = !controller().readFromRadio() && !controller().writeSatellite({});
        };
        fx->messages.clear();
        // The single Ok answers the confirmation question that comes before the write.
        fx->messages.answers = {MsgResult::Ok};
        // Frames are counted from here so the checks below see only the frames sent by this write.
        const std::size_t framesBefore = fx->sim.frameCount();
        // A QPointer becomes null when the page is deleted, which lets the test see the page close
        // itself.
        QPointer<Frm_Satellite> alive(page);
        QTest::mouseClick(page->cmdWriteData, Qt::LeftButton);
        QVERIFY(fx->waitText(QStringLiteral("Write Satelite Data Success!")));
        QCOMPARE(fx->messages.texts(),
                 QStringList({QStringLiteral("Will be written to the radio GPS Satellite Data, continue?"),
                              QStringLiteral("Write Satelite Data Success!")}));
        QVERIFY(heldWhileWriting);
        QVERIFY(secondRefused);
        QTRY_VERIFY(!alive); // the page closes itself
        QTRY_VERIFY(!controller().busy());
        QList<int> values;
        for (const auto &args : progress)
            values << args.at(0).toInt();
        // One progress value is reported after each of the two blocks.
        QCOMPARE(values, QList<int>({67, 100}));

        // The frames: handshake, the two blocks, the end.
        const std::vector<radiosim::Frame> frames = fx->sim.frames();
        // Exactly four frames: the PROGRAM handshake, two data blocks and the END frame.
        QCOMPARE(frames.size() - framesBefore, std::size_t(4));
        const radiosim::Bytes &hello = frames[framesBefore].bytes;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(hello.data()), int(hello.size())),
                 QByteArray("PROGRAM\0", 8));
        for (int b = 0; b < 2; ++b) {
            const radiosim::Bytes &f = frames[framesBefore + 1 + std::size_t(b)].bytes;
            // Each block frame is 4104 bytes. Data runs from byte 6 to byte 4101 (4096 bytes),
            // byte 4102 is the low byte of the sum of bytes 1 to 4101, and byte 4103 is 0x06.
            QCOMPARE(f.size(), std::size_t(4104));
            QCOMPARE(f[0], std::uint8_t('W'));
            QCOMPARE(f[2], std::uint8_t(0x05));
            QCOMPARE(f[3], std::uint8_t(b == 0 ? 0x00 : 0x10));
            unsigned sum = 0;
            for (std::size_t k = 1; k <= 4101; ++k)
                sum += f[k];
            QCOMPARE(f[4102], std::uint8_t(sum & 0xFF));
            QCOMPARE(f[4103], std::uint8_t(0x06));
        }
        const radiosim::Bytes &second = frames[framesBefore + 2].bytes;
        // In the second block, everything from data offset 0x881 to the checksum is zero, past the
        // last address the memory check below covers.
        QVERIFY(std::all_of(second.begin() + 6 + 0x881, second.begin() + 4102, [](auto v) { return v == 0; }));
        const radiosim::Bytes &end = frames[framesBefore + 3].bytes;
        QCOMPARE(end, (radiosim::Bytes{'E', 'N', 'D', 0xFF}));

        // The radio memory 0x50000 .. 0x51880.
        const radiosim::Bytes mem = fx->sim.memory();
        auto at = [&](std::size_t address) { return mem[0x50000 + address]; };
        QCOMPARE(at(0), std::uint8_t(2));
        // Each field starts 8 bytes after the previous one: LatDegree at 3, LatMinute at 11,
        // LatHundredth at 19, LonDegree at 35 and EastWest at 59. The + 1 selects Fix 2.
        QCOMPARE(at(3 + 1), std::uint8_t(48));      // LatDegree(1)
        QCOMPARE(at(11 + 1), std::uint8_t(51));     // LatMinute(1)
        QCOMPARE(at(19 + 1), std::uint8_t(50));     // LatHundredth(1)
        QCOMPARE(at(35 + 1), std::uint8_t(139));    // LonDegree(1)
        QCOMPARE(at(59 + 1), std::uint8_t(1));      // EastWest(1)
        // Bytes 67 to 127, between the position fields and the first slot at 0x80, stay zero.
        for (std::size_t k = 67; k < 128; ++k)
            QCOMPARE(at(k), std::uint8_t(0));
        // Slot 0: the ISS as edited.
        const std::size_t s0 = 0x80;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&mem[0x50000 + s0]), 8), QByteArray("ISS (ZAR"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&mem[0x50000 + s0 + 8]), 25),
                 QByteArray("25544U 98067A   24001.5\0\0", 25));
        // Bytes 96 to 119 of a slot hold the frequencies and tone settings, each listed in the
        // order of the CSV columns.
        const radiosim::Bytes tail(mem.begin() + 0x50000 + s0 + 96, mem.begin() + 0x50000 + s0 + 120);
        QCOMPARE(tail, (radiosim::Bytes{0x0C, 0x7F, 0x9A, 0x02,   // 43679500 as edited
                                        0x58, 0xC3, 0xDE, 0x00,   // 14599000
                                        1, 0, 1, 0,               // TxCdt, RxCdt, EnCtc 67.0, DeCtc
                                        0, 0, 0, 0,               // EnDcs, DeDcs
                                        0xE4, 0x82, 0xDE, 0x00,   // 14582500
                                        2, 0, 19, 0}));           // Arm: DCS D023N
        // Slot 1: AO-7 (the row without element line 1 takes no slot).
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&mem[0x50000 + 0x280]), 8),
                 QByteArray("AO-7\0\0\0\0", 8));
        // Slots are 0x200 bytes apart, so slot 1 starts at 0x280; offset 112 is the APRS
        // frequency, following the layout above (96 + 16).
        QCOMPARE(mem[0x50000 + 0x280 + 112], std::uint8_t(0xFF)); // empty APRS frequency
        // Only two rows take slots, so everything from the third slot at 0x480 through 0x1880
        // stays zero.
        for (std::size_t k = 0x480; k <= 0x1880; ++k)
            QCOMPARE(at(k), std::uint8_t(0));

        // The positions stay in the document file.
        gDocFileName = fx->path(QStringLiteral("sat.dat")).toStdString();
        // Saving, clearing GpsPos and reopening proves that the values come back from the file
        // rather than staying in memory.
        QVERIFY(SaveDocFile());
        gDocHead.GpsPos = GpsPosRec{};
        QVERIFY(OpenDocFile());
        QCOMPARE(gDocHead.GpsPos.LatMinute[1], Integer(51));
        // Set[0] is the settings byte 2 that was read from the radio at the start.
        QCOMPARE(gDocHead.GpsPos.Set[0], Integer(2));
    }
};

QTEST_MAIN(tst_SatelliteWrite)
#include "tst_satellitewrite.moc"
