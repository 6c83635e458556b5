/*
 * Holds the process-wide file dialog service and converts old pipe-separated filters into Qt name
 * filters. current() returns the installed chooser, or a QtFileChooser built on first use. Scope
 * installs a chooser and puts the previous one back when destroyed, so scopes nest.
 */
#include "forms/FileChooser.h"

#include "forms/QtFileChooser.h"

namespace {
FileChooser *installed = nullptr;
}

FileChooser &FileChooser::current()
{
    static QtFileChooser fallback;
    return installed ? *installed : fallback;
}

void FileChooser::setCurrent(FileChooser *chooser)
{
    installed = chooser;
}

FileChooser::Scope::Scope(FileChooser &chooser) : previous_(installed)
{
    installed = &chooser;
}

FileChooser::Scope::~Scope()
{
    installed = previous_;
}

QStringList QtNameFilters(const QString &oldFilter)
{
    QStringList out;
    const QStringList parts = oldFilter.split(QLatin1Char('|'));
    // The string is read in pairs: "Text|*.txt;*.log" gives "Text (*.txt *.log)". A description
    // that already holds "(" keeps only the part before it.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (name.isEmpty() && patterns.isEmpty())
            continue;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns.isEmpty())
            out << name;
        else if (name.contains(QLatin1Char('(')))
            out << name.left(name.indexOf(QLatin1Char('('))).trimmed() + QStringLiteral(" (")
                       + patterns + QLatin1Char(')');
        else
            out << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}
