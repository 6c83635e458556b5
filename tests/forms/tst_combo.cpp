// List helpers, safe editable combo boxes and the text-box right-click hook.

#include "forms/ComboHelpers.h"
#include "forms/TextMenuHook.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Most tests use this three-item list; without a parent the caller owns it.
QComboBox *toneList(QWidget *parent = nullptr)
{
    auto *c = new QComboBox(parent);
    c->addItems({"OFF", "67.0", "69.3"});
    return c;
}

class MenuCountingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Counts context-menu events that reach the box itself.
    int menus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        ++menus;
        e->accept(); // no real menu: it would block the test
    }
};

class MenuCountingPage : public QWidget {
public:
    // Counts menu events that the box leaves unaccepted, which Qt then passes on to the parent.
    int menus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent *) override { ++menus; }
};

// A right click delivered through the window, as the window system does.
void rightClick(QWidget *w)
{
    // The point lies 5 pixels in at half height, mapped to window coordinates, so the click enters
    // through the QWindow like a real one.
    QPoint p = w->mapTo(w->window(), QPoint(5, w->height() / 2));
    QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {}, p);
}

} // namespace

class TstCombo : public QObject {
    Q_OBJECT
private slots:
    void findComboItem_data();
    void findComboItem();
    void setComboText();
    void setComboTextBlankFirstItem();
    void exactVariantsSelectNothingWithoutMatch();
    void getComboListText_data();
    void getComboListText();
    void getComboItemText_data();
    void getComboItemText();
    void listWidgetByIndex();
    void replaceItemsLeavesNothingSelected();
    void setComboItemReplacesOrAppends();
    void safeEditableKeepsListAndDoesNotComplete();
    void hookedBoxIgnoresRightButton();
};

void TstCombo::findComboItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("index");
    QTest::newRow("present") << "69.3" << "69.3" << 2;
    // On a miss FindComboItem falls back to item 0's text, while FindComboIndex reports -1.
    QTest::newRow("absent gives item 0") << "70.0" << "OFF" << -1;
    QTest::newRow("case-sensitive") << "off" << "OFF" << -1;
    // Matching is exact, so a trailing space or different case misses.
    QTest::newRow("no trimming") << "67.0 " << "OFF" << -1;
    QTest::newRow("item 0") << "OFF" << "OFF" << 0;
}

void TstCombo::findComboItem()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QFETCH(int, index);
    std::unique_ptr<QComboBox> c(toneList());
    QCOMPARE(FindComboItem(c.get(), text), found);
    QCOMPARE(FindComboIndex(c.get(), text), index);

    QComboBox empty;
    // With no items even the fallback is empty.
    QCOMPARE(FindComboItem(&empty, text), QString());
}

void TstCombo::setComboText()
{
    std::unique_ptr<QComboBox> c(toneList());
    SetComboText(c.get(), "69.3");
    QCOMPARE(c->currentIndex(), 2);
    // An unknown text selects item 0, the same fallback that FindComboItem uses.
    SetComboText(c.get(), "70.0");
    QCOMPARE(c->currentIndex(), 0);
    QCOMPARE(c->currentText(), QString("OFF"));

    QComboBox empty;
    SetComboText(&empty, "x");
    QCOMPARE(empty.currentIndex(), -1);

    // Editable: the edit text follows the chosen item.
    std::unique_ptr<QComboBox> e(toneList());
    MakeSafeEditable(e.get());
    e->setEditText("junk");
    // On an editable box the stale edit text is replaced by the chosen item's text.
    SetComboText(e.get(), "67.0");
    QCOMPARE(e->currentIndex(), 1);
    QCOMPARE(e->currentText(), QString("67.0"));
}

void TstCombo::setComboTextBlankFirstItem()
{
    // A list whose item 0 is blank: an unknown text selects nothing.
    QComboBox c;
    c.addItems({"", "462.56250", "462.58750"});
    SetComboText(&c, "462.58750");
    QCOMPARE(c.currentIndex(), 2);
    // Falling back to a blank item 0 would look like a choice, so with a blank first item an
    // unknown text leaves the index at -1.
    SetComboText(&c, "146.52000");
    QCOMPARE(c.currentIndex(), -1);
}

void TstCombo::exactVariantsSelectNothingWithoutMatch()
{
    std::unique_ptr<QComboBox> c(toneList());
    QCOMPARE(FindComboItemExact(c.get(), "69.3"), QString("69.3"));
    QCOMPARE(FindComboItemExact(c.get(), "70.0"), QString());
    QCOMPARE(FindComboItemExact(c.get(), "off"), QString()); // case-sensitive

    QCOMPARE(SetComboTextExact(c.get(), "67.0"), QString("67.0"));
    QCOMPARE(c->currentIndex(), 1);
    // The exact variants never fall back; a miss clears the selection and returns an empty string.
    QCOMPARE(SetComboTextExact(c.get(), "70.0"), QString());
    QCOMPARE(c->currentIndex(), -1);
    QCOMPARE(c->currentText(), QString());

    // Editable: the edit text is cleared with the selection.
    std::unique_ptr<QComboBox> e(toneList());
    MakeSafeEditable(e.get());
    SetComboTextExact(e.get(), "69.3");
    QCOMPARE(e->currentText(), QString("69.3"));
    SetComboTextExact(e.get(), "junk");
    QCOMPARE(e->currentIndex(), -1);
    QCOMPARE(e->currentText(), QString());

    QComboBox empty;
    QCOMPARE(SetComboTextExact(&empty, "x"), QString());
    QCOMPARE(empty.currentIndex(), -1);
}

void TstCombo::getComboListText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << "OFF";
    QTest::newRow("last") << 2 << "69.3";
    // Any index outside the list, including -32768 and 255, yields item 0's text; an empty box
    // yields an empty string.
    QTest::newRow("minus one") << -1 << "OFF";
    QTest::newRow("past end") << 3 << "OFF";
    QTest::newRow("16-bit min") << -32768 << "OFF";
    QTest::newRow("255 (none)") << 255 << "OFF";
}

void TstCombo::getComboListText()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    std::unique_ptr<QComboBox> c(toneList());
    QCOMPARE(GetComboListText(c.get(), index), text);
    QCOMPARE(GetListTextByIndex(c.get(), index), text);
    QComboBox empty;
    QCOMPARE(GetComboListText(&empty, index), QString());
}

void TstCombo::getComboItemText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << 1 << 0 << "67.0";
    QTest::newRow("last") << 2 << 0 << "69.3";
    // An index out of range is replaced by defaultIndex when that is in range. For example, index
    // 3 with default 2 gives "69.3".
    QTest::newRow("past end: default") << 3 << 2 << "69.3";
    QTest::newRow("negative: default") << -1 << 1 << "67.0";
    // When both are out of range the result is empty.
    QTest::newRow("both outside") << 7 << 9 << "";
    QTest::newRow("default outside, index inside") << 0 << -5 << "OFF";
}

void TstCombo::getComboItemText()
{
    QFETCH(int, index);
    QFETCH(int, defaultIndex);
    QFETCH(QString, text);
    std::unique_ptr<QComboBox> c(toneList());
    QCOMPARE(GetComboItemText(index, c.get(), defaultIndex), text);
    QComboBox empty;
    QCOMPARE(GetComboItemText(index, &empty, defaultIndex), QString());
}

void TstCombo::listWidgetByIndex()
{
    QListWidget l;
    QCOMPARE(GetListTextByIndex(&l, 0), QString());
    l.addItems({"a", "b"});
    QCOMPARE(GetListTextByIndex(&l, 1), QString("b"));
    // A list widget follows the same rule: rows 2 and -1 both fall back to row 0.
    QCOMPARE(GetListTextByIndex(&l, 2), QString("a"));
    QCOMPARE(GetListTextByIndex(&l, -1), QString("a"));
}

void TstCombo::replaceItemsLeavesNothingSelected()
{
    QComboBox c;
    c.addItems({"a", "b"});
    c.setCurrentIndex(1);
    QSignalSpy changed(&c, &QComboBox::currentIndexChanged);
    // A plain QComboBox would select item 0 when items are added to it. Here the new items leave
    // index -1 and emit no change signal.
    ReplaceComboItems(&c, {"Low", "Middle", "High"});
    QCOMPARE(c.count(), 3);
    QCOMPARE(c.currentIndex(), -1);
    QCOMPARE(changed.count(), 0);
    // The next choice, item 0 included, is a change.
    c.setCurrentIndex(0);
    // Because nothing was selected, choosing item 0 afterwards counts as a real change.
    QCOMPARE(changed.count(), 1);
}

void TstCombo::setComboItemReplacesOrAppends()
{
    // Filling a list in the current language, twice, keeps its length.
    QComboBox c;
    QSignalSpy changed(&c, &QComboBox::currentIndexChanged);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 4; ++i)
            SetComboItem(&c, i, QString("DCS%1").arg(i));
    QCOMPARE(c.count(), 4);
    SetComboItem(&c, 0, "UNDCS");
    SetComboItem(&c, 6, "gap"); // neither existing nor next: ignored
    SetComboItem(&c, -1, "neg");
    QCOMPARE(c.count(), 4);
    QCOMPARE(c.itemText(0), QString("UNDCS"));
    QCOMPARE(c.itemText(3), QString("DCS3"));
    // No index-change signal fires, even for the first item appended to the empty box.
    QCOMPARE(changed.count(), 0);
}

void TstCombo::safeEditableKeepsListAndDoesNotComplete()
{
    QWidget page;
    auto *lay = new QVBoxLayout(&page);
    QComboBox *c = NewEditableCombo(&page);
    c->addItems({"None", "D017N", "D023N"});
    auto *next = new QLineEdit(&page);
    lay->addWidget(c);
    lay->addWidget(next);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    c->setFocus();
    c->lineEdit()->clear();
    QTest::keyClicks(c, "d0");
    // An editable box from NewEditableCombo keeps typed text as it is, with no completion to a
    // matching item.
    QCOMPARE(c->currentText(), QString("d0")); // not completed to "D017N"
    QTest::keyClick(c, Qt::Key_Return);
    // Return does not insert the typed text into the list.
    QCOMPARE(c->count(), 3); // nothing inserted
    QCOMPARE(c->currentText(), QString("d0"));
    QVERIFY(!c->completer());
}

void TstCombo::hookedBoxIgnoresRightButton()
{
    MenuCountingPage page;
    auto *lay = new QVBoxLayout(&page);
    auto *box = new MenuCountingEdit(&page);
    lay->addWidget(box);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));

    // Not hooked: a right click asks for the box's menu.
    rightClick(box);
    QCOMPARE(box->menus, 1);

    HookTextMenu(box);
    // Hooking the same box twice must leave a single working hook.
    HookTextMenu(box); // twice is harmless
    QVERIFY(IsTextMenuHooked(box));
    box->setText("abc");
    box->setCursorPosition(3);
    box->setFocus();
    rightClick(box);
    // A keyboard-origin menu request is sent straight to the box, so the hook must drop it as well
    // as the mouse one.
    QContextMenuEvent keyboardMenu(QContextMenuEvent::Keyboard, QPoint(1, 1), box->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(box, &keyboardMenu);
    QCOMPARE(box->menus, 1);
    QCOMPARE(page.menus, 0); // not passed to the page either
    // The cursor stays at 3, so the hooked right press did not reach the box's mouse handling.
    QCOMPARE(box->cursorPosition(), 3); // the right button did not move the cursor

    // Left clicks and keys work as before.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(1, box->height() / 2));
    // A left click still places the cursor, here at position 0.
    QCOMPARE(box->cursorPosition(), 0);
    QTest::keyClicks(box, "x");
    QCOMPARE(box->text(), QString("xabc"));

    UnHookTextMenu(box);
    QVERIFY(!IsTextMenuHooked(box));
    rightClick(box);
    // After unhooking, right clicks reach the box's menu again.
    QCOMPARE(box->menus, 2);
}

QTEST_MAIN(TstCombo)
#include "tst_combo.moc"
