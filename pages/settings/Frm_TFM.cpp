/*
 * A dialog of Tfm::kGroupCount check boxes that exports the chosen setting groups to a .TFM file.
 * Boxes 1 to 3 are kept in step by checkClick; boxes 0 and 4 are independent. Export copies the
 * ticks into Tfm::gTfmChecks, asks for a path, rebuilds the memory image, flags the blocks of the
 * ticked groups and writes the file. gTfmFormOpen is set by the constructor and cleared by the
 * destructor.
 */
#include "pages/settings/Frm_TFM.h"

#include "pages/settings/TfmExport.h"

#include "core/image/CommFrame.h"
#include "core/image/ImageText.h"
#include "core/model/Globals.h"
#include "forms/FileChooser.h"
#include "forms/Messages.h"
#include "forms/QtText.h"
#include "forms/Twips.h"

#include <QCheckBox>
#include <QPushButton>

Frm_TFM::Frm_TFM(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_TFM"));
    gTfmFormOpen = 1;
    setWindowTitle(QStringLiteral("区位专用 出机频保存"));
    for (int i = 0; i < Tfm::kGroupCount; ++i) {
        auto *c = new QCheckBox(qs(Tfm::kGroupCaptions[std::size_t(i)]), this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        PlaceTwips(c, {360, 240 + 420 * i, 2400, 360});
        connect(c, &QCheckBox::toggled, this, [this, i] { checkClick(i); });
        check1_[std::size_t(i)] = c;
    }
    command1_ = new QPushButton(QStringLiteral("导出"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(QStringLiteral("取消"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    PlaceTwips({{command1_, {360, 2460, 1200, 420}}, {command2_, {1800, 2460, 1200, 420}}});
    for (QPushButton *b : {command1_, command2_})
        b->setAutoDefault(false);
    SetFixedSizeTwips(this, 3600, 3240);
    for (int i = 0; i + 1 < Tfm::kGroupCount; ++i)
        setTabOrder(check1_[std::size_t(i)], check1_[std::size_t(i) + 1]);
    // After the last box, Tab goes to Cancel and then to Export.
    setTabOrder(check1_.back(), command2_);
    setTabOrder(command2_, command1_);

    connect(command1_, &QPushButton::clicked, this, &Frm_TFM::exportGroups);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
}

Frm_TFM::~Frm_TFM()
{
    gTfmFormOpen = 0;
}

// The three settings groups always hold the same tick.
void Frm_TFM::checkClick(int k)
{
    // setChecked in the loop raises toggled, which calls checkClick again. mSyncBusy stops those
    // nested calls.
    if (mSyncBusy || k == 0 || k == 4)
        return;
    mSyncBusy = true;
    // The clicked box's state is copied to boxes 1 to 3; ticking box 2 ticks boxes 1 and 3.
    for (int j = 1; j <= 3; ++j)
        check1_[std::size_t(j)]->setChecked(check1_[std::size_t(k)]->isChecked());
    mSyncBusy = false;
}

void Frm_TFM::readTfmChecks()
{
    for (int i = 0; i < Tfm::kGroupCount; ++i)
        Tfm::gTfmChecks[std::size_t(i)] = check1_[std::size_t(i)]->isChecked() ? 1 : 0;
}

void Frm_TFM::exportGroups()
{
    // The ticks reach gTfmChecks before the chooser opens, so they are recorded even when the
    // export is cancelled.
    readTfmChecks();
    FileRequest request;
    request.filter = QStringLiteral("经销商出机频 (*.TFM)|*.TFM");
    request.defaultSuffix = QStringLiteral("TFM");
    const QString path = FileChooser::current().saveFile(request);
    if (path.isEmpty())
        return;
    // The image is cleared, filled from the document, and then flagged for the ticked groups.
    // Flagging first would be undone by the clear.
    ClearCommData(); // clears the block flags too while the dialog is open
    SetAllCommData();
    Tfm::FlagTfmBlocks(Tfm::gTfmChecks);
    if (!Tfm::WriteTfmFile(toStd(path)))
        MsgBox(QStringLiteral("错误！文件无法操作！"));
    // The dialog closes after a write failure as well.
    accept();
}
