#pragma once

// The notices a transfer gave, with the two questions the tests ask of them.

#include "shell/radio/TransferMachine.h"

#include <vector>

struct NoticeLog {
    std::vector<TransferNotice> notices;

    std::vector<int> progress() const
    {
        std::vector<int> p;
        for (const auto &n : notices)
            if (n.kind == TransferNotice::Kind::Progress)
                p.push_back(n.value);
        return p;
    }
    bool has(TransferNotice::Kind k) const
    {
        for (const auto &n : notices)
            if (n.kind == k)
                return true;
        return false;
    }
};
