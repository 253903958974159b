// The server's answer to a save and to the time check, applied to the server clock.

#include "fuzz/fuzz_input.h"
#include "fuzz/quiet_scene.h"
#include "server/game_util_server.h"
#include "server/save_reply.h"
#include "server/server_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietScene world;
    static ServerTime* clock = ServerTime::Create(world.canvas);
    const std::string_view text = InputText(data, size);
    (void)SaveReply::Apply(text, *clock);
    (void)clock->SetServerTime(text);
    (void)GameUtil::ParseServerTime(text);
    return 0;
}
