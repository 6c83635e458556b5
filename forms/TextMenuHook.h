#pragma once

// Right-button suppression for text boxes: a hooked box shows no context
// menu and ignores the right button; left clicks and keys work as before.
// Works on QLineEdit, QTextEdit and editable QComboBox (its line edit).

class QWidget;

void HookTextMenu(QWidget *box);
void UnHookTextMenu(QWidget *box);
bool IsTextMenuHooked(const QWidget *box);
