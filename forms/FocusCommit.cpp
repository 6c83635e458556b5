#include "forms/FocusCommit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Eats one mouse click (press to release) of a widget: the click that tried
// to take the focus from a control whose validate cancelled.
class ClickEater : public QObject {
public:
    explicit ClickEater(QWidget *target) : QObject(target), target_(target)
    {
        target->installEventFilter(this);
        // The press follows the focus change at once; without one, stop.
        QTimer::singleShot(0, this, [this] {
            if (!pressed_)
                done();
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pressed_ = true;
            return true;
        case QEvent::MouseMove:
            return pressed_;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                done();
            return true;
        default:
            return false;
        }
    }

private:
    void done()
    {
        target_->removeEventFilter(this);
        deleteLater();
    }

    QWidget *target_;
    bool pressed_ = false;
};

} // namespace

FocusCommit::FocusCommit(QWidget *page) : QObject(page), page_(page)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusCommit::focusChanged);
}

void FocusCommit::watch(QWidget *control, Validate validate, LostFocus lostFocus)
{
    if (!control)
        return;
    handlers_.insert(control, Handlers{control, std::move(validate), std::move(lostFocus)});
    connect(control, &QObject::destroyed, this,
            [this, control] { handlers_.remove(control); });
}

void FocusCommit::unwatch(QWidget *control)
{
    handlers_.remove(control);
}

FocusCommit::Handlers *FocusCommit::handlersFor(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto it = handlers_.find(w);
        if (it != handlers_.end() && it->control)
            return &it.value();
    }
    return nullptr;
}

void FocusCommit::focusChanged(QWidget *old, QWidget *now)
{
    if (busy_ || !old || !now)
        return; // window activation (now or old is none) or a handler at work
    if (old->window() != now->window())
        return; // popup, message box or another window
    Handlers *h = handlersFor(old);
    if (!h || handlersFor(now) == h)
        return; // not ours, or still inside the same control
    const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
    QPointer<QWidget> target = now;
    if (!run(*h, true) && byMouse && target)
        new ClickEater(target); // a cancelled leave also cancels the click
}

bool FocusCommit::run(Handlers &h, bool keepFocusOnCancel)
{
    busy_ = true;
    QPointer<QWidget> control = h.control;
    // Copies: a handler may unwatch or close the page.
    Validate validate = h.validate;
    LostFocus lostFocus = h.lostFocus;
    bool cancel = false;
    if (validate)
        validate(control, cancel);
    if (cancel) {
        if (keepFocusOnCancel && control)
            control->setFocus(Qt::OtherFocusReason);
    } else if (lostFocus && control) {
        lostFocus(control);
    }
    busy_ = false;
    return !cancel;
}

bool FocusCommit::validateControls()
{
    if (busy_)
        return true;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !(focus == page_ || page_->isAncestorOf(focus)))
        return true;
    Handlers *h = handlersFor(focus);
    return h ? run(*h, false) : true;
}

bool validateControls(QWidget *page)
{
    if (!page)
        return true;
    bool ok = true;
    const auto commits = page->findChildren<FocusCommit *>(QString(), Qt::FindDirectChildrenOnly);
    for (FocusCommit *c : commits)
        ok = c->validateControls() && ok;
    return ok;
}
