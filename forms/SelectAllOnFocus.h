#pragma once

// The old GotFocus rule "select the whole text": a box (QLineEdit or editable
// QComboBox) selects its whole text whenever it gets the focus from the
// keyboard or from code. A mouse click keeps placing the cursor where it
// clicks, and getting the window back does not change the selection.

class QWidget;

void SelectAllOnFocus(QWidget *box);
