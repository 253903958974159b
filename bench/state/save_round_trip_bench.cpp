// One save's work on the game's side, without the network: the save form of a played record and its
// posted text, then the server's reply applied to the clock. Allocations are counted a save.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/allocation_count.h"
#include "bench/state/played_record.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/form_encoding.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/save_reply.h"
#include "server/server_time.h"
#include "state/player_data.h"

namespace {

// The local server's answer to a save, as it sends it.
constexpr std::string_view kReply =
    R"({"ServerTime":"261230090000","SaveDateTime":"12/30/2026 18:00:00",)"
    R"("DailyReset_DateTime":"12/30/2026 00:00:00","dr_dailyVideoLastWatchTime":"ready","MailboxCount":2})";

// The player's record and the server clock, in a scene of their own.
class SaveScene {
  public:
    explicit SaveScene(int64_t logLines) {
        scene_.MakeCurrent();
        engine::GameObject* object = scene_.CreateObject("Services");
        player_ = object->AddComponent<PlayerData>();
        clock_ = ServerTime::Create(object);
        player_->saveData() = bench::PlayedRecord(logLines);
        player_->deviceId = [] { return std::string("device-0123456789abcdef"); };
        (void)clock_->SetServerTime("261230090000");
    }
    ServerTime& clock() { return *clock_; }

  private:
    engine::LogCapture quiet_;
    engine::Scene scene_;
    PlayerData* player_ = nullptr;
    ServerTime* clock_ = nullptr;
};

// What the game's sender keeps from one save to the next.
struct Sender {
    platform::Form form;
    std::string body;
    SaveReply reply;
};

void FormText(Sender& sender) {
    GameUtil::WriteRequestForm(sender.form, NetConst::PHP_FTYPE_SAVE);
    platform::EncodeForm(sender.form, sender.body);
    benchmark::DoNotOptimize(sender.body.data());
}

void ReplyApplied(Sender& sender, ServerTime& clock) {
    if (!sender.reply.Read(kReply, clock)) std::abort();
}

void BM_SaveFormText(benchmark::State& state) {
    SaveScene scene(state.range(0));
    Sender sender;
    const bench::AllocationMeter meter;
    for (auto _ : state) FormText(sender);
    meter.Report(state);
}
BENCHMARK(BM_SaveFormText)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_SaveReplyApplied(benchmark::State& state) {
    SaveScene scene(0);
    Sender sender;
    const bench::AllocationMeter meter;
    for (auto _ : state) ReplyApplied(sender, scene.clock());
    meter.Report(state);
}
BENCHMARK(BM_SaveReplyApplied)->Unit(benchmark::kMicrosecond);

// Both, as one save does them.
void BM_SaveClientWork(benchmark::State& state) {
    SaveScene scene(state.range(0));
    Sender sender;
    const bench::AllocationMeter meter;
    for (auto _ : state) {
        FormText(sender);
        ReplyApplied(sender, scene.clock());
    }
    meter.Report(state);
    state.SetLabel("allocs_per_iter: allocations a save");
}
BENCHMARK(BM_SaveClientWork)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
