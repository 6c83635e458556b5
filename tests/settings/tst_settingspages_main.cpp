// Every settings page inside the real main window against the simulated
// radio: opened from its menu item, it shows the values of a document
// opened from a file and of a radio read; what is edited on it is in the
// document after Save and Open, and in the radio memory after a write.

#include "pages/settings/EmbMsgRules.h"
#include "pages/settings/FrmAprs.h"
#include "pages/settings/FrmEmbMsg.h"
#include "pages/settings/FrmFM.h"
#include "pages/settings/FrmKeyAssignm.h"
#include "pages/settings/FrmOptFeatures.h"
#include "pages/settings/FrmScanInfo.h"

#include "SettingsPageKit.h"
#include "core/lang/LangText.h"
#include "forms/FlexGrid.h"
#include "tests/transfer/main_window_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each case drives one page through four stages: open from a file, read from the radio, edit then
// Save and Open, and write to the radio.
struct PageCase {
    // This object name finds the page through openPage and fx->page, and names the data row.
    const char *form;
    const char *menuItem;
    std::function<void()> fileValue;          // put into the document before it is saved
    // What shown() must return once the document is opened from the file.
    QString fileShown;
    Bytes radioBytes;                         // poked into the radio at radioAddress
    // radioBytes are poked here one byte at a time, from this address upward, before the read.
    std::size_t radioAddress;
    QString radioShown;
    std::function<QString(QWidget *)> shown;  // what the page shows of the value
    std::function<void(QWidget *)> edit;      // the operator's edit, left pending where it can be
    std::function<bool()> stored;             // the edit is in the document
    // After the write, the bytes from here on are compared with regionBytes.
    std::size_t region;                       // where the edit lands in the radio
    Bytes regionBytes;                        // empty: not part of the radio memory
};

template <class Page>
Page *as(QWidget *w)
{
    // qobject_cast returns nullptr when w is not a Page.
    return qobject_cast<Page *>(w);
}

QString fnName(int code) { return QString::fromStdString(GetLangText(5300 + code)); }

// Builds a zero-filled buffer of the given size and copies in at most size characters, so
// text("RADIO", 16) is five letters followed by eleven zeros.
Bytes text(const char *s, std::size_t size)
{
    Bytes b(size, 0);
    for (std::size_t i = 0; s[i] && i < size; ++i)
        b[i] = static_cast<std::uint8_t>(s[i]);
    return b;
}

void clickFmCell(FrmFM *p, int row)
{
    FlexGrid *g = p->MSHFlexGrid1;
    // The cell rectangle is shifted by the viewport's position so the click lands at the centre of
    // column 1 in viewport coordinates.
    const QRect r = g->cellRect(row, 1).translated(-g->viewport()->pos());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

const std::vector<PageCase> &Cases()
{
    // This is built once, on the first call, so the data function and the test index the same
    // vector.
    static const std::vector<PageCase> cases{
        {"FrmOptFeatures", "mnuOptFeature",
         [] { gDocHead.Option.Opt.PowerOnText = "FILEDOC"; }, QStringLiteral("FILEDOC"),
         text("RADIO", 16), 0xC9D0, QStringLiteral("RADIO"),
         [](QWidget *w) { return as<FrmOptFeatures>(w)->Text1[2]->text(); },
         [](QWidget *w) {
             auto *p = as<FrmOptFeatures>(w);
             QVERIFY(pickText(p->Combo1[27], QStringLiteral("2100Hz")));
             p->Text1[2]->setFocus();
             p->Text1[2]->selectAll();
             // The radio holds this text zero-padded in its region, while the record pads it with
             // spaces.
             QTest::keyClicks(p->Text1[2], QStringLiteral("EDIT")); // not left: Save commits it
         },
         [] { return gDocHead.Option.Opt.Tone1750 == 3 && gDocHead.Option.Opt.PowerOnText.trimmed() == "EDIT"; },
         0xC9D0, text("EDIT", 16)},
        {"FrmKeyAssignm", "mnuKeyAssignm",
         [] { gDocHead.Option.Keys[0] = 4; }, fnName(4),
         Bytes{6}, 0xC9B0, fnName(6),
         [](QWidget *w) { return as<FrmKeyAssignm>(w)->rowList(0)->currentText(); },
         [](QWidget *w) { QVERIFY(pickText(as<FrmKeyAssignm>(w)->rowList(1), fnName(2))); },
         [] { return gDocHead.Option.Keys[1] == 2; },
         0xC9B1, Bytes{2}},
        {"FrmScanInfo", "mnuScanInfo",
         [] { gDocHead.Option.Scan.LookBackTime = 10; }, QStringLiteral("1.5"),
         Bytes{25}, 0xE081, QStringLiteral("2.5"),
         [](QWidget *w) { return as<FrmScanInfo>(w)->Combo1[2]->currentText(); },
         [](QWidget *w) { QVERIFY(pickText(as<FrmScanInfo>(w)->Combo1[5], QStringLiteral("3.0"))); },
         [] { return gDocHead.Option.Scan.DropoutDelay == 29; },
         0xE082, Bytes{30}},
        {"FrmFM", "menuFM",
         [] { gDocHead.FM[2] = {2, 1, 101.7}; }, QStringLiteral("101.70"),
         Bytes{0x52, 0x26}, 0xC9F4, QStringLiteral("98.10"),
         [](QWidget *w) { return as<FrmFM>(w)->MSHFlexGrid1->TextMatrix(3, 1); },
         [](QWidget *w) {
             auto *p = as<FrmFM>(w);
             clickFmCell(p, 1);
             QTest::keyClicks(p->Text1, QStringLiteral("87.5")); // the editor stays open
         },
         [] { return gDocHead.FM[0].Used == 1 && gDocHead.FM[0].Freq == 87.5; },
         0xC9F0, Bytes{0x2E, 0x22}},
        {"FrmEmbMsg", "mnuEmbeddedMsg",
         [] { EmbMsgRules::StoreLine("FILEMSG", gDocHead.Option.EmbMsg.Line1); }, QStringLiteral("FILEMSG"),
         Bytes{}, 0, QStringLiteral("FILEMSG"), // a read leaves the lines
         [](QWidget *w) { return as<FrmEmbMsg>(w)->Text1[0]->text(); },
         [](QWidget *w) {
             auto *p = as<FrmEmbMsg>(w);
             p->Text1[1]->setFocus();
             QTest::keyClicks(p->Text1[1], QStringLiteral("HELLO"));
         },
         [] {
             // The line is 32 bytes: the text, one zero byte, then spaces.
             return gDocHead.Option.EmbMsg.Line2.bytes() == std::string_view("HELLO\0                          ", 32);
         },
         0, Bytes{}},
        {"FrmAprs", "menuAprs",
         [] { gDocHead.Aprs.MyCall = "FILE1"; }, QStringLiteral("FILE1"),
         text("RAD1", 6), 0xFE00, QStringLiteral("RAD1"),
         [](QWidget *w) { return as<FrmAprs>(w)->Text1->text(); },
         [](QWidget *w) {
             auto *p = as<FrmAprs>(w);
             typeAndLeave(p->Text2, QStringLiteral("DEST"));
             // Text2 is left before the click, so its text is already stored.
             QTest::mouseClick(p->CommandOK, Qt::LeftButton);
         },
         [] { return gDocHead.Aprs.DestCall.trimmed() == "DEST"; },
         0xFE07, Bytes{'D', 'E', 'S', 'T', ' ', ' '}},
    };
    return cases;
}

} // namespace

class tst_SettingsPagesMain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowOnSimulator> fx;

    // Every page is opened from the Edit menu.
    QWidget *openFromMenu(const PageCase &c) { return fx->openPage("mnuEdit", c.menuItem, c.form); }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        RegisterKnownPages();
        QVERIFY(fx->show());
        QVERIFY(fx->start());
    }
    void cleanup() { MainWindowOnSimulator::finish(fx); }

    void pageEndToEnd_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].form) << static_cast<int>(i);
    }
    void pageEndToEnd()
    {
        QFETCH(int, index);
        const PageCase &c = Cases()[static_cast<std::size_t>(index)];
        QVERIFY(fx->win->action(QString::fromLatin1(c.menuItem))->isEnabled());

        // A document from a file.
        c.fileValue();
        const QString file = fx->path(QStringLiteral("file.dat"));
        QVERIFY(fx->saveAs(file));
        gDocHead = DocHeadRecord{};
        gFileDocHead = gDocHead;
        QVERIFY(fx->open(file));
        QWidget *page = openFromMenu(c);
        QVERIFY(page);
        QCOMPARE(c.shown(page), c.fileShown);
        // Opening it again brings the same page to the front.
        QCOMPARE(openFromMenu(c), page);

        // A radio read.
        for (std::size_t i = 0; i < c.radioBytes.size(); ++i)
            fx->sim.poke(c.radioAddress + i, c.radioBytes[i]);
        // Old messages are cleared, so the completion text that is found belongs to this read.
        fx->messages.clear();
        QVERIFY(clickMenuItem(fx->win.get(), "mnuProgram", "mnuReadFromRadio"));
        QVERIFY(fx->waitText(QStringLiteral("Read Data Completed.")));
        QTRY_VERIFY(!TransferController::current()->busy());
        // The read closes the page, so it is reopened to show what was read.
        QTRY_VERIFY(fx->page(c.form) == nullptr);
        page = openFromMenu(c);
        QVERIFY(page);
        QCOMPARE(c.shown(page), c.radioShown);

        // The edit survives Save and Open.
        c.edit(page);
        const QString edited = fx->path(QStringLiteral("edited.dat"));
        QVERIFY(fx->saveAs(edited));
        // The edit was left pending, so this only passes if saveAs commits it.
        QVERIFY(c.stored());
        gDocHead = DocHeadRecord{};
        gFileDocHead = gDocHead;
        // Clearing the record must make the check fail, which proves it reads the record and not
        // the page.
        QVERIFY(!c.stored());
        QVERIFY(fx->open(edited));
        QVERIFY(c.stored());

        // ... and reaches the radio memory at its region.
        const radiosim::Bytes before = fx->sim.memory();
        fx->messages.clear();
        QVERIFY(clickMenuItem(fx->win.get(), "mnuProgram", "mnuWriteToRadio"));
        QVERIFY(fx->waitText(QStringLiteral("Write Data Completed.")));
        QTRY_VERIFY(!TransferController::current()->busy());
        const radiosim::Bytes after = fx->sim.memory();
        // Pages with an empty regionBytes skip this loop.
        for (std::size_t i = 0; i < c.regionBytes.size(); ++i)
            QCOMPARE(int(after[c.region + i]), int(c.regionBytes[i]));
        if (c.regionBytes.empty()) // not in the radio memory: the write sends the same image
            QVERIFY(after == before);
    }

    void treeNodesOpenThePages()
    {
        // GPS is turned on before LoadTree builds the tree, and turned off again after the loop.
        gGpsOption = -1;
        fx->win->LoadTree();
        QTreeWidget *tree = fx->win->tree();
        const std::pair<const char *, const char *> nodes[] = {
            {"N2", "FrmOptFeatures"}, {"N3", "FrmKeyAssignm"}, {"N4", "FrmScanInfo"},
            {"N13", "FrmAprs"}, {"N14", "FrmFM"}};
        for (const auto &[node, form] : nodes) {
            QTreeWidgetItem *item = nullptr;
            // Every item is scanned and matched by its node id in UserRole data; the last match is
            // kept.
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String(node))
                    item = *it;
            QVERIFY2(item, node);
            QVERIFY2(!item->isDisabled(), node);
            // The item is scrolled into view first, so its rectangle lies inside the viewport when
            // it is clicked.
            tree->scrollToItem(item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            // Keeps polling until the clicked node's page exists.
            QTRY_VERIFY2(fx->page(form), form);
        }
        gGpsOption = 0;
    }
};

QTEST_MAIN(tst_SettingsPagesMain)
#include "tst_settingspages_main.moc"
