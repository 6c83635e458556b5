// The FM broadcast page through real mouse and key events: the grid, the
// floating editor, the range 76 to 108 MHz, and its screenshot.

#include "pages/settings/FrmFM.h"

#include "SettingsPageKit.h"
#include "core/document/Defaults.h"
#include "core/document/DocFile.h"
#include "core/image/Validate.h"
#include "core/model/Globals.h"
#include "core/platform/Ini.h"
#include "core/ui/UiServices.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "tests/shell/ShellFixture.h"

#include <QPushButton>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

// Drives FrmFM against gDocHead.FM. Each entry has an in-use flag and a frequency. Grid rows 1 to
// 17 show entries 0 to 16, row 1 being the VFO, and entry 17 is not shown.
class tst_FM : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<FrmFM> page;

    FMChannel &fm(int i) { return gDocHead.FM[i]; }
    void open()
    {
        page = std::make_unique<FrmFM>();
        QVERIFY(showActive(page.get()));
    }
    FlexGrid *grid() { return page->MSHFlexGrid1; }
    // Clicks the frequency cell of a row; the editor opens over it.
    void clickCell(int row, int col = 1)
    {
        // The cell rectangle is moved into viewport coordinates before the click.
        const QRect r = grid()->cellRect(row, col).translated(-grid()->viewport()->pos());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
    }
    void type(const QString &text)
    {
        // Clears through a key so the editor's filter sees the change, then types the new text.
        page->Text1->selectAll();
        QTest::keyClick(page->Text1, Qt::Key_Delete);
        QTest::keyClicks(page->Text1, text);
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        // Every entry is unused at frequency 0, except entry 17, in use at 99.9, which the page
        // must never change.
        for (int i = 0; i <= 17; ++i)
            gDocHead.FM[i] = FMChannel{static_cast<Integer>(i), 0, 0.0};
        gDocHead.FM[17] = FMChannel{17, 1, 99.9};
    }
    void cleanup()
    {
        page.reset();
        fx.reset();
    }

    void gridShowsTheEntries()
    {
        fm(3) = {3, 1, 101.7};
        fm(4) = {4, 0, 88.0};
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("FM Radio"));
        QCOMPARE(grid()->Rows(), 18);
        QCOMPARE(grid()->TextMatrix(1, 0), QStringLiteral("VFO"));
        QCOMPARE(grid()->TextMatrix(17, 0), QStringLiteral("16"));
        QCOMPARE(grid()->TextMatrix(0, 1), QStringLiteral("Frequency(MHz)"));
        // Entries in use show two decimals. Unused entry 4 shows nothing despite 88.0, and so does
        // the unused VFO.
        QCOMPARE(grid()->TextMatrix(4, 1), QStringLiteral("101.70"));
        QCOMPARE(grid()->TextMatrix(5, 1), QString());
        QCOMPARE(grid()->TextMatrix(1, 1), QString());
        // Focus starts on OK, and the editor stays hidden until a cell is clicked.
        QVERIFY(page->CommandOK->hasFocus());
        QVERIFY(page->Text1->isHidden());
    }

    void typedFrequenciesAreStoredWhenAnotherCellIsEntered()
    {
        open();
        clickCell(1);
        QVERIFY(page->Text1->isVisible());
        QCOMPARE(page->Text1->text(), QString());
        type(QStringLiteral("87.5"));
        // Entering another cell commits the editor. The entry becomes in use and the grid shows
        // 87.50, while reopening the editor shows 87.5.
        clickCell(2);
        QCOMPARE(fm(0).Used, Integer(1));
        QCOMPARE(fm(0).Freq, 87.5);
        QCOMPARE(grid()->TextMatrix(1, 1), QStringLiteral("87.50"));
        clickCell(1);
        QCOMPARE(page->Text1->text(), QStringLiteral("87.5"));
        // The range: limits without a warning, beyond them the nearer limit.
        const struct {
            const char *typed;
            double stored;
            bool warned;
        } cases[] = {{"76", 76.0, false}, {"108", 108.0, false}, {"75.99", 76.0, true},
                     {"120", 108.0, true}, {"108.01", 108.0, true}};
        for (const auto &c : cases) {
            fx->messages.clear();
            clickCell(3);
            type(QString::fromLatin1(c.typed));
            clickCell(4);
            QCOMPARE(fm(2).Freq, c.stored);
            QCOMPARE(fx->messages.texts().size(), c.warned ? 1 : 0);
            QCOMPARE(grid()->TextMatrix(3, 1), QString::number(c.stored, 'f', 2));
        }
        // The warning names both limits with two decimals.
        QCOMPARE(fx->messages.texts().front(),
                 QStringLiteral("The frequency must lie between 76.00 and 108.00 MHz."));
    }

    void emptyingAnEntryTakesItOutOfUse()
    {
        fm(5) = {5, 1, 95.3};
        open();
        clickCell(6);
        QCOMPARE(page->Text1->text(), QStringLiteral("95.3"));
        type(QString());
        clickCell(7);
        QCOMPARE(fm(5).Used, Integer(0));
        // Emptying the text clears only the in-use flag; the old frequency stays.
        QCOMPARE(fm(5).Freq, 95.3);
        QCOMPARE(grid()->TextMatrix(6, 1), QString());
        clickCell(6);
        QCOMPARE(page->Text1->text(), QString());
    }

    void textThatIsNoNumberLeavesTheEntry()
    {
        fm(1) = {1, 1, 90.1};
        open();
        clickCell(2);
        // Text with two dots is no number, so the entry and its grid text stay as they were.
        type(QStringLiteral("9.0.1"));
        clickCell(3);
        QCOMPARE(fm(1), (FMChannel{1, 1, 90.1}));
        QCOMPARE(grid()->TextMatrix(2, 1), QStringLiteral("90.10"));
    }

    void keyFilterAndEnter()
    {
        open();
        clickCell(1);
        // Only digits and dots pass the filter, and Ctrl+V adds nothing.
        QTest::keyClicks(page->Text1, QStringLiteral("9a8-.1x"));
        QCOMPARE(page->Text1->text(), QStringLiteral("98.1"));
        QTest::keyClick(page->Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page->Text1->text(), QStringLiteral("98.1"));
        QTest::keyClicks(page->Text1, QStringLiteral("2345"));
        // The editor takes at most six characters, so only "23" of "2345" is added, giving 98.123.
        QCOMPARE(page->Text1->text().size(), 6);
        // Enter moves to OK and stores nothing; OK stores and closes.
        QTest::keyClick(page->Text1, Qt::Key_Return);
        QVERIFY(page->CommandOK->hasFocus());
        QCOMPARE(fm(0).Used, Integer(0));
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        // The six-character text 98.123 is stored as 98.12.
        QCOMPARE(fm(0).Used, Integer(1));
        QCOMPARE(fm(0).Freq, 98.12);
        // Entry 17, not in the grid, is left alone by OK.
        QCOMPARE(fm(17), (FMChannel{17, 1, 99.9}));
    }

    void cancelAndClosingCommitLikeOk()
    {
        open();
        clickCell(2);
        type(QStringLiteral("100"));
        // Cancel commits the open editor just as OK does, and so does closing the window.
        QTest::mouseClick(page->CommandCANCEL, Qt::LeftButton);
        QCOMPARE(fm(1).Freq, 100.0);
        QCOMPARE(fm(1).Used, Integer(1));
        open();
        clickCell(3);
        type(QStringLiteral("101"));
        page->close();
        QCOMPARE(fm(2).Freq, 101.0);
    }

    // A document file whose entry in use holds no number (NaN) shows it as
    // such, keeps it when its editor is opened and left, and cannot be
    // written.
    void frequencyThatIsNoNumberFromAFile()
    {
        NewDocData();
        fm(3) = {3, 1, 101.7};
        const QString file = fx->path(QStringLiteral("fm-nan.dat"));
        gDocFileName = file.toStdString();
        QVERIFY(SaveDocFile());
        std::string bytes;
        QVERIFY(ReadWholeFile(gDocFileName, bytes));
        const quint64 nanBits = 0x7FF8000000000000ULL;
        for (int i : {0, 3}) {
            // Entries lie 12 bytes apart from offset 9624. The 16-bit value at +2 must show entry
            // 3 in use and entry 0 not. Then both are marked in use and get the NaN pattern as
            // their frequency at +4.
            const std::size_t at = 9624 + 12 * std::size_t(i);
            QCOMPARE(qFromLittleEndian<qint16>(bytes.data() + at + 2), qint16(i == 3 ? 1 : 0));
            bytes[at + 2] = 1; // in use
            qToLittleEndian(nanBits, bytes.data() + at + 4);
        }
        // Written back whole, then opened through the normal path. Any message from the open is
        // recorded so a failure can report it.
        QVERIFY(WriteFileAtomic(gDocFileName, bytes));
        RecordingUi ui;
        SetUiServices(&ui);
        const bool ok = OpenDocFile();
        SetUiServices(nullptr);
        QVERIFY2(ok, ui.messages.empty() ? "" : ui.messages.front().c_str());
        QVERIFY(std::isnan(fm(0).Freq) && std::isnan(fm(3).Freq));
        // The encoding right after opening, to show the page changes no byte.
        const std::string opened = EncodeDocument(gDocHead, gFreData);

        open();
        // NaN shows as "nan" in the grid and in the editor. Leaving the editor and pressing OK
        // keep it, so the encoding and the unmodified state stay as opened.
        QCOMPARE(grid()->TextMatrix(1, 1), QStringLiteral("nan"));
        QCOMPARE(grid()->TextMatrix(4, 1), QStringLiteral("nan"));
        clickCell(4);
        QCOMPARE(page->Text1->text(), QStringLiteral("nan"));
        clickCell(5);
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(EncodeDocument(gDocHead, gFreData), opened);
        QVERIFY(!IsDocModified());

        // Write validation reports each NaN frequency as a problem naming the FM table, the entry
        // and the field.
        const ImageProblems problems = ValidateForWrite();
        QVERIFY(std::find(problems.begin(), problems.end(), ImageProblem{"FM", 0, "Freq", "nan"}) != problems.end());
        QVERIFY(std::find(problems.begin(), problems.end(), ImageProblem{"FM", 3, "Freq", "nan"}) != problems.end());
    }

    void screenshotInBothLanguages()
    {
        fm(0) = {0, 1, 87.5};
        fm(7) = {7, 1, 107.9};
        QList<QPixmap> shots;
        for (int language : {1, 2}) {
            InitLanguage(language);
            open();
            const QFontMetrics m(grid()->font());
            // In both languages each column is at least as wide as its heading, and the grid and
            // buttons fit inside the page.
            for (int c = 0; c < 2; ++c)
                QVERIFY(grid()->ColWidth(c) >= m.horizontalAdvance(grid()->TextMatrix(0, c)));
            QVERIFY(grid()->geometry().right() < page->width());
            QVERIFY(page->CommandCANCEL->geometry().bottom() < page->height());
            shots << page->grab();
        }
        // Both languages' grabs are passed to saveScreenshot together under one name.
        QVERIFY(saveScreenshot(QStringLiteral("fm.png"), shots));
    }
};

QTEST_MAIN(tst_FM)
#include "tst_fm.moc"
