#pragma once
// Sorts the frames of a run of the whole game by what happened in them, so that allocations in frames
// where nothing new happened show apart from those of the start-up, saves, requests the player waits on,
// stage starts and clears, new waves and new objects (a pool growing past its largest size). A frame
// poller closes each frame's window at the start of the next frame.
//   QuietFrames frames(world);      // once the world is built, before the run
//   ... run ...
//   frames.Finish();                 // then allocatingFrames(), quietAllocations()

#include <cstdint>
#include <optional>
#include <vector>

#include "app/game_world.h"
#include "bench/common/allocation_count.h"
#include "combat/enemy_receiver.h"
#include "combat/player_combat.h"
#include "engine/scene.h"
#include "server/server_link.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"

class QuietFrames {
  public:
    explicit QuietFrames(GameWorld& world)
        : scene_(world.scene()),
          player_(PlayerData::Required()),
          link_(ServerLink::Required()),
          start_(GameInitialize::Required()),
          combat_(PlayerCombat::Required()) {
        slots_.assign(combat_.normals.begin(), combat_.normals.end());
        if (combat_.boss) slots_.push_back(combat_.boss);
        intro_.assign(slots_.size(), false);
        last_ = Take();
        poller_ = scene_.AddFramePoller([this] { Poll(); });
    }
    ~QuietFrames() { scene_.RemoveFramePoller(poller_); }
    QuietFrames(const QuietFrames&) = delete;
    QuietFrames& operator=(const QuietFrames&) = delete;

    // Ends the count: what follows the last frame (the run's end, its report) is no frame of play.
    void Finish() { pending_.reset(); }
    // Frames after the start-up that allocated at all.
    int64_t allocatingFrames() const { return allocatingFrames_; }
    // Allocations of the frames with nothing new in them (the goal is none).
    uint64_t quietAllocations() const { return quietAllocations_; }
    int64_t quietAllocatingFrames() const { return quietAllocatingFrames_; }

  private:
    struct Marks {
        uint64_t allocations = 0;
        bool entered = false;
        int32_t savesRequested = 0;
        int32_t savesSent = 0;
        int32_t savesConfirmed = 0;
        bool stageStarting = false;
        bool stageClearing = false;
        // Enemy intros begun so far: each wave sets up its slots with one.
        uint64_t intros = 0;
        // A request under the network cover, or one of the start-up's.
        bool waiting = false;
        size_t objects = 0;
    };
    struct Window {
        uint64_t allocations;
        bool startUp;
        bool event;
    };

    Marks Take() {
        Marks marks;
        marks.allocations = bench::AllocationCount();
        marks.entered = start_.isEntered();
        marks.savesRequested = player_.SaveRequestCount();
        marks.savesSent = link_.savesSent();
        marks.savesConfirmed = link_.savesConfirmed();
        marks.stageStarting = combat_.isStageInitialize;
        marks.stageClearing = combat_.isStageClearAnimate;
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i]->isAnimation && !intro_[i]) ++intros_;
            intro_[i] = slots_[i]->isAnimation;
        }
        marks.intros = intros_;
        marks.waiting = DBConnectBlack::Covered() || start_.isAwaitingServer();
        marks.objects = scene_.objectCount();
        return marks;
    }
    static bool SavesMoved(const Marks& a, const Marks& b) {
        return a.savesRequested != b.savesRequested || a.savesSent != b.savesSent ||
               a.savesConfirmed != b.savesConfirmed;
    }
    void Poll() {
        const Marks now = Take();
        const bool saves = SavesMoved(last_, now);
        // A reply arrives between frames and is read in the next one: a window whose save counts move
        // makes the one before it a save frame too.
        if (pending_) {
            pending_->event = pending_->event || saves;
            Close(*pending_);
        }
        const bool stage = now.stageStarting != last_.stageStarting ||
                           now.stageClearing != last_.stageClearing || now.intros != last_.intros;
        const bool other = now.waiting || last_.waiting || now.objects > last_.objects;
        pending_ = Window{now.allocations - last_.allocations, !last_.entered || !now.entered,
                          saves || stage || other};
        last_ = now;
    }
    void Close(const Window& window) {
        if (window.startUp || window.allocations == 0) return;
        ++allocatingFrames_;
        if (window.event) return;
        ++quietAllocatingFrames_;
        quietAllocations_ += window.allocations;
    }

    engine::Scene& scene_;
    const PlayerData& player_;
    const ServerLink& link_;
    const GameInitialize& start_;
    const PlayerCombat& combat_;
    std::vector<const EnemyReceiver*> slots_;
    std::vector<bool> intro_;
    uint64_t intros_ = 0;
    Marks last_;
    std::optional<Window> pending_;
    int poller_ = 0;
    int64_t allocatingFrames_ = 0;
    int64_t quietAllocatingFrames_ = 0;
    uint64_t quietAllocations_ = 0;
};
