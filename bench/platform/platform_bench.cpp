// Costs of the adapters on a save-sized record: JSON in and out, the cipher and Base64, the form body.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/aes.h"
#include "platform/base64.h"
#include "platform/date_time.h"
#include "platform/form_encoding.h"
#include "platform/json.h"

namespace platform {
namespace {

// About the shape of a save record: a few hundred scalar fields and some long integer lists.
Json SaveSizedRecord() {
    Json record;
    // The largest value, 299 * 1234567 = 369135533, still fits a 32-bit int.
    for (int i = 0; i < 300; ++i) record["field_" + std::to_string(i)] = i * 1234567;
    for (int list = 0; list < 8; ++list) {
        Json values = Json::array();
        for (int i = 0; i < 100; ++i) values.push_back(i);
        record["list_" + std::to_string(list)] = std::move(values);
    }
    // Thirty digits are more than a 64-bit integer can hold, so the amount travels as a JSON
    // string.
    record["money"] = "123456789012345678901234567890";
    return record;
}

void BM_JsonDumpAndParse(benchmark::State& state) {
    // The text is made once, outside the loop, so each iteration costs one parse and one dump.
    const std::string text = DumpJson(SaveSizedRecord(), 2);
    for (auto _ : state) {
        Result<Json> parsed = ParseJson(text);
        benchmark::DoNotOptimize(DumpJson(parsed.Value(), 2));
    }
    // Counts the text once an iteration, although it is both read and written.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonDumpAndParse);

void BM_AesBase64RoundTrip(benchmark::State& state) {
    const std::string plain = DumpJson(SaveSizedRecord(), 2);
    const AesBlock key = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    for (auto _ : state) {
        const std::string text = Base64Encode(AesCbcEncrypt(plain, key, key).Value());
        benchmark::DoNotOptimize(AesCbcDecrypt(Base64Decode(text).Value(), key, key).Value());
    }
    // The rate is by plain bytes; the Base64 text in between is longer, four characters for every
    // three cipher bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(BM_AesBase64RoundTrip);

void BM_EncodeSaveForm(benchmark::State& state) {
    // Building the form, JSON dump included, stays outside the timed loop, so only the encoding is
    // measured. The id ends in '+', '/' and '=', which form encoding has to escape.
    const Form form = {{"allowedkey", "ABCDEFGHIJK"},
                       {"FTYPE", "SAVE"},
                       {"USERDATA", DumpJson(SaveSizedRecord(), 2)},
                       {"AES_UserID", "q1w2e3r4t5y6u7i8o9p0+/=="}};
    for (auto _ : state) benchmark::DoNotOptimize(EncodeForm(form));
}
BENCHMARK(BM_EncodeSaveForm);

void BM_ServerTimeText(benchmark::State& state) {
    for (auto _ : state) {
        // 32400 seconds is nine hours, so 09:30:00 becomes 18:30:00 on the same day.
        const DateTime time = DateTime::ParseServerText("240105093000").Value();
        benchmark::DoNotOptimize(time.AddSeconds(32400).ToInvariantText());
    }
}
BENCHMARK(BM_ServerTimeText);

}  // namespace
}  // namespace platform
