/*
 * Finds a page's sub-window by the page's object name, or builds the page, adds it to the area and
 * shows it.
 */
#include "forms/ShowChildForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QMdiSubWindow *FindChildForm(QMdiArea *area, const QString &name)
{
    const auto windows = area->subWindowList();
    // The first visible sub-window whose page has this name is returned.
    for (QMdiSubWindow *sub : windows) {
        // A closed window may wait for its deletion: it does not count.
        if (sub->isHidden() || !sub->widget())
            continue;
        if (sub->widget()->objectName() == name)
            return sub;
    }
    return nullptr;
}

QMdiSubWindow *ShowChildForm(QMdiArea *area, const QString &name,
                             const std::function<QWidget *()> &factory)
{
    if (QMdiSubWindow *open = FindChildForm(area, name)) {
        // A minimized window is restored before it is activated and raised.
        if (open->isMinimized())
            open->showNormal();
        area->setActiveSubWindow(open);
        open->raise();
        return open;
    }
    QWidget *page = factory();
    // A null page from the factory adds nothing, and nullptr is returned.
    if (!page)
        return nullptr;
    page->setObjectName(name);
    QMdiSubWindow *sub = area->addSubWindow(page);
    // Closing deletes the sub-window later, which is why FindChildForm skips hidden ones.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    area->cascadeSubWindows();
    area->setActiveSubWindow(sub);
    return sub;
}
