// The transfer controller and its windows end to end: the real serial port,
// link and step machine against the simulated radio, with short timings.

#include "core/freq/Freq.h"
#include "core/image/CommData.h"
#include "core/image/CommFrame.h"
#include "core/image/ImageText.h"
#include "core/image/Validate.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Clock.h"
#include "core/platform/Ini.h"
#include "forms/TestMessages.h"
#include "shell/transfer/FrmComSet.h"
#include "shell/transfer/FrmEMG.h"
#include "shell/transfer/FrmProgress.h"
#include "shell/transfer/TransferController.h"
#include "shell/transfer/TransferHost.h"
#include "tests/common/SampleDocument.h"
#include "tools/radio-sim/RadioSim.h"
#include "transfer_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace {

// Stands in for the main window by counting each call. Each test sets the answers the controller
// gets (commitOk, keepAnswer) and a hook run on commit.
class FakeHost : public TransferHost {
public:
    QWidget *hostWindow() override { return nullptr; }
    void closeAllPages() override { ++closed; }
    bool commitPendingEdits() override
    {
        ++committed;
        if (onCommit)
            onCommit();
        return commitOk;
    }
    void documentReplaced() override
    {
        ++replaced;
        // The file name and new flag are recorded at the moment of the call, to check that the
        // read renames the document before telling the host.
        fileAtReplace = gDocFileName;
        newAtReplace = gIsNewDoc;
    }
    bool keepOrSaveDocument() override
    {
        ++asked;
        return keepAnswer;
    }
    void documentKept() override { ++kept; }

    int asked = 0;
    bool keepAnswer = true;
    int kept = 0;
    int closed = 0;
    int committed = 0;
    int replaced = 0;
    bool commitOk = true;
    // Runs inside commitPendingEdits, to play an edit still in a page's editor.
    std::function<void()> onCommit;
    std::string fileAtReplace;
    int newAtReplace = -1;
};

// A document that encodes without problems, different in every region
// from a fresh one.
void fillDocument(int area)
{
    // The area flag and GPS option are reset and the band mode applied after filling, so the
    // document's limits follow the area given.
    FillSampleDocument(gDocHead, gFreData, area);
    gAreaFlag = 0;
    gGpsOption = 0;
    ApplyBandMode();
}

} // namespace

class TransferTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readReplacesDocumentAndNamesItUntitled();
    void readThenWriteLeavesRadioUnchanged();
    void writeOfAnotherDocumentKeepsRadioOwnedBytes();
    void writeRefusesDocumentThatDoesNotValidate();
    void writeStoresPendingEditsFirst();
    void writeAreaCheck_data();
    void writeAreaCheck();
    void modelMismatch_data();
    void modelMismatch();
    void radioInfoShowsRadioValuesOnly();
    void busyFlagRefusesSecondStart();
    void progressWindowCannotBeClosedWhileRunning();
    void communicationErrorEndsTransfer();
    void cancelAtConfirmation();
    void readStoppedAtTheSaveQuestion();
    void brokenWriteSaysTheRadioMayHoldAPartlyWrittenMemory();
    void openFailureNamesReason_data();
    void openFailureNamesReason();
    void portDialogListsAndTakesTypedPath();
    void portDialogFollowsDevices();
    void portDialogTypedPathSurvivesTheRefresh();
    void radioInfoViewCaptions();
    void problemListIsCut();
    void pictureAndSatelliteWrites();
    void messagesInChinese();

private:
    void startSim(radiosim::Options options = {});
    bool waitEnd(QSignalSpy &spy, int ms = 20000);
    QStringList texts() const { return msgs_->texts(); }

    QTemporaryDir dir_;
    std::unique_ptr<radiosim::RadioSim> sim_;
    std::unique_ptr<TestMessages> msgs_;
    std::unique_ptr<Messages::Scope> scope_;
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<TransferController> ctl_;
};

void TransferTest::initTestCase()
{
    // The language files are copied into a temporary program directory, so text lookups and the
    // settings file the tests write stay there.
    QVERIFY(dir_.isValid());
    const std::filesystem::path root = dir_.path().toStdString();
    std::filesystem::create_directories(root / "language");
    for (const char *f : {"english.ini", "chinese.ini"})
        std::filesystem::copy_file(std::filesystem::path(KEL7_SOURCE_DIR) / "language" / f, root / "language" / f);
    AppPaths::instance().setProgramDir(root);
    AppPaths::instance().setUserDataDir(root / "user");
    // A fixed clock and English (language 1) keep the compared texts stable. gPCModel "KEL7" is
    // the model named as "PC is KEL7" when a radio reports another.
    SetClockForTests([] { return LocalTime{2026, 12, 5, 10, 20, 30}; });
    InitLanguage(1);
    gPCModel = "KEL7";
}

void TransferTest::init()
{
    // Each test starts from the sample document of area 0, saved under a file name and not new. It
    // also gets scripted messages, a counting host and a controller on short timings, and startSim
    // loads the radio with the encoding of that document.
    fillDocument(0);
    gDocFileName = "/home/user/mine.dat";
    gIsNewDoc = 0;
    msgs_ = std::make_unique<TestMessages>();
    scope_ = std::make_unique<Messages::Scope>(*msgs_);
    host_ = std::make_unique<FakeHost>();
    ctl_ = std::make_unique<TransferController>(host_.get());
    ctl_->setCommTimings(fastTimings());
    ctl_->setTimings({5, 5});
    startSim();
}

void TransferTest::cleanup()
{
    // The simulator's refused frames are checked before anything is torn down.
    if (sim_) {
        const auto errors = sim_->errors();
        QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    }
    // The controller goes before the host it was given, and the scope before the messages it
    // refers to.
    ctl_.reset();
    host_.reset();
    scope_.reset();
    msgs_.reset();
    sim_.reset();
}

void TransferTest::startSim(radiosim::Options options)
{
    // The old simulator is dropped before the new one is made. Its memory is the current document
    // encoded with area byte 0x00, and gComPort follows the new slave path.
    sim_.reset();
    sim_ = std::make_unique<radiosim::RadioSim>(options);
    sim_->setMemory(radioMemoryOfDocument(0x00));
    std::string error;
    QVERIFY2(sim_->start(&error), error.c_str());
    gComPort = sim_->slavePath();
}

bool TransferTest::waitEnd(QSignalSpy &spy, int ms)
{
    // The signal may already have fired, for instance when the port fails to open at once.
    // QSignalSpy::wait only waits for a later emission, so an earlier one must be counted first.
    return !spy.isEmpty() || spy.wait(ms);
}

void TransferTest::readReplacesDocumentAndNamesItUntitled()
{
    // The document open now differs from the radio's.
    gFreData[1].RxFre = "145.50000";
    // These edits make the open document differ from the radio's. The expected result is decoded
    // from the radio memory before the read, and channel 1's radio frequency shows the read does
    // not come from the edited value.
    gFreData[2].Name = "MINE";
    gDocHead.Band.AreaCode = 4;
    const auto expected = decodeOf(sim_->memory());
    QCOMPARE(expected->channels[1].RxFre.trimmed(), std::string("430.01250"));

    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QList<int> progress;
    // Every progress step must already be shown by the progress window, which exists while the
    // link reports.
    connect(&ctl_->link(), &CommLink::progress, this, [&](int p) {
        progress << p;
        QVERIFY(ctl_->progressWindow());
        QCOMPARE(ctl_->progressWindow()->progressValue(), p);
    });
    // readFromRadio returns at once, with the progress window shown application-modal under the
    // read title.
    QVERIFY(ctl_->readFromRadio());
    QVERIFY(ctl_->progressWindow());
    QVERIFY(ctl_->progressWindow()->isVisible());
    QCOMPARE(ctl_->progressWindow()->windowModality(), Qt::ApplicationModal);
    QCOMPARE(ctl_->progressWindow()->windowTitle(), QStringLiteral("Read data from radio"));
    QVERIFY(waitEnd(ended));
    // The signal carries success and the mode; 1 is a read.
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toInt(), 1);

    QCOMPARE(texts(), QStringList({QStringLiteral("Read data from radio.\r\nDo you wish continue?"),
                                   QStringLiteral("Read Data Completed.")}));
    QVERIFY(gFreData == expected->channels);
    QVERIFY(gDocHead == expected->head);
    QCOMPARE(gAreaCode, Integer(0));
    QCOMPARE(host_->replaced, 1);
    QCOMPARE(host_->fileAtReplace, std::string("new.dat"));
    QCOMPARE(host_->newAtReplace, 1);
    QCOMPARE(host_->closed, 2); // at the start and before the decode
    QVERIFY(!progress.isEmpty());
    // The last step a read reports is 99.
    QCOMPARE(progress.last(), 99);
    QTRY_VERIFY(!ctl_->progressWindow());
    // After the end, the comm mode is back at 0, the controller is idle and the port is closed.
    QCOMPARE(gCommMode, 0);
    QVERIFY(!ctl_->busy());
    QVERIFY(!ctl_->link().isOpen());
}

void TransferTest::readThenWriteLeavesRadioUnchanged()
{
    const radiosim::Bytes before = sim_->memory();
    // The read must replace this other document entirely for the write to reproduce the radio.
    fillDocument(3); // a different document is open before the read
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->readFromRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.takeFirst().at(0).toBool(), true);
    msgs_->clear();

    QList<int> progress;
    connect(&ctl_->link(), &CommLink::progress, this, [&](int p) { progress << p; });
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toInt(), 2);
    QCOMPARE(texts(), QStringList({QStringLiteral("Write data to radio.\r\nDo you wish continue?"),
                                   QStringLiteral("Write Data Completed.")}));
    // These are the steps a write reports, in order.
    QCOMPARE(progress, QList<int>({1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20}));
    const radiosim::Bytes after = sim_->memory();
    // Up to 40 differing bytes are logged to help tracing; the next loop then fails the test on
    // the first one.
    int shownDiffs = 0;
    for (std::size_t a = 0; a < after.size(); ++a)
        if (after[a] != before[a] && shownDiffs++ < 40)
            qWarning("%05zx: %02x -> %02x", a, before[a], after[a]);
    for (std::size_t a = 0; a < after.size(); ++a)
        if (after[a] != before[a])
            QFAIL(qPrintable(QStringLiteral("radio byte 0x%1 changed").arg(a, 5, 16, QLatin1Char('0'))));
}

// A different document written with the real codec: the radio keeps its own
// bytes 0x10..0x7F (but for the band edges and the area byte) and everything
// past the written blocks; the channels are the new document's.
void TransferTest::writeOfAnotherDocumentKeepsRadioOwnedBytes()
{
    const radiosim::Bytes before = sim_->memory();
    gFreData[1].Name = "CHANGED";
    gFreData[2].RxFre = "439.12500";
    gDocHead.Zone[0].Name = "Other";
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    // The changes touch channel 1's name, channel 2's receive frequency and the first zone's name.
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), true);
    const radiosim::Bytes after = sim_->memory();

    // Bytes 0x00..0x0F come out zero. Bytes 0x50..0x7F keep the radio's values, except the area
    // byte at 0x70, which takes the document's area 0.
    for (std::size_t a = 0x00; a < 0x10; ++a)
        QCOMPARE(int(after[a]), 0x00);
    for (std::size_t a = 0x50; a < 0x80; ++a)
        if (a != 0x70)
            QCOMPARE(int(after[a]), int(before[a]));
    QCOMPARE(int(after[0x70]), 0x00);
    for (std::size_t a = 0x11000; a < after.size(); ++a)
        if (after[a] != before[a])
            QFAIL(qPrintable(QStringLiteral("byte 0x%1 past the written blocks changed").arg(a, 5, 16, QLatin1Char('0'))));

    // Channel 1's name (slot at 0x80, name at +32) and channel 2's RX
    // frequency (BCD, least significant byte first) are the new ones.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&after[0x80 + 32]), 7), QByteArray("CHANGED"));
    // "439.12500" as the digits 43912500 packs into the pairs 43 91 25 00, stored least
    // significant first as 00 25 91 43.
    QCOMPARE(int(after[0xB0 + 0]), 0x00);
    QCOMPARE(int(after[0xB0 + 1]), 0x25);
    QCOMPARE(int(after[0xB0 + 2]), 0x91);
    QCOMPARE(int(after[0xB0 + 3]), 0x43);
}

void TransferTest::writeRefusesDocumentThatDoesNotValidate()
{
    // Validation alone already refuses the document. The write must then show only the problem
    // list, send no frame and leave everything idle.
    gFreData[5].RxFre = "4x5.00000"; // not a frequency the image can hold
    const ImageProblems problems = ValidateForWrite();
    QVERIFY(!problems.empty());

    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(texts().size(), 1); // no confirmation: only the problems
    const QString text = texts().front();
    QVERIFY2(text.startsWith(QStringLiteral("The data cannot be written to the radio:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Channel 5 RxFre")), qPrintable(text));
    QCOMPARE(sim_->frameCount(), std::size_t(0));
    QVERIFY(!ctl_->link().isOpen());
    QVERIFY(!ctl_->busy());
    QCOMPARE(gCommMode, 0);
}

void TransferTest::writeStoresPendingEditsFirst()
{
    // An edit still in a page's editor is part of what is written.
    host_->onCommit = [] { gFreData[7].Name = "PENDING"; };
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), true);
    // The edit made during the commit reached the radio, so the commit runs before the document is
    // encoded.
    QCOMPARE(host_->committed, 1);
    const auto doc = decodeOf(sim_->memory());
    QCOMPARE(doc->channels[7].Name.trimmed(), std::string("PENDING"));

    // A page that refuses its value stops the write before anything is sent.
    host_->commitOk = false;
    // With commitOk false, the write ends unsuccessful with no new frame and no message.
    const std::size_t frames = sim_->frameCount();
    ended.clear();
    msgs_->clear();
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(sim_->frameCount(), frames);
    QVERIFY(texts().isEmpty());
}

void TransferTest::writeAreaCheck_data()
{
    QTest::addColumn<int>("docArea");
    QTest::addColumn<int>("radioByte");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<int>("flag");
    // Each row gives the document area, the radio's area byte, whether the write goes on, and the
    // gAreaFlag expected. The flag follows bit 7 of the byte. The write goes on only where the
    // rest of the byte matches the area, as 0x83 with area 3 or 0x00 with area 0.
    QTest::newRow("same area") << 0 << 0x00 << true << 0;
    QTest::newRow("same area, bit 7 set") << 3 << 0x83 << true << 1;
    QTest::newRow("other area") << 3 << 0x02 << false << 0;
    QTest::newRow("other area, bit 7 set") << 0 << 0x81 << false << 1;
}

void TransferTest::writeAreaCheck()
{
    QFETCH(int, docArea);
    QFETCH(int, radioByte);
    QFETCH(bool, writes);
    QFETCH(int, flag);
    fillDocument(docArea);
    sim_->poke(0x70, std::uint8_t(radioByte));
    const radiosim::Bytes before = sim_->memory();
    bool windowGoneAtMessage = false;
    // Records whether the progress window was already gone when the band message showed.
    msgs_->onShow = [&](const TestMessages::Shown &s) {
        if (s.text.startsWith(QStringLiteral("Frequency band")))
            windowGoneAtMessage = !ctl_->progressWindow();
    };

    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), writes);
    QCOMPARE(gAreaFlag, flag);
    if (writes) {
        QCOMPARE(texts().last(), QStringLiteral("Write Data Completed."));
        // A completed write keeps the radio's own area byte.
        QCOMPARE(sim_->at(0x70), std::uint8_t(radioByte));
        // The frame count of a completed write; a refused one stops after four.
        QCOMPARE(sim_->frameCount(), std::size_t(2 + 1 + 17 + 1));
    } else {
        QCOMPARE(texts(), QStringList({QStringLiteral("Write data to radio.\r\nDo you wish continue?"),
                                       QStringLiteral("Frequency band is different,Exit?")}));
        QVERIFY(windowGoneAtMessage);
        // Handshake, identification, block 0 and the end frame; nothing written.
        const auto frames = sim_->frames();
        QCOMPARE(frames.size(), std::size_t(4));
        QCOMPARE(frames.back().bytes.front(), std::uint8_t('E'));
        QVERIFY(sim_->memory() == before);
    }
    QTRY_VERIFY(!ctl_->progressWindow());
    QVERIFY(!ctl_->busy());
}

void TransferTest::modelMismatch_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("read") << 1;
    QTest::newRow("write") << 2;
    QTest::newRow("radio information") << 3;
}

void TransferTest::modelMismatch()
{
    QFETCH(int, mode);
    // The simulator reports model KEL8 against gPCModel KEL7. The mode picks which command meets
    // it: 1 read, 2 write, 3 radio information.
    sim_->setModel("KEL8");
    const ChannelTable channels = gFreData;
    const DocHeadRecord head = gDocHead;
    const radiosim::Bytes before = sim_->memory();
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    if (mode == 1)
        QVERIFY(ctl_->readFromRadio());
    else if (mode == 2)
        QVERIFY(ctl_->writeToRadio());
    else
        QVERIFY(ctl_->readRadioInfo());
    QVERIFY(waitEnd(ended));
    // Every mode ends failed, with the model message last.
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(texts().last(), QStringLiteral("Model type is wrong.\r\nPC is KEL7\r\nRadio is KEL8"));
    // Handshake and identification, no end frame.
    QCOMPARE(sim_->frameCount(), std::size_t(2));
    // Neither the document nor the radio may change, and no window stays open.
    QVERIFY(gFreData == channels);
    QVERIFY(gDocHead == head);
    QVERIFY(sim_->memory() == before);
    QTRY_VERIFY(!ctl_->progressWindow());
    QVERIFY(!ctl_->infoWindow());
    QVERIFY(!ctl_->link().isOpen());
    QCOMPARE(gCommMode, 0);
}

void TransferTest::radioInfoShowsRadioValuesOnly()
{
    fillDocument(0);
    // The document's info texts are set so the view can be checked to show the radio's values,
    // which must not overwrite the document.
    gDocHead.Band.Info1 = "V1.02";
    gDocHead.Band.Info2 = "H2.00";
    gDocHead.Band.Info3 = "2026-12-01";
    const std::string band = gBandText;
    const auto rxMax = gRxFreMax;
    // Area byte 0x82 with bit 7 set must show as "GMRS Mode". Bit 7 of byte 0x73 is set as well,
    // and the read is expected to leave gGpsOption and gAreaFlag at 1.
    sim_->poke(0x70, 0x82);
    sim_->poke(0x73, std::uint8_t(sim_->at(0x73) | 0x80));
    gGpsOption = 0;
    const DocHeadRecord head = gDocHead;

    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->readRadioInfo());
    // Busy while it reads: the wait cursor, until the view shows.
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTRY_VERIFY_WITH_TIMEOUT(ctl_->infoWindow() != nullptr, 20000);
    QVERIFY(!QApplication::overrideCursor());
    FrmEMG *view = ctl_->infoWindow();
    QVERIFY(view->isVisible());
    QVERIFY(ended.isEmpty()); // busy until the view is closed
    QVERIFY(ctl_->busy());
    QCOMPARE(view->areaText(), QStringLiteral("GMRS Mode"));
    QCOMPARE(view->modelBox()->currentText(), QStringLiteral("KEL7"));
    QCOMPARE(view->infoBox(2)->text(), QStringLiteral("V1.02   "));
    QCOMPARE(view->infoBox(4)->text().trimmed(), QStringLiteral("2026-12-01"));
    // Read-only text in the normal colours, which can be selected but not changed.
    for (int n : {2, 3, 4}) {
        QVERIFY(view->infoBox(n)->isEnabled());
        QVERIFY(view->infoBox(n)->isReadOnly());
    }
    QVERIFY(view->areaBox()->isEnabled());
    QVERIFY(view->areaBox()->isReadOnly());
    view->infoBox(2)->setFocus();
    // Typing and Backspace in a read-only box change nothing.
    QTest::keyClicks(view->infoBox(2), QStringLiteral("XY"));
    QTest::keyClick(view->infoBox(2), Qt::Key_Backspace);
    QCOMPARE(view->infoBox(2)->text(), QStringLiteral("V1.02   "));
    QVERIFY(!view->modelBox()->isEnabled());
    // The disabled model box uses its active colours, so it reads as normal text.
    const QPalette pal = view->modelBox()->palette();
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::ButtonText), pal.color(QPalette::Active, QPalette::ButtonText));
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Text), pal.color(QPalette::Active, QPalette::Text));
    // The document keeps its area, band and limits; it learns the GPS option.
    QVERIFY(gDocHead == head);
    QCOMPARE(gAreaCode, Integer(0));
    QCOMPARE(gBandText, band);
    QVERIFY(gRxFreMax == rxMax);
    QCOMPARE(gGpsOption, 1);
    QCOMPARE(gAreaFlag, 1);
    QVERIFY(texts().isEmpty()); // no confirmation, no completion message
    const auto frames = sim_->frames();
    QCOMPARE(frames.size(), std::size_t(4)); // handshake, identification, block 0, end

    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), true);
    // The end arrives only after the view is closed, with mode 3.
    QCOMPARE(ended.first().at(1).toInt(), 3);
    QVERIFY(!ctl_->busy());
    QTRY_VERIFY(!ctl_->infoWindow());
}

void TransferTest::busyFlagRefusesSecondStart()
{
    // Also: a radio information read that fails leaves no wait cursor.
    {
        const std::string port = gComPort;
        // A failed information read must not leave behind the wait cursor it sets while reading.
        gComPort = (dir_.path() + QStringLiteral("/ttyNONE")).toStdString();
        QSignalSpy failed(ctl_.get(), &TransferController::transferEnded);
        QVERIFY(ctl_->readRadioInfo());
        QVERIFY(waitEnd(failed));
        QVERIFY(!QApplication::overrideCursor());
        gComPort = port;
        msgs_->clear();
    }
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->readRadioInfo());
    QVERIFY(ctl_->busy());
    // Nothing else starts while it runs, the pages' starters included.
    QVERIFY(!ctl_->readFromRadio());
    // While busy, each starter returns false and acquire is refused, both before and after the
    // view shows.
    QVERIFY(!ctl_->writeToRadio());
    QVERIFY(!ctl_->readRadioInfo());
    QVERIFY(!ctl_->acquire());
    QTRY_VERIFY_WITH_TIMEOUT(ctl_->infoWindow() != nullptr, 20000);
    QVERIFY(!ctl_->readFromRadio());
    ctl_->infoWindow()->close();
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.size(), 1);
    // The information read neither closes pages nor commits edits, and shows no message.
    QCOMPARE(host_->closed, 0);
    QCOMPARE(host_->committed, 0);
    QVERIFY(texts().isEmpty());

    // The write's start delay counts as running too.
    ended.clear();
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(!ctl_->readRadioInfo());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.size(), 1);
    // Once idle, acquire takes the controller, which then refuses a read until release.
    QVERIFY(ctl_->acquire());
    QVERIFY(!ctl_->readFromRadio());
    ctl_->release();
}

void TransferTest::progressWindowCannotBeClosedWhileRunning()
{
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    int tries = 0;
    connect(&ctl_->link(), &CommLink::progress, this, [&](int) {
        FrmProgress *w = ctl_->progressWindow();
        // Only the first progress step tries Escape and close, and both must leave the window
        // open.
        if (!w || tries++)
            return;
        QTest::keyClick(w, Qt::Key_Escape);
        // close() returns false while the transfer runs.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
    });
    QVERIFY(ctl_->readFromRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(tries > 0, true);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QTRY_VERIFY(!ctl_->progressWindow());
}

void TransferTest::communicationErrorEndsTransfer()
{
    // The simulator stays silent from frame 0 for 100 frames, and the silent timings keep each
    // wait short. The handshake is sent once and resent nine times before the error.
    sim_->addFault(0, radiosim::Fault::NoReply, 100);
    ctl_->setCommTimings(silentRadioTimings());
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    const ChannelTable channels = gFreData;
    QVERIFY(ctl_->readFromRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(texts().last(), QStringLiteral("Communication Error!"));
    QCOMPARE(sim_->frameCount(), std::size_t(10)); // the handshake and nine resends
    // The document and the host are untouched, except that kept is called once.
    QVERIFY(gFreData == channels);
    QCOMPARE(host_->replaced, 0);
    QCOMPARE(host_->kept, 1); // the channel page comes back
    QTRY_VERIFY(!ctl_->progressWindow());
    QVERIFY(!ctl_->busy());
    QVERIFY(!ctl_->link().isOpen());
    sim_->clearFaults();
}

void TransferTest::cancelAtConfirmation()
{
    // Cancel at the read's confirmation still closes the pages once and brings them back.
    msgs_->answers = {MsgResult::Cancel};
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->readFromRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(host_->closed, 1);
    QCOMPARE(host_->kept, 1); // and come back with the same document
    msgs_->answers = {MsgResult::Cancel};
    ended.clear();
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    // The read's and the write's confirmations are the only messages, and no frame was sent.
    QCOMPARE(texts().size(), 2);
    QCOMPARE(sim_->frameCount(), std::size_t(0));
    QVERIFY(!ctl_->link().isOpen());
    QCOMPARE(gCommMode, 0);
    QVERIFY(!ctl_->progressWindow());
}

void TransferTest::readStoppedAtTheSaveQuestion()
{
    // The host refuses to keep or save the document, which stops the read before any page closes
    // or any message shows.
    host_->keepAnswer = false;
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->readFromRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(host_->asked, 1);
    QCOMPARE(host_->closed, 0);
    QCOMPARE(host_->kept, 0);
    QVERIFY(texts().isEmpty()); // not even the read's own confirmation
    QCOMPARE(sim_->frameCount(), std::size_t(0));
    QVERIFY(!ctl_->busy());
    // The write does not ask: it replaces nothing.
    host_->keepAnswer = true;
    ended.clear();
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    // The count stays at 1 because a write never asks.
    QCOMPARE(host_->asked, 1);
}

void TransferTest::brokenWriteSaysTheRadioMayHoldAPartlyWrittenMemory()
{
    // Handshake, identification and block 0 pass; the radio goes silent
    // after the first blocks are written.
    sim_->addFault(5, radiosim::Fault::NoReply, 100);
    ctl_->setCommTimings(silentRadioTimings());
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), false);
    // The message is the error line followed by partlyWrittenText.
    QCOMPARE(texts().last(), QStringLiteral("Communication Error!\r\n") + TransferController::partlyWrittenText());
    QVERIFY(texts().last().contains(QStringLiteral("Writing to the radio again completes it.")));
    sim_->clearFaults();

    // A write that fails before any block went out says nothing of the kind.
    sim_->addFault(0, radiosim::Fault::NoReply, 100);
    // With silence from frame 0 no block went out, so only the plain error shows.
    msgs_->clear();
    ended.clear();
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    QCOMPARE(texts().last(), QStringLiteral("Communication Error!"));
    sim_->clearFaults();
}

void TransferTest::openFailureNamesReason_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("reason");
    // For each mode, a missing device and an empty port name each give their own reason. The "sim"
    // row opens the simulator's port from another link first, so the controller finds it in use.
    const QString missing = dir_.path() + QStringLiteral("/ttyNONE");
    for (int mode : {1, 2, 3}) {
        QTest::addRow("missing device, mode %d", mode) << mode << missing << QStringLiteral("No such device: ") + missing;
        QTest::addRow("no device chosen, mode %d", mode) << mode << QString() << QStringLiteral("No such device: (none)");
    }
    QTest::addRow("device in use") << 1 << QStringLiteral("sim") << QStringLiteral("already in use");
}

void TransferTest::openFailureNamesReason()
{
    QFETCH(int, mode);
    QFETCH(QString, device);
    QFETCH(QString, reason);
    CommLink other;
    if (device == QLatin1String("sim")) {
        // other holds the port until the test function ends.
        QVERIFY(other.openPort(sim_->slavePath()));
    } else {
        gComPort = device.toStdString();
    }
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    if (mode == 1)
        QVERIFY(ctl_->readFromRadio());
    else if (mode == 2)
        QVERIFY(ctl_->writeToRadio());
    else
        QVERIFY(ctl_->readRadioInfo());
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(texts().size(), 1); // no confirmation after a failed open
    const QString text = texts().front();
    QVERIFY2(text.startsWith(QStringLiteral("The serial port cannot be opened.\r\n")), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(gCommMode, 0);
    QVERIFY(!ctl_->busy());
    QVERIFY(!ctl_->progressWindow());
    // After the failed open, the CommHandle entry of the settings file reads "0".
    QCOMPARE(ReadIniString(AppPaths::instance().writableFile("language/mysetup.ini"), "language", "CommHandle"),
             std::string("0"));
}

void TransferTest::portDialogListsAndTakesTypedPath()
{
    // The system's own list, as the dialog shows it by default.
    {
        FrmComSet dlg;
        // Without a lister, the dialog shows the system's ports.
        QCOMPARE(dlg.portBox()->count(), int(QSerialPortInfo::availablePorts().size()));
    }
    QList<SerialPortEntry> ports = {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")},
                                    {QStringLiteral("/dev/ttyACM3"), QString()}};
    gComPort = "/dev/ttyACM3";
    // A lister of two ports stands in for the system, and the stored port is preselected. A
    // description follows the path in parentheses after two spaces; a port without one shows the
    // path alone.
    FrmComSet dlg(nullptr, [&] { return ports; }, 0);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Set COM"));
    QCOMPARE(dlg.okButton()->text(), QStringLiteral("&OK"));
    QComboBox *box = dlg.portBox();
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("/dev/ttyUSB0  (FT232R USB UART)"));
    QCOMPARE(box->itemText(1), QStringLiteral("/dev/ttyACM3"));
    QCOMPARE(box->currentText(), QStringLiteral("/dev/ttyACM3"));

    // Typed over the choice: the typed path is stored, and not added to the list.
    box->lineEdit()->selectAll();
    // Typing over the selection replaces the chosen entry without adding to the list.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("/dev/pts/42"));
    // Enter may already accept the dialog, so OK is clicked only while it still shows.
    QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
    QCOMPARE(box->count(), 2);
    if (dlg.isVisible())
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(gComPort, std::string("/dev/pts/42"));
    QCOMPARE(ReadIniString(AppPaths::instance().writableFile("language/mysetup.ini"), "language", "comPort"),
             std::string("/dev/pts/42"));

    // Picking a listed device stores its path, not its description.
    FrmComSet dlg2(nullptr, [&] { return ports; }, 0);
    dlg2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg2));
    dlg2.portBox()->setFocus();
    // Alt+Down opens the list, Home picks the first entry and Return takes it. The box then holds
    // the path without its description.
    QTest::keyClick(dlg2.portBox(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(dlg2.portBox()->view()->isVisible());
    QTest::keyClick(dlg2.portBox()->view(), Qt::Key_Home);
    QTest::keyClick(dlg2.portBox()->view(), Qt::Key_Return);
    QCOMPARE(dlg2.portBox()->currentText(), QStringLiteral("/dev/ttyUSB0"));
    QTest::mouseClick(dlg2.okButton(), Qt::LeftButton);
    QCOMPARE(gComPort, std::string("/dev/ttyUSB0"));

    // A typed device that exists but is not listed stays chosen.
    gComPort = sim_->slavePath();
    FrmComSet dlg4(nullptr, [&] { return ports; }, 0);
    // A stored path that is not listed stays chosen; the simulator's slave path serves as one that
    // exists.
    QCOMPARE(dlg4.chosenPath(), QString::fromStdString(sim_->slavePath()));
    gComPort = "/dev/ttyUSB0";

    // Cancel changes nothing.
    FrmComSet dlg3(nullptr, [&] { return ports; }, 0);
    dlg3.show();
    // Cancel after typing leaves gComPort as it was.
    dlg3.portBox()->setEditText(QStringLiteral("/dev/ttyS9"));
    QTest::mouseClick(dlg3.cancelButton(), Qt::LeftButton);
    QCOMPARE(gComPort, std::string("/dev/ttyUSB0"));
}

void TransferTest::portDialogFollowsDevices()
{
    QList<SerialPortEntry> ports = {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("A")},
                                    {QStringLiteral("/dev/ttyUSB1"), QStringLiteral("B")}};
    // A stored device that is missing (the cable not plugged in) stays chosen.
    gComPort = "/dev/ttyGONE";
    // With 20 as the last argument, the list follows the lister while the dialog is open.
    FrmComSet dlg(nullptr, [&] { return ports; }, 20);
    QCOMPARE(dlg.chosenPath(), QStringLiteral("/dev/ttyGONE"));
    dlg.portBox()->setEditText(QStringLiteral("/dev/ttyUSB1"));
    // Devices plugged in or removed change the list, never the choice.
    ports.prepend({QStringLiteral("/dev/ttyACM0"), QStringLiteral("C")});
    QTRY_COMPARE(dlg.portBox()->count(), 3);
    QCOMPARE(dlg.chosenPath(), QStringLiteral("/dev/ttyUSB1"));
    ports.removeLast();
    QTRY_COMPARE(dlg.portBox()->count(), 2);
    QCOMPARE(dlg.chosenPath(), QStringLiteral("/dev/ttyUSB1"));
    // No device at all: an empty list, and OK with an empty box stores nothing.
    ports.clear();
    // An empty box is set before the list empties, so nothing is chosen when OK is clicked.
    dlg.portBox()->setEditText(QString());
    QTRY_COMPARE(dlg.portBox()->count(), 0);
    // The stored entry is read before OK, to show that OK with an empty box leaves it while
    // gComPort becomes empty.
    const std::string stored =
        ReadIniString(AppPaths::instance().writableFile("language/mysetup.ini"), "language", "comPort");
    QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    QCOMPARE(gComPort, std::string());
    QCOMPARE(ReadIniString(AppPaths::instance().writableFile("language/mysetup.ini"), "language", "comPort"), stored);

    // Nothing stored: the first device is offered.
    ports = {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("A")}};
    // With gComPort empty, the first listed port is offered.
    FrmComSet fresh(nullptr, [&] { return ports; }, 0);
    QCOMPARE(fresh.chosenPath(), QStringLiteral("/dev/ttyUSB0"));
}

void TransferTest::portDialogTypedPathSurvivesTheRefresh()
{
    // A device comes and goes at every look, so every refresh fills the list.
    int looks = 0;
    auto lister = [&looks] {
        QList<SerialPortEntry> ports = {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("A")}};
        // Odd looks add a second device, so the list differs between any two refreshes.
        if (++looks % 2)
            ports.append({QStringLiteral("/dev/ttyACM0"), QStringLiteral("B")});
        return ports;
    };
    gComPort = "/dev/ttyUSB0";
    FrmComSet dlg(nullptr, lister, 10);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QLineEdit *edit = dlg.portBox()->lineEdit();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("/dev/ttyUSB0"));
    // Correct "USB" into "ACM" in the middle of the path, slowly.
    QTest::keyClick(edit, Qt::Key_Home);
    // Home and eleven Rights put the cursor after "/dev/ttyUSB", at 11. Three Shift+Lefts select
    // "USB" and leave the cursor at 8.
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(edit, Qt::Key_Right);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    const int before = looks;
    // Several refreshes must pass with the selection intact.
    QTRY_VERIFY(looks > before + 3);
    QCOMPARE(edit->selectedText(), QStringLiteral("USB"));
    QCOMPARE(edit->cursorPosition(), 8);
    for (QChar c : QStringLiteral("AC")) {
        // Each letter waits for more refreshes, so the typed text and cursor must survive them;
        // after "M" the cursor is at 11.
        QTest::keyClicks(edit, QString(c));
        const int at = looks;
        QTRY_VERIFY(looks > at + 2);
    }
    QTest::keyClicks(edit, QStringLiteral("M"));
    QCOMPARE(edit->text(), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(edit->cursorPosition(), 11);
    QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    QCOMPARE(gComPort, std::string("/dev/ttyACM0"));
}

void TransferTest::radioInfoViewCaptions()
{
    struct Row {
        int language;
        int area;
        QString title, first, soft, hard, area_;
    };
    // Captions in languages 1 and 2; area 2 shows "GMRS Mode", area 5 "ALL" and area 9 no text.
    const Row rows[] = {
        {1, 2, "Embedded Message", "Radio Type", "Software Version", "Hardware Version", "GMRS Mode"},
        {2, 5, QStringLiteral("嵌入信息"), QStringLiteral("机型"), QStringLiteral("软件版本"), QStringLiteral("硬件版本"), "ALL"},
        {1, 9, "Embedded Message", "Radio Type", "Software Version", "Hardware Version", ""},
    };
    for (const Row &r : rows) {
        gLanguage = r.language;
        FrmEMG view(r.area);
        QCOMPARE(view.windowTitle(), r.title);
        QCOMPARE(view.caption(1)->text(), r.first);
        QCOMPARE(view.caption(3)->text(), r.soft);
        QCOMPARE(view.caption(4)->text(), r.hard);
        QCOMPARE(view.areaText(), r.area_);
        // In both languages the software caption stays above the hardware one, and the first
        // caption stays left of the model box.
        QVERIFY(view.caption(3)->y() < view.caption(4)->y());
        QVERIFY(view.caption(1)->geometry().right() < view.modelBox()->x());
    }
    gLanguage = 2;
    // Mode 2 is a write, so the progress title is the write title in the chosen language, starting
    // at "0%".
    FrmProgress p(2, 1000);
    QCOMPARE(p.windowTitle(), QStringLiteral("向对讲机写入数据"));
    QCOMPARE(p.percentText(), QStringLiteral("0%"));
    FrmComSet c(nullptr, [] { return QList<SerialPortEntry>{}; }, 0);
    QCOMPARE(c.windowTitle(), QStringLiteral("串口设置"));
    QCOMPARE(c.cancelButton()->text(), QStringLiteral("取消(&C)"));
    p.finish();
    // English is restored for the tests that follow.
    gLanguage = 1;
}

void TransferTest::problemListIsCut()
{
    ImageProblems problems;
    // 26 problems give a header, the first 20 lines and "... (6 more)"; "%1" in a value is shown
    // as it stands.
    for (int i = 1; i <= 25; ++i)
        problems.push_back({"Channel", i, "Name", "%1 x" + std::to_string(i)});
    problems.push_back({"Option", 0, "PowerOnText", "ABC"});
    const QStringList lines = TransferController::problemsText(problems).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 20 + 1);
    QCOMPARE(lines.at(1), QStringLiteral("Channel 1 Name: \"%1 x1\""));
    QCOMPARE(lines.at(20), QStringLiteral("Channel 20 Name: \"%1 x20\""));
    QCOMPARE(lines.last(), QStringLiteral("... (6 more)"));
    // A single problem is listed without the cut line.
    const QStringList page = TransferController::problemsText({{"Option", 0, "PowerOnText", "ABC"}}).split(QStringLiteral("\r\n"));
    QCOMPARE(page.last(), QStringLiteral("Option PowerOnText: \"ABC\""));
}

void TransferTest::messagesInChinese()
{
    // The language is switched before the messages and restored before comparing, so a failing
    // compare leaves no Chinese behind for later tests.
    SetLanguage(2);
    const QString missing = dir_.path() + QStringLiteral("/ttyNONE");
    gComPort = missing.toStdString();
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QVERIFY(ctl_->readFromRadio());
    QVERIFY(waitEnd(ended));
    gComPort = sim_->slavePath();
    ended.clear();
    // Ok to the write's confirmation lets the write go on to the model check.
    msgs_->answers = {MsgResult::Ok};
    sim_->setModel("KEL8");
    QVERIFY(ctl_->writeToRadio());
    QVERIFY(waitEnd(ended));
    SetLanguage(1);
    QCOMPARE(texts(), QStringList({QStringLiteral("无法打开串口。\r\n没有这个设备: ") + missing + QStringLiteral("。写频线是否已插好？"),
                                   QStringLiteral("向对讲机写入数据。\r\n是否继续？"),
                                   QStringLiteral("机型类型错误。\r\nPC is KEL7\r\nRadio is KEL8")}));
}

void TransferTest::pictureAndSatelliteWrites()
{
    // A pattern fills the picture, so a misplaced or dropped byte shows in the compare.
    Bytes picture(TransferMachine::kPictureSize);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = std::uint8_t(i * 7 + (i >> 9));
    QSignalSpy ended(ctl_.get(), &TransferController::transferEnded);
    QSignalSpy progress(ctl_.get(), &TransferController::progressChanged);
    QVERIFY(ctl_->writePicture(picture));
    // While the picture is being written, other starts are refused.
    QVERIFY(!ctl_->readFromRadio());
    QVERIFY(!ctl_->writeSatellite({}));
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toInt(), 4);
    QCOMPARE(texts(), QStringList({QStringLiteral("Write Picture Data Success!")}));
    QVERIFY(sim_->picture() == picture);
    // The pages follow the blocks: rising percentages of their own mode.
    auto followed = [&progress](int mode) {
        QVERIFY(progress.count() >= 2);
        int last = -1;
        for (const QList<QVariant> &p : progress) {
            QCOMPARE(p.at(1).toInt(), mode);
            QVERIFY(p.at(0).toInt() > last);
            last = p.at(0).toInt();
        }
        QVERIFY(last >= 90 && last <= 100);
    };
    followed(4);

    Bytes satellite(TransferMachine::kSatImageSize);
    for (std::size_t i = 0; i < satellite.size(); ++i)
        satellite[i] = std::uint8_t(i * 13 + 1);
    ended.clear();
    progress.clear();
    msgs_->clear();
    QVERIFY(ctl_->writeSatellite(satellite));
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toInt(), 5);
    followed(5);
    QCOMPARE(texts(), QStringList({QStringLiteral("Write Satelite Data Success!")}));
    const radiosim::Bytes mem = sim_->memory();
    // The satellite image must be found in the radio memory at kSatBase.
    QVERIFY(std::equal(satellite.begin(), satellite.end(), mem.begin() + TransferMachine::kSatBase));
    QVERIFY(!ctl_->busy());
    QVERIFY(!ctl_->link().isOpen());

    // A port that cannot be opened ends them as it ends the others.
    gComPort.clear();
    // With an empty port name, writePicture ends like the other commands: failed, with the open
    // error, idle, and mode 0.
    ended.clear();
    msgs_->clear();
    QVERIFY(ctl_->writePicture(picture));
    QVERIFY(waitEnd(ended));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(texts().front().startsWith(QStringLiteral("The serial port cannot be opened.")));
    QVERIFY(!ctl_->busy());
    QCOMPARE(gCommMode, 0);
}

QTEST_MAIN(TransferTest)
#include "tst_transfer.moc"
