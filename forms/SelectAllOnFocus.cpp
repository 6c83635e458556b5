/*
 * A focus-in event filter, installed at most once per box, that selects the box's whole text after
 * a keyboard or programmatic focus change.
 */
#include "forms/SelectAllOnFocus.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

constexpr const char *kSelectorName = "kel7SelectAllOnFocus";

class FocusSelector : public QObject {
public:
    explicit FocusSelector(QWidget *box) : QObject(box) { setObjectName(kSelectorName); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While busy_ is set, a FocusIn that comes in during the forwarded one is left alone.
        if (event->type() != QEvent::FocusIn || busy_)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus from a mouse click, a closing popup or window activation goes to the box
        // unchanged.
        if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason
            || reason == Qt::ActiveWindowFocusReason)
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // Let the box take the focus first; then select.
        busy_ = true;
        // The box handles its own focus-in first, which may place the cursor; selectAll then
        // overrides that. Returning true keeps the event from being delivered a second time.
        static_cast<QObject *>(w)->event(event); // public in QObject
        busy_ = false;
        QLineEdit *edit = qobject_cast<QLineEdit *>(w);
        // A combo box selects through its line edit; a non-editable combo has none, so nothing is
        // selected.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            edit = combo->lineEdit();
        if (edit)
            edit->selectAll();
        return true;
    }

private:
    bool busy_ = false;
};

} // namespace

void SelectAllOnFocus(QWidget *box)
{
    // A selector already on the box, found by name, makes a second call do nothing.
    if (!box || box->findChild<QObject *>(kSelectorName, Qt::FindDirectChildrenOnly))
        return;
    box->installEventFilter(new FocusSelector(box));
}
