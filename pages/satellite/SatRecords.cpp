/*
 * Holds the satellite table that lives for the whole run, along with the helpers it needs:
 * resetting records, octal text, trimmed text, and the CTCSS and DCS text lists. Each list is
 * built once on its first call and shared after that.
 */
#include "pages/satellite/SatRecords.h"

#include "core/freq/Freq.h"

SatTable gSatList;

void ResetSatList(SatTable &table)
{
    for (SatRecord &r : table) {
        r.isOk = r.TxCdt = r.RxCdt = r.EnCtc = r.DeCtc = r.EnDcs = r.DeDcs = 0;
        r.ArmTxCdt = r.ArmCtc = r.ArmDcs = 0;
        r.rxFreq1 = "0";
        r.txFreq1 = "0";
        r.AprsTxFreq = "0";
        r.TLE_Name = "";
        r.TLE_Line1 = "";
        r.TLE_Line2 = "";
    }
}

std::string MulOct(long value, int width)
{
    std::string digits;
    // MulOct(8, 3) gives "010" and MulOct(511, 2) gives "77". A negative value is taken as its
    // unsigned bit pattern, and a width below 1 gives an empty text.
    unsigned long v = static_cast<unsigned long>(value);
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + (v & 7)));
        v >>= 3;
    } while (v != 0);
    const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
    if (digits.size() > w)
        return digits.substr(digits.size() - w);
    return std::string(w - digits.size(), '0') + digits;
}

std::string GetTrimStr2(std::string_view text)
{
    // Only spaces are trimmed, not tabs; an all-blank text gives an empty one.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return std::string(text.substr(0, text.find('\0')));
}

const std::vector<std::string> &SatCtcssTexts()
{
    static const std::vector<std::string> texts = [] {
        // InitCTCSSList runs before gCTCSSList is copied.
        InitCTCSSList();
        return std::vector<std::string>(gCTCSSList.begin(), gCTCSSList.end());
    }();
    return texts;
}

const std::vector<std::string> &SatDcsTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(1024);
        for (const char polarity : {'N', 'I'})
            for (long k = 0; k < 512; ++k)
                t.push_back("D" + MulOct(k, 3) + polarity);
        return t;
    }();
    return texts;
}

