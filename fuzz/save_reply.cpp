// The server's answer to a save and to the time check, applied to the server clock.

#include "server/save_reply.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/quiet_scene.h"
#include "server/game_util_clock.h"
#include "server/server_time.h"
#include "state/player_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietScene world;
    // The clock hands the record's owner its time on waking.
    [[maybe_unused]] static PlayerData* player = world.canvas->AddComponent<PlayerData>();
    static ServerTime* clock = ServerTime::Create(world.canvas);
    const std::string_view text = InputText(data, size);
    (void)SaveReply::Apply(text, *clock);
    (void)clock->SetServerTime(text);
    (void)GameUtil::ParseServerTime(text);
    return 0;
}
