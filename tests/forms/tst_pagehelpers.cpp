// Captions of a page's standard buttons and controls placed from twips,
// captions placed before their controls.

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "forms/PageCaptions.h"
#include "forms/Twips.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TstPageHelpers : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { gLanguage = 1; }
    void pageCaptions_data();
    void pageCaptions();
    void missingButtonsAreLeftAlone();
    void placeFromTwips();
};

void TstPageHelpers::pageCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TstPageHelpers::pageCaptions()
{
    QFETCH(int, language);
    gLanguage = language;
    QDialog page;
    QPushButton *close = button(&page, "CommandClose");
    QPushButton *help = button(&page, "CommandHelp");
    QPushButton *ok = button(&page, "CommandOK");
    // A button inside a frame is found too.
    auto *frame = new QWidget(&page);
    QPushButton *cancel = button(frame, "CommandCancel");
    QPushButton *other = button(&page, "Command1");
    other->setText("keep");

    SetPageCaptions(&page);
    QCOMPARE(close->text(), text(StrClose(language)));
    QCOMPARE(help->text(), text(StrHelp(language)));
    QCOMPARE(ok->text(), QString());

    SetOkCancelCaption(&page);
    QCOMPARE(ok->text(), text(StrOK(language)));
    QCOMPARE(cancel->text(), text(StrCancel(language)));
    QCOMPARE(other->text(), QString("keep"));
}

void TstPageHelpers::missingButtonsAreLeftAlone()
{
    QWidget page;
    auto *label = new QLabel("CommandClose", &page);
    label->setObjectName("CommandClose"); // not a button
    SetPageCaptions(&page);
    SetOkCancelCaption(&page);
    QCOMPARE(label->text(), QString("CommandClose"));
}

void TstPageHelpers::placeFromTwips()
{
    QWidget window;
    SetFixedSizeTwips(&window, 7800, 2700);
    QCOMPARE(window.size(), QSize(TwipsToPixels(7800, &window), TwipsToPixels(2700, &window)));
    QCOMPARE(window.minimumSize(), window.maximumSize());

    auto *label = new QLabel(&window);
    auto *list = new QComboBox(&window);
    auto *button = new QPushButton(&window);
    PlaceTwips({
        {label, {600, 600, 900, 300}},
        {list, {1560, 600, 5655, kOwnHeight}},
    });
    PlaceTwips(button, {2160, 1800, 1095, 375});

    TwipsScale px(&window);
    QCOMPARE(label->geometry(), QRect(px(600), px(600), px(900), px(300)));
    QCOMPARE(list->geometry(), QRect(px(1560), px(600), px(5655), list->sizeHint().height()));
    QCOMPARE(button->geometry(), px(TwipsRect{2160, 1800, 1095, 375}));
    // 1440 twips are one inch at the widget's DPI; sides round on their own.
    QCOMPARE(px(1440), window.logicalDpiX());
    QCOMPARE(px(TwipsRect{7, 7, 7, 7}).width(), px(7));

    // A caption sized to its text ends the gap before its control, centred on it.
    label->setText(QStringLiteral("Squelch"));
    PlaceLabelBefore(label, list);
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->geometry().right() + 1, list->x() - px(100));
    QCOMPARE(label->y(), list->y() + (list->height() - label->height()) / 2);
    PlaceLabelBefore(label, button, 50);
    QCOMPARE(label->geometry().right() + 1, button->x() - px(50));
    QCOMPARE(label->y(), button->y() + (button->height() - label->height()) / 2);
}

QTEST_MAIN(TstPageHelpers)
#include "tst_pagehelpers.moc"
