#pragma once
// The scene's one-of-a-kind components, found by type:
//   class PlayerData : public engine::Component, public engine::Singleton<PlayerData> { ... };
//   PlayerData::Required().Save();                      // made by a build step: always there
//   if (AnalyticsHub* hub = AnalyticsHub::Instance()) ...  // a lookup that may find none
// The first Instance() finds the live active T in the current scene and caches it; the cache is cleared
// when that object is freed, so it never dangles.

#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/type_name.h"

namespace engine {

template <class T>
class Singleton {
  public:
    // The cached instance, else the first active T in Scene::Current(); when there is none, logs
    // "There's no active <T> object" and returns nullptr.
    static T* Instance() {
        if (instance_) return instance_;
        Scene* scene = Scene::Current();
        T* found = scene ? scene->template FindObjectOfType<T>() : nullptr;
        if (!found) {
            Log::Error("There's no active " + ShortTypeName(typeid(T)) + " object");
            return nullptr;
        }
        SetInstance(found);
        return found;
    }
    // The T of a service that the assembled game always has: none is a fault of the assembly, not a
    // case to handle, so after Instance()'s log line the game stops here rather than going on without.
    static T& Required() {
        T* found = Instance();
        if (found == nullptr) std::abort();
        return *found;
    }
    // What FindObjectOfType<T>() gives, for a caller that asks often: the cached instance while its
    // object is active and stays, else the first such T (cached when nothing was); no log when none.
    static T* Active() {
        const GameObject* object = instance_ ? instance_->gameObject() : nullptr;
        if (object && object->activeInHierarchy() && !object->destroyRequested()) return instance_;
        Scene* scene = Scene::Current();
        T* found = scene ? scene->template FindObjectOfType<T>() : nullptr;
        if (!instance_ && found) SetInstance(found);
        return found;
    }
    // Replaces the cache (nullptr clears it, so the next Instance() searches again).
    static void SetInstance(T* instance) {
        instance_ = instance;
        base_ = instance;
    }

  protected:
    Singleton() = default;
    ~Singleton() {
        if (base_ == this) SetInstance(nullptr);
    }

  private:
    static inline T* instance_ = nullptr;
    // The same object seen as this base, compared in the destructor without casting a dying object.
    static inline const Singleton* base_ = nullptr;
};

}  // namespace engine
