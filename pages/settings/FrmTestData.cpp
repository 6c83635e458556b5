/*
 * A modal dialog that edits a copy of gTestData in mTestValues, one hexadecimal box per entry of
 * kBoxes. Values go to the boxes through HexText and come back through StoredValue. Load fills the
 * copy from a .ted file and shows it. Save reads the boxes and writes the copy to a file. OK reads
 * the boxes and copies the values into gTestData; Cancel leaves gTestData as it was.
 */
#include "pages/settings/FrmTestData.h"

#include "pages/settings/TestDataRules.h"

#include "core/document/DocFile.h"
#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/FileChooser.h"
#include "forms/KeyFilter.h"
#include "forms/Messages.h"
#include "forms/PageCaptions.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"
#include "forms/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using namespace TestDataRules;

// Language 2 gets the Chinese captions; every other language gets English.
bool chinese() { return gLanguage == 2; }

// The same file, however it is named.
bool samePath(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a file that does not exist. In that case both paths are
    // compared in absolute form instead, so a new target name can still match the document.
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

FrmTestData::FrmTestData(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTestData"));
    auto *frame = new QGroupBox(this);
    // The frame is sized for 13 rows of 400 twips plus a 240-twip margin.
    PlaceTwips(frame, {120, 60, 3600, 13 * 400 + 240});
    for (int i = 0; i < kBoxCount; ++i) {
        const TestBox &b = kBoxes[std::size_t(i)];
        auto *label = new QLabel(QString::fromLatin1(b.label), frame);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        // Rows are 400 twips apart, and each box sits 20 twips above its label. For row 3 the
        // label top is 1400 and the box top is 1380.
        PlaceTwips(label, {120, 200 + 400 * i, 2040, 300});
        auto *box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        PlaceTwips(box, {2280, 180 + 400 * i, 1080, kOwnHeight});
        // Hex keys only, Enter acts as Tab, and the typing limit comes from the box's entry in
        // kBoxes.
        KeyFilter::install(box, KeyRules::hex,
                           {.enterSendsTab = true, .noContextMenu = false, .typingLimit = b.maxLength});
        SelectAllOnFocus(box);
        // normalise calls setText only when the settled text differs. The textChanged that setText
        // raises then settles to the same text and stops.
        connect(box, &QLineEdit::textChanged, this, [this, i] { normalise(i); });
        // A hidden box is also disabled, so it can neither show nor take focus.
        if (b.hidden) {
            label->hide();
            box->hide();
            label->setEnabled(false);
            box->setEnabled(false);
        }
        labels_[std::size_t(i)] = label;
        text1_[std::size_t(i)] = box;
    }
    load_ = new QPushButton(this);
    load_->setObjectName(QStringLiteral("Command1_0"));
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Command1_1"));
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("CommandOK"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("CommandCancel"));
    // 60 + 5200 + 240 + 180 = 5680 twips: the bottom of the frame plus a 180-twip gap.
    const int below = 60 + 13 * 400 + 240 + 180;
    PlaceTwips({{load_, {3900, 240, 1320, 400}},
                {save_, {3900, 780, 1320, 400}},
                {ok_, {1080, below, 1320, 400}},
                {cancel_, {2640, below, 1320, 400}}});
    for (QPushButton *b : {load_, save_, ok_, cancel_})
        b->setAutoDefault(false);
    SetFixedSizeTwips(this, 5400, below + 600);

    connect(load_, &QPushButton::clicked, this, &FrmTestData::load);
    connect(save_, &QPushButton::clicked, this, &FrmTestData::save);
    connect(ok_, &QPushButton::clicked, this, &FrmTestData::commandOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // OK, Cancel, boxes 12 to 8, Save, Load, boxes 7 to 0, back to OK.
    QList<QWidget *> order{ok_, cancel_};
    for (int i = 12; i >= 8; --i)
        order << text1_[std::size_t(i)];
    order << save_ << load_;
    for (int i = 7; i >= 0; --i)
        order << text1_[std::size_t(i)];
    for (int k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
    // The last box links back to OK, so Tab cycles through the dialog.
    setTabOrder(order.back(), ok_);

    setTestDataCaptions();
    // From here until OK, the dialog edits only this copy.
    mTestValues = gTestData;
    showTestValues();
}

void FrmTestData::setTestDataCaptions()
{
    setWindowTitle(chinese() ? QStringLiteral("测试数据") : QStringLiteral("Test Data"));
    load_->setText(chinese() ? QStringLiteral("加载(&L)") : QStringLiteral("&Load"));
    save_->setText(chinese() ? QStringLiteral("保存(&S)") : QStringLiteral("&Save"));
    filter_ = (chinese() ? QStringLiteral("测试数据文件") : QStringLiteral("Test Data File")) +
              QStringLiteral(" (*.ted)|*.ted");
    SetOkCancelCaption(this);
}

void FrmTestData::normalise(int i)
{
    QLineEdit *b = text1_[std::size_t(i)];
    const QString settled = qs(Normalise(i, toStd(b->text())));
    if (settled != b->text())
        b->setText(settled);
}

void FrmTestData::showTestValues()
{
    for (int i = 0; i < kBoxCount; ++i)
        text1_[std::size_t(i)]->setText(qs(HexText(mTestValues[i])));
}

void FrmTestData::readTestValues()
{
    for (int i = 0; i < kBoxCount; ++i)
        mTestValues[i] = static_cast<Integer>(StoredValue(i, toStd(text1_[std::size_t(i)]->text())));
}

void FrmTestData::load()
{
    FileRequest request;
    request.filter = filter_;
    const QString path = FileChooser::current().openFile(request);
    // A cancelled chooser gives an empty path and reads nothing. A failed read shows the file
    // error. The boxes are redrawn from the copy in every case.
    if (!path.isEmpty() && !ReadTestDataFile(toStd(path), mTestValues))
        MsgBox(cap(StrFileError), MsgButtons::Ok, MsgIcon::Critical);
    showTestValues();
}

void FrmTestData::save()
{
    // The boxes are read first so the file holds what the dialog shows.
    readTestValues();
    FileRequest request;
    request.filter = filter_;
    request.defaultSuffix = QStringLiteral("ted");
    // With an open document, the suggested name is derived from the document's file name.
    if (!gDocFileName.empty())
        request.fileName = qs(TedFileName(gDocFileName));
    QString path = FileChooser::current().saveFile(request);
    if (path.isEmpty())
        return;
    // A name without a suffix gets ".ted"; for example "bench" becomes "bench.ted".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".ted");
    // The values never go over the document itself.
    if (!gDocFileName.empty() && samePath(path, qs(gDocFileName))) {
        MsgBox(cap(StrFileError), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // The write can still fail after the checks; it gets the same file error.
    if (!WriteTestDataFile(toStd(path), mTestValues))
        MsgBox(cap(StrFileError), MsgButtons::Ok, MsgIcon::Critical);
}

void FrmTestData::commandOk()
{
    readTestValues();
    // gTestData is written only here.
    gTestData = mTestValues;
    accept();
}
