// The boot picture page in the real main window: a BMP and a JPEG picture
// chosen, converted and written to the simulated radio.

#include "../transfer/main_window_fixture.h"

#include "pages/satellite/BootPicture.h"
#include "pages/satellite/Frm_Pic.h"
#include "pages/satellite/PicConvert.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A picture with a colour of its own in every region: gradients and a
// sharp edge, so a wrong scale or order shows.
QImage syntheticPicture(int w, int h)
{
    // Red ramps from 0 to 255 across x and green down y. Blue is 240 in the left third and 16
    // elsewhere. std::max(1, n - 1) keeps a side of one pixel from dividing by zero. For w = 200
    // and x = 100, red is 25500 / 199 = 128.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255) / std::max(1, w - 1), (y * 255) / std::max(1, h - 1),
                                      x < w / 3 ? 240 : 16));
    return image;
}

// The radio's bytes of a picture, computed here from the decoded file.
std::vector<std::uint8_t> expectedBytes(const QString &path)
{
    QImage image(path);
    // Converting first lets pixel() read every file the same way. The expectation follows the
    // decoded pixels, which for the lossy JPEG differ from the picture that was saved.
    image = image.convertToFormat(QImage::Format_RGB32);
    PixelBuffer src = PixelBuffer::blank(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Bytes 0, 1 and 2 of each buffer pixel get blue, green and red, the order in which
            // PicToBin is given them here.
            std::uint8_t *p = src.pixel(x, y);
            p[0] = std::uint8_t(qBlue(c));
            p[1] = std::uint8_t(qGreen(c));
            p[2] = std::uint8_t(qRed(c));
        }
    // PicToBin and then PackPicData turn the buffer into the bytes that pictureReachesTheRadio
    // compares with the simulated radio's picture.
    return PackPicData(PicToBin(src));
}

} // namespace

class tst_PicturePage : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init and handed to finish in cleanup, so no window, simulator or message state
    // carries over from one test to the next.
    std::unique_ptr<MainWindowOnSimulator> fx;

    // Opens the page from the Program menu and runs f on it while it is shown.
    void withPage(const std::function<void(Frm_Pic *)> &f)
    {
        // The handler is registered before the menu click because the click brings the page up as
        // a modal window. ran tells the caller that f ran at all, since a failed check inside the
        // handler only returns from the lambda.
        bool ran = false;
        onModal([&](QWidget *w) {
            auto *page = qobject_cast<Frm_Pic *>(w);
            QVERIFY(page);
            QVERIFY(waitForActiveWindow(page));
            f(page);
            ran = true;
            // Escape closes the page. Waiting until it is hidden keeps the next withPage, or the
            // checks after this one, from running while it is still shown.
            QTest::keyClick(page, Qt::Key_Escape);
            QTRY_VERIFY(!page->isVisible());
        });
        QVERIFY(clickMenuItem(fx->win.get(), "mnuProgram", "mnuTest123"));
        QTRY_VERIFY(ran);
    }
    static QPushButton *button(Frm_Pic *page, const char *name)
    {
        // Null when the page has no button of that name; the clicks that follow do not check for
        // this.
        return page->findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        // The loaded picture is global, so it is cleared here. Otherwise a picture opened in one
        // test would still be loaded in the next.
        gBootPicture() = BootPicture{};
        // The Program menu item opens whatever is registered under this page name, here a new
        // Frm_Pic.
        PageRegistry::add(QString::fromLatin1(PageName::BootPicture),
                          [](QWidget *parent) -> QWidget * { return new Frm_Pic(parent); });
        QVERIFY(fx->show());
        // The simulator starts with kMemorySize bytes, all 0xFF.
        QVERIFY(fx->start(radiosim::Bytes(radiosim::kMemorySize, 0xFF))); // a blank radio
    }
    void cleanup() { MainWindowOnSimulator::finish(fx); }

    void writeWithoutPictureSendsNothing()
    {
        withPage([&](Frm_Pic *page) {
            QCOMPARE(page->windowTitle(), QStringLiteral("Boot Image"));
            QTest::mouseClick(button(page, "Command_Write"), Qt::LeftButton);
            QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Please open a picture first.")});
        });
        // Checked after the page has closed: the refused write left no frame at all on the
        // simulated link.
        QVERIFY(fx->sim.frames().empty());
    }

    void pictureReachesTheRadio_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << QStringLiteral("pic.bmp") << QSize(200, 150);
        QTest::newRow("jpeg") << QStringLiteral("pic.jpg") << QSize(96, 300);
    }
    void pictureReachesTheRadio()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QString path = fx->path(file);
        // Saved under the row's suffix, so the page decodes a real BMP or JPEG file. The JPEG
        // row's 96 by 300 is a portrait picture, beside the BMP's landscape 200 by 150.
        QVERIFY(syntheticPicture(size.width(), size.height()).save(path));
        const auto expected = expectedBytes(path);

        QList<int> progress;
        withPage([&](Frm_Pic *page) {
            // Answers the file chooser's next question with the picture's path.
            fx->files.answers = {path};
            QTest::mouseClick(button(page, "Command_OpenPic"), Qt::LeftButton);
            QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Open Picture OK")});
            QVERIFY(fx->files.asked.front().request.filter.endsWith(QStringLiteral(" (*.bmp;*.jpg)|*.bmp;*.jpg")));
            QVERIFY(!page->findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().isNull());
            auto *bar = page->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
            // Records every value the bar takes during the write. The expected list, 10 to 90 in
            // steps of 10, means nine steps are shown.
            connect(bar, &QProgressBar::valueChanged, this, [&](int v) { progress << v; });

            fx->messages.clear();
            // OK answers the confirmation question, so the write goes ahead. That question is the
            // first of the two messages waited for below.
            fx->messages.answers = {MsgResult::Ok};
            QTest::mouseClick(button(page, "Command_Write"), Qt::LeftButton);
            QVERIFY(!button(page, "Command_Write")->isEnabled());
            QVERIFY(!button(page, "Command_OpenPic")->isEnabled());
            // While writing, both buttons are disabled and Escape leaves the page open.
            QTest::keyClick(page, Qt::Key_Escape); // cannot close while writing
            QVERIFY(page->isVisible());
            // Allows up to 20 seconds for the second message, the result of the write.
            QVERIFY(QTest::qWaitFor([&] { return fx->messages.texts().size() == 2; }, 20000));
            QCOMPARE(fx->messages.texts().back(), QStringLiteral("Write Picture Data Success!"));
            QTRY_VERIFY(button(page, "Command_Write")->isEnabled());
        });
        QCOMPARE(fx->messages.texts().front(), QStringLiteral("Write the boot image to the radio?"));
        QVERIFY(fx->sim.picture() == expected);
        const auto frames = fx->sim.frames();
        // Eleven frames in all. Frames 1 to 10 each carry 4100 bytes, and their first 4096 are the
        // next slice of the expected bytes. Frame k holds bytes (k - 1) * 4096 up to k * 4096,
        // 40960 bytes in total. Frame 0 is not compared.
        QCOMPARE(frames.size(), std::size_t(11));
        for (std::size_t k = 1; k < frames.size(); ++k) {
            QCOMPARE(frames[k].bytes.size(), std::size_t(4100));
            QVERIFY(std::equal(frames[k].bytes.begin(), frames[k].bytes.begin() + 4096,
                               expected.begin() + std::ptrdiff_t((k - 1) * 4096)));
        }
        QCOMPARE(progress, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    }

    void badFileKeepsThePictureAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        QImage image = syntheticPicture(40, 30);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        QByteArray huge = bmp;
        // Bytes 18 to 21 of a BMP hold its width, little-endian. Byte 21 stays 0 from the width of
        // 40, so the header now claims 0x000FFFFF = 1048575 pixels per row.
        huge[18] = char(0xFF); // width far beyond the pixels the file holds
        huge[19] = char(0xFF);
        huge[20] = char(0x0F);
        QTest::newRow("text") << QByteArray("not a picture") << QStringLiteral("jpg");
        // Only the first 200 bytes of a 40 by 30 picture, whose pixels alone take 3600 bytes.
        QTest::newRow("cut bmp") << bmp.left(200) << QStringLiteral("bmp");
        QTest::newRow("bmp header larger than file") << huge << QStringLiteral("bmp");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("bmp");
    }
    void badFileKeepsThePictureAndSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        const QString good = fx->path(QStringLiteral("good.bmp"));
        QVERIFY(syntheticPicture(128, 160).save(good));
        const QString bad = fx->path(QStringLiteral("bad.") + suffix);
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        withPage([&](Frm_Pic *page) {
            // Three answers for three opens: the good picture, then the bad one, then an empty
            // path, which the page takes as a cancel.
            fx->files.answers = {good, bad, QString()};
            QTest::mouseClick(button(page, "Command_OpenPic"), Qt::LeftButton);
            // The good picture's data, which the failed open must leave as it was.
            const auto before = gBootPicture().data;
            fx->messages.clear();
            QTest::mouseClick(button(page, "Command_OpenPic"), Qt::LeftButton);
            QCOMPARE(fx->messages.texts().size(), 1);
            QVERIFY(fx->messages.texts().front().startsWith(QStringLiteral("转换失败: ")));
            QVERIFY(gBootPicture().data == before);
            QTest::mouseClick(button(page, "Command_OpenPic"), Qt::LeftButton); // cancelled
            // Still one message: the cancelled open says nothing and keeps the picture loaded.
            QCOMPARE(fx->messages.texts().size(), 1);
            QVERIFY(gBootPicture().loaded);
        });
        // Opened anew, the page shows the last picture and may write it.
        withPage([&](Frm_Pic *page) {
            QVERIFY(!page->findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().isNull());
            fx->messages.clear();
            // Cancel at the confirmation shows the reopened page still offers the picture for
            // writing, while no frame is sent.
            fx->messages.answers = {MsgResult::Cancel};
            QTest::mouseClick(button(page, "Command_Write"), Qt::LeftButton);
            QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Write the boot image to the radio?")});
        });
        QVERIFY(fx->sim.frames().empty());
    }

    void screenshot()
    {
        const QString path = fx->path(QStringLiteral("shot.bmp"));
        QVERIFY(syntheticPicture(256, 320).save(path));
        for (int lang : {1, 2}) {
            // The page is opened once per language and grabbed: picture.png for language 1,
            // picture-zh.png for language 2.
            SetLanguage(lang);
            withPage([&](Frm_Pic *page) {
                fx->files.answers = {path};
                QTest::mouseClick(button(page, "Command_OpenPic"), Qt::LeftButton);
                QDir().mkpath(QStringLiteral(KEL7_BIN_DIR "/../screenshots"));
                const QString name = lang == 1 ? QStringLiteral("picture.png") : QStringLiteral("picture-zh.png");
                QVERIFY(page->grab().save(QStringLiteral(KEL7_BIN_DIR "/../screenshots/") + name));
            });
        }
        // Restores language 1 for any test that follows.
        SetLanguage(1);
    }
};

QTEST_MAIN(tst_PicturePage)
#include "tst_picturepage.moc"
