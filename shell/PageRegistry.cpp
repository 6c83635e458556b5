/*
 * Keeps a name-to-factory map in a function-local static, built on first use, so registration
 * works no matter when it runs. create() looks up a factory, runs it and stamps the page with the
 * name.
 */
#include "shell/PageRegistry.h"

#include <QMap>
#include <QWidget>

namespace {
QMap<QString, PageFactory> &factories()
{
    static QMap<QString, PageFactory> map;
    return map;
}
} // namespace

namespace PageRegistry {

void add(const QString &name, PageFactory factory)
{
    factories().insert(name, std::move(factory));
}

void remove(const QString &name)
{
    factories().remove(name);
}

bool has(const QString &name)
{
    return factories().contains(name);
}

QWidget *create(const QString &name, QWidget *parent)
{
    auto it = factories().constFind(name);
    // A name registered with an empty function yields nullptr instead of calling it.
    if (it == factories().constEnd() || !*it)
        return nullptr;
    QWidget *page = (*it)(parent);
    // The page's objectName is overwritten with the registry name, whatever its constructor set.
    if (page)
        page->setObjectName(name);
    return page;
}

QStringList names()
{
    // QMap keys come back in sorted order.
    return factories().keys();
}

} // namespace PageRegistry
