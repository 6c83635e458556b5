/*
 * Stops a text box from reacting to the right button by giving it one event filter object, created
 * as a named direct child of the box. The same filter is installed on the box and on the child
 * widgets that receive its mouse input, and their context-menu policy is set to
 * PreventContextMenu. The filter's object name is how IsTextMenuHooked and UnHookTextMenu find it
 * again, and unhooking undoes both steps before deleting it.
 */
#include "forms/TextMenuHook.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>

namespace {

// Marks the filter; both lookups search direct children only, so the filter must stay a direct
// child of the box.
constexpr const char *kHookName = "kel7TextMenuHook";

class RightButtonEater : public QObject {
public:
    explicit RightButtonEater(QObject *parent) : QObject(parent) { setObjectName(kHookName); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Only right-button presses, releases and double clicks are swallowed; left and middle
            // clicks pass on to the widget.
            return static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
        default:
            return false;
        }
    }
};

// The widgets that receive the mouse for a box.
QList<QWidget *> targets(QWidget *box)
{
    QList<QWidget *> out{box};
    // An editable combo box takes its clicks in its line edit, and scroll areas such as QTextEdit
    // take them in their viewport, so the filter must sit on those widgets too.
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        out << combo->lineEdit();
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        out << area->viewport();
    return out;
}

} // namespace

void HookTextMenu(QWidget *box)
{
    // Skipping an already hooked box keeps it to a single filter, which UnHookTextMenu can remove
    // with one lookup.
    if (!box || IsTextMenuHooked(box))
        return;
    auto *eater = new RightButtonEater(box);
    for (QWidget *w : targets(box)) {
        w->setContextMenuPolicy(Qt::PreventContextMenu);
        w->installEventFilter(eater);
    }
}

void UnHookTextMenu(QWidget *box)
{
    if (!box)
        return;
    auto *eater = box->findChild<QObject *>(kHookName, Qt::FindDirectChildrenOnly);
    if (!eater)
        return;
    for (QWidget *w : targets(box)) {
        w->removeEventFilter(eater);
        w->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    // Deleting the filter also removes it from the box's children, so IsTextMenuHooked then
    // returns false.
    delete eater;
}

bool IsTextMenuHooked(const QWidget *box)
{
    return box && box->findChild<QObject *>(kHookName, Qt::FindDirectChildrenOnly);
}
