// GameSetting's pause notices: the app leaving the foreground and coming back.

#include "combat/player_combat.h"
#include "engine/log.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "startup/game_initialize.h"
#include "startup/game_setting.h"

void GameSetting::OnApplicationPause(bool pause) {
    if (pause == bPaused) return;
    PlayerCombat& combat = PlayerCombat::Required();
    if (pause) {
        bPaused = true;
        heldBefore_ = combat.isCombatPause;
        pauseRequestsAtPause_ = init_->pauseRequests();
        combat.isCombatPause = true;
        SavePausedTime = ServerTime::Required().SaveDateTime;
        engine::Log::Info("일시정지");
        return;
    }
    // A notice, the recovery panel or a dungeon sequence that held combat before or meanwhile keeps it.
    const bool held = heldBefore_ || init_->pauseRequests() != pauseRequestsAtPause_;
    combat.isCombatPause = held;
    bPaused = false;
    engine::Log::Info("일시정지 상태에서 유저가 돌아옴");
    if (!init_->loginType.empty() && !init_->isFirstLoginScreen() && !held)
        StartSequence(ResumeTimeRoutine());
}

void GameSetting::LateUpdate() {
    if (!bPaused) return;
    PlayerCombat& combat = PlayerCombat::Required();
    if (combat.isCombatPause) return;
    // What held combat when the app left has let it go.
    heldBefore_ = false;
    combat.isCombatPause = true;
}

engine::Sequence GameSetting::ResumeTimeRoutine() {
    const platform::HttpReply reply = co_await engine::Reply(
        ServerLink::PostProcedure(GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_TimeCheck)));
    ServerTime& clock = ServerTime::Required();
    // A reply that is not a time text (an empty one after a network failure too) pays nothing.
    if (const auto set = clock.SetServerTime(reply.body); !set) {
        engine::Log::Warning("resume: " + set.Error());
        co_return;
    }
    clock.LostTimePrice(SavePausedTime, clock.ServerTime_Offest);
    SavePausedTime = clock.SaveDateTime;
}
