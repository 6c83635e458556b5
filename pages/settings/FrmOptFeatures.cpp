/*
 * Edits gDocHead.Option.Opt through OptRules, using kListCount combo lists and kTextCount line
 * edits, each with a label. They are laid out in two columns with four group frames. Form_Load
 * sets captions, fills the lists, shows the record and lays out the page. It and showLists each
 * hold a Filling on mLoading, and Combo1_Click returns while mLoading is set, so selections made
 * by the code are not stored. A list choice is stored at once through StoreChoice and then every
 * list is re-shown. A text box is stored through StoreText when it is left, and commitPending does
 * this for all boxes before OK or Cancel unloads. Whole-document or options notices rerun
 * Form_Load.
 */
#include "pages/settings/FrmOptFeatures.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/ComboHelpers.h"
#include "forms/Filling.h"
#include "forms/FocusCommit.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/settings/SettingsPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

using namespace SettingsPage;

namespace {

// One block of a column: a frame (or none) and its rows; a row is a list
// (index >= 0) or a text box (~box).
struct Block {
    // A pointer to member, resolved with this->* during layout, so the block tables can name a
    // frame field.
    QGroupBox *FrmOptFeatures::*frame;
    std::vector<int> rows;
};

// text(0) is -1 and text(2) is -3. Any negative row is a text box, and ~row gives its index back.
constexpr int text(int box) { return ~box; }

} // namespace

FrmOptFeatures::FrmOptFeatures(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmOptFeatures"));
    buildControls();
    Form_Load();
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole ||
            (n.change == DocChange::Settings && n.settings == SettingsKind::Options))
            Form_Load();
    });
}

FrmOptFeatures::~FrmOptFeatures() = default;

void FrmOptFeatures::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    focus_ = new FocusCommit(this);
    auto frame = [this](const char *name, const char *caption) {
        auto *f = new QGroupBox(QString::fromLatin1(caption), this);
        f->setObjectName(QString::fromLatin1(name));
        return f;
    };
    FraVOX = frame("FraVOX", "VOX");
    FraAlone = frame("FraAlone", "Alone");
    FraGPS = frame("FraGPS", "GPS");
    FraTOT = frame("FraTOT", "TOT");
    // Lists and labels in a frame are children of it.
    auto ownerOf = [this](int list) -> QWidget * {
        if (list >= 6 && list <= 8)
            return FraVOX;
        if (list >= 17 && list <= 19)
            return FraAlone;
        if (list == 22 || list == 24 || list == 25)
            return FraGPS;
        if (list == 20 || list == 21)
            return FraTOT;
        return this;
    };
    for (int i = 0; i < OptRules::kListCount; ++i) {
        QWidget *owner = ownerOf(i);
        auto *c = new QComboBox(owner);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        c->setMaxVisibleItems(20);
        Combo1[static_cast<std::size_t>(i)] = c;
        auto *l = new QLabel(owner);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[static_cast<std::size_t>(i)] = l;
        // Only the hidden ones: showing a child early fixes its size hint
        // before the list is filled.
        if (OptRules::ListHidden(i)) {
            c->hide();
            l->hide();
        }
        connect(c, &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    }
    for (int b = 0; b < OptRules::kTextCount; ++b) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(b));
        t->setMaxLength(OptRules::TextLength(b));
        // The passwords are shown masked.
        if (b < 2)
            t->setEchoMode(QLineEdit::Password);
        Text1[static_cast<std::size_t>(b)] = t;
        auto *l = new QLabel(this);
        // Text labels follow the list labels in Label1, so box b uses Label1[kListCount + b].
        l->setObjectName(QStringLiteral("Label1_%1").arg(OptRules::kListCount + b));
        Label1[static_cast<std::size_t>(OptRules::kListCount + b)] = l;
        if (OptRules::TextHidden(b)) {
            t->hide();
            l->hide();
        }
        // Only the leave callback is given, so Text1_LostFocus runs when focus leaves the box.
        focus_->watch(t, {}, [this, b](QWidget *) { Text1_LostFocus(b); });
    }
    CommandOK = new QPushButton(QStringLiteral("O K"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    for (QPushButton *b : {CommandOK, CommandCancel}) {
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this] {
            // Cancel also stores the text boxes; neither button undoes choices already stored.
            commitPending();
            Unload(this);
        });
    }
}

// Rows 360 twips apart; each label ends 100 twips left of its control. The
// label room is the widest caption, so both languages fit.
void FrmOptFeatures::layoutControls()
{
    // Row order within a block is display order top to bottom; for example, 40 is placed before
    // 39.
    const std::vector<Block> left{
        {nullptr, {0, 1, 2, 3, 4, 5}},
        {&FrmOptFeatures::FraVOX, {6, 7, 8}},
        {nullptr, {9, 10, 11, 12, 13, 14, 15, 16}},
        {&FrmOptFeatures::FraAlone, {17, 18, 19}},
        {nullptr, {text(0), text(1), text(2)}},
    };
    const std::vector<Block> right{
        {&FrmOptFeatures::FraTOT, {20, 21}},
        {&FrmOptFeatures::FraGPS, {22, 24, 25}},
        {nullptr, {23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 39, 41, 42}},
    };
    TwipsScale px(this);
    auto control = [this](int row) -> QWidget * {
        return row >= 0 ? static_cast<QWidget *>(Combo1[static_cast<std::size_t>(row)])
                        : Text1[static_cast<std::size_t>(~row)];
    };
    auto label = [this](int row) {
        return Label1[static_cast<std::size_t>(row >= 0 ? row : OptRules::kListCount + ~row)];
    };
    auto hidden = [](int row) { return row >= 0 ? OptRules::ListHidden(row) : OptRules::TextHidden(~row); };

    // One width for every control, text boxes included: the widest list size hint, but at least
    // 1455 twips.
    int controlWidth = px(1455);
    for (QComboBox *c : Combo1)
        controlWidth = std::max(controlWidth, c->sizeHint().width());
    // At least 360 twips per row. Controls are 3 pixels shorter than a row, which leaves that much
    // space between them.
    const int rowHeight = std::max(px(360), Combo1[0]->sizeHint().height() + 3);
    const int controlHeight = rowHeight - 3;
    const int margin = px(120);
    const int inset = px(120);
    const int gap = px(100);
    const int titleHeight = fontMetrics().height() + px(60);

    // Returns the column's right edge, used to place the next column and the page width, and the y
    // just below its last block.
    auto layoutColumn = [&](const std::vector<Block> &column, int x0) {
        int labelRoom = 0;
        for (const Block &b : column)
            for (int row : b.rows) {
                // Every label is sized, but only visible rows count toward labelRoom. A long
                // caption on a hidden row therefore does not widen the column.
                label(row)->adjustSize();
                if (!hidden(row))
                    labelRoom = std::max(labelRoom, label(row)->width());
            }
        // Example in pixels: with x0 = 8, inset = 8, a widest label of 90 and gap = 7, controls
        // start at x = 113.
        const int controlLeft = x0 + inset + labelRoom + gap; // in page coordinates
        int y = margin;
        for (const Block &b : column) {
            QGroupBox *frame = b.frame ? this->*(b.frame) : nullptr;
            const int top = y;
            // Children of a frame are placed relative to it, so x0 is taken off horizontally and
            // the block top vertically.
            const int dx = frame ? x0 : 0;
            if (frame)
                y += titleHeight;
            for (int row : b.rows) {
                QWidget *c = control(row);
                c->setGeometry(controlLeft - dx, frame ? y - top : y, controlWidth, controlHeight);
                PlaceLabelBefore(label(row), c);
                // Hidden rows still get a geometry but take no vertical space.
                if (!hidden(row))
                    y += rowHeight;
            }
            if (frame) {
                y += inset / 2;
                // The frame reaches one inset past the right edge of its controls and ends half an
                // inset below its last row.
                frame->setGeometry(x0, top, controlLeft - x0 + controlWidth + inset, y - top);
                y += px(60);
            }
        }
        return std::pair{controlLeft + controlWidth + inset, y};
    };
    const auto [leftRight, leftBottom] = layoutColumn(left, margin);
    // The right column starts 240 twips past the left column's right edge.
    const auto [rightRight, rightBottom] = layoutColumn(right, leftRight + px(240));

    const int buttonWidth = px(1215);
    const int buttonHeight = px(495);
    // Buttons go under the left column only. The page height below also takes in the bottom of the
    // right column.
    const int buttonsTop = leftBottom + px(120);
    CommandOK->setGeometry(margin + px(1200), buttonsTop, buttonWidth, buttonHeight);
    CommandCancel->setGeometry(margin + px(1200) + buttonWidth + px(600), buttonsTop, buttonWidth, buttonHeight);
    // The page is at least 11595 by 9930 twips and grows if either column needs more.
    setFixedSize(std::max({px(11595), rightRight + margin}),
                 std::max({px(9930), buttonsTop + buttonHeight + margin, rightBottom + margin}));
}

void FrmOptFeatures::Form_Load()
{
    Filling loading(mLoading);
    setCaptions();
    fillLists();
    showRecord();
    // Set before layout so the frame's visibility is settled when the page is sized.
    FraGPS->setVisible(gGpsOption != 0);
    // Layout comes last because label widths depend on the captions and control size hints depend
    // on the filled lists.
    layoutControls();
}

void FrmOptFeatures::setCaptions()
{
    setWindowTitle(qs(GetLangText(5400)));
    for (int i = 0; i < OptRules::kLabelCount; ++i)
        Label1[static_cast<std::size_t>(i)]->setText(qs(GetLangText(OptRules::LabelKey(i))));
}

void FrmOptFeatures::fillLists()
{
    // Each list's items come from OptRules for its index and the document's Zone, so a notice can
    // change the contents of a list.
    for (int i = 0; i < OptRules::kListCount; ++i)
        ReplaceComboItems(Combo1[static_cast<std::size_t>(i)], qsList(OptRules::ListItems(i, gDocHead.Zone)));
}

void FrmOptFeatures::showRecord()
{
    showLists();
    for (int b = 0; b < OptRules::kTextCount; ++b) {
        QLineEdit *t = Text1[static_cast<std::size_t>(b)];
        t->setText(qs(OptRules::ShownText(b, gDocHead.Option.Opt)));
        t->setModified(false);
    }
}

void FrmOptFeatures::showLists()
{
    Filling showing(mLoading);
    const OptFeatures &opt = gDocHead.Option.Opt;
    for (int i = 0; i < OptRules::kListCount; ++i) {
        QComboBox *c = Combo1[static_cast<std::size_t>(i)];
        std::vector<std::string> items;
        // The shown items are collected as plain strings so ShownIndex can find the position of
        // the stored value among them.
        for (int k = 0; k < c->count(); ++k)
            items.push_back(toStd(c->itemText(k)));
        c->setCurrentIndex(OptRules::ShownIndex(i, opt, items));
    }
    // Enabling is recomputed after every re-show, since a stored choice can change which lists are
    // usable.
    showEnabling();
}

void FrmOptFeatures::showEnabling()
{
    for (int i = 0; i < OptRules::kListCount; ++i)
        Combo1[static_cast<std::size_t>(i)]->setEnabled(OptRules::ListEnabled(i, gDocHead.Option.Opt));
}

void FrmOptFeatures::Combo1_Click(int index)
{
    // Ignores index changes caused by filling or showing, so only user choices are stored.
    if (mLoading)
        return;
    QComboBox *c = Combo1[static_cast<std::size_t>(index)];
    // Both the index and the text are passed; the meaning of each for a given list is left to
    // StoreChoice.
    OptRules::StoreChoice(index, c->currentIndex(), toStd(c->currentText()), gDocHead.Option.Opt);
    // Lists that show the same fields follow (the NOAA rule clears the switch).
    showLists();
}

void FrmOptFeatures::Text1_LostFocus(int index)
{
    QLineEdit *t = Text1[static_cast<std::size_t>(index)];
    // A box left untouched keeps the stored form of its field.
    if (!t->isModified())
        return;
    // The box's modified flag is cleared after the store, so a later commitPending does not write
    // the same text again.
    OptRules::StoreText(index, toStd(t->text()), gDocHead.Option.Opt);
    t->setModified(false);
}

bool FrmOptFeatures::commitPending()
{
    // Stores every edited box; it always returns true.
    for (int b = 0; b < OptRules::kTextCount; ++b)
        Text1_LostFocus(b);
    return true;
}
