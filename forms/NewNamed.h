#pragma once

// A control created with its object name, the name its page's tables and
// the tests find it by.

#include <QString>

class QWidget;

template <class W>
W *NewNamed(QWidget *parent, const QString &name)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}
