/*
 * Walks an MDI area's windows and asks each CommitPage to store its pending input, going on after
 * a refusal.
 */
#include "forms/CommitPage.h"

#include <QMdiArea>
#include <QMdiSubWindow>

bool CommitAllPages(QMdiArea *area)
{
    bool ok = true;
    if (!area)
        return ok;
    const auto windows = area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : windows) {
        if (sub->isHidden())
            continue; // closing
        if (auto *page = dynamic_cast<CommitPage *>(sub->widget()))
            ok = page->commitPending() && ok;
    }
    return ok;
}
