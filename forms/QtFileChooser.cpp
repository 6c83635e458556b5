/*
 * openFile and saveFile share run, which sets up a modal QFileDialog from the FileRequest. run
 * returns the chosen path, or an empty string when the dialog is cancelled.
 */
#include "forms/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

QString QtFileChooser::openFile(const FileRequest &request)
{
    return run(request, false);
}

QString QtFileChooser::saveFile(const FileRequest &request)
{
    return run(request, true);
}

QString QtFileChooser::run(const FileRequest &request, bool save)
{
    // The QPointer is null when no parent was set or the parent was deleted; the active window is
    // used instead.
    QWidget *parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog only accepts an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.directory.isEmpty())
        dialog.setDirectory(request.directory);
    if (!request.fileName.isEmpty()) {
        QFileInfo info(request.fileName);
        // A fileName with a directory part, such as "data/a.txt", overrides request.directory with
        // that directory's absolute path. A bare "a.txt" keeps request.directory. "./a.txt" also
        // has the path "." but is treated as naming the current directory.
        if (info.path() != QStringLiteral(".") || request.fileName.startsWith(QStringLiteral("./")))
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    // The first selected path, or empty when none was selected.
    return files.isEmpty() ? QString() : files.first();
}
