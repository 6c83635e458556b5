/*
 * The main window, holding a menu bar, a toolbar, a status bar and a resizable tree panel beside
 * an MDI area that holds the pages. Tables link each menu item and tree node to a page name in
 * PageRegistry or to a radio command, and refreshCommands greys out whatever is not available. The
 * constructor only builds the controls; showMain runs Form_Load once to apply captions and
 * visibility, fill the tree and create a new document. A language change made by FrmSetLanguage is
 * applied when the window is next activated. Every file command first commits the open pages
 * through CommitAllPages.
 */
#include "shell/MainWindow.h"

#include "core/document/DocFile.h"
#include "core/document/Defaults.h"
#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/Clock.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"
#include "forms/CommitPage.h"
#include "forms/EditCommandPage.h"
#include "forms/FileChooser.h"
#include "forms/Messages.h"
#include "forms/ShowChildForm.h"
#include "forms/Twips.h"
#include "pages/channels/ChannelEditHook.h"
#include "shell/AboutBox.h"
#include "shell/EditIcons.h"
#include "shell/LanguageDialog.h"
#include "shell/ModelInfoDialog.h"
#include "shell/PageRegistry.h"
#include "shell/PasswordDialog.h"
#include "shell/PrintListDialog.h"
#include "shell/QtText.h"
#include "shell/NewDoc.h"
#include "shell/RadioCommands.h"
#include "shell/ShellUi.h"
#include "shell/TransferCommands.h"
#include "shell/SplashPicture.h"
#include "core/startup/Startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <limits>

namespace {

// Set by the constructor and cleared by the destructor only while it still points at that same
// window, so a second window cannot clear the first one's entry.
frmMain *gMainForm = nullptr;

// Menu items and their caption arrays; items without one keep their design
// caption (set at creation).
struct MenuCaption {
    const char *name;
    const Caption *caption;
};

// SetMainCaptions applies these in the current language; items missing here keep the text set in
// buildMenus, and menuFM and menuGPS get their language texts separately.
const MenuCaption kMenuCaptions[] = {
    {"mnuFile", &StrMnuFile},
    {"mnuFileNew", &StrMnuNew},
    {"mnuFileOpen", &StrMnuOpen},
    {"mnuFileSave", &StrMnuSave},
    {"mnuFileSaveAs", &StrMnuSaveAs},
    {"mnuFilePrint", &StrMnuPrint},
    {"mnuFileExit", &StrMnuExit},
    {"mnuModel", &StrMnuModel},
    {"mnuModelInfo", &StrMnuModelInfo},
    {"mnuCHEdit", &StrMnuChannelEdit},
    {"MnuCHCut", &StrMnuCut},
    {"MnuCHCopy", &StrMnuCopy},
    {"MnuCHPaste", &StrMnuPaste},
    {"MnuCHDelete", &StrMnuDelete},
    {"mnuEdit", &StrMnuEdit},
    {"mnuChannelInfo", &StrMnuChannelInfo},
    {"mnuOptFeature", &StrMnuFunctionSetup},
    {"mnuKeyAssignm", &StrMnuKeySetting},
    {"mnuScanInfo", &StrMnuScanInfo},
    {"mnutone2", &StrMnu2Tone},
    {"mnutone5", &StrMnu5Tone},
    {"mnualarm", &StrMnuEmergencyInfo},
    {"mnuDTMF", &StrMnuDTMF},
    {"mnuFleetSync", &StrMnuFleetSync},
    {"mnuTestFre", &StrMnuBootImage},
    {"mnuEmbeddedMsg", &StrMnuEmbeddedMsg},
    {"mnuEMG", &StrMnuLocalMsg},
    {"mnuTestData", &StrMnuTestData},
    {"MnuBatch", &StrMnuBatchEdit},
    {"mnuProgram", &StrMnuProgram},
    {"mnuReadFromRadio", &StrMnuReadFromRadio},
    {"mnuWriteToRadio", &StrMnuWriteToRadio},
    {"mnuTest123", &StrMnuWriteBootImage},
    {"MnuSellerPassWord", &StrMnuSellerPassword},
    {"MnuProPassWord", &StrMnuProgramPassword},
    {"mnuTools", &StrMnuTools},
    {"mnuRadioInfo", &StrMnuRadioInfo},
    {"mnuSetRadioInfo", &StrMnuSetRadioInfo},
    {"mnuSet", &StrMnuSetting},
    {"mnuComm", &StrMnuSetCOM},
    {"mnuLanguage", &StrMnuSetLanguage},
    {"mnuExtend", &StrMnuExtend},
    {"mnuView", &StrMnuView},
    {"mnuTreeView", &StrMnuTreeView},
    {"mnuViewToolbar", &StrMnuToolbar},
    {"mnuViewStatusBar", &StrMnuStatusBar},
    {"mnuWindow", &StrMnuWindow},
    {"mnuWindowCascade", &StrMnuCascade},
    {"mnuWindowTileHorizontal", &StrMnuTileHorizontal},
    {"mnuWindowTileVertical", &StrMnuTileVertical},
    {"mnuWindowArrangeIcons", &StrMnuArrangeIcons},
    {"mnuCloseAll", &StrMnuCloseAll},
    {"mnuHelp", &StrMnuHelp},
    {"mnuHelpTopic", &StrMnuHelpTopics},
    {"mnuHelpAbout", &StrMnuAbout},
};

// Menu items that open a page: item, form name, modal.
struct PageCommand {
    const char *item;
    const char *page;
    bool modal;
};

// Each item opens its page through openPage with this modality; refreshCommands enables a visible
// item only while PageRegistry has its page.
const PageCommand kPageCommands[] = {
    {"mnuChannelInfo", PageName::ChannelInfo, false},
    {"mnuOptFeature", PageName::OptFeatures, false},
    {"mnuKeyAssignm", PageName::KeyAssignm, false},
    {"mnuScanInfo", PageName::ScanInfo, false},
    {"mnutone2", PageName::Tone2, true},
    {"mnutone5", PageName::Tone5, true},
    {"mnualarm", PageName::Alert, true},
    {"mnuDTMF", PageName::Dtmf, true},
    {"mnuFleetSync", PageName::FleetSync, false},
    {"mnuMDC", PageName::Mdc, false},
    {"menuAprs", PageName::Aprs, false},
    {"menuFM", PageName::Fm, false},
    {"menuGPS", PageName::Satellite, true},
    {"mnuEmbeddedMsg", PageName::EmbMsg, false},
    {"mnuTestData", PageName::TestData, true},
    {"MnuBatch", PageName::Batch, true},
    {"mnuTest123", PageName::BootPicture, true},
    {"MnuHelpTFM", PageName::Tfm, true},
};

// Tree nodes: key, menu item whose caption is the node text, form name
// (empty: a radio information read), modal, shown only with the GPS option.
struct TreeNode {
    const char *key;
    const char *item;
    const char *page;
    bool modal;
    bool gpsOnly;
};

// The order here is the order of the nodes under the root; LoadTree skips gpsOnly nodes when
// gGpsOption is off, and N9's empty page makes it a radio information read.
const TreeNode kTreeNodes[] = {
    {"N1", "mnuChannelInfo", PageName::ChannelInfo, false, false},
    {"N2", "mnuOptFeature", PageName::OptFeatures, false, false},
    {"N3", "mnuKeyAssignm", PageName::KeyAssignm, false, false},
    {"N4", "mnuScanInfo", PageName::ScanInfo, false, false},
    {"N5", "mnuDTMF", PageName::Dtmf, true, false},
    {"N6", "mnutone2", PageName::Tone2, true, false},
    {"N7", "mnutone5", PageName::Tone5, true, false},
    {"N9", "mnuEMG", "", false, false},
    {"N11", "mnualarm", PageName::Alert, true, false},
    {"N12", "mnuMDC", PageName::Mdc, false, false},
    {"N13", "menuAprs", PageName::Aprs, false, true},
    {"N15", "menuGPS", PageName::Satellite, false, true},
    {"N14", "menuFM", PageName::Fm, false, false},
};

// Commands without an action of their own: never enabled.
const char *const kInertItems[] = {"mnuMWriteToRadio", "mnuSetRadioInfo", "mnuTestFre", "mnuHelpTopic"};
// refreshCommands disables this button on every refresh, even when applyMenuVisibility shows it.
const char *const kInertButtons[] = {"tb_MWriteRadio"};

// Each tree item keeps its node key (N0 for the root) in this role; the key is how clicks and
// refreshes find the item's entry in kTreeNodes.
constexpr int kKeyRole = Qt::UserRole;
// The narrowest width the tree panel can be dragged to.
constexpr int kMinTreeTwips = 300;

// Selects the RadioCommands call in radioCommand.
enum RadioCmd { CmdRead, CmdWrite, CmdInfo, CmdPort };

} // namespace

frmMain *MainForm()
{
    return gMainForm;
}

// The order matters: the tree panel must exist before it is moved into the central widget, and the
// menus, toolbar and tree must all exist before refreshCommands looks them up by name.
frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // Closing does not delete the window, so the object stays alive after closeEvent accepts.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QApplication::setWindowIcon(ProgramIcon());
    gMainForm = this;
    ui_ = std::make_unique<ShellUi>(this);
    SetUiServices(ui_.get());
    // The radio commands, unless others are installed (tests).
    if (!InstalledRadioCommands()) {
        transfers_ = std::make_unique<TransferCommands>(this);
        InstallRadioCommands(transfers_.get());
    }
    // The channel page opens the channel edit dialog beside itself.
    SetChannelEditOpener([this] { openPage(QString::fromLatin1(PageName::ChannelEdit), false); });

    QWidget *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTreePanel();
    // buildTreePanel creates the panel as a child of the window; moving it into the central layout
    // places it to the left of the MDI area.
    picture1_->setParent(central);
    layout->addWidget(picture1_);
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("MDIForm"));
    // Stretch 1 gives the MDI area all the width that the fixed-width tree panel leaves.
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &frmMain::subWindowActivated);

    buildMenus();
    buildToolBar();
    buildStatusBar();
    refreshCommands();
}

frmMain::~frmMain()
{
    // ~QWidget closes the MDI area after this destructor, and the area then
    // reports that no page is active: nothing of this window may hear it.
    disconnect(mdi_, nullptr, this, nullptr);
    if (gMainForm == this) {
        gMainForm = nullptr;
        SetChannelEditOpener(nullptr);
    }
    // UI services are reset only when they are still this window's own.
    if (&Ui() == ui_.get())
        SetUiServices(nullptr);
    if (transfers_ && InstalledRadioCommands() == transfers_.get())
        InstallRadioCommands(nullptr);
}

// ---- Controls ----

QMenu *frmMain::addMenu(const char *name)
{
    // A menu starts with its object name as its text; SetMainCaptions replaces it later. The menu
    // and its action are registered under the same name, and a repeated name replaces the earlier
    // map entry.
    QMenu *menu = menuBar()->addMenu(QString::fromLatin1(name));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menus_[QString::fromLatin1(name)] = menu;
    actions_[QString::fromLatin1(name)] = menu->menuAction();
    return menu;
}

QAction *frmMain::addItem(QMenu *menu, const char *name)
{
    // The item's text is its name until SetMainCaptions or an explicit setText replaces it.
    QAction *a = menu->addAction(QString::fromUtf8(name));
    a->setObjectName(QString::fromLatin1(name));
    actions_[QString::fromLatin1(name)] = a;
    return a;
}

// Returns nullptr for a name that was never added.
QAction *frmMain::action(const QString &name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void frmMain::buildMenus()
{
    QMenu *file = addMenu("mnuFile");
    addItem(file, "mnuFileNew")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(file, "mnuFileOpen")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, "mnuFileSave")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(file, "mnuFileSaveAs");
    file->addSeparator();
    addItem(file, "mnuFilePrint");
    file->addSeparator();
    addItem(file, "mnuFileExit");

    QMenu *model = addMenu("mnuModel");
    addItem(model, "mnuModelInfo");

    QMenu *chEdit = addMenu("mnuCHEdit");
    addItem(chEdit, "MnuCHCut")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(chEdit, "MnuCHCopy")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(chEdit, "MnuCHPaste")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    addItem(chEdit, "MnuCHDelete")->setShortcut(QKeySequence(Qt::Key_Delete));

    QMenu *edit = addMenu("mnuEdit");
    addItem(edit, "mnuChannelInfo");
    edit->addSeparator();
    addItem(edit, "mnuOptFeature");
    addItem(edit, "mnuKeyAssignm");
    addItem(edit, "mnuScanInfo");
    edit->addSeparator();
    addItem(edit, "mnutone2");
    addItem(edit, "mnutone5");
    addItem(edit, "mnualarm");
    addItem(edit, "mnuDTMF");
    addItem(edit, "mnuFleetSync");
    // MDC and Aprs have no caption array, so their fixed text is set here.
    addItem(edit, "mnuMDC")->setText(QStringLiteral("MDC"));
    addItem(edit, "menuAprs")->setText(QStringLiteral("Aprs"));
    addItem(edit, "menuFM");
    addItem(edit, "menuGPS");
    edit->addSeparator();
    addItem(edit, "mnuTestFre");
    addItem(edit, "mnuEmbeddedMsg");
    addItem(edit, "mnuEMG");
    addItem(edit, "mnuTestData");
    // The separator before Batch gets a name of its own and starts hidden.
    QAction *batchSep = edit->addSeparator();
    batchSep->setObjectName(QStringLiteral("mnuEditSepBatch"));
    batchSep->setVisible(false);
    addItem(edit, "MnuBatch");

    QMenu *program = addMenu("mnuProgram");
    addItem(program, "mnuReadFromRadio")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    addItem(program, "mnuWriteToRadio")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addItem(program, "mnuTest123");
    addItem(program, "mnuMWriteToRadio")->setText(QStringLiteral("向多台对讲机写入数据(&M)"));
    program->addSeparator();
    addItem(program, "MnuSellerPassWord");
    addItem(program, "MnuProPassWord");

    QMenu *tools = addMenu("mnuTools");
    addItem(tools, "mnuRadioInfo");
    addItem(tools, "mnuSetRadioInfo");

    QMenu *set = addMenu("mnuSet");
    addItem(set, "mnuComm");
    addItem(set, "mnuLanguage");
    addItem(set, "mnuExtend");

    QMenu *view = addMenu("mnuView");
    QAction *treeView = addItem(view, "mnuTreeView");
    treeView->setCheckable(true);
    treeView->setChecked(true);
    view->addSeparator();
    QAction *viewToolbar = addItem(view, "mnuViewToolbar");
    viewToolbar->setCheckable(true);
    viewToolbar->setChecked(true);
    QAction *viewStatus = addItem(view, "mnuViewStatusBar");
    viewStatus->setCheckable(true);
    viewStatus->setChecked(true);

    QMenu *window = addMenu("mnuWindow");
    addItem(window, "mnuWindowCascade");
    addItem(window, "mnuWindowTileHorizontal");
    addItem(window, "mnuWindowTileVertical");
    addItem(window, "mnuWindowArrangeIcons");
    window->addSeparator();
    addItem(window, "mnuCloseAll");
    window->addSeparator();
    // The list of open pages at the end of the menu is rebuilt each time the menu opens.
    connect(window, &QMenu::aboutToShow, this, &frmMain::fillWindowMenu);

    QMenu *help = addMenu("mnuHelp");
    addItem(help, "mnuHelpTopic");
    help->addSeparator();
    addItem(help, "mnuHelpAbout");
    addItem(help, "MnuHelpTFM")->setText(QStringLiteral("包装出机频导出(&T)"));

    // Actions.
    connect(action("mnuFileNew"), &QAction::triggered, this, &frmMain::fileNew);
    connect(action("mnuFileOpen"), &QAction::triggered, this, &frmMain::fileOpen);
    connect(action("mnuFileSave"), &QAction::triggered, this, &frmMain::fileSave);
    connect(action("mnuFileSaveAs"), &QAction::triggered, this, [this] { fileSaveAs(); });
    connect(action("mnuFilePrint"), &QAction::triggered, this, &frmMain::showPrintList);
    connect(action("mnuFileExit"), &QAction::triggered, this, &frmMain::fileExit);
    connect(action("mnuModelInfo"), &QAction::triggered, this, &frmMain::showModelInfo);
    connect(action("MnuCHCut"), &QAction::triggered, this, [this] { channelEdit('X'); });
    connect(action("MnuCHCopy"), &QAction::triggered, this, [this] { channelEdit('C'); });
    connect(action("MnuCHPaste"), &QAction::triggered, this, [this] { channelEdit('V'); });
    connect(action("MnuCHDelete"), &QAction::triggered, this, [this] { channelEdit('D'); });
    // page and modal are copied into each lambda, so every item keeps its own table entry after
    // the loop ends.
    for (const PageCommand &c : kPageCommands) {
        const QString page = QString::fromLatin1(c.page);
        const bool modal = c.modal;
        connect(action(QString::fromLatin1(c.item)), &QAction::triggered, this,
                [this, page, modal] { openPage(page, modal); });
    }
    // Both the hidden local message item and Radio Info start a radio information read.
    connect(action("mnuEMG"), &QAction::triggered, this, [this] { radioCommand(CmdInfo); });
    connect(action("mnuRadioInfo"), &QAction::triggered, this, [this] { radioCommand(CmdInfo); });
    connect(action("mnuReadFromRadio"), &QAction::triggered, this, [this] { radioCommand(CmdRead); });
    connect(action("mnuWriteToRadio"), &QAction::triggered, this, [this] { radioCommand(CmdWrite); });
    connect(action("mnuComm"), &QAction::triggered, this, [this] { radioCommand(CmdPort); });
    connect(action("MnuProPassWord"), &QAction::triggered, this, &frmMain::showPassword);
    connect(action("mnuLanguage"), &QAction::triggered, this, &frmMain::showLanguage);
    // The toggle reads the panel's real visibility rather than the check state, so it stays in
    // step after the panel's close button has hidden it.
    connect(treeView, &QAction::triggered, this, [this] {
        const bool wasVisible = !picture1_->isHidden();
        picture1_->setVisible(!wasVisible);
        action("mnuTreeView")->setChecked(!wasVisible);
    });
    connect(viewToolbar, &QAction::triggered, this,
            [this](bool checked) { toolBar_->setVisible(checked); });
    connect(viewStatus, &QAction::triggered, this,
            [this](bool checked) { statusBar()->setVisible(checked); });
    connect(action("mnuWindowCascade"), &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    connect(action("mnuWindowTileHorizontal"), &QAction::triggered, mdi_, &QMdiArea::tileSubWindows);
    connect(action("mnuWindowTileVertical"), &QAction::triggered, mdi_, &QMdiArea::tileSubWindows);
    connect(action("mnuCloseAll"), &QAction::triggered, this, &frmMain::CloseCurAllWindows);
    connect(action("mnuHelpAbout"), &QAction::triggered, this, &frmMain::showAbout);
}

void frmMain::buildToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("tbToolBar"));
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setMovable(false);
    QStyle *st = style();
    // Buttons are named "tb_" plus their key, and the key is also stored as the action's data;
    // refreshCommands, applyMenuVisibility and SetMainCaptions find buttons by these names.
    auto button = [this](const QString &key, const QIcon &icon, const QString &tip) {
        QAction *a = toolBar_->addAction(icon, tip);
        a->setObjectName(QStringLiteral("tb_") + key);
        a->setData(key);
        a->setToolTip(tip);
        return a;
    };
    auto separator = [this] { return toolBar_->addSeparator(); };

    // These keys and tooltips are fixed; SetMainCaptions replaces each tooltip and text with the
    // matching menu item's caption.
    QAction *b1 = button(QStringLiteral("新建"), st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("新建"));
    QAction *b2 = button(QStringLiteral("打开"), st->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("打开"));
    QAction *b3 = button(QStringLiteral("保存"), st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("保存"));
    separator();
    QAction *b5 = button(QStringLiteral("打印"), st->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("打印"));
    b5->setVisible(false);
    separator();
    QAction *b7 = button(QStringLiteral("ReadRadio"), st->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("读取"));
    QAction *b8 = button(QStringLiteral("CommSet"), st->standardIcon(QStyle::SP_ComputerIcon), QStringLiteral("串口"));
    QAction *b9 = button(QStringLiteral("WriteRadio"), st->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("写入"));
    // The separator comes first, so chButtons_[1] to [4] are Cut, Copy, Paste and Delete;
    // ShowCHInfo shows or hides all five together.
    chButtons_ << separator();
    chButtons_ << button(QStringLiteral("CHCut"), LoadEditIcon(EditIcon::Cut), QStringLiteral("剪切"));
    chButtons_ << button(QStringLiteral("CHCopy"), LoadEditIcon(EditIcon::Copy), QStringLiteral("复制"));
    chButtons_ << button(QStringLiteral("CHPaste"), LoadEditIcon(EditIcon::Paste), QStringLiteral("粘帖"));
    chButtons_ << button(QStringLiteral("CHDelete"), LoadEditIcon(EditIcon::Delete), QStringLiteral("删除"));
    // The multi-write button has no tooltip and no action; applyMenuVisibility shows it only when
    // gMulWriteOn is 1.
    QAction *b15 = button(QStringLiteral("MWriteRadio"), st->standardIcon(QStyle::SP_ArrowUp), QString());
    b15->setVisible(false);
    separator();
    QAction *b17 = button(QStringLiteral("About"), st->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("关于"));
    separator();

    // The toolbar's New skips the all-data-cleared warning that the menu's New shows first.
    connect(b1, &QAction::triggered, this, &frmMain::toolbarNew);
    connect(b2, &QAction::triggered, this, &frmMain::fileOpen);
    connect(b3, &QAction::triggered, this, &frmMain::fileSave);
    connect(b5, &QAction::triggered, this, &frmMain::showPrintList);
    connect(b7, &QAction::triggered, this, [this] { radioCommand(CmdRead); });
    connect(b8, &QAction::triggered, this, [this] { radioCommand(CmdPort); });
    connect(b9, &QAction::triggered, this, [this] { radioCommand(CmdWrite); });
    connect(chButtons_[1], &QAction::triggered, this, [this] { channelEdit('X'); });
    connect(chButtons_[2], &QAction::triggered, this, [this] { channelEdit('C'); });
    connect(chButtons_[3], &QAction::triggered, this, [this] { channelEdit('V'); });
    connect(chButtons_[4], &QAction::triggered, this, [this] { channelEdit('D'); });
    connect(b17, &QAction::triggered, this, &frmMain::showAbout);
}

void frmMain::buildTreePanel()
{
    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    frame1_ = new QFrame(picture1_);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameShape(QFrame::StyledPanel);
    label1_ = new QLabel(QStringLiteral("KEL7"), frame1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    toolbar1_ = new QToolBar(frame1_);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setIconSize(QSize(12, 12));
    QAction *close = toolbar1_->addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton),
                                          QStringLiteral("关闭"));
    close->setObjectName(QStringLiteral("Toolbar1_close"));
    // The data text is what the actionTriggered handler below compares, so the close action is
    // recognised by its data and not by its caption.
    close->setData(QStringLiteral("删除"));
    connect(toolbar1_, &QToolBar::actionTriggered, this, [this](QAction *a) {
        if (a->data().toString() == QStringLiteral("删除")) {
            picture1_->setVisible(false);
            action("mnuTreeView")->setChecked(false);
        }
    });
    tree_ = new QTreeWidget(frame1_);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { treeNodeClicked(item); });
    // A thin button acts as the splitter: eventFilter turns drags on it into panel width changes,
    // and NoFocus keeps it out of the tab order.
    commandMove_ = new QPushButton(picture1_);
    commandMove_->setObjectName(QStringLiteral("CommandMove"));
    commandMove_->setCursor(Qt::SizeHorCursor);
    commandMove_->setFocusPolicy(Qt::NoFocus);
    commandMove_->installEventFilter(this);

    // The panel's children are placed in absolute twips inside its 2565-twip width; the drag bar
    // sits at 2400, just to the right of the 2415-twip frame.
    picture1_->setFixedWidth(TwipsToPixels(2565, this));
    PlaceTwips({
        {frame1_, {0, 0, 2415, 7000}},
        {label1_, {60, 120, 1800, 300}},
        {toolbar1_, {1920, 60, 420, 420}},
        {tree_, {60, 600, 2295, 6300}},
        {commandMove_, {2400, 0, 90, 7000}},
    });
}

void frmMain::buildStatusBar()
{
    QStatusBar *sb = statusBar();
    sb->setObjectName(QStringLiteral("sbStatusBar"));
    sb->setSizeGripEnabled(false);
    for (int i = 0; i < 5; ++i) {
        panels_[i] = new QLabel(sb);
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setMinimumWidth(TwipsToPixels(1400, this));
        // Only the first panel stretches. Panels 2 to 5 (indices 1 to 4) show the band, the port,
        // the date and the time.
        sb->addWidget(panels_[i], i == 0 ? 1 : 0);
    }
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &frmMain::updateClock);
    clock_->start();
    // Called once right away so the date and time show before the first one-second tick.
    updateClock();
}

QLabel *frmMain::statusPanel(int n) const
{
    // n is 1-based, and any n outside 1..5 gives nullptr.
    return n >= 1 && n <= 5 ? panels_[n - 1] : nullptr;
}

void frmMain::updateClock()
{
    const LocalTime t = Now();
    panels_[3]->setText(QString::fromStdString(ShortDate(t)));
    // Each part is padded to two digits: 9:05:03 shows as "09:05:03".
    panels_[4]->setText(QStringLiteral("%1:%2:%3")
                            .arg(t.hour, 2, 10, QLatin1Char('0'))
                            .arg(t.minute, 2, 10, QLatin1Char('0'))
                            .arg(t.second, 2, 10, QLatin1Char('0')));
}

// ---- Load ----

void frmMain::showMain()
{
    // Form_Load runs on the first show only.
    if (!loaded_)
        Form_Load();
    show();
}

void frmMain::Form_Load()
{
    // loaded_ is set first; until then event() applies no language change and closeEvent asks
    // nothing about saving.
    loaded_ = true;
    mbDragSplitter = false;
    restorePosition();
    applyMenuVisibility();
    // Captions must be set before LoadTree, because the node texts are taken from the menu item
    // captions.
    SetMainCaptions();
    LoadTree();
    LoadNewDoc();
}

void frmMain::applyMenuVisibility()
{
    const bool test = gTestMode != 0;
    action("MnuHelpTFM")->setVisible(test);
    action("mnuTestData")->setVisible(test);
    action("mnuHelpTopic")->setVisible(gHelpOn != 0 && gLanguage == 2);
    action("mnuWindowTileHorizontal")->setVisible(false);
    action("mnuWindowTileVertical")->setVisible(false);
    action("mnuWindowArrangeIcons")->setVisible(false);
    action("mnuTools")->setVisible(false);
    // Every item of the hidden Tools menu is hidden as well.
    for (QAction *a : menus_.at(QStringLiteral("mnuTools"))->actions())
        a->setVisible(false);
    action("mnuFleetSync")->setVisible(false);
    action("mnuTest123")->setVisible(true);
    action("mnuDTMF")->setVisible(true);
    const bool multi = gMulWriteOn == 1;
    action("mnuMWriteToRadio")->setVisible(multi);
    toolBar_->findChild<QAction *>(QStringLiteral("tb_MWriteRadio"))->setVisible(multi);
    // Items hidden by design.
    action("mnuFilePrint")->setVisible(false);
    action("mnuTestFre")->setVisible(false);
    action("mnuEMG")->setVisible(false);
    action("MnuSellerPassWord")->setVisible(false);
    action("MnuProPassWord")->setVisible(false);
    action("mnuExtend")->setVisible(false);
    // Help topics never work here; hidden items must not answer shortcuts.
    for (auto &[name, a] : actions_)
        if (!a->isVisible())
            a->setEnabled(false);
    refreshCommands();
    // The channel edit commands appear only while the channel page exists and is the active page.
    ShowCHInfo(findPage(QString::fromLatin1(PageName::ChannelInfo)) != nullptr &&
               mdi_->activeSubWindow() &&
               mdi_->activeSubWindow()->widget()->objectName() == QLatin1String(PageName::ChannelInfo));
}

void frmMain::refreshCommands()
{
    for (const PageCommand &c : kPageCommands) {
        QAction *a = action(QString::fromLatin1(c.item));
        if (a && a->isVisible())
            a->setEnabled(PageRegistry::has(QString::fromLatin1(c.page)));
    }
    for (const char *name : kInertItems)
        action(QString::fromLatin1(name))->setEnabled(false);
    for (const char *key : kInertButtons)
        toolBar_->findChild<QAction *>(QString::fromLatin1(key))->setEnabled(false);
    const bool radio = InstalledRadioCommands() != nullptr;
    // The radio items and buttons are enabled whenever radio commands are installed, whatever
    // their visibility.
    for (const char *name : {"mnuReadFromRadio", "mnuWriteToRadio", "mnuComm"})
        action(QString::fromLatin1(name))->setEnabled(radio);
    for (const char *key : {"tb_ReadRadio", "tb_WriteRadio", "tb_CommSet"})
        toolBar_->findChild<QAction *>(QString::fromLatin1(key))->setEnabled(radio);
    // Nodes whose page or command does not exist yet are shown greyed.
    if (tree_) {
        QTreeWidgetItem *root = tree_->topLevelItemCount() ? tree_->topLevelItem(0) : nullptr;
        // Only the root's children are checked; each one is matched against kTreeNodes by its key.
        for (int i = 0; root && i < root->childCount(); ++i) {
            QTreeWidgetItem *item = root->child(i);
            const QString key = item->data(0, kKeyRole).toString();
            for (const TreeNode &n : kTreeNodes) {
                if (key != QLatin1String(n.key))
                    continue;
                // A node with a page needs that page to be registered; the radio information node
                // needs radio commands.
                const bool on = *n.page ? PageRegistry::has(QString::fromLatin1(n.page)) : radio;
                item->setDisabled(!on);
            }
        }
    }
}

void frmMain::refreshPortText()
{
    // Also called after the port has been changed, so the panel shows the new port.
    panels_[2]->setText(cap(StrCOM) + QString::fromStdString(gComPort));
}

void frmMain::SetMainCaptions()
{
    // The file dialog's filter is built where the dialog is shown.
    refreshPortText();
    panels_[1]->setText(QStringLiteral("KEL7[") + QString::fromStdString(gBandText) + QLatin1Char(']'));
    setWindowTitle(QString::fromStdString(DocTitle(false)));
    for (const MenuCaption &m : kMenuCaptions)
        if (QAction *a = action(QString::fromLatin1(m.name)))
            a->setText(cap(*m.caption));
    action("menuFM")->setText(QString::fromStdString(GetLangText(5200)));
    action("menuGPS")->setText(QString::fromStdString(GetLangText(5600)));

    // Each listed button takes its tooltip and its text from its menu item's current caption; a
    // button that findChild does not find is skipped.
    const std::pair<const char *, const char *> tips[] = {
        {"tb_新建", "mnuFileNew"},          {"tb_打开", "mnuFileOpen"},
        {"tb_保存", "mnuFileSave"},         {"tb_打印", "mnuFilePrint"},
        {"tb_ReadRadio", "mnuReadFromRadio"}, {"tb_CommSet", "mnuComm"},
        {"tb_WriteRadio", "mnuWriteToRadio"}, {"tb_CHCut", "MnuCHCut"},
        {"tb_CHCopy", "MnuCHCopy"},         {"tb_CHPaste", "MnuCHPaste"},
        {"tb_CHDelete", "MnuCHDelete"},     {"tb_About", "mnuHelpAbout"},
    };
    for (const auto &[button, item] : tips) {
        if (QAction *b = toolBar_->findChild<QAction *>(QString::fromUtf8(button))) {
            b->setToolTip(action(QString::fromLatin1(item))->text());
            b->setText(b->toolTip());
        }
    }
}

void frmMain::LoadTree()
{
    tree_->clear();
    auto *root = new QTreeWidgetItem(tree_, QStringList(label1_->text()));
    root->setData(0, kKeyRole, QStringLiteral("N0"));
    for (const TreeNode &n : kTreeNodes) {
        if (n.gpsOnly && !gGpsOption)
            continue;
        // The node text is taken from the item's current caption through GetMenuText, so node
        // texts follow the language of the menus.
        const QString text = qs(GetMenuText(action(QString::fromLatin1(n.item))->text().toStdString(), "&"));
        auto *item = new QTreeWidgetItem(root, QStringList(text));
        item->setData(0, kKeyRole, QString::fromLatin1(n.key));
    }
    root->setExpanded(true);
    // fitTreePanel may widen the panel to fit the new texts, but it never narrows it.
    fitTreePanel();
    // Run after the nodes are created, so that nodes without a page or command come up greyed.
    refreshCommands();
}

void frmMain::Change_Language()
{
    SetMainCaptions();
    LoadTree();
}

void frmMain::ShowCHInfo(int flag)
{
    const bool on = flag != 0;
    QAction *menu = action("mnuCHEdit");
    // Hiding the menu also disables it and all its items, so their shortcuts stop working while
    // the channel page is not active.
    menu->setVisible(on);
    menu->setEnabled(on);
    // Hidden items must not keep their shortcuts (Ctrl+C, Del, ...).
    for (QAction *a : menus_.at(QStringLiteral("mnuCHEdit"))->actions())
        a->setEnabled(on);
    for (QAction *b : chButtons_)
        b->setVisible(on);
}

// ---- Pages ----

QWidget *frmMain::findPage(const QString &name) const
{
    QMdiSubWindow *w = FindChildForm(mdi_, name);
    return w ? w->widget() : nullptr;
}

QWidget *frmMain::openPage(const QString &name, bool modal)
{
    // A page name that is not registered opens nothing and returns nullptr.
    if (!PageRegistry::has(name))
        return nullptr;
    if (!modal) {
        QMdiSubWindow *w = ShowChildForm(mdi_, name, [name] { return PageRegistry::create(name); });
        if (!w)
            return nullptr;
        // Ctrl+W belongs to Write to Radio, not to closing the page.
        if (QMenu *menu = w->systemMenu())
            for (QAction *a : menu->actions())
                a->setShortcut(QKeySequence());
        return w->widget();
    }
    // A modal page is created with the window as its parent; a QDialog runs through exec and is
    // deleted afterwards, and any other widget becomes an application-modal window that deletes
    // itself on close. Either way the result is nullptr.
    QWidget *page = PageRegistry::create(name, this);
    if (!page)
        return nullptr;
    if (auto *dlg = qobject_cast<QDialog *>(page)) {
        dlg->exec();
        delete dlg;
    } else {
        page->setWindowFlag(Qt::Dialog, true);
        page->setWindowModality(Qt::ApplicationModal);
        page->setAttribute(Qt::WA_DeleteOnClose, true);
        page->show();
    }
    return nullptr;
}

void frmMain::CloseCurAllWindows()
{
    // Pages may refuse to close here; the loop below then removes and deletes them anyway.
    mdi_->closeAllSubWindows();
    // A page that refused to close is removed all the same.
    for (QMdiSubWindow *w : mdi_->subWindowList()) {
        mdi_->removeSubWindow(w);
        w->deleteLater();
    }
    // Pages shown as windows of their own (not modal).
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->parentWidget() == this && w->isVisible() && !w->isModal() &&
            (w->windowType() == Qt::Dialog || w->windowType() == Qt::Window))
            w->close();
    // With no page left, the channel edit commands are hidden.
    ShowCHInfo(0);
}

void frmMain::treeNodeClicked(QTreeWidgetItem *item)
{
    // Greyed nodes ignore clicks, and so does the root, since N0 matches no table entry.
    if (!item || item->isDisabled())
        return;
    const QString key = item->data(0, kKeyRole).toString();
    for (const TreeNode &n : kTreeNodes) {
        if (key != QLatin1String(n.key))
            continue;
        if (*n.page)
            openPage(QString::fromLatin1(n.page), n.modal);
        else
            radioCommand(CmdInfo);
        return;
    }
}

void frmMain::subWindowActivated(QMdiSubWindow *w)
{
    // nullptr also comes when the whole window loses the focus (a dialog):
    // the channel page then stays the active page.
    if (!w && !isActiveWindow() && findPage(QString::fromLatin1(PageName::ChannelInfo)))
        return;
    // Any page other than the channel page hides the channel edit commands.
    ShowCHInfo(w && w->widget() && w->widget()->objectName() == QLatin1String(PageName::ChannelInfo));
}

void frmMain::fillWindowMenu()
{
    QMenu *menu = menus_.at(QStringLiteral("mnuWindow"));
    // The entries of the previous list are removed, and deleteLater is used because the menu is
    // opening at that moment.
    for (QAction *a : windowListActions_) {
        menu->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    int n = 0;
    for (QMdiSubWindow *w : mdi_->subWindowList()) {
        // The number gives each entry its accelerator, for example "&1 Channel".
        QAction *a = menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdi_->activeSubWindow());
        // Through the QPointer, an entry whose subwindow has been closed does nothing.
        QPointer<QMdiSubWindow> target(w);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                mdi_->setActiveSubWindow(target);
        });
        windowListActions_ << a;
    }
}

void frmMain::channelEdit(char letter)
{
    QWidget *page = findPage(QString::fromLatin1(PageName::ChannelInfo));
    // If the channel page is not open, it is opened first; the letter is then passed as a
    // one-character string.
    if (!page)
        page = openPage(QString::fromLatin1(PageName::ChannelInfo), false);
    // A page that is not an EditCommandPage ignores the command.
    if (auto *commands = dynamic_cast<EditCommandPage *>(page))
        commands->SetCHEdit(QString(QLatin1Char(letter)));
}

void frmMain::radioCommand(int which)
{
    RadioCommands *r = InstalledRadioCommands();
    // Without installed radio commands every radio command does nothing.
    if (!r)
        return;
    switch (which) {
    case CmdRead: r->readFromRadio(this); break;
    case CmdWrite: r->writeToRadio(this); break;
    case CmdInfo: r->readRadioInfo(this); break;
    case CmdPort: r->setPort(this); refreshPortText(); break;
    }
}

// ---- Dialogs ----

void frmMain::showAbout()
{
    ShowAboutBox(this);
}

void frmMain::showModelInfo()
{
    // The dialog can replace the document through LoadNewDoc, and it asks first through
    // askSaveModified.
    FrmModelInfo dlg(this, [this] { LoadNewDoc(); }, [this] { return askSaveModified(); });
    dlg.exec();
}

void frmMain::showLanguage()
{
    FrmSetLanguage dlg(this);
    dlg.exec();
    // Closing the dialog activates this window again.
    applyLanguageChange();
}

void frmMain::showPrintList()
{
    FrmPrintList dlg(this);
    dlg.exec();
}

void frmMain::showPassword()
{
    frm_NewPasswrod dlg(this);
    dlg.exec();
}

// ---- Activation, layout, close ----

void frmMain::applyLanguageChange()
{
    // gLastLanguage records the language that was last applied, so a repeated call changes
    // nothing.
    if (gLastLanguage == gLanguage)
        return;
    gLastLanguage = gLanguage;
    Change_Language();
    // Open pages are closed and the channel page is reopened, so every page is rebuilt with the
    // new texts.
    CloseCurAllWindows();
    openPage(QString::fromLatin1(PageName::ChannelInfo), false);
    mdi_->cascadeSubWindows();
}

bool frmMain::event(QEvent *e)
{
    // Each activation after loading checks for a language chosen in a dialog.
    if (e->type() == QEvent::WindowActivate && loaded_)
        applyLanguageChange();
    return QMainWindow::event(e);
}

bool frmMain::eventFilter(QObject *watched, QEvent *e)
{
    // Press starts a drag and release ends it; every press, release and move on the bar is
    // consumed.
    if (watched == commandMove_) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            mbDragSplitter = true;
            return true;
        case QEvent::MouseButtonRelease:
            mbDragSplitter = false;
            return true;
        case QEvent::MouseMove: {
            if (!mbDragSplitter)
                return true;
            // x is measured from the bar's left edge, so it is also the width change: a 171-pixel
            // panel dragged by x = 10 becomes 181 pixels.
            const int x = static_cast<QMouseEvent *>(e)->position().toPoint().x();
            const int w = picture1_->width() + x;
            // A drag that would make the panel narrower than 300 twips, or wider than the central
            // widget, is ignored.
            if (w < TwipsToPixels(kMinTreeTwips, this) || w > centralWidget()->width())
                return true;
            widenTreePanel(x);
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmMain::widenTreePanel(int dx)
{
    // Every child is moved or resized by the same dx, which keeps the twips layout of
    // buildTreePanel; a negative dx narrows the panel.
    picture1_->setFixedWidth(picture1_->width() + dx);
    frame1_->resize(frame1_->width() + dx, frame1_->height());
    toolbar1_->move(toolbar1_->x() + dx, toolbar1_->y());
    tree_->resize(tree_->width() + dx, tree_->height());
    commandMove_->move(commandMove_->x() + dx, commandMove_->y());
}

// The tree shows its longest node text whole: the panel only grows.
void frmMain::fitTreePanel()
{
    // The needed width is the widest node text plus both frame borders plus a vertical scroll
    // bar's width.
    const int need = static_cast<const QAbstractItemView *>(tree_)->sizeHintForColumn(0) + 2 * tree_->frameWidth() +
                     tree_->verticalScrollBar()->sizeHint().width();
    if (need > tree_->width())
        widenTreePanel(need - tree_->width());
}

void frmMain::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    layoutTreePanel();
}

void frmMain::layoutTreePanel()
{
    const int h = centralWidget()->height();
    // Below 1000 twips of height nothing is resized; above it the frame is 100 twips and the tree
    // 700 twips shorter than the central area, since the tree starts 600 twips down.
    if (h <= TwipsToPixels(1000, this))
        return;
    frame1_->resize(frame1_->width(), h - TwipsToPixels(100, this));
    tree_->resize(tree_->width(), h - TwipsToPixels(700, this));
    commandMove_->resize(commandMove_->width(), h);
}

void frmMain::restorePosition()
{
    QSettings s(QStringLiteral("KEL7"), QStringLiteral("KEL7"));
    s.beginGroup(QStringLiteral("Settings"));
    // A value that is no number or lies beyond an int takes its default.
    auto value = [&s](const char *key, int fallback) {
        const std::string text = s.value(QString::fromLatin1(key)).toString().toStdString();
        const std::optional<double> v = ParseNumber(text);
        const std::optional<long long> n =
            v ? VbRoundToIntIn(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) : std::nullopt;
        return n ? static_cast<int>(*n) : fallback;
    };
    // The stored values are twips; the defaults place a 14500 x 10500-twip window at 100, 100.
    const int left = value("MainLeft", 100);
    const int top = value("MainTop", 100);
    const int width = value("MainWidth", 14500);
    const int height = value("MainHeight", 10500);
    move(TwipsToPixels(left, this), TwipsToPixels(top, this));
    resize(TwipsToPixels(width, this), TwipsToPixels(height, this));
}

void frmMain::savePosition()
{
    // A minimized window keeps the position that was stored before.
    if (isMinimized())
        return;
    QSettings s(QStringLiteral("KEL7"), QStringLiteral("KEL7"));
    s.beginGroup(QStringLiteral("Settings"));
    // A maximized or full-screen window stores its normal geometry, so the next start opens at the
    // normal size.
    const QRect g = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
    s.setValue(QStringLiteral("MainLeft"), QString::number(PixelsToTwips(g.x(), this)));
    s.setValue(QStringLiteral("MainTop"), QString::number(PixelsToTwips(g.y(), this)));
    s.setValue(QStringLiteral("MainWidth"), QString::number(PixelsToTwips(g.width(), this)));
    s.setValue(QStringLiteral("MainHeight"), QString::number(PixelsToTwips(g.height(), this)));
}

void frmMain::closeEvent(QCloseEvent *e)
{
    // closing_ makes sure the save question is asked once: the close that follows a confirmed one
    // goes straight through.
    if (!closing_ && loaded_) {
        if (!askSaveModified()) {
            e->ignore();
            return;
        }
    }
    // Set before the pages are closed, so a second close while they close does not ask again.
    closing_ = true;
    savePosition();
    SaveSettingIni();
    CloseCurAllWindows();
    e->accept();
}

// ---- Document commands ----

void frmMain::LoadNewDoc()
{
    // Order: close pages, refresh captions, create the new data, normalise its zones, then open
    // the channel page and set the new document's title.
    CloseCurAllWindows();
    SetMainCaptions();
    NewDocData();
    NormalizeNewDocZones();
    openPage(QString::fromLatin1(PageName::ChannelInfo), false);
    setWindowTitle(QString::fromStdString(DocTitle(true)));
    mdi_->cascadeSubWindows();
}

bool frmMain::commitPages()
{
    // False when a page could not commit its edits; callers then stop.
    return CommitAllPages(mdi_);
}

bool frmMain::askSaveModified()
{
    // Pages are committed first, so edits still open in a page count towards the modified state;
    // Yes saves, No discards, and Cancel or a closed box gives false.
    if (!commitPages())
        return false;
    if (!IsDocModified())
        return true;
    switch (Messages::current().show(cap(StrFileModified), MsgButtons::YesNoCancel, MsgIcon::Warning)) {
    case MsgResult::Yes: return saveCurrent();
    case MsgResult::No: return true;
    default: return false;
    }
}

bool frmMain::saveCurrent()
{
    // A new document has no file yet, so it goes through Save As.
    if (gIsNewDoc)
        return fileSaveAs();
    return SaveDocDialog();
}

void frmMain::fileNew()
{
    // The clearing warning comes before the save question; cancelling either one keeps the
    // document.
    if (Messages::current().show(cap(StrAllDataCleared), MsgButtons::OkCancel, MsgIcon::Warning) !=
        MsgResult::Ok)
        return;
    if (!askSaveModified())
        return;
    LoadNewDoc();
}

void frmMain::toolbarNew()
{
    if (!askSaveModified())
        return;
    LoadNewDoc();
}

void frmMain::fileOpen()
{
    if (!askSaveModified())
        return;
    OpenDocDialog();
}

void frmMain::OpenDocDialog()
{
    FileRequest req;
    req.filter = cap(StrDataFile) + QStringLiteral(" (*.dat)|*.dat");
    // The chooser starts in the current document's folder.
    req.directory = QString::fromStdString(std::filesystem::path(gDocFileName).parent_path().string());
    const QString name = FileChooser::current().openFile(req);
    if (name.isEmpty())
        return;
    // The name is switched before the open, and the previous one is restored if the open fails.
    const std::string previous = gDocFileName;
    gDocFileName = name.toStdString();
    CloseCurAllWindows();
    if (!OpenDocFile()) {
        // The document stays as it was, under its own name.
        gDocFileName = previous;
        // The failed open closed every page, so the channel page is reopened.
        openPage(QString::fromLatin1(PageName::ChannelInfo), false);
    }
}

void frmMain::fileSave()
{
    if (gIsNewDoc) {
        fileSaveAs();
        return;
    }
    // The text is the file name in quotes, followed by the overwrite caption.
    const QString text = QLatin1Char('"') + QString::fromStdString(GetFileName(gDocFileName)) +
                         QLatin1Char('"') + cap(StrFileOverwrite);
    if (Messages::current().show(text, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok)
        return;
    SaveDocDialog();
}

bool frmMain::fileSaveAs()
{
    FileRequest req;
    req.filter = cap(StrDataFile) + QStringLiteral(" (*.dat)|*.dat");
    req.fileName = QString::fromStdString(gDocFileName);
    req.defaultSuffix = QStringLiteral("dat");
    const QString name = FileChooser::current().saveFile(req);
    // A cancelled chooser leaves the name as it was and gives false, which also stops
    // askSaveModified.
    if (name.isEmpty())
        return false;
    const std::string previous = gDocFileName;
    gDocFileName = name.toStdString();
    if (!SaveDocDialog()) {
        // A failed save puts the previous name back.
        gDocFileName = previous;
        return false;
    }
    return true;
}

bool frmMain::SaveDocDialog()
{
    // The pages' edits reach the document before it is written.
    if (!commitPages())
        return false;
    return SaveDocFile();
}

void frmMain::fileExit()
{
    // Goes through closeEvent, which asks about saving.
    close();
}
