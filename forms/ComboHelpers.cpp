/*
 * Looks combo and list items up by exact text or by index with fallbacks, and changes a box's
 * items and selection. FindComboIndex is the one linear search that the text lookups build on. The
 * helpers that change items block the box's signals; the helpers that select do not.
 */
#include "forms/ComboHelpers.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

// A linear scan where the first match wins, so duplicate texts resolve to the lowest index; an
// empty list gives -1.
int FindComboIndex(const QComboBox *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == text)
            return i;
    return -1;
}

QString FindComboItemExact(const QComboBox *list, const QString &text)
{
    return FindComboIndex(list, text) < 0 ? QString() : text;
}

QString FindComboItem(const QComboBox *list, const QString &text)
{
    if (list->count() == 0)
        return {};
    int i = FindComboIndex(list, text);
    return list->itemText(i < 0 ? 0 : i);
}

void SetComboText(QComboBox *list, const QString &text)
{
    // With items {"Off", "On"} and text "Maybe", item is "Off" and index is 0; the index is
    // searched again for the text that came back.
    const QString item = FindComboItem(list, text);
    // An empty item text selects nothing, as the old helper did.
    int index = item.isEmpty() ? -1 : FindComboIndex(list, item);
    list->setCurrentIndex(index);
    // With no item selected, the edit line is emptied as well, so it never shows a text that no
    // item holds.
    if (list->isEditable())
        list->setEditText(index < 0 ? QString() : item);
}

QString SetComboTextExact(QComboBox *list, const QString &text)
{
    const int index = FindComboIndex(list, text);
    list->setCurrentIndex(index);
    if (list->isEditable())
        list->setEditText(index < 0 ? QString() : text);
    return index < 0 ? QString() : text;
}

QString GetComboItemText(int index, const QComboBox *list, int defaultIndex)
{
    auto inside = [list](int i) { return i >= 0 && i < list->count(); };
    if (inside(index))
        return list->itemText(index);
    return inside(defaultIndex) ? list->itemText(defaultIndex) : QString();
}

QString GetComboListText(const QComboBox *list, int index)
{
    if (list->count() == 0)
        return {};
    if (index < 0 || index >= list->count())
        index = 0;
    return list->itemText(index);
}

QString GetListTextByIndex(const QComboBox *list, int index)
{
    return GetComboListText(list, index);
}

QString GetListTextByIndex(const QListWidget *list, int index)
{
    if (list->count() == 0)
        return {};
    if (index < 0 || index >= list->count())
        index = 0;
    return list->item(index)->text();
}

void ReplaceComboItems(QComboBox *list, const QStringList &items)
{
    // The blocker restores the signals when the function returns, so the clear, the fill and the
    // -1 selection raise nothing.
    QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

void SetComboItem(QComboBox *list, int index, const QString &text)
{
    QSignalBlocker block(list);
    // With 3 items, index 3 appends and index 4 is ignored.
    if (index >= 0 && index < list->count())
        list->setItemText(index, text);
    else if (index == list->count())
        list->addItem(text);
}

void MakeSafeEditable(QComboBox *list)
{
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
}

QComboBox *NewEditableCombo(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    MakeSafeEditable(list);
    return list;
}
