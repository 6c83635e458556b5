/*
 * Turns Qt key events on a box into old-style key codes, runs each through the box's KeyRule, and
 * then lets the key pass, swallows it, or types the mapped character in its place. install
 * replaces any earlier filter, which it finds by a fixed object name. It hooks the box and its
 * inner line edit, then sets up paste blocking, the text menu hook and a KeyRuleValidator from the
 * options. A mapped key is sent to the box again as a new event, and retyping_ lets that event
 * through unfiltered.
 */
#include "forms/KeyFilter.h"

#include "forms/KeyRuleValidator.h"
#include "forms/TextMenuHook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace {
// of() looks a box's filter up by this name among the box's direct children, which is how install
// replaces a filter instead of stacking a second one.
constexpr const char *kFilterName = "kel7KeyFilter";

// A QLineEdit is its own edit and a QComboBox gives its line edit, which is null when the combo is
// not editable. Any other widget gives nullptr, so the validator and typing limit do not apply to
// it.
QLineEdit *lineEditOf(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return nullptr;
}
} // namespace

int KeyCodeOf(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyRules::kEnter;
    case Qt::Key_Backspace:
        return KeyRules::kBackspace;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Standard shortcuts are checked here, so platform variants such as Shift+Insert also come out
    // as 22.
    if (e->matches(QKeySequence::Copy))
        return KeyRules::kCtrlC;
    if (e->matches(QKeySequence::Paste))
        return KeyRules::kCtrlV;
    if (e->matches(QKeySequence::Cut))
        return KeyRules::kCtrlX;
    // Tab, Backtab and Delete give -1 before the text branch is reached, so the rule never sees
    // them, whatever text the event carries.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Delete)
        return -1;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Qt's letter keys follow 'A'..'Z', so Ctrl+E gives 'E' - 'A' + 1 = 5.
    if (ctrl && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString text = e->text();
    if (text.isEmpty() || ctrl)
        return -1;
    // Text is non-empty here, so this is its first code point; for example, "é" gives 233.
    return int(text.toUcs4().value(0));
}

KeyFilter::KeyFilter(QWidget *box, KeyRule rule, KeyFilterOptions options)
    : QObject(box), box_(box), rule_(std::move(rule)), options_(std::move(options))
{
    setObjectName(kFilterName);
}

KeyFilter *KeyFilter::of(const QWidget *box)
{
    return box ? box->findChild<KeyFilter *>(kFilterName, Qt::FindDirectChildrenOnly) : nullptr;
}

KeyFilter *KeyFilter::install(QWidget *box, KeyRule rule, KeyFilterOptions options)
{
    if (!box)
        return nullptr;
    // Deleting the old filter also deletes its child validator and removes it as an event filter
    // from both widgets.
    delete of(box);
    auto *f = new KeyFilter(box, std::move(rule), std::move(options));
    box->installEventFilter(f);
    QLineEdit *edit = lineEditOf(box);
    // For a plain QLineEdit the edit is the box itself, so this avoids installing the filter twice
    // on one object.
    if (edit && edit != box)
        edit->installEventFilter(f); // mouse and drops reach the inner line edit
    // Besides switching drops off here, eventFilter also refuses drag events while blockPaste is
    // set.
    if (f->options_.blockPaste) {
        box->setAcceptDrops(false);
        if (edit)
            edit->setAcceptDrops(false);
    }
    if (f->options_.noContextMenu)
        HookTextMenu(box);
    // The validator is a child of the filter and copies its rule and limit. A combo box gets it
    // through its own setter.
    if (edit && f->options_.validator) {
        auto *v = new KeyRuleValidator(f->rule_, edit, f->options_.typingLimit, f);
        if (auto *combo = qobject_cast<QComboBox *>(box))
            combo->setValidator(v);
        else
            edit->setValidator(v);
    }
    return f;
}

// Returning true swallows the event. With blockPaste, only middle-button mouse events are
// swallowed. Drag events are also marked ignored, so the drag is refused.
bool KeyFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return options_.blockPaste
               && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (options_.blockPaste) {
            event->ignore();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool KeyFilter::keyPress(QKeyEvent *e)
{
    // Events sent by typeCode and sendTab come back through this filter; without this check they
    // would be mapped a second time.
    if (retyping_)
        return false;
    const int code = KeyCodeOf(e);
    if (code < 0)
        return false;
    // Paste is blocked before the rule runs, so even a rule that lets 22 pass cannot paste.
    if (options_.blockPaste && code == KeyRules::kCtrlV)
        return true;
    // Trace with KeyRules::hex: 'g' maps to 0 and is swallowed; '0' maps to itself and the box
    // handles it; 'a' (97) maps to 'A' (65) and is retyped.
    const int mapped = rule_ ? rule_(code) : code;
    if (mapped == 0)
        return true;
    // onEnter takes precedence over enterSendsTab; with neither set, the box handles Enter itself.
    if (mapped == KeyRules::kEnter) {
        if (options_.onEnter) {
            options_.onEnter();
            return true;
        }
        if (options_.enterSendsTab) {
            sendTab();
            return true;
        }
        return false;
    }
    // Only printable codes (32 and up, except 127) are stopped at the limit, so Backspace and
    // control keys still work.
    if (mapped >= 32 && mapped != 127 && atTypingLimit())
        return true;
    if (mapped != code) {
        typeCode(mapped, e);
        return true;
    }
    return false;
}

// A limit of 0 or less, or a box without a line edit, never reaches the limit. For example, with
// limit 4 and text "1234", this is true; once part of the text is selected it is false, because
// typing replaces the selection.
bool KeyFilter::atTypingLimit() const
{
    if (options_.typingLimit <= 0)
        return false;
    QLineEdit *edit = lineEditOf(box_);
    return edit && edit->text().size() >= options_.typingLimit && !edit->hasSelectedText();
}

void KeyFilter::typeCode(int code, const QKeyEvent *original)
{
    if (!box_)
        return;
    const QString text = QString(QChar(code));
    // Qt key codes for letters are the capitals, so a mapped 'a' is sent with key 'A' and text
    // "a".
    int key = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    // Ctrl is removed, so a Ctrl+letter mapped to a character is typed instead of acting as a
    // shortcut.
    QKeyEvent typed(QEvent::KeyPress, key, original->modifiers() & ~Qt::ControlModifier, text,
                    original->isAutoRepeat());
    retyping_ = true;
    // sendEvent is synchronous, so retyping_ covers exactly the handling of this one event.
    QCoreApplication::sendEvent(box_, &typed);
    retyping_ = false;
}

void KeyFilter::sendTab()
{
    if (!box_)
        return;
    // A plain Tab press sent to the box lets Qt's own Tab handling move the focus on.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    retyping_ = true;
    QCoreApplication::sendEvent(box_, &tab);
    retyping_ = false;
}
