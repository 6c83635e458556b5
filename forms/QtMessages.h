#pragma once

#include "forms/Messages.h"

#include <QPointer>
#include <QWidget>

// Messages shown as QMessageBox over the parent (or the active window).
class QtMessages : public Messages {
public:
    explicit QtMessages(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    MsgResult show(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                   MsgIcon icon = MsgIcon::None, const QString &title = QString()) override;

private:
    QPointer<QWidget> parent_;
};
