// Every page opened on a document full of values from outside the pages'
// lists (the decode of a radio memory of arbitrary bytes, saved and opened
// again as operators do) and left without a choice - closed, cancelled with
// Escape - leaves the document byte for byte as it was, unmodified. On the
// grid pages every cell editor, and every box beside the grids, is opened
// with the page's own mouse and key events and left by Tab, by Enter or by
// a click on another cell: OK then stores what it stores without an editor
// opened, and closing keeps the document as it was.

#include "tests/transfer/main_window_fixture.h"

#include "core/document/DocFile.h"
#include "core/model/Globals.h"
#include "forms/FlexGrid.h"
#include "pages/satellite/SatRecords.h"
#include "shell/MainWindow.h"
#include "tests/transfer/transfer_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <fstream>
#include <memory>

namespace {

// The menu items that open a page reading the document, and whether the
// page is modal.
struct PageItem {
    const char *item;
    bool modal;
};
const PageItem kPageItems[] = {
    {"mnuChannelInfo", false}, {"mnuOptFeature", false}, {"mnutone2", true},       {"mnutone5", true},
    {"mnualarm", true},        {"mnuDTMF", true},        {"mnuMDC", false},        {"menuAprs", false},
    {"menuFM", false},         {"menuGPS", true},        {"mnuEmbeddedMsg", false}, {"MnuBatch", true},
};
// Not listed: the key and scan pages, which store the positions of the
// items they show as they open (a value without an item becomes the item
// shown, a key without a function the first function).

// The pages with grids, opened from their menu items; ok names the button
// that stores (none: the page is only closed).
struct GridPage {
    const char *item;
    bool modal;
    const char *ok;
};
const GridPage kGridPages[] = {
    {"menuFM", false, "CommandOK"}, {"mnutone2", true, "CommandOK"}, {"mnutone5", true, "CommandOK"},
    {"mnualarm", true, "CommandOK"}, {"mnuMDC", false, "CommandOK"}, {"menuGPS", true, nullptr},
};

// A satellite table with values outside the grid's lists: marks other than
// 0/1, tone types past DCS, tones and codes without an item.
const char *const kOddSatCsv =
    "\"isOk\",\"TLE_Name\",\"TLE_Line1\",\"TLE_Line2\",\"rxFreq1\",\"txFreq1\",\"TxCdt\",\"RxCdt\","
    "\"EnCtc\",\"DeCtc\",\"EnDcs\",\"DeDcs\",\"AprsTxFreq\",\"ArmTxCdt\",\"ArmCtc\",\"ArmDcs\"\r\n"
    "\"7\",\"AO-91\",\"43017U 17073E   24001.5\",\"97.6523 300.1234 0213456 123.4567 240.1234 14.79\","
    "\"14596000\",\"43575000\",\"1\",\"2\",\"66.6\",\"12\",\"D999X\",\"D023N\",\"14582500\",\"1\",\"250.3\",\"x\"\r\n"
    "\"-1\",\"SO-50\",\"27607U 02058C   24001.5\",\"64.5554 100.2345 0081234 210.3456 149.2345 14.80\","
    "\"99999999\",\"\",\"9\",\"-3\",\"67.0\",\"88.5\",\"D754I\",\"\",\"0\",\"2\",\"\",\"D754I\"\r\n"
    "\"1\",\"XX\",\"\",\"\",\"1\",\"2\",\"2\",\"1\",\"\",\"\",\"\",\"\",\"\",\"7\",\"\",\"\"\r\n";

// Questions a page asks while it is looked at are declined.
TestMessages *gMessages = nullptr;

bool shown(QWidget *w) { return w->isVisible() && !w->visibleRegion().isEmpty() && w->isEnabled(); }

bool insideGrid(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<FlexGrid *>(p))
            return true;
    return false;
}

// The editor shown over a grid's cells, if any.
QWidget *openCellEditor(FlexGrid *grid)
{
    const auto children = grid->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : children)
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) && w->isVisible())
            return w;
    return nullptr;
}

QPoint cellPoint(FlexGrid *grid, int row, int col)
{
    return grid->cellRect(row, col).translated(-grid->viewport()->pos()).center();
}

bool cellShown(FlexGrid *grid, int row, int col)
{
    const QRect r = grid->cellRect(row, col).translated(-grid->viewport()->pos());
    return r.width() > 2 && r.height() > 2 && grid->viewport()->rect().contains(r.center());
}

// Opens the editor of a cell as the pages open them: a click, a double-click,
// Enter. Returns the editor shown, if the cell has one.
QWidget *openCell(FlexGrid *grid, int row, int col)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, row, col));
    if (QWidget *e = openCellEditor(grid))
        return e;
    gMessages->answers = {MsgResult::Cancel};
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, row, col));
    gMessages->answers.clear();
    if (QWidget *e = openCellEditor(grid))
        return e;
    if (grid->Row() == row && grid->Col() == col && grid->hasFocus())
        QTest::keyClick(grid, Qt::Key_Return);
    return openCellEditor(grid);
}

// Every kind of cell editor in a few rows, each left by Tab, by Enter and by
// a click on another cell; the editors that opened are added to opened.
void pokeGrid(FlexGrid *grid, QSet<QWidget *> &opened)
{
    QList<int> rows;
    for (int row = 1; row < grid->Rows() && row <= 4; ++row)
        rows << row;
    if (grid->Rows() - 1 > 4)
        rows << grid->Rows() - 1; // the last row (the FM page's VFO)
    for (int col = 1; col < grid->Cols(); ++col) {
        for (int row : rows) {
            grid->scrollTo(grid->model()->index(row - 1, col - 1));
            if (!cellShown(grid, row, col))
                continue;
            // Left by Tab, then by Enter (which moves on where a page uses it).
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
                if (QWidget *e = openCell(grid, row, col)) {
                    opened.insert(e);
                    QTest::keyClick(e, key);
                }
            }
            // Another row of the column (the same editor opens there), then
            // another column of the row (another editor, or none).
            const int otherRow = row > 1 ? row - 1 : row + 1;
            const int otherCol = col > 1 ? col - 1 : col + 1;
            const std::pair<int, int> others[] = {{otherRow, col}, {row, otherCol}};
            for (auto [r, c] : others)
                if (r < grid->Rows() && c < grid->Cols() && cellShown(grid, r, c) && openCell(grid, row, col))
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, r, c));
        }
    }
}

// Every box beside the grids: focused with the mouse and left by Tab (a
// list's popup closed by Escape first).
void pokeBoxes(QWidget *page)
{
    const auto edits = page->findChildren<QLineEdit *>();
    for (QLineEdit *e : edits) {
        if (!shown(e) || e->isReadOnly() || insideGrid(e) || qobject_cast<QComboBox *>(e->parentWidget()))
            continue;
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    const auto lists = page->findChildren<QComboBox *>();
    for (QComboBox *c : lists) {
        if (!shown(c) || insideGrid(c))
            continue;
        QTest::mouseClick(c, Qt::LeftButton);
        if (c->view()->isVisible())
            QTest::keyClick(c->view(), Qt::Key_Escape);
        QVERIFY2(!c->view()->isVisible(), qPrintable(c->objectName()));
        QTest::keyClick(c, Qt::Key_Tab);
    }
}

// The grids and boxes on every tab; returns the cell editors that never
// opened.
QStringList pokePage(QWidget *page)
{
    QSet<QWidget *> opened;
    QSet<FlexGrid *> grids;
    auto pokeShown = [&] {
        for (FlexGrid *g : page->findChildren<FlexGrid *>())
            if (shown(g)) {
                grids.insert(g);
                pokeGrid(g, opened);
            }
        pokeBoxes(page);
    };
    pokeShown();
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        if (!shown(tabs))
            continue;
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == first || !tabs->isTabEnabled(i))
                continue;
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            pokeShown();
        }
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(first).center());
    }
    QStringList unopened;
    for (FlexGrid *g : std::as_const(grids))
        for (QWidget *e : g->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QLineEdit *>(e) || qobject_cast<QComboBox *>(e)) && !opened.contains(e))
                unopened << e->objectName();
    if (grids.isEmpty())
        unopened << QStringLiteral("(no grid)");
    return unopened;
}

} // namespace

class tst_PagesLeftAlone : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowOnSimulator> fx;

    // A document as a read of arbitrary memory gives it, saved and opened.
    void openArbitraryDocument(int areaByte)
    {
        radiosim::Bytes mem = pattern();
        mem[0x70] = static_cast<std::uint8_t>(areaByte);
        const auto doc = decodeOf(mem);
        gDocHead = doc->head;
        gFreData = doc->channels;
        saveAndReopen();
    }
    // Values that let every cell editor open in the rows looked at. The
    // 5-tone page holds the focus in its own-ID box until the box has five
    // digits: with one, its grid and boxes can be reached; two calls with a
    // standard and a period outside the lists open every editor there. An
    // alarm time opens on an alert in use with mode 0 only, an MDC ID's
    // fields on an ID in use only.
    static void reachEveryEditor()
    {
        AlertRec &alert = gDocHead.Signal.Alert[1];
        alert.Enabled = 1;
        alert.Mode = 0;
        alert.AlarmTime = 250;
        MdcIdEntry &id = gDocHead.Mdc.Ids[2];
        id.Enabled = 3;
        id.Id = 12345;
        id.AlertTone = 9;
        id.Name.setBytes("\xff\x07", ' ');

        FiveToneSet &set = gDocHead.Signal.FiveTone;
        set.OwnId.setBytes("12345", ' ');
        set.OwnIdLen = 5;
        for (int row : {2, 3}) {
            ToneCodeRec &e = set.List[row];
            e.InUse = 1;
            e.Code.setBytes("1E9A", ' ');
            e.CodeLen = 4;
            e.Standard = static_cast<Byte>(100 + row);
            e.Period = static_cast<Byte>(250 + row);
            e.Name.setBytes("\xfe\x01Q", ' ');
        }
    }
    void saveAndReopen()
    {
        const QString path = fx->path(QStringLiteral("left-alone.dat"));
        QVERIFY(fx->saveAs(path));
        fx->win->LoadNewDoc();
        QVERIFY(fx->open(path));
        QVERIFY(!IsDocModified());
    }

    // Opens the page of a menu item, runs leave on it, and waits until it
    // is gone (its window closed when leave left it open).
    void openPage(const char *item, bool modal, const std::function<void(QWidget *)> &leave)
    {
        QAction *a = fx->win->action(QString::fromLatin1(item));
        QVERIFY2(a, item);
        QVERIFY2(a->isEnabled(), item);
        if (modal) {
            // A page shown modal without its own event loop returns at once.
            auto left = std::make_shared<bool>(false);
            onModal([left, leave](QWidget *w) {
                leave(w);
                if (w->isVisible())
                    w->close();
                *left = !w->isVisible();
            });
            a->trigger();
            QTRY_VERIFY2(*left, item);
            QApplication::processEvents(); // pages deleted on close go
            return;
        }
        a->trigger();
        QPointer<QMdiSubWindow> sub = fx->win->mdiArea()->activeSubWindow();
        QVERIFY2(sub && sub->widget(), item);
        leave(sub->widget());
        if (sub)
            sub->close();
        QTRY_VERIFY2(!sub || !fx->win->mdiArea()->subWindowList().contains(sub.data()), item);
    }

    // Opens the page of a menu item and leaves it: Escape on a modal page,
    // its window closed otherwise.
    void openAndLeave(const PageItem &page)
    {
        openPage(page.item, page.modal, [](QWidget *w) {
            if (w->isModal())
                QTest::keyClick(w, Qt::Key_Escape); // a page that ignores Escape is closed
        });
    }

    // Opens a grid page; act runs on it, then it is left by OK (store) or
    // by closing it.
    void runOnPage(const GridPage &page, bool store, const std::function<void(QWidget *)> &act)
    {
        openPage(page.item, page.modal, [page, store, act](QWidget *w) {
            act(w);
            auto *ok = page.ok ? w->findChild<QPushButton *>(QString::fromLatin1(page.ok)) : nullptr;
            if (store && ok)
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    }

    // Each page on its own: one that changes the document is named, and
    // the next starts from the document as it is then.
    void leaveEach(const PageItem *begin, const PageItem *end)
    {
        QStringList changed;
        std::string before = EncodeDocument(gDocHead, gFreData);
        for (const PageItem *page = begin; page != end; ++page) {
            openAndLeave(*page);
            if (QTest::currentTestFailed())
                return;
            std::string now = EncodeDocument(gDocHead, gFreData);
            if (now != before || IsDocModified()) {
                changed << QString::fromLatin1(page->item);
                before = std::move(now);
                gFileDocHead = gDocHead;
                gFileFreData = gFreData;
            }
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
    }

    // The satellite table comes from a file the page loads.
    void loadOddSatTable(QWidget *page)
    {
        const QString csv = fx->path(QStringLiteral("odd.csv"));
        std::ofstream(csv.toStdString(), std::ios::binary) << kOddSatCsv;
        auto *load = page->findChild<QPushButton *>(QStringLiteral("cmdLoadTable"));
        QVERIFY(load);
        fx->files.answers = {csv};
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTest::mouseClick(load, Qt::LeftButton);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    }

    // Each page: what leaving it stores without an editor opened, then the
    // same after every editor was opened and left without a choice.
    void checkEveryPage(bool store)
    {
        const DocHeadRecord head = gDocHead;
        const auto channels = gFreData;
        QStringList changed;
        for (const GridPage &page : kGridPages) {
            const bool satellite = page.ok == nullptr;
            gDocHead = head;
            gFreData = channels;
            gFileDocHead = head;
            gFileFreData = channels;
            runOnPage(page, store, [&](QWidget *w) {
                if (satellite)
                    loadOddSatTable(w);
            });
            if (QTest::currentTestFailed())
                return;
            const std::string plain = EncodeDocument(gDocHead, gFreData);
            const bool plainModified = IsDocModified();
            if (!store)
                QVERIFY2(plain == EncodeDocument(head, channels) && !plainModified, page.item);

            gDocHead = head;
            gFreData = channels;
            gFileDocHead = head;
            gFileFreData = channels;
            QStringList unopened;
            SatTable satBefore{}, satAfter{};
            runOnPage(page, store, [&](QWidget *w) {
                if (satellite) {
                    loadOddSatTable(w);
                    satBefore = gSatList;
                }
                unopened = pokePage(w);
                if (satellite)
                    satAfter = gSatList;
            });
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(unopened.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(page.item), unopened.join(QStringLiteral(", ")))));
            if (EncodeDocument(gDocHead, gFreData) != plain || IsDocModified() != plainModified)
                changed << QString::fromLatin1(page.item);
            else if (satellite && satAfter != satBefore)
                changed << QStringLiteral("%1 (satellite table)").arg(QString::fromLatin1(page.item));
        }
        gDocHead = head;
        gFreData = channels;
        gFileDocHead = head;
        gFileFreData = channels;
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        gMessages = &fx->messages;
        RegisterKnownPages();
        gGpsOption = 1; // the APRS and satellite pages too
        QVERIFY(fx->show());
    }
    void cleanup()
    {
        QApplication::processEvents();
        fx.reset();
        gGpsOption = 0;
    }

    void pagesLeaveTheDocumentAsItWas_data()
    {
        QTest::addColumn<int>("area");
        QTest::newRow("area 0") << 0;
        QTest::newRow("GMRS") << 2;
        QTest::newRow("PMR") << 4;
        QTest::newRow("area 9, flag") << 0x89;
    }
    void pagesLeaveTheDocumentAsItWas()
    {
        QFETCH(int, area);
        openArbitraryDocument(area);
        leaveEach(std::begin(kPageItems), std::end(kPageItems));
    }

    void newDocumentStaysAsItWasOnEveryPage()
    {
        fx->win->LoadNewDoc();
        saveAndReopen();
        leaveEach(std::begin(kPageItems), std::end(kPageItems));
    }

    void editorsLeftWithoutAChoiceChangeNothing_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("store");
        QTest::newRow("area 0, OK") << 0 << true;
        QTest::newRow("area 0, closed") << 0 << false;
        QTest::newRow("PMR, OK") << 4 << true;
        QTest::newRow("area 9, flag, OK") << 0x89 << true;
        QTest::newRow("new document, OK") << -1 << true;
        QTest::newRow("new document, closed") << -1 << false;
    }
    void editorsLeftWithoutAChoiceChangeNothing()
    {
        QFETCH(int, area);
        QFETCH(bool, store);
        if (area < 0)
            fx->win->LoadNewDoc();
        else
            openArbitraryDocument(area);
        reachEveryEditor();
        saveAndReopen();
        checkEveryPage(store);
    }
};

QTEST_MAIN(tst_PagesLeftAlone)
#include "tst_pagesleftalone.moc"
