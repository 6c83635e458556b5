#pragma once

#include "forms/FileChooser.h"

#include <QPointer>
#include <QWidget>

// File dialogs shown as QFileDialog over the parent (or the active window).
class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    QString openFile(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;

private:
    QString run(const FileRequest &request, bool save);
    QPointer<QWidget> parent_;
};
