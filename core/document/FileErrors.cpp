/*
 * Turns system error codes and the short-file case into reasons in English or Chinese, and joins
 * the current-language file-error caption, a path and a reason into one message. FileReasonText
 * and TooShortReasonText supply the reason that DocFileErrorText puts on the last line;
 * MissingChannelsText builds its own warning with the path first.
 */
#include "core/document/FileErrors.h"

#include "core/lang/Captions.h"

#include <cerrno>

namespace {

struct Reason {
    int code;
    Caption text;
};

const Reason kReasons[] = {
    {ENOENT, {"No such file or folder", "没有这个文件或文件夹"}},
    {EACCES, {"Permission denied", "没有权限"}},
    {EPERM, {"Permission denied", "没有权限"}},
    {ENOSPC, {"No space left on the disk", "磁盘空间不足"}},
    {EDQUOT, {"Disk quota exceeded", "超出磁盘配额"}},
    {EROFS, {"Read-only file system", "只读文件系统"}},
    {EISDIR, {"This is a folder, not a file", "这是文件夹，不是文件"}},
    {EFBIG, {"File too large", "文件太大"}},
    {ENAMETOOLONG, {"File name too long", "文件名太长"}},
};

constexpr Caption kTooShort{"The file is too short to be a document", "文件太短，不是文档"};

// Any language other than 2 picks slot 1, the first text of a Caption, so 0 or 3 fall back to it.
int slot(int language)
{
    return language == 2 ? 2 : 1;
}

} // namespace

std::string FileReasonText(std::error_code ec, int language)
{
    // Only generic-category codes match. EACCES and EPERM give the same text, and a code from
    // another category, such as system_category, falls through to ec.message().
    for (const Reason &r : kReasons)
        if (ec.value() == r.code && ec.category() == std::generic_category())
            return std::string(r.text(slot(language)));
    return ec.message();
}

std::string TooShortReasonText(int language)
{
    return std::string(kTooShort(slot(language)));
}

std::string DocFileErrorText(const std::string &path, const std::string &reason)
{
    std::string text(StrFileError.cur());
    // Empty parts are skipped, so an empty path and reason leave only the caption.
    if (!path.empty())
        text += "\r\n" + path;
    if (!reason.empty())
        text += "\r\n" + reason;
    return text;
}

std::string MissingChannelsText(const std::string &path, int missing, int language)
{
    const std::string n = std::to_string(missing);
    if (slot(language) == 1)
        return path + "\r\nThe file ends early: " + n +
               " channel records are missing. They are shown as empty channels; saving the "
               "document stores them as empty. The file itself is not changed.";
    return path + "\r\n文件提前结束: 缺少 " + n + " 个信道记录。它们显示为空信道；保存文档时将以空信道存储。文件本身不会被修改。";
}
