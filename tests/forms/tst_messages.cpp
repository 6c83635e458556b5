// Message and file-dialog services: the test doubles, the Qt boxes and the
// route from core's UiServices to a message box.

#include "forms/FileChooser.h"
#include "forms/Messages.h"
#include "forms/MessagesUi.h"
#include "forms/QtMessages.h"
#include "forms/TestFileChooser.h"
#include "forms/TestMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TstMessages : public QObject {
    Q_OBJECT
private slots:
    void testDoubleRecordsAndAnswersInOrder();
    void scopeInstallsAndRestores();
    void coreMessagesReachMessages();
    void qtBox_data();
    void qtBox();
    void nameFilters_data();
    void nameFilters();
    void testFileChooserAnswersAndCancels();
};

void TstMessages::testDoubleRecordsAndAnswersInOrder()
{
    TestMessages msgs;
    // Scripted answers are used in order; once they run out, each box answers with its first
    // button: Ok, Yes or Ok for the three calls that follow.
    msgs.answers = {MsgResult::No, MsgResult::Cancel};
    QStringList seenDuringShow;
    // onShow is called during each show with the record being shown, so it sees the same texts in
    // the same order as texts().
    msgs.onShow = [&](const TestMessages::Shown &s) { seenDuringShow << s.text; };

    QCOMPARE(msgs.show("Save?", MsgButtons::YesNoCancel, MsgIcon::Question), MsgResult::No);
    QCOMPARE(msgs.show("Really?", MsgButtons::YesNoCancel), MsgResult::Cancel);
    // Script used up: the first button answers.
    QCOMPARE(msgs.show("Done"), MsgResult::Ok);
    QCOMPARE(msgs.show("Go on?", MsgButtons::YesNo), MsgResult::Yes);
    QCOMPARE(msgs.show("Write?", MsgButtons::OkCancel), MsgResult::Ok);

    QCOMPARE(msgs.texts(), QStringList({"Save?", "Really?", "Done", "Go on?", "Write?"}));
    QCOMPARE(seenDuringShow, msgs.texts());
    QCOMPARE(msgs.shown[0].icon, MsgIcon::Question);
    QCOMPARE(msgs.shown[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(msgs.shown[0].title, QString("KEL7"));
}

void TstMessages::scopeInstallsAndRestores()
{
    Messages *before = &Messages::current();
    // Outside any scope the current service is the Qt implementation.
    QVERIFY(dynamic_cast<QtMessages *>(before));
    TestMessages outer, inner;
    {
        // Scopes nest: each installs its double for its lifetime and restores the previous service
        // on exit, so each double records only its own message.
        Messages::Scope a(outer);
        QCOMPARE(&Messages::current(), static_cast<Messages *>(&outer));
        {
            Messages::Scope b(inner);
            Messages::current().show("inner");
        }
        Messages::current().show("outer");
    }
    QCOMPARE(&Messages::current(), before);
    {
        Messages::Scope a(outer);
        outer.answers = {MsgResult::Cancel};
        // MsgBox goes through the current service; its record is removed so that only "outer" is
        // left to compare.
        QCOMPARE(MsgBox("via MsgBox", MsgButtons::OkCancel), MsgResult::Cancel);
        outer.shown.removeLast();
    }
    QCOMPARE(outer.texts(), QStringList({"outer"}));
    QCOMPARE(inner.texts(), QStringList({"inner"}));
}

void TstMessages::coreMessagesReachMessages()
{
    TestMessages msgs;
    Messages::Scope scope(msgs);
    MessagesUi ui;
    // Installs MessagesUi as core's UI services, which forward to the current Messages.
    SetUiServices(&ui);
    msgs.answers = {MsgResult::No};
    // UTF-8 from core arrives as the same characters.
    MsgResult r = Ui().message("频率超出范围。", MsgButtons::YesNo, MsgIcon::Warning);
    // Reset before the comparisons, so the global never points at the local ui after the function
    // returns, even if a QCOMPARE below fails.
    SetUiServices(nullptr);
    QCOMPARE(r, MsgResult::No);
    QCOMPARE(msgs.texts(), QStringList({QString::fromUtf8("频率超出范围。")}));
    QCOMPARE(msgs.shown[0].icon, MsgIcon::Warning);
}

void TstMessages::qtBox_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press"); // button text, or "" to close the box
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << int(MsgButtons::Ok) << "OK" << int(MsgResult::Ok);
    QTest::newRow("cancel") << int(MsgButtons::OkCancel) << "Cancel" << int(MsgResult::Cancel);
    QTest::newRow("no") << int(MsgButtons::YesNo) << "No" << int(MsgResult::No);
    QTest::newRow("yes") << int(MsgButtons::YesNoCancel) << "Yes" << int(MsgResult::Yes);
    // With Yes/No there is no Cancel, so Escape answers No; with three buttons it answers Cancel.
    QTest::newRow("escape yes/no") << int(MsgButtons::YesNo) << "" << int(MsgResult::No);
    QTest::newRow("escape 3") << int(MsgButtons::YesNoCancel) << "" << int(MsgResult::Cancel);
    QTest::newRow("enter presses first") << int(MsgButtons::YesNoCancel) << "\r"
                                         << int(MsgResult::Yes);
}

void TstMessages::qtBox()
{
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(int, expected);
    QString title, text;
    // show blocks in the modal box's own event loop; the zero-delay timer fires inside that loop,
    // finds the active modal box, records its title and text, and presses the chosen key or
    // button.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (press == "\r") {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            const auto list = box->buttons();
            for (QAbstractButton *b : list)
                if (b->text().remove('&') == press)
                    QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    QtMessages qt;
    MsgResult r = qt.show("Read data from radio.", MsgButtons(buttons), MsgIcon::Question);
    QCOMPARE(title, QString("KEL7"));
    QCOMPARE(text, QString("Read data from radio."));
    QCOMPARE(int(r), expected);
}

void TstMessages::nameFilters_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<QStringList>("qt");
    // Each "description|pattern" pair becomes one Qt filter. ';' between patterns becomes a space,
    // a description without brackets gets the pattern appended in brackets, and an empty string
    // gives no filters.
    QTest::newRow("one") << "Data File (*.dat)|*.dat" << QStringList{"Data File (*.dat)"};
    QTest::newRow("two patterns") << "Picture (*.bmp;*.jpg)|*.bmp;*.jpg"
                                  << QStringList{"Picture (*.bmp *.jpg)"};
    QTest::newRow("no brackets") << "Save CSV File|*.CSV" << QStringList{"Save CSV File (*.CSV)"};
    QTest::newRow("pairs") << "A (*.a)|*.a|All (*.*)|*.*" << QStringList{"A (*.a)", "All (*.*)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TstMessages::nameFilters()
{
    QFETCH(QString, old);
    QFETCH(QStringList, qt);
    QCOMPARE(QtNameFilters(old), qt);
}

void TstMessages::testFileChooserAnswersAndCancels()
{
    TestFileChooser files;
    FileChooser::Scope scope(files);
    // Scripted paths are used in order; with none left, the next request returns an empty string,
    // as a cancel does.
    files.answers = {"/tmp/a.dat"};
    FileRequest req{"Data File (*.dat)|*.dat", "new.dat", {}, {}, "dat"};
    QCOMPARE(FileChooser::current().saveFile(req), QString("/tmp/a.dat"));
    // Nothing scripted: a cancel.
    QVERIFY(FileChooser::current().openFile(req).isEmpty());
    // Each request is recorded with whether it was a save, together with the request it was given.
    QCOMPARE(files.asked.size(), 2);
    QVERIFY(files.asked[0].save);
    QVERIFY(!files.asked[1].save);
    QCOMPARE(files.asked[0].request.fileName, QString("new.dat"));
}

QTEST_MAIN(TstMessages)
#include "tst_messages.moc"
