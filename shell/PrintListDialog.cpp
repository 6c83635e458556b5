/*
 * Builds seven section check boxes with Select All and Clear All buttons. OK needs at least one
 * tick and then copies every tick into printFlags without closing the dialog; only Cancel closes
 * it.
 */
#include "shell/PrintListDialog.h"

#include "core/model/Globals.h"
#include "forms/Messages.h"
#include "forms/Twips.h"
#include "shell/QtText.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
// The order here is the index shared by Check1 and printFlags: index 0 is channel information,
// index 6 is DTMF.
const Caption kSections[7] = {
    {"Channel Infomation", "信道信息"}, {"Function Setup", "功能设定"},
    {"Key Setting", "键设置"},          {"Scan Information", "扫描信息"},
    {"Embedded Message", "嵌入信息"},   {"Local Message", "本机信息"},
    {"DTMF", "DTMF"},
};
const Caption kSelectAll{"Select &All", "选择所有(&A)"};
const Caption kClearAll{"&Clear All", "清除所有(&C)"};
const Caption kSet{"&Set", "设置(&S)"};
} // namespace

FrmPrintList::FrmPrintList(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPrintList"));
    SetFixedSizeTwips(this, 5400, 4200);
    setWindowTitle(cap(StrPrintList));
    for (int i = 0; i < 7; ++i) {
        Check1[i] = new QCheckBox(cap(kSections[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Rows are 420 twips apart from a top of 300, so the seventh box (i = 6) sits at 2820.
        PlaceTwips(Check1[i], {360, 300 + i * 420, 3000, 300});
    }
    // All buttons share the column at 3720 twips. autoDefault is off so Enter does not trigger
    // one.
    auto button = [&](const char *name, const QString &text, int top) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, {3720, top, 1335, 375});
        b->setAutoDefault(false);
        return b;
    };
    // The three list buttons step by 480 twips (300, 780, 1260); OK and Cancel sit lower, at 2700
    // and 3180.
    CommandSelAll = button("CommandSelAll", cap(kSelectAll), 300);
    CommandClrAll = button("CommandClrAll", cap(kClearAll), 780);
    CommandSet = button("CommandSet", cap(kSet), 1260);
    Command1 = button("Command1", cap(StrOK), 2700);
    Command2 = button("Command2", cap(StrCancel), 3180);
    // No printer set-up exists here.
    CommandSet->setEnabled(false);
    connect(CommandSelAll, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : Check1)
            c->setChecked(true);
    });
    connect(CommandClrAll, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : Check1)
            c->setChecked(false);
    });
    connect(Command1, &QPushButton::clicked, this, &FrmPrintList::ok);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmPrintList::ok()
{
    bool any = false;
    for (QCheckBox *c : Check1)
        any = any || c->isChecked();
    // With nothing ticked a warning is shown and printFlags keeps the values from the previous OK.
    if (!any) {
        Messages::current().show(cap(StrSelectPrintItems), MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    for (int i = 0; i < 7; ++i)
        printFlags[i] = Check1[i]->isChecked();
    // Printing does nothing and never reports done: the dialog stays open.
}
