#pragma once

// Opens a page as a child window of the main window's QMdiArea: an open page
// of the same name is brought to the front (nothing else happens); otherwise
// the factory builds the page, which is shown as a new sub-window, and the
// area's windows are cascaded.

#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The open (not closing) sub-window whose page is named name, or nullptr.
QMdiSubWindow *FindChildForm(QMdiArea *area, const QString &name);

// Returns the page's sub-window. The page gets name as its object name.
QMdiSubWindow *ShowChildForm(QMdiArea *area, const QString &name,
                             const std::function<QWidget *()> &factory);

// The same, building the page as new Page() (its class name is the name).
template <class Page>
QMdiSubWindow *ShowChildForm(QMdiArea *area)
{
    return ShowChildForm(area, QString::fromLatin1(Page::staticMetaObject.className()),
                         [] { return static_cast<QWidget *>(new Page()); });
}
