/*
 * Keeps gBatchFun in step with the first 20 raw bytes of BatchFun.ini in the writable folder;
 * saving rereads the file first so bytes after the flags survive.
 */
#include "core/startup/BatchFun.h"

#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path batchFile()
{
    return AppPaths::instance().writableFile("BatchFun.ini");
}

} // namespace

void SetBatchFunDefault()
{
    std::copy(kBatchFunDefaults.begin(), kBatchFunDefaults.end(), gBatchFun);
}

void LoadBatchFun()
{
    fs::path file = batchFile();
    std::error_code ec;
    // An error while checking counts as a missing file, so the defaults are set and written.
    if (fs::exists(file, ec)) {
        std::string bytes;
        // A file shorter than 20 bytes leaves the flags untouched.
        if (!ReadWholeFile(file, bytes) || bytes.size() < 20)
            return;
        for (std::size_t i = 0; i < 20; ++i)
            gBatchFun[i] = static_cast<Byte>(bytes[i]);
    } else {
        SetBatchFunDefault();
        if (!SaveBatchFun())
            return;
    }
    gBatchFun[15] = 0;
}

bool SaveBatchFun()
{
    fs::path file = batchFile();
    std::string bytes;
    std::error_code ec;
    // An existing file that cannot be read is not overwritten, so its bytes after the flags are
    // never lost.
    if (fs::exists(file, ec) && !ReadWholeFile(file, bytes))
        return false;
    if (bytes.size() < 20)
        bytes.resize(20, '\0');
    for (std::size_t i = 0; i < 20; ++i)
        bytes[i] = static_cast<char>(gBatchFun[i]);
    return WriteFileAtomic(file, bytes);
}

int IsBatchFunOn(std::uint8_t flag)
{
    return flag != 0 ? 1 : 0;
}
