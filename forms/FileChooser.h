#pragma once

// Open and save file dialogs as a service, so tests can answer them.

#include <QString>
#include <QStringList>

struct FileRequest {
    QString filter;        // old form: "Data File (*.dat)|*.dat", pairs split by "|"
    QString fileName;      // proposed name (may hold a folder)
    QString directory;     // starting folder when fileName holds none
    QString title;         // empty: the dialog's own title
    QString defaultSuffix; // added to a saved name typed without one ("dat")
};

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // The chosen path, or an empty text when the dialog was cancelled.
    virtual QString openFile(const FileRequest &request) = 0;
    virtual QString saveFile(const FileRequest &request) = 0;

    // The service in use; a QtFileChooser until another is installed.
    static FileChooser &current();
    static void setCurrent(FileChooser *chooser); // nullptr restores the default

    class Scope {
    public:
        explicit Scope(FileChooser &chooser);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        FileChooser *previous_;
    };
};

// "Data File (*.dat)|*.dat|All (*.*)|*.*" as Qt name filters:
// {"Data File (*.dat)", "All (*.*)"}; a description without a pattern in
// brackets gets the pattern of its pair.
QStringList QtNameFilters(const QString &oldFilter);
