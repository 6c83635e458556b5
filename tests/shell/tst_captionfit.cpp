// Every caption, header and tree text of the main window and the channel
// page shows whole in English and in Chinese, measured with the font
// metrics of the control that draws it (Chinese in the fallback font that
// has its glyphs).

#include "ShellFixture.h"

#include "forms/FlexGrid.h"
#include "forms/TextFit.h"
#include "pages/channels/frmCommChInfo.h"
#include "shell/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Visible labels and buttons of a window, each with the room its text has.
QStringList tooNarrowControls(QWidget *window)
{
    QStringList out;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty() || l->wordWrap())
            continue;
        if (TextWidth(l, l->text()) > l->contentsRect().width())
            out << l->objectName() + QStringLiteral(" \"") + l->text() + QLatin1Char('"');
    }
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty())
            continue;
        // Icon-only tool buttons show their text as a tip, not on the button.
        if (auto *tool = qobject_cast<QToolButton *>(b);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            continue;
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        if (TextWidth(b, b->text()) + margin > b->width())
            out << b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    }
    return out;
}

} // namespace

class tst_CaptionFit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<frmMain> win;

    void open(int language)
    {
        InitLanguage(language);
        win = std::make_unique<frmMain>();
        win->showMain();
        win->resize(1400, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
    }
    frmCommChInfo *page() const
    {
        return qobject_cast<frmCommChInfo *>(win->findPage(QStringLiteral("frmCommChInfo")));
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        RegisterKnownPages(); // the real channel page
    }
    void cleanup()
    {
        win.reset();
        fx.reset();
        InitLanguage(1);
    }

    void chineseHasAFont()
    {
        // The Chinese captions are drawn with a font that has their glyphs.
        QVERIFY2(!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty(),
                 "no Chinese font installed (scripts/setup installs one)");
    }

    void mainWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void mainWindow()
    {
        QFETCH(int, language);
        open(language);
        QTreeWidget *tree = win->tree();
        const int room = tree->viewport()->width();
        QTreeWidgetItemIterator it(tree);
        int items = 0;
        for (; *it; ++it, ++items) {
            const QRect r = tree->visualItemRect(*it);
            const int need = r.left() + TextWidth(tree, (*it)->text(0)) +
                             2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree);
            QVERIFY2(need <= room, qPrintable((*it)->text(0) + QStringLiteral(": %1 > %2").arg(need).arg(room)));
        }
        QVERIFY(items >= 10);
        for (int n = 1; n <= 5; ++n) {
            QLabel *p = win->statusPanel(n);
            QVERIFY2(TextWidth(p, p->text()) <= p->contentsRect().width(), qPrintable(p->text()));
        }
        const QStringList narrow = tooNarrowControls(win.get());
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));

        // A switch of language fits the tree again.
        win->Change_Language();
        QTreeWidgetItemIterator again(tree);
        for (; *again; ++again)
            QVERIFY(tree->visualItemRect(*again).left() + TextWidth(tree, (*again)->text(0)) <=
                    tree->viewport()->width());
    }

    void channelPage_data() { mainWindow_data(); }
    void channelPage()
    {
        QFETCH(int, language);
        open(language);
        frmCommChInfo *page = this->page();
        QVERIFY(page);
        FlexGrid *grid = page->MSFlexGrid1;
        const QHeaderView *header = grid->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        int shown = 0;
        for (int c = 1; c < grid->Cols(); ++c) {
            if (grid->ColWidth(c) == 0)
                continue;
            ++shown;
            const QString text = grid->TextMatrix(0, c);
            QVERIFY2(TextWidth(header, text) + 2 * margin <= header->sectionSize(c - 1),
                     qPrintable(text + QStringLiteral(": column %1").arg(c)));
        }
        QCOMPARE(shown, 8);
        // Every column shows without scrolling sideways.
        QVERIFY(grid->horizontalScrollBar()->maximum() == 0 || grid->horizontalScrollBar()->isHidden());
        // The list texts of the power and spacing columns show whole.
        for (auto [list, col] : {std::pair{page->Combo2, 6}, {page->Combo3, 10}})
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(TextWidth(grid, list->itemText(i)) + 2 * margin <= grid->ColWidth(col),
                         qPrintable(list->itemText(i)));
        const QStringList narrow = tooNarrowControls(page);
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
        // The page shows whole in its window.
        QMdiSubWindow *sub = win->mdiArea()->subWindowList().value(0);
        QVERIFY(sub);
        QTRY_VERIFY(sub->contentsRect().width() >= page->width());
    }
};

QTEST_MAIN(tst_CaptionFit)
#include "tst_captionfit.moc"
