#pragma once

// Closing a settings page (its sub-window when it has one).

#include <QMdiSubWindow>
#include <QWidget>

namespace SettingsPage {

// Unloads the page: closes its sub-window, or the page itself.
inline void Unload(QWidget *page)
{
    if (auto *w = qobject_cast<QMdiSubWindow *>(page->parentWidget()))
        w->close();
    else
        page->close();
}

} // namespace SettingsPage
