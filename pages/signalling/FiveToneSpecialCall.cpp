/*
 * Builds the special-call dialog's stored codes, either as a call-list entry with its mark and
 * code cells or as a PTT-ID code box text. Call-list entries carry "SelfID" where the PTT-ID code
 * carries the own-ID box text. The call-list text call goes through AddRepeatTone, and every other
 * code goes through ToStoredToneCode.
 */
#include "pages/signalling/FiveToneSpecialCall.h"

#include "pages/signalling/CodeText.h"

namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

std::string textCallCode(const SpecialCallInput &in)
{
    return "E1" + in.textCallTones + "E";
}

} // namespace

std::string SpecialTextHex(std::string_view text)
{
    std::string hex;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // High nibble, then low nibble: "A" (0x41) gives "41". A multi-byte character gives two
        // digits per byte.
        hex += kHex[c >> 4];
        hex += kHex[c & 0x0F];
    }
    return hex;
}

SpecialListCode BuildSpecialListCode(const SpecialCallInput &in, const std::string &textCallMark,
                                     const std::string &textLabel)
{
    SpecialListCode out;
    switch (in.type) {
    case SpecialCallType::TextCall:
        // AddRepeatTone runs on the header alone, then again on the whole code after the text's
        // hex is appended.
        out.code = AddRepeatTone(AddRepeatTone(textCallCode(in)) + SpecialTextHex(in.text));
        out.mark = textCallMark;
        out.cell = in.textCallTones + " " + textLabel + in.text;
        break;
    case SpecialCallType::Ani:
        out.code = ToStoredToneCode(in.aniCallTones + in.functionTone + "SelfID", in.ownId);
        out.mark = "ANI";
        out.cell = in.aniCallTones + in.functionTone;
        break;
    // The PTT-ID mark leaves the cell empty; Off leaves all three fields empty.
    case SpecialCallType::PttIdMark:
        out.code = ToStoredToneCode("E6SelfID", in.ownId);
        out.mark = "PTTID";
        break;
    case SpecialCallType::Off:
        break;
    }
    return out;
}

std::string BuildSpecialPttIdCode(const SpecialCallInput &in)
{
    std::string box;
    switch (in.type) {
    case SpecialCallType::TextCall:
        box = textCallCode(in) + SpecialTextHex(in.text);
        break;
    case SpecialCallType::Ani:
        box = in.aniCallTones + in.functionTone + in.ownId;
        break;
    case SpecialCallType::PttIdMark:
        box = "E6" + in.ownId;
        break;
    case SpecialCallType::Off:
        return {};
    }
    return ToStoredToneCode(box, in.ownId);
}

int FunctionToneValue(std::string_view tone)
{
    // "C" gives 12; lower case or longer text gives 0.
    if (tone.size() == 1 && tone[0] >= 'A' && tone[0] <= 'F')
        return 10 + (tone[0] - 'A');
    return 0;
}

std::string FunctionToneText(int value)
{
    if (value >= 10 && value <= 15)
        return std::string(1, static_cast<char>('A' + value - 10));
    return {};
}
