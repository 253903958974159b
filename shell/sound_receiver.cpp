/*
 * Builds one target's player as a small object tree, a root with one child audio source per
 * variant, and then drives those sources together. The variant data and the child list run in
 * parallel: index i means the same variant in both, so a change to one needs the matching change
 * to the other.
 */
#include "shell/sound_receiver.h"

#include "engine/random.h"
#include "engine/scene.h"

SoundReceiver* SoundReceiver::Create(engine::GameObject* parent, std::string name, SoundTarget target,
                                     SoundType type, std::vector<SoundData> variants) {
    engine::GameObject* root = parent->scene()->CreateObject(std::move(name), parent);
    auto* receiver = root->AddComponent<SoundReceiver>();
    receiver->target = target;
    receiver->type = type;
    receiver->data = std::move(variants);
    // `variants` has been moved from by now, so the loop has to read the receiver's own copy.
    for (const SoundData& variant : receiver->data) {
        engine::GameObject* child = parent->scene()->CreateObject(variant.data, root);
        auto* source = child->AddComponent<engine::AudioSource>();
        source->clip = variant.data;
        source->loop = variant.isLoop;
        source->SetMute(variant.Mute);
        source->SetVolume(variant.volume);
        receiver->list.push_back(child);
    }
    return receiver;
}

engine::AudioSource* SoundReceiver::Source(size_t index) const {
    return index < list.size() ? list[index]->GetComponent<engine::AudioSource>() : nullptr;
}

void SoundReceiver::Play() {
    if (!isCanPlay() || list.empty()) return;
    // The lock belongs to the target and not to the variant: a play at 2.0 s drops further plays
    // until 2.1 s, whichever variant they would have picked.
    unlockAt_ = engine::Time::time() + kReplayLock;
    const int count = static_cast<int>(list.size());
    if (engine::AudioSource* source = Source(static_cast<size_t>(engine::Random::Range(0, count))))
        source->Play();
}

void SoundReceiver::Stop() {
    for (size_t i = 0; i < list.size(); ++i) {
        engine::AudioSource* source = Source(i);
        if (source && source->isPlaying()) source->Stop();
    }
}

void SoundReceiver::MuteSetting(bool on) {
    for (size_t i = 0; i < data.size(); ++i) {
        data[i].Mute = !on;
        if (engine::AudioSource* source = Source(i)) source->SetMute(!on);
    }
    VolumeSetting();
}

void SoundReceiver::VolumeSetting() {
    for (size_t i = 0; i < data.size(); ++i) {
        if (engine::AudioSource* source = Source(i)) source->SetVolume(data[i].volume);
    }
}
