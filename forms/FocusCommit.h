#pragma once

// The Validate/LostFocus pair of the old forms runtime.
//
// A page registers, per control, validate(widget, cancel) and
// lostFocus(widget). When the focus leaves a registered control for another
// widget of the same window, validate runs first; cancel = true puts the
// focus back into the control and skips lostFocus. Focus changes to popups
// (a combo box's list, a menu), to other windows (a message box) and window
// activation changes run nothing. A handler that moves the focus itself does
// not start another round. When a mouse press moved the focus and validate
// cancels, the press is swallowed too (a refused value does not let the
// clicked button act).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class FocusCommit : public QObject {
    Q_OBJECT
public:
    using Validate = std::function<void(QWidget *widget, bool &cancel)>;
    using LostFocus = std::function<void(QWidget *widget)>;

    // page: the window part the controls belong to; owns this object.
    explicit FocusCommit(QWidget *page);

    // Either handler may be empty. Focus in a child of the control (the line
    // edit of a combo box) counts as focus in the control.
    void watch(QWidget *control, Validate validate, LostFocus lostFocus = {});
    void unwatch(QWidget *control);

    // Runs validate and then lostFocus for the registered control that has
    // the focus, when it lies inside the page; the focus stays. Returns false
    // when validate cancelled.
    bool validateControls();

    // True while a handler runs.
    bool busy() const { return busy_; }

private:
    struct Handlers {
        QPointer<QWidget> control;
        Validate validate;
        LostFocus lostFocus;
    };

    void focusChanged(QWidget *old, QWidget *now);
    Handlers *handlersFor(QWidget *widget);
    bool run(Handlers &h, bool keepFocusOnCancel);

    QWidget *page_;
    QHash<QWidget *, Handlers> handlers_;
    bool busy_ = false;
};

// Runs FocusCommit::validateControls for the focused control of page (a free
// form for pages that keep their FocusCommit private).
bool validateControls(QWidget *page);
