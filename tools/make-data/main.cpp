// Writes the data files shipped beside the program: the template documents,
// the header-only fallback, dec.tbl and Version.ini.
//   kel7_make_data BIN_DIR VERSION_DIR

#include "core/document/Templates.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BIN_DIR VERSION_DIR\n", argv[0]);
        return 2;
    }
    if (!WriteDataFiles(argv[1], argv[2])) {
        std::fprintf(stderr, "%s: cannot write the data files\n", argv[0]);
        return 1;
    }
    return 0;
}
