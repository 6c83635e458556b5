/*
 * Opens the file anew for each read, seeks to the record's offset and takes n bytes; out changes
 * only when all n arrive.
 */
#include "core/platform/RecordFile.h"

#include <fstream>

bool RecordFile::read(int record, std::size_t n, std::string &out) const
{
    std::ifstream in(path_, std::ios::binary);
    if (!in || record < 1)
        return false;
    in.seekg(static_cast<std::streamoff>(offset(record)));
    std::string buf(n, '\0');
    in.read(buf.data(), static_cast<std::streamsize>(n));
    if (static_cast<std::size_t>(in.gcount()) != n)
        return false;
    out = std::move(buf);
    return true;
}
