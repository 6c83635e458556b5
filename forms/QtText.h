#pragma once

// UTF-8 texts of core (captions, globals) as QStrings.

#include "core/lang/Captions.h"

#include <QString>

#include <string>
#include <string_view>

inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A caption in the current language.
inline QString cap(const Caption &c)
{
    return qs(c.cur());
}

inline std::string toStd(const QString &s)
{
    return s.toUtf8().toStdString();
}
