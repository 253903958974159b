#include "state/id_text.h"

#include <cstdint>
#include <random>

namespace {

constexpr int32_t kRandomIdEnd = 2147483647;  // exclusive upper bound of each random part

// Ids must differ between runs, so they come from a source of their own, seeded by the device,
// not from the game's seeded random source.
std::mt19937& IdSource() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}  // namespace

std::string IdText::MakeRandomId(std::string_view middle) {
    std::uniform_int_distribution<int32_t> part(0, kRandomIdEnd - 1);
    std::string id = std::to_string(part(IdSource()));
    id += '_';
    id += middle;
    id += '_';
    id += std::to_string(part(IdSource()));
    return id;
}

std::string IdText::MailToText(const MailFields& mail) {
    constexpr char kSeparator = '/';
    std::string text(mail.mailIndex);
    for (std::string_view field : {mail.type, mail.GiftAction, mail.mailMassage, mail.dateTime}) {
        text += kSeparator;
        text += field;
    }
    return text;
}
