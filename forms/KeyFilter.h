#pragma once

// Feeds a KeyRule from the Qt key events of a box (QLineEdit, QComboBox or
// any widget) and guards the other ways text gets in.
//
//     KeyFilter::install(ui.text1, KeyRules::numeric, {.enterSendsTab = true});
//
// A key the rule drops is swallowed; a key it maps is typed as the mapped
// character. Keys without a character (arrows, Delete, F-keys) are not fed
// to the rule. Ctrl+C/V/X reach the rule as 3/22/24, however the platform
// reports them (Ctrl+Insert, Shift+Insert and Shift+Delete included).

#include "forms/KeyRules.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

struct KeyFilterOptions {
    bool enterSendsTab = false;  // Enter that the rule lets pass moves the focus on
    std::function<void()> onEnter = nullptr; // runs on such an Enter instead (Enter is dropped)
    bool blockPaste = true;      // Ctrl+V, Shift+Insert, middle click and drops do nothing
    bool noContextMenu = true;   // the right button does nothing (HookTextMenu)
    int typingLimit = 0;         // QLineEdit/QComboBox: typing stops at this length (0: none)
    bool validator = true;       // QLineEdit/QComboBox: back the rule by a KeyRuleValidator
};

// The old key code of a key event: 13 for Enter, 8 Backspace, 27 Escape,
// 3/22/24 for copy/paste/cut, 1..26 for Ctrl+letter, else the typed
// character's code; -1 for keys that type no character.
int KeyCodeOf(const QKeyEvent *event);

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs the filter on box; it lives as a child of box. Installing
    // again replaces the earlier filter.
    static KeyFilter *install(QWidget *box, KeyRule rule, KeyFilterOptions options = {});
    static KeyFilter *of(const QWidget *box);

    const KeyFilterOptions &options() const { return options_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyFilter(QWidget *box, KeyRule rule, KeyFilterOptions options);
    bool keyPress(QKeyEvent *event);
    bool atTypingLimit() const;
    void typeCode(int code, const QKeyEvent *original);
    void sendTab();

    QPointer<QWidget> box_;
    KeyRule rule_;
    KeyFilterOptions options_;
    bool retyping_ = false;
};
