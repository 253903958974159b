/*
 * Offsets a transform at random around a given rest pose; position and rotation are copies, so
 * offsets never build up over frames. At intensity 0.3 each rotation component moves by at most
 * 0.03.
 */
#include "combat/effects/shake_jitter.h"

#include "engine/random.h"

namespace ShakeJitter {

void Apply(engine::RectTransform& transform, engine::Vector3 position, engine::Quaternion rotation,
           float intensity) {
    transform.SetLocalPosition(position + engine::Random::insideUnitSphere() * intensity);
    auto jitter = [intensity] { return engine::Random::Range(-intensity, intensity) * kRotationShare; };
    rotation.x += jitter();
    rotation.y += jitter();
    rotation.z += jitter();
    rotation.w += jitter();
    transform.SetLocalRotation(rotation);
}

}  // namespace ShakeJitter
