// Key rules as plain functions, and the filter on real boxes: typed keys,
// paste in every form, input-method text, Enter moving on.

#include "forms/KeyFilter.h"
#include "forms/KeyRules.h"
#include "forms/TextMenuHook.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace KeyRules;

namespace {

// Maps a test row's rule name to a rule, falling back to any. In the cases below, the "upper-0A"
// set accepts digits and 'A', maps 'a' to 'A' and drops 'b'.
KeyRule ruleNamed(const QString &name)
{
    if (name == "numeric") return numeric;
    if (name == "digits") return digits;
    if (name == "hex") return hex;
    if (name == "dtmf") return dtmf;
    if (name == "name") return KeyRules::name;
    if (name == "ascii") return ascii;
    if (name == "upper-0A") return rule({"0123456789A", "", true, false});
    return any;
}

// OK is the default button and accepts the dialog, so any Return that reaches the dialog shows up
// as an accepted signal.
struct Form : QDialog {
    QLineEdit *a = new QLineEdit(this);
    QLineEdit *b = new QLineEdit(this);
    QComboBox *combo = new QComboBox(this);
    QPushButton *ok = new QPushButton("OK", this);
    Form()
    {
        auto *lay = new QVBoxLayout(this);
        lay->addWidget(a);
        lay->addWidget(b);
        lay->addWidget(combo);
        lay->addWidget(ok);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
        a->setFocus();
    }
};

// Sends a key with no Qt key code but with text, as a keyboard does for characters such as é or 中.
void typeText(QWidget *w, const QString &text)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
}

// Delivers committed text as an input-method event, which bypasses key events and so tests the
// guard on text alone.
void commitInputMethod(QWidget *w, const QString &text)
{
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QCoreApplication::sendEvent(w, &ev);
}

} // namespace

class TstKeyFilter : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void keyCodeOfEvents_data();
    void keyCodeOfEvents();
    void numericBoxDropsOtherKeys();
    void pasteBlockedEveryWay();
    void validatorGuardsTextWithoutKeys();
    void mappedKeysAndPastesBecomeCapitals();
    void enterSendsTabNotToDialog();
    void enterCallback();
    void clipboardKeysWhenRulePasses();
    void typingLimitSparesTextFromCode();
    void editableComboFiltered();
};

// A rule returns the key, possibly mapped, or 0 to drop it. Control codes 8 (backspace), 13
// (Enter) and 127 pass numeric, but 3, 22 and 24 (copy, paste, cut) are dropped; anything from 128
// up, and -1, is dropped.
void TstKeyFilter::rules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    struct Case {
        const char *rule;
        int key, result;
    };
    const Case cases[] = {
        // numeric: digits and "." only; clipboard keys dropped; controls pass
        {"numeric", '5', '5'}, {"numeric", '.', '.'}, {"numeric", ',', 0}, {"numeric", '-', 0},
        {"numeric", 'a', 0}, {"numeric", 3, 0}, {"numeric", 22, 0}, {"numeric", 24, 0},
        {"numeric", 8, 8}, {"numeric", 13, 13}, {"numeric", 127, 127}, {"numeric", 128, 0},
        {"numeric", 0x4E2D, 0}, {"numeric", -1, 0},
        {"digits", '.', 0}, {"digits", '0', '0'}, {"digits", '9', '9'},
        // hex: capitals, lower case mapped, beyond F dropped
        {"hex", 'a', 'A'}, {"hex", 'f', 'F'}, {"hex", 'g', 0}, {"hex", 'F', 'F'}, {"hex", 22, 0},
        // DTMF: 0-9 * # A-D
        {"dtmf", '*', '*'}, {"dtmf", '#', '#'}, {"dtmf", 'd', 'D'}, {"dtmf", 'e', 0},
        // names: all printable but "~" and "\"
        {"name", '~', 0}, {"name", '\\', 0}, {"name", ' ', ' '}, {"name", '}', '}'},
        {"name", 200, 0},
        // ascii: everything to 127, clipboard keys pass
        {"ascii", 3, 3}, {"ascii", 22, 22}, {"ascii", 24, 24}, {"ascii", 'x', 'x'},
        {"ascii", 0xE9, 0},
        // a set with one letter, upper-cased
        {"upper-0A", 'a', 'A'}, {"upper-0A", 'b', 0}, {"upper-0A", '7', '7'},
        {"any", 0x4E2D, 0x4E2D},
    };
    // Row names join the rule and the key code, for example "hex 97".
    for (const Case &c : cases)
        QTest::addRow("%s %d", c.rule, c.key) << QString(c.rule) << c.key << c.result;
}

void TstKeyFilter::rules()
{
    QFETCH(QString, rule);
    QFETCH(int, key);
    QFETCH(int, result);
    // Each rule is called as a function from key code to result code.
    QCOMPARE(ruleNamed(rule)(key), result);
}

// KeyCodeOf gives 13 for Return and keypad Enter. Ctrl+C gives 3 with or without text,
// Shift+Insert 22 (paste), Ctrl+Insert 3 (copy) and Shift+Delete 24 (cut). Printable text gives
// its code point, for example 0x4E2D for 中. Keys without a character code give -1, including
// Delete and Tab despite their text "\x7f" and "\t".
void TstKeyFilter::keyCodeOfEvents_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
    QTest::newRow("ctrl+c as key") << int(Qt::Key_C) << int(Qt::ControlModifier) << "" << 3;
    QTest::newRow("ctrl+c as text") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << 3;
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 22;
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << int(Qt::ControlModifier) << "" << 24;
    QTest::newRow("shift+insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << 22;
    QTest::newRow("ctrl+insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << "" << 3;
    QTest::newRow("shift+delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "" << 24;
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "" << 1;
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << int('a');
    QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << int('A');
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
    QTest::newRow("han") << int(Qt::Key_unknown) << 0 << QString::fromUtf8("中") << 0x4E2D;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << "" << -1;
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "\x7f" << -1;
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << -1;
}

void TstKeyFilter::keyCodeOfEvents()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, text);
    QFETCH(int, code);
    QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), text);
    QCOMPARE(KeyCodeOf(&e), code);
}

void TstKeyFilter::numericBoxDropsOtherKeys()
{
    Form f;
    KeyFilter::install(f.a, numeric);
    // "1a4-6.,5 x" keeps only 1, 4, 6, '.' and 5, giving "146.5".
    QTest::keyClicks(f.a, "1a4-6.,5 x");
    QCOMPARE(f.a->text(), QString("146.5"));
    // é and 中 arrive as text only, and numeric drops both.
    typeText(f.a, QString::fromUtf8("é"));
    typeText(f.a, QString::fromUtf8("中"));
    QCOMPARE(f.a->text(), QString("146.5"));
    // Backspace leaves "146.", Left moves before the '.', and Delete removes it, giving "146";
    // editing keys are not filtered.
    QTest::keyClick(f.a, Qt::Key_Backspace);
    QTest::keyClick(f.a, Qt::Key_Left);
    QTest::keyClick(f.a, Qt::Key_Delete);
    QCOMPARE(f.a->text(), QString("146"));
    // Installing the filter also hooks the box's text context menu.
    QVERIFY(IsTextMenuHooked(f.a));
}

void TstKeyFilter::pasteBlockedEveryWay()
{
    Form f;
    KeyFilter::install(f.a, numeric);
    QGuiApplication::clipboard()->setText("999");
    f.a->setText("1");
    // Ctrl+V, Shift+Insert and middle-click paste are all blocked by default.
    QTest::keyClick(f.a, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.a, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(f.a, Qt::MiddleButton);
    QCOMPARE(f.a->text(), QString("1"));

    // A drop is refused.
    QVERIFY(!f.a->acceptDrops());
    QMimeData mime;
    mime.setText("777");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The drop event is sent straight to the box, bypassing acceptDrops, so the refusal is checked
    // on the event itself.
    QCoreApplication::sendEvent(f.a, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(f.a->text(), QString("1"));

    // Without the block, and with a rule that passes clipboard keys, the same
    // keys paste (through the validator).
    KeyFilter::install(f.b, rule({"0123456789.", "", false, true}), {.blockPaste = false});
    f.b->setFocus();
    QGuiApplication::clipboard()->setText("2.5");
    QTest::keyClick(f.b, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(f.b->text(), QString("2.5"));
}

void TstKeyFilter::validatorGuardsTextWithoutKeys()
{
    Form f;
    KeyFilter::install(f.a, numeric);
    f.a->setText("12");
    f.a->end(false);
    // Paste from code (the way a context menu pastes) and input-method text.
    QGuiApplication::clipboard()->setText("3x");
    // A paste from code is checked as a whole: "3x" is rejected entirely rather than cut down to
    // "3", while ".5" passes.
    f.a->paste();
    QCOMPARE(f.a->text(), QString("12"));
    QGuiApplication::clipboard()->setText(".5");
    f.a->paste();
    QCOMPARE(f.a->text(), QString("12.5"));
    // The full-width digit is not an ASCII digit, so numeric refuses it just as it refuses "a".
    commitInputMethod(f.a, QString::fromUtf8("１")); // full-width digit
    commitInputMethod(f.a, "a");
    QCOMPARE(f.a->text(), QString("12.5"));
    commitInputMethod(f.a, "0");
    QCOMPARE(f.a->text(), QString("12.50"));
    // Text set from code is the page's business: kept, and still editable.
    f.a->setText(QString::fromUtf8("无"));
    QCOMPARE(f.a->text(), QString::fromUtf8("无"));
    f.a->end(false);
    QTest::keyClicks(f.a, "1x");
    QCOMPARE(f.a->text(), QString::fromUtf8("无1"));
    QGuiApplication::clipboard()->setText("2y");
    f.a->paste();
    QCOMPARE(f.a->text(), QString::fromUtf8("无1"));
    f.a->home(false);
    QTest::keyClick(f.a, Qt::Key_Delete);
    QCOMPARE(f.a->text(), QString("1"));
}

void TstKeyFilter::mappedKeysAndPastesBecomeCapitals()
{
    Form f;
    KeyFilter::install(f.a, hex, {.blockPaste = false});
    // Lower-case hex is mapped up; 'g' and 'Z' lie beyond F and are dropped, giving "0A1F".
    QTest::keyClicks(f.a, "0a1fgZ");
    QCOMPARE(f.a->text(), QString("0A1F"));
    QGuiApplication::clipboard()->setText("bc");
    // A paste goes through the same mapping, so "bc" arrives as "BC".
    f.a->paste();
    QCOMPARE(f.a->text(), QString("0A1FBC"));
}

void TstKeyFilter::enterSendsTabNotToDialog()
{
    Form f;
    int accepted = 0;
    connect(&f, &QDialog::accepted, [&] { ++accepted; });
    // The combo's items are added after installing the filter, which still applies to them.
    KeyFilter::install(f.a, numeric, {.enterSendsTab = true});
    KeyFilter::install(f.combo, any, {.enterSendsTab = true});
    f.combo->addItems({"x", "y"});
    QTest::keyClicks(f.a, "5");
    // With enterSendsTab, Return moves the focus like Tab, from a to b and from the combo to OK,
    // and the dialog is never accepted.
    QTest::keyClick(f.a, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.b);
    f.combo->setFocus();
    QTest::keyClick(f.combo, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), f.ok);
    QCOMPARE(accepted, 0);
    QVERIFY(f.isVisible());

    // A box without the option: Enter reaches the dialog as usual.
    f.b->setFocus();
    // Without the option, Return reaches the default button and accepts the dialog once.
    QTest::keyClick(f.b, Qt::Key_Return);
    QCOMPARE(accepted, 1);
}

void TstKeyFilter::enterCallback()
{
    Form f;
    int enters = 0;
    // With onEnter given, Return calls it and the focus stays in a, so the callback takes the
    // place of moving on.
    KeyFilter::install(f.a, numeric, {.enterSendsTab = true, .onEnter = [&] { ++enters; }});
    // A rule that drops Enter wins over both.
    KeyFilter::install(f.b, [](int k) { return k == 13 ? 0 : k; }, {.enterSendsTab = true});
    QTest::keyClick(f.a, Qt::Key_Return);
    QCOMPARE(enters, 1);
    QCOMPARE(QApplication::focusWidget(), f.a);
    f.b->setFocus();
    QTest::keyClick(f.b, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.b);
    QVERIFY(f.isVisible());
}

void TstKeyFilter::clipboardKeysWhenRulePasses()
{
    Form f;
    // ascii passes codes 3, 24 and 22, so copy, cut and paste all work once blockPaste is off.
    KeyFilter::install(f.a, ascii, {.blockPaste = false});
    KeyFilter::install(f.b, numeric);
    f.a->setText("abc");
    f.a->selectAll();
    QTest::keyClick(f.a, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("abc"));
    QTest::keyClick(f.a, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.a->text(), QString());
    QTest::keyClick(f.a, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.a->text(), QString("abc"));

    // The numeric box drops copy and cut.
    f.b->setText("42");
    f.b->setFocus();
    f.b->selectAll();
    // numeric drops 3 and 24, so the clipboard keeps "abc" and the text keeps "42".
    QTest::keyClick(f.b, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.b, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("abc"));
    QCOMPARE(f.b->text(), QString("42"));
}

void TstKeyFilter::typingLimitSparesTextFromCode()
{
    Form f;
    KeyFilter::install(f.a, numeric, {.typingLimit = 9});
    // The limit of 9 keeps only the first nine typed characters, "146.52000"; input-method text is
    // refused once the limit is reached.
    QTest::keyClicks(f.a, "146.520001234");
    QCOMPARE(f.a->text(), QString("146.52000"));
    commitInputMethod(f.a, "1");
    QCOMPARE(f.a->text(), QString("146.52000"));
    // Typing over a selection at the limit replaces it.
    f.a->selectAll();
    QTest::keyClicks(f.a, "4");
    QCOMPARE(f.a->text(), QString("4"));
    // A longer text from code stays whole and can be shortened.
    f.a->setText("123456789012");
    QCOMPARE(f.a->text(), QString("123456789012"));
    f.a->end(false);
    QTest::keyClick(f.a, Qt::Key_Backspace);
    QCOMPARE(f.a->text(), QString("12345678901"));
    QTest::keyClicks(f.a, "5");
    QCOMPARE(f.a->text(), QString("12345678901"));
}

void TstKeyFilter::editableComboFiltered()
{
    Form f;
    // On an editable combo the filter acts on its line edit.
    f.combo->setEditable(true);
    f.combo->setInsertPolicy(QComboBox::NoInsert);
    KeyFilter::install(f.combo, dtmf, {.typingLimit = 5});
    f.combo->setFocus();
    // dtmf keeps 1, A, #, *, B; 'x' is dropped, and at 5 characters the limit drops c and d,
    // giving "1A#*B".
    QTest::keyClicks(f.combo, "1a#x*bcd");
    QCOMPARE(f.combo->currentText(), QString("1A#*B"));
    QVERIFY(IsTextMenuHooked(f.combo));
    QGuiApplication::clipboard()->setText("9");
    f.combo->lineEdit()->clear();
    // As with the numeric box, the default options block both keyboard and middle-click paste, so
    // the cleared text stays empty.
    QTest::keyClick(f.combo, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(f.combo->lineEdit(), Qt::MiddleButton);
    QCOMPARE(f.combo->currentText(), QString());
}

QTEST_MAIN(TstKeyFilter)
#include "tst_keyfilter.moc"
