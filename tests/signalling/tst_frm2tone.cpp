// The 2-tone page through real keys and clicks: decode tones, sequences,
// the 2-tone list's cell editors, OK and Cancel.

#include "../shell/ShellFixture.h"

#include "core/document/Defaults.h"
#include "core/document/DocFile.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "pages/signalling/Frm2Tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace TwoToneRules;

class tst_Frm2Tone : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<Frm2Tone> page;

    TwoToneSettings &rec() { return gDocHead.Signal.TwoTone; }
    FlexGrid *grid() const { return page->MSHFlexGrid1; }
    // Grid rows and columns are 1-based, and row 0 is the header.
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }

    // The page must be the active window before key clicks reach it.
    void open()
    {
        page = std::make_unique<Frm2Tone>();
        page->show();
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
    }
    void showTab(int tab)
    {
        QTabBar *bar = page->SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QTRY_COMPARE(page->SSTab1->currentIndex(), tab);
    }
    void clickCell(int row, int col)
    {
        // The model is 0-based, hence the -1. cellRect is in grid coordinates, so the viewport
        // offset is subtracted to click inside the viewport.
        grid()->scrollTo(grid()->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->cellRect(row, col).center() - grid()->viewport()->pos());
    }
    void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Select-all then Delete empties the box through the key path a user takes, before the new
        // text is typed.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void chooseSequence(const QString &text)
    {
        QComboBox *list = page->Combo2[0];
        const int target = list->findText(text);
        QVERIFY(target >= 0);
        list->setFocus();
        // Steps with arrow keys, not setCurrentIndex, so the page sees key-driven changes.
        while (list->currentIndex() != target)
            QTest::keyClick(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    CellEditor *openEditor() const
    {
        // Returns whichever cell editor is open, checking the tone editor first, or null when
        // neither is.
        if (page->toneEditor()->isOpen())
            return page->toneEditor();
        return page->nameEditor()->isOpen() ? page->nameEditor() : nullptr;
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        Init2ToneData();
        InitSignalData();
    }
    void cleanup()
    {
        // The page is destroyed before the shell fixture.
        page.reset();
        fx.reset();
    }

    void showsNewDocument()
    {
        open();
        QCOMPARE(page->windowTitle(), QString::fromStdString(GetLangOption(60051)));
        QCOMPARE(page->SSTab1->currentIndex(), 0);
        // Tones show one decimal place. The default entry 1 holds 321.7 and 928.1 Hz, entry 2 is
        // empty, and row 16's label reads 15.
        QCOMPARE(cell(1, ColToneA), QStringLiteral("321.7"));
        QCOMPARE(cell(1, ColToneB), QStringLiteral("928.1"));
        QCOMPARE(cell(2, ColToneA), QString());
        QCOMPARE(cell(16, ColLabel), QStringLiteral("15"));
        QCOMPARE(cell(0, ColName), QString::fromStdString(GetLangOption(60304)));
        QCOMPARE(page->Combo1[0]->currentText(), QStringLiteral("0.5"));
        QCOMPARE(page->Combo1[2]->currentText(), QStringLiteral("1.0"));
        QCOMPARE(page->Combo1[3]->currentText(), QStringLiteral("0"));
        QCOMPARE(page->Combo1[4]->currentText(), QStringLiteral("10"));
        QCOMPARE(page->Combo2[0]->currentText(), QStringLiteral("A-B"));
        QCOMPARE(page->Text2[3]->text(), QStringLiteral("2043.8"));
        // With the default A-B sequence only the first two decode boxes are enabled. The grid's
        // editor boxes Text1 and Text3 stay hidden until a cell opens.
        QVERIFY(page->Text2[0]->isEnabled() && page->Text2[1]->isEnabled());
        QVERIFY(!page->Text2[2]->isEnabled() && !page->Text2[3]->isEnabled());
        QVERIFY(page->Text1->isHidden() && page->Text3->isHidden());
        // Leaving without a choice stores nothing.
        const TwoToneSettings before = rec();
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QVERIFY(rec() == before);
    }

    void longSequenceShowsEveryStoredTone()
    {
        // Tones are stored in tenths of a hertz and shown without clamping: 5000 shows "500" and 0
        // shows "0".
        rec().Sequence = 12;
        rec().Tone[1] = 5000;
        rec().Tone[3] = 0; // a tone the radio held outside the range
        open();
        QVERIFY(page->Text2[0]->isEnabled());
        for (int i = 1; i < 4; ++i)
            QVERIFY(!page->Text2[i]->isEnabled());
        QCOMPARE(page->Text2[1]->text(), QStringLiteral("500"));
        QCOMPARE(page->Text2[3]->text(), QStringLiteral("0"));
        showTab(1);
        chooseSequence(QStringLiteral("C-D"));
        QVERIFY(!page->Text2[0]->isEnabled() && !page->Text2[1]->isEnabled());
        QVERIFY(page->Text2[2]->isEnabled() && page->Text2[3]->isEnabled());
        QCOMPARE(page->Text2[3]->text(), QStringLiteral("0"));
        // Tabbing through the box stores the lowest tone, shown as stored.
        page->Text2[3]->setFocus();
        // Leaving the box clamps 0 up to the lowest tone, 288 Hz, stored as 2880.
        QTest::keyClick(page->Text2[3], Qt::Key_Tab);
        QCOMPARE(page->Text2[3]->text(), QStringLiteral("288"));
        QCOMPARE(rec().Tone[3], Long(2880));
    }

    void decodeTonesStoredWhenLeft()
    {
        open();
        showTab(1);
        // 5000 Hz is above the top tone, so Enter clamps it to 3116 Hz (31160) and the page stays
        // open.
        typeInto(page->Text2[0], QStringLiteral("5000"));
        QTest::keyClick(page->Text2[0], Qt::Key_Return);   // Enter moves on
        QVERIFY(page->isVisible());
        QCOMPARE(page->Text2[0]->text(), QStringLiteral("3116"));
        QCOMPARE(rec().Tone[0], Long(31160));
        typeInto(page->Text2[1], QStringLiteral("300.04x"));
        QCOMPARE(page->Text2[1]->text(), QStringLiteral("300.04"));
        QTest::keyClick(page->Text2[1], Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(page->Text2[1], Qt::Key_Tab);
        // The value is kept to tenths of a hertz: 300.04 stores 3000 and 300.25 stores 3002.
        QCOMPARE(rec().Tone[1], Long(3000));
        QCOMPARE(page->Text2[1]->text(), QStringLiteral("300.04")); // the typed text stays
        typeInto(page->Text2[1], QStringLiteral("300.25"));
        QTest::keyClick(page->Text2[1], Qt::Key_Tab);
        QCOMPARE(page->Text2[1]->text(), QStringLiteral("300.25"));
        QCOMPARE(rec().Tone[1], Long(3002));
        // An empty box counts as the lowest tone, 288 Hz.
        typeInto(page->Text2[0], QString());
        QTest::keyClick(page->Text2[0], Qt::Key_Tab);
        QCOMPARE(page->Text2[0]->text(), QStringLiteral("288"));
        QCOMPARE(rec().Tone[0], Long(2880));
        // Cancel keeps the tones already stored, and nothing else.
        showTab(0);
        // Space toggles the side-tone check. Cancel drops that change, so SideTone stays 0, while
        // the tones already stored on leaving each box remain.
        page->Check1->setFocus();
        QTest::keyClick(page->Check1, Qt::Key_Space);
        QTest::mouseClick(page->CommandCancel, Qt::LeftButton);
        QCOMPARE(rec().Tone[0], Long(2880));
        QCOMPARE(rec().Tone[1], Long(3002));
        QCOMPARE(rec().SideTone, Integer(0));
    }

    void listEditing()
    {
        open();
        // The B cell of an empty row opens the tone editor on its A cell.
        clickCell(2, ColToneB);
        QTRY_VERIFY(openEditor());
        QCOMPARE(openEditor(), page->toneEditor());
        QCOMPARE(page->toneEditor()->row(), 2);
        QCOMPARE(page->toneEditor()->col(), int(ColToneA));
        QTRY_VERIFY(page->Text1->hasFocus());

        // 250 Hz is below the range and becomes 288.0, and storing it clears the entry's Empty
        // flag. The editor then moves to the B cell.
        QTest::keyClicks(page->Text1, QStringLiteral("250"));
        QTest::keyClick(page->Text1, Qt::Key_Return);
        QCOMPARE(cell(2, ColToneA), QStringLiteral("288.0"));
        QCOMPARE(rec().Entries[2].ToneA, Long(2880));
        QCOMPARE(rec().Entries[2].Empty, Integer(0));
        QCOMPARE(page->toneEditor()->col(), int(ColToneB));

        // 321.75 shows as 321.8 and is stored as 3218. After the B cell the name editor opens.
        QTest::keyClicks(page->Text1, QStringLiteral("321.75"));
        QTest::keyClick(page->Text1, Qt::Key_Return);
        QCOMPARE(cell(2, ColToneB), QStringLiteral("321.8"));
        QCOMPARE(rec().Entries[2].ToneB, Long(3218));
        QCOMPARE(openEditor(), page->nameEditor());
        QTRY_VERIFY(page->Text3->hasFocus());

        // The name drops "~" and "\" and shows without trailing spaces. Enter then moves the tone
        // editor to the A cell of the next row.
        QTest::keyClicks(page->Text3, QStringLiteral("Fi~re\\  "));
        QTest::keyClick(page->Text3, Qt::Key_Return);
        QCOMPARE(cell(2, ColName), QStringLiteral("Fire"));
        QCOMPARE(rec().Entries[2].Name.trimmed(), std::string("Fire"));
        QCOMPARE(page->toneEditor()->row(), 3);
        QCOMPARE(page->toneEditor()->col(), int(ColToneA));

        // Enter in an empty A editor moves down; from row 16 to row 1.
        clickCell(16, ColToneA);
        QTRY_COMPARE(page->toneEditor()->row(), 16);
        QTest::keyClick(page->Text1, Qt::Key_Return);
        QCOMPARE(page->toneEditor()->row(), 1);

        // Emptying an A cell empties the whole entry.
        QTest::keyClick(page->Text1, Qt::Key_Delete);
        QTest::keyClick(page->Text1, Qt::Key_Backspace);
        QCOMPARE(page->Text1->text(), QString());
        clickCell(2, ColToneA);
        QCOMPARE(cell(1, ColToneA), QString());
        QCOMPARE(cell(1, ColToneB), QString());
        QCOMPARE(rec().Entries[1].Empty, Integer(1));
        QCOMPARE(rec().Entries[1].ToneB, Long(0));
        QCOMPARE(rec().Entries[1].Name.bytes(), std::string(12, ' '));

        // Re-committing an untouched cell changes nothing; OK commits the open editor.
        QTRY_COMPARE(page->toneEditor()->row(), 2);
        QCOMPARE(page->Text1->text(), QStringLiteral("288.0"));
        // OK commits the typed 1000 Hz from the open editor as 10000.
        typeInto(page->Text1, QStringLiteral("1000"));
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(rec().Entries[2].ToneA, Long(10000));
    }

    void outOfListValuesShownAndStoredByOk()
    {
        // Every value here is outside the page's lists. The document is written out and copied
        // before the page opens, so Cancel and Escape can both be checked to leave it unchanged.
        rec().EncodeSetting1 = 4;
        rec().DecodeSetting = 3;
        rec().Sequence = 30;
        rec().SideTone = 2;
        CopyDocToFile();
        const DocHeadRecord before = gDocHead;
        open();
        QCOMPARE(page->Combo1[0]->currentText(), QStringLiteral("0.5"));
        QCOMPARE(page->Combo2[1]->currentIndex(), 0);
        QCOMPARE(page->Combo2[0]->currentText(), QStringLiteral("A-B"));
        for (QLineEdit *box : page->Text2)
            QVERIFY(!box->isEnabled());
        QVERIFY(!page->Check1->isChecked());
        QTest::mouseClick(page->CommandCancel, Qt::LeftButton);
        QVERIFY(gDocHead == before); // Cancel leaves the document as it was
        QVERIFY(!IsDocModified());
        open();
        QTest::keyClick(page.get(), Qt::Key_Escape);
        QVERIFY(!page->isVisible());
        QVERIFY(gDocHead == before);
        open();
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        // OK stores the shown items: the encode setting shown as "0.5" is stored as 5, and decode,
        // sequence and side tone are stored as 0.
        QCOMPARE(rec().EncodeSetting1, Integer(5));
        QCOMPARE(rec().DecodeSetting, Integer(0));
        QCOMPARE(rec().Sequence, Byte(0));
        QCOMPARE(rec().SideTone, Integer(0));
    }

    void chineseCaptions()
    {
        // The language is set before open, so the captions are built in Chinese.
        InitLanguage(2);
        open();
        QCOMPARE(page->SSTab1->tabText(0), QStringLiteral("编码"));
        QCOMPARE(page->Label3[0]->text(), QStringLiteral("A音(Hz)"));
        QCOMPARE(page->Combo2[1]->itemText(0), QStringLiteral("无"));
        QCOMPARE(page->CommandCancel->text(), QStringLiteral("取消"));
    }
};

QTEST_MAIN(tst_Frm2Tone)
#include "tst_frm2tone.moc"
