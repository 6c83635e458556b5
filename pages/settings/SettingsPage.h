#pragma once

// Small pieces the settings pages share: UTF-8 texts as QStrings, closing a
// page (its sub-window when it has one), and the page's own list filling.

#include <QComboBox>
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

namespace SettingsPage {

inline QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string s(const QString &t) { return t.toUtf8().toStdString(); }

inline QStringList qlist(const std::vector<std::string> &items)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string &i : items)
        list.append(q(i));
    return list;
}

// Unloads the page: closes its sub-window, or the page itself.
inline void Unload(QWidget *page)
{
    if (auto *w = qobject_cast<QMdiSubWindow *>(page->parentWidget()))
        w->close();
    else
        page->close();
}

} // namespace SettingsPage
