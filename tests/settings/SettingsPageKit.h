#pragma once

// Helpers of the settings page window tests: lists chosen and boxes left
// through real key events, pages shown on their own and waited for.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>

// Chooses item index of a list with the keyboard (Home, then Down).
inline void pick(QComboBox *list, int index)
{
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// Chooses the item with that text; false when the list has none.
inline bool pickText(QComboBox *list, const QString &text)
{
    const int index = list->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    pick(list, index);
    return list->currentIndex() == index;
}

// Replaces a box's text by typing, then leaves it with Tab.
inline void typeAndLeave(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Shows a page as a top-level window and waits until it is active.
inline bool showActive(QWidget *page)
{
    page->show();
    QApplication::setActiveWindow(page);
    return QTest::qWaitForWindowActive(page);
}

// The visible texts of a list.
inline QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Writes the pictures side by side to build/screenshots/<name>.
inline bool saveScreenshot(const QString &name, const QList<QPixmap> &shots)
{
    int width = 0, height = 0;
    for (const QPixmap &p : shots) {
        width += p.width() + 8;
        height = std::max(height, p.height());
    }
    QPixmap all(width, height);
    all.fill(Qt::white);
    QPainter painter(&all);
    int x = 0;
    for (const QPixmap &p : shots) {
        painter.drawPixmap(x, 0, p);
        x += p.width() + 8;
    }
    painter.end();
    const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
    return QDir().mkpath(dir) && all.save(dir + QLatin1Char('/') + name);
}
