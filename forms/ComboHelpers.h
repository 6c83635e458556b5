#pragma once

// List lookups that never fail on a bad index or a missing text, as every
// page uses them. Item texts compare exactly (case-sensitive).

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QWidget;

// The first item equal to text; the text of item 0 when none is; an empty
// text for an empty list.
QString FindComboItem(const QComboBox *list, const QString &text);

// The index of the first item equal to text, or -1.
int FindComboIndex(const QComboBox *list, const QString &text);

// The first item equal to text; an empty text when none is (no item 0
// fallback).
QString FindComboItemExact(const QComboBox *list, const QString &text);

// FindComboItem, then select that item (-1 when the list is empty). On an
// editable list the edit text follows.
void SetComboText(QComboBox *list, const QString &text);

// Selects the first item equal to text, or nothing (-1, empty edit text)
// when none is. Returns the selected item's text, empty when none.
QString SetComboTextExact(QComboBox *list, const QString &text);

// The text of item index; item 0's text when index is outside the list; an
// empty text for an empty list.
QString GetComboListText(const QComboBox *list, int index);

// The text of item index; the text of item defaultIndex when index is
// outside the list; an empty text when neither is inside it.
QString GetComboItemText(int index, const QComboBox *list, int defaultIndex);

// GetComboListText for either kind of list.
QString GetListTextByIndex(const QComboBox *list, int index);
QString GetListTextByIndex(const QListWidget *list, int index);

// Replaces the list's items without raising its signals and leaves no item
// selected (index -1), as the old list did after filling: the next selection
// always counts as a change.
void ReplaceComboItems(QComboBox *list, const QStringList &items);

// Item index := text, or appended when the list holds exactly index items;
// other indices change nothing. No signals are raised.
void SetComboItem(QComboBox *list, int index, const QString &text);

// Makes an editable combo box safe: typed text is never added to the list
// and never completed from it.
void MakeSafeEditable(QComboBox *list);

// A new editable combo box made safe by MakeSafeEditable.
QComboBox *NewEditableCombo(QWidget *parent = nullptr);
