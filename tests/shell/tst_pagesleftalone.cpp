// Every page opened on a document full of values from outside the pages'
// lists (the decode of a radio memory of arbitrary bytes, saved and opened
// again as operators do) and left without a choice - closed, cancelled with
// Escape - leaves the document byte for byte as it was, unmodified.

#include "ShellFixture.h"

#include "core/document/DocFile.h"
#include "core/model/Globals.h"
#include "shell/MainWindow.h"
#include "tests/transfer/transfer_fixture.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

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

} // namespace

class tst_PagesLeftAlone : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<frmMain> win;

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
    void saveAndReopen()
    {
        const QString path = fx->path(QStringLiteral("left-alone.dat"));
        fx->files.answers = {path};
        QVERIFY(win->fileSaveAs());
        win->LoadNewDoc();
        fx->files.answers = {path};
        if (IsDocModified())
            fx->messages.answers = {MsgResult::No};
        win->fileOpen();
        QCOMPARE(QString::fromStdString(gDocFileName), path);
        QVERIFY(!IsDocModified());
    }

    // Opens the page of a menu item and leaves it: Escape on a modal page,
    // its window closed otherwise.
    void openAndLeave(const PageItem &page)
    {
        QAction *a = win->action(QString::fromLatin1(page.item));
        QVERIFY2(a, page.item);
        QVERIFY2(a->isEnabled(), page.item);
        if (page.modal) {
            // A page shown modal without its own event loop returns at once.
            auto left = std::make_shared<bool>(false);
            onModal([left](QWidget *w) {
                QTest::keyClick(w, Qt::Key_Escape);
                if (w->isVisible()) // a page that ignores Escape is closed
                    w->close();
                *left = !w->isVisible();
            });
            a->trigger();
            QTRY_VERIFY2(*left, page.item);
            QApplication::processEvents(); // pages deleted on close go
            return;
        }
        a->trigger();
        QMdiSubWindow *sub = win->mdiArea()->activeSubWindow();
        QVERIFY2(sub && sub->widget(), page.item);
        sub->close();
        QTRY_VERIFY2(!win->mdiArea()->subWindowList().contains(sub), page.item);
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

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        RegisterKnownPages();
        gGpsOption = 1; // the APRS and satellite pages too
        win = std::make_unique<frmMain>();
        win->showMain();
        QApplication::setActiveWindow(win.get());
        QVERIFY(QTest::qWaitForWindowActive(win.get()));
    }
    void cleanup()
    {
        QApplication::processEvents();
        win.reset();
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
        win->LoadNewDoc();
        saveAndReopen();
        leaveEach(std::begin(kPageItems), std::end(kPageItems));
    }
};

QTEST_MAIN(tst_PagesLeftAlone)
#include "tst_pagesleftalone.moc"
