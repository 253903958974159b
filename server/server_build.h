#pragma once
// The server folder's part of the assembled game: the clock (writing into the shell's clock panels),
// the link to the server and the log relay on the services object. It answers the recovery panel's
// save links.

#include "engine/game_object.h"
#include "platform/result.h"
#include "server/server_link.h"
#include "shell/clock_panels.h"

class RecorverySystem;
class ServerTime;
class ToastManger;

class ServerBuild {
  public:
    struct Made {
        ServerTime* clock;
        ServerLink* link;
        ToastManger* toast;
    };

    // Fails when the link cannot open (no server address).
    static platform::Result<Made> Build(engine::GameObject* services, const ClockPanels& panels,
                                        ServerLink::Options options, RecorverySystem& recovery);
};
