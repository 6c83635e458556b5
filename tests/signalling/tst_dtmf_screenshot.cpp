// Draws the DTMF, 2-tone and FleetSync pages offscreen in English (left)
// and Chinese (right) into build/screenshots/dtmf.png.

#include "../shell/ShellFixture.h"

#include "core/document/Defaults.h"
#include "pages/signalling/Frm2Tone.h"
#include "pages/signalling/FrmDTMF.h"
#include "pages/signalling/FrmFleetSync.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

// Builds each page once per language, checks that no visible unwrapped label is narrower than its
// size hint, and tiles the shots into one image with English on the left and Chinese on the right.
class tst_DtmfScreenshot : public QObject {
    Q_OBJECT

    // Each page in both languages, one row a page.
    QList<std::function<QWidget *()>> pages()
    {
        // Each call builds a new widget. The two extra factories pick a tab, so a different tab of
        // the 2-tone and FleetSync pages is drawn too.
        return {[] { return new FrmDTMF; }, [] { return new Frm2Tone; },
                [] {
                    auto *page = new Frm2Tone;
                    page->SSTab1->setCurrentIndex(1);
                    return page;
                },
                [] {
                    auto *page = new FrmFleetSync;
                    page->SSTab1->setCurrentIndex(0);
                    return page;
                },
                [] { return new FrmFleetSync; }};
    }

    // Returns a null pixmap when the window is never exposed, which the caller treats as a
    // failure.
    static QPixmap shot(QWidget *page)
    {
        page->show();
        page->adjustSize();
        if (!QTest::qWaitForWindowExposed(page))
            return {};
        return page->grab();
    }

private slots:
    void pagesInBothLanguages()
    {
        ShellFixture fx;
        InitDTMFData();
        Init2ToneData();
        InitSignalData();
        // One fleet list entry is filled so that the FleetSync list has a row to draw.
        InitFleetSyncSet(gDocHead.Option.FleetSet);
        gDocHead.Option.FleetIdCount = 1;
        gDocHead.Option.FleetIds[1] = {2, 0, 1};
        QList<std::array<QPixmap, 2>> rows;
        for (const auto &make : pages()) {
            std::array<QPixmap, 2> row;
            for (int language : {1, 2}) {
                // The language is set before make(), so the page is built in it.
                InitLanguage(language);
                std::unique_ptr<QWidget> page(make());
                row[language - 1] = shot(page.get());
                QVERIFY(!row[language - 1].isNull());
                // Every label and button shows its whole caption.
                for (auto *label : page->findChildren<QLabel *>())
                    if (label->isVisibleTo(page.get()) && !label->wordWrap())
                        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            }
            rows << row;
        }
        int width = 0;
        int height = 0;
        for (const auto &row : rows) {
            // The two shots sit side by side with a 30-pixel gap. Rows are stacked 10 pixels
            // apart, each as tall as its taller shot.
            width = std::max(width, row[0].width() + row[1].width() + 30);
            height += std::max(row[0].height(), row[1].height()) + 10;
        }
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        int y = 0;
        for (const auto &row : rows) {
            p.drawPixmap(0, y, row[0]);
            p.drawPixmap(row[0].width() + 30, y, row[1]);
            y += std::max(row[0].height(), row[1].height()) + 10;
        }
        p.end();
        // The image goes to ../screenshots next to the binary directory, which mkpath creates when
        // it is missing.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(image.save(dir + QStringLiteral("/dtmf.png")));
    }
};

QTEST_MAIN(tst_DtmfScreenshot)
#include "tst_dtmf_screenshot.moc"
