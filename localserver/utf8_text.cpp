#include "localserver/utf8_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace localserver {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end) {
        // Forms are mostly ASCII: step over 32 such bytes at a time, then eight.
        constexpr std::ptrdiff_t kRun = 32;
        while (end - at >= kRun) {
            std::uint64_t words[kRun / 8];
            std::memcpy(words, at, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
            at += kRun;
        }
        if (end - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            if ((word & kHighBits) == 0) {
                at += 8;
                continue;
            }
        }
        unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The second byte's range is narrowed for the leads that could start an overlong form, a
        // surrogate or a value past U+10FFFF.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (InRange(lead, 0xC2, 0xDF)) {
            length = 2;
        } else if (InRange(lead, 0xE0, 0xEF)) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (InRange(lead, 0xF0, 0xF4)) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - at < length || !InRange(at[1], low, high)) return false;
        for (int i = 2; i < length; ++i) {
            if (!InRange(at[i], 0x80, 0xBF)) return false;
        }
        at += length;
    }
    return true;
}

}  // namespace localserver
