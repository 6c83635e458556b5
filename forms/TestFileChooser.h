#pragma once

// FileChooser for tests: records every request and answers from a script.

#include "forms/FileChooser.h"

#include <QList>
#include <deque>

class TestFileChooser : public FileChooser {
public:
    struct Asked {
        bool save;
        FileRequest request;
    };

    QString openFile(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;

    QList<Asked> asked;
    // Paths consumed front first; an empty path, or none left, is a cancel.
    std::deque<QString> answers;

private:
    QString answer(bool save, const FileRequest &request);
};
