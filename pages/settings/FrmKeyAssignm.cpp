/*
 * Six visible combo lists, one per row, each choose the function code that KeyAssignmRules::RowKey
 * maps to a key in gDocHead.Option.Keys. A seventh list, Combo1[4], stays hidden, holds every
 * function name and follows the last code chosen. Visible lists hold only the names
 * VisibleFunctions allows for the GPS option, so a choice is turned back into its code by name
 * with CodeOf. SetShowData runs CheckKeyAssignm, selects each row with signals blocked and then
 * stores the shown item through Combo1_Click. This happens on construction and on whole-document
 * or key notices.
 */
#include "pages/settings/FrmKeyAssignm.h"

#include "core/document/DocFile.h"
#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "forms/ComboHelpers.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/settings/KeyAssignmRules.h"
#include "pages/settings/SettingsPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

using namespace SettingsPage;
namespace Rules = KeyAssignmRules;

namespace {

// Per row, top to bottom: the form index of its list and of its label, and
// the label's left edge (twips).
struct RowControls {
    int list;
    int label;
    int labelLeft;
};
// Row to form index: for example, row 2 uses Combo1[5] and Label1[4], with its label at 600 twips.
// No row uses list index 4, which leaves it for the hidden list.
constexpr RowControls kRowControls[Rules::kRowCount] = {
    {0, 0, 600}, {1, 1, 600}, {5, 4, 600}, {2, 2, 480}, {3, 3, 480}, {6, 5, 480},
};
constexpr int kAllFunctions = 4; // the hidden list

} // namespace

FrmKeyAssignm::FrmKeyAssignm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmKeyAssignm"));
    buildControls();
    CommandHelp->setVisible(gHelpOn != 0);
    InitKeyList();
    SetShowData();
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole || (n.change == DocChange::Settings && n.settings == SettingsKind::Keys))
            SetShowData();
    });
}

FrmKeyAssignm::~FrmKeyAssignm() = default;

QComboBox *FrmKeyAssignm::rowList(int row) const
{
    return Combo1[static_cast<std::size_t>(kRowControls[row].list)];
}

void FrmKeyAssignm::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    TwipsScale px(this);
    for (int i = 0; i < 7; ++i) {
        auto *c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[static_cast<std::size_t>(i)] = c;
    }
    Combo1[kAllFunctions]->hide();
    for (int r = 0; r < Rules::kRowCount; ++r) {
        const RowControls &rc = kRowControls[r];
        // Rows are 480 twips apart starting at 360, so row 5 sits at 2760.
        const int top = 360 + 480 * r;
        QComboBox *c = rowList(r);
        c->setGeometry(px(1200), px(top), px(3975), std::max(px(345), c->sizeHint().height()));
        auto *l = new QLabel(QString::fromLatin1(Rules::RowCaption(r)), this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(rc.label));
        l->adjustSize();
        // Centres the label vertically on its list.
        l->move(px(rc.labelLeft), px(top) + (c->height() - l->height()) / 2);
        Label1[static_cast<std::size_t>(rc.label)] = l;
        // The lambda captures the row, not the form index, because Combo1_Click looks its list up
        // through rowList.
        connect(c, &QComboBox::currentIndexChanged, this, [this, r] { Combo1_Click(r); });
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    PlaceTwips({{CommandClose, {1560, 3480, 1095, 375}}, {CommandHelp, {2880, 3480, 1095, 375}}});
    for (QPushButton *b : {CommandClose, CommandHelp})
        b->setAutoDefault(false);
    connect(CommandClose, &QPushButton::clicked, this, [this] { Unload(this); });
    SetFixedSizeTwips(this, 5400, 4005);
}

void FrmKeyAssignm::InitKeyList()
{
    setWindowTitle(cap(StrKeySetting));
    // mNames holds every function name. A name's position in it is its code, and that position is
    // also its index in the hidden list.
    mNames = Rules::FunctionNames();
    ReplaceComboItems(Combo1[kAllFunctions], qsList(mNames));
    // The visible lists get a subset of names, so a visible index cannot be used as a code.
    const QStringList visible = qsList(Rules::VisibleFunctions(mNames, gGpsOption != 0));
    for (int r = 0; r < Rules::kRowCount; ++r)
        ReplaceComboItems(rowList(r), visible);
    CommandClose->setText(cap(StrClose));
    CommandHelp->setText(cap(StrHelp));
}

void FrmKeyAssignm::SetShowData()
{
    CheckKeyAssignm();
    const std::vector<std::string> visible = Rules::VisibleFunctions(mNames, gGpsOption != 0);
    for (int r = 0; r < Rules::kRowCount; ++r) {
        QComboBox *c = rowList(r);
        {
            // Blocked so that setCurrentIndex does not store on its own; the explicit Combo1_Click
            // below does the storing.
            QSignalBlocker block(c);
            c->setCurrentIndex(Rules::ShownIndex(r, gDocHead.Option.Keys[Rules::RowKey(r)], mNames, visible));
        }
        // Showing is a selection like any other: the shown item is stored.
        Combo1_Click(r);
    }
}

void FrmKeyAssignm::Combo1_Click(int row)
{
    QComboBox *c = rowList(row);
    // An index of -1 means an empty list or no item shown, and then nothing is stored.
    if (c->currentIndex() < 0)
        return;
    // Maps the shown name back to its position in mNames, which is the function code.
    const int code = Rules::CodeOf(toStd(c->currentText()), mNames);
    {
        QSignalBlocker block(Combo1[kAllFunctions]);
        // Blocked because the hidden list has no handler of its own; it only mirrors the code.
        Combo1[kAllFunctions]->setCurrentIndex(code);
    }
    // The code is written at once, which is why commitPending has nothing pending.
    gDocHead.Option.Keys[Rules::RowKey(row)] = static_cast<Integer>(code);
}
