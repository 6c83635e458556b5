#pragma once

// frmMain: the multiple-document main window. The left panel holds the page
// tree with its close button and the drag bar; the pages open as children of
// the QMdiArea. Menu actions, toolbar buttons and tree nodes carry the
// object names of the old form's controls (mnuFileNew, tbToolBar, ...).

#include <QMainWindow>

#include <map>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;
class ShellUi;
class TransferCommands;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Runs the load (once) and shows the window; the splash calls it.
    void showMain();
    bool isLoaded() const { return loaded_; }

    // Captions of the current language and a new tree.
    void Change_Language();
    // Shows (flag != 0) or hides the channel-edit menu and toolbar buttons 10 to 14.
    void ShowCHInfo(int flag);
    void LoadTree();
    // Closes every page.
    void CloseCurAllWindows();
    // Replaces the document by a new one and opens the channel list page.
    void LoadNewDoc();
    void SetMainCaptions();

    // Document commands (menu and toolbar).
    void fileNew();        // mnuFileNew
    void toolbarNew();     // toolbar "新建"
    void fileOpen();       // mnuFileOpen, toolbar "打开"
    void fileSave();       // mnuFileSave, toolbar "保存"
    bool fileSaveAs();     // mnuFileSaveAs; false when cancelled or failed
    void fileExit();       // mnuFileExit

    // Opens a page by form name, as a child window or modally. Returns the
    // page (a child stays open; a modal page is gone when this returns).
    QWidget *openPage(const QString &name, bool modal);
    // The open child page of that name, or nullptr.
    QWidget *findPage(const QString &name) const;
    QMdiArea *mdiArea() const { return mdi_; }

    // Before a command replaces the document: stores the pages' pending
    // edits and, when the document is modified, asks to save it (Yes saves,
    // No discards). False: the command stops.
    bool askSaveModified();

    // Enables the commands whose page or radio command exists now.
    void refreshCommands();
    // Status bar panel 3 (the serial port) after a port change.
    void refreshPortText();
    // The check run when the window is activated: applies a language change.
    void applyLanguageChange();

    QAction *action(const QString &name) const;
    QTreeWidget *tree() const { return tree_; }
    QWidget *treePanel() const { return picture1_; }
    QPushButton *dragBar() const { return commandMove_; }
    QToolBar *mainToolBar() const { return toolBar_; }
    QLabel *statusPanel(int n) const; // 1..5

    // No toolbar menu of Qt's own: View → Toolbar shows and hides the toolbar.
    QMenu *createPopupMenu() override { return nullptr; }

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildTreePanel();
    void buildStatusBar();
    void Form_Load();
    void applyMenuVisibility();
    void layoutTreePanel();
    void widenTreePanel(int dx);
    void fitTreePanel();
    void restorePosition();
    void savePosition();
    void updateClock();
    void treeNodeClicked(QTreeWidgetItem *item);
    void subWindowActivated(QMdiSubWindow *w);
    void fillWindowMenu();
    void showAbout();
    void showModelInfo();
    void showLanguage();
    void showPrintList();
    void showPassword();
    void channelEdit(char letter);
    void radioCommand(int which);

    // The document questions.
    bool commitPages();
    bool saveCurrent();       // Save As when untitled; false when cancelled or failed
    bool SaveDocDialog();
    void OpenDocDialog();

    QAction *addItem(QMenu *menu, const char *name);
    QMenu *addMenu(const char *name);

    std::map<QString, QAction *> actions_;
    std::map<QString, QMenu *> menus_;
    QList<QAction *> windowListActions_;
    QList<QAction *> chButtons_; // toolbar buttons 10 to 14
    QToolBar *toolBar_ = nullptr;
    QMdiArea *mdi_ = nullptr;
    QWidget *picture1_ = nullptr;
    QFrame *frame1_ = nullptr;
    QLabel *label1_ = nullptr;
    QToolBar *toolbar1_ = nullptr;
    QTreeWidget *tree_ = nullptr;
    QPushButton *commandMove_ = nullptr;
    QLabel *panels_[5] = {};
    QTimer *clock_ = nullptr;
    bool mbDragSplitter = false;
    bool loaded_ = false;
    bool closing_ = false;
    std::unique_ptr<ShellUi> ui_;
    std::unique_ptr<TransferCommands> transfers_;
};

// The main window of the run (gMainForm), or nullptr.
frmMain *MainForm();
