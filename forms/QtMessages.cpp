/*
 * Maps MsgButtons and MsgIcon onto a modal QMessageBox, and maps the pressed button back to a
 * MsgResult.
 */
#include "forms/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

MsgResult QtMessages::show(const QString &text, MsgButtons buttons, MsgIcon icon,
                           const QString &title)
{
    // The active window is used when no parent is set or the parent was deleted.
    QWidget *parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QMessageBox box(boxIcon(icon), title.isEmpty() ? kMessageTitle : title, text,
                    QMessageBox::NoButton, parent);
    // The first button is the default one, as in the old boxes.
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::Yes;
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = QMessageBox::Yes;
        break;
    }
    // The default button is Ok for Ok and OkCancel, and Yes for YesNo and YesNoCancel.
    box.setDefaultButton(first);
    // Closing the box: Cancel where there is one, No for Yes/No, else Ok.
    if (buttons == MsgButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    // exec returns the standard button that was pressed.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Ok: return MsgResult::Ok;
    default: break;
    }
    // Any other result is read the way closing the box is: Ok for Ok, No for YesNo, and Cancel for
    // OkCancel and YesNoCancel.
    return buttons == MsgButtons::Ok ? MsgResult::Ok
           : buttons == MsgButtons::YesNo ? MsgResult::No
                                          : MsgResult::Cancel;
}
