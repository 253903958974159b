// The ranking replies: the top-100 list and the player's own standing.

#include "fuzz/fuzz_input.h"
#include "platform/json.h"
#include "social/per_rank.h"
#include "social/rank_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);
    (void)perRank::Parse(text);
    const auto json = platform::ParseJson(text);
    if (!json || !json.Value().is_array()) return 0;
    for (const platform::Json& element : json.Value()) (void)RankData::FromJson(element);
    return 0;
}
