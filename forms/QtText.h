#pragma once

// UTF-8 texts of core (captions, globals, lists) as QStrings, and back.

#include "core/lang/Captions.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A caption in the current language.
inline QString cap(const Caption &c)
{
    return qs(c.cur());
}

// A list's items (UTF-8) as QStrings.
inline QStringList qsList(const std::vector<std::string> &items)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string &i : items)
        list.append(qs(i));
    return list;
}

inline std::string toStd(const QString &s)
{
    return s.toUtf8().toStdString();
}
