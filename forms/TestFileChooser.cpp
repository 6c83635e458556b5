/*
 * Both calls go through answer, which records the request and then takes the next scripted path.
 * When no path is left, the result is an empty string, which callers read as a cancel.
 */
#include "forms/TestFileChooser.h"

QString TestFileChooser::openFile(const FileRequest &request)
{
    return answer(false, request);
}

QString TestFileChooser::saveFile(const FileRequest &request)
{
    return answer(true, request);
}

QString TestFileChooser::answer(bool save, const FileRequest &request)
{
    asked.append({save, request});
    if (answers.empty())
        return {};
    QString path = answers.front();
    answers.pop_front();
    return path;
}
