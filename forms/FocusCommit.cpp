#include "forms/FocusCommit.h"

#include <QApplication>
#include <QWidget>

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
    run(*h, true);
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
