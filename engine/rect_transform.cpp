/*
 * Derives world values from local ones by walking up the parents, and caches the matrix, its
 * inverse and the world rect on first use. A setter changes the local value and then calls
 * MarkMoved, which drops the caches of the transform and those below it; the next read rebuilds
 * them. A new setter that skips MarkMoved would leave stale world values.
 */
#include "engine/rect_transform.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector2 RectTransform::AnchorOffset() const {
    const RectTransform* p = parent();
    if (!p) return {};
    Rect r = p->rect();
    // With a 200 by 100 parent pivoted at its centre, its rect starts at (-100, -50), so an anchor
    // of (1, 0.5) lies at (100, 0).
    return {r.x + anchor_.x * r.width, r.y + anchor_.y * r.height};
}

Vector3 RectTransform::localPosition() const {
    Vector2 offset = AnchorOffset();
    return {anchored_.x + offset.x, anchored_.y + offset.y, anchored_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 offset = AnchorOffset();
    // Only the distance from the anchor is stored, so the local position follows when the parent's
    // rect changes.
    anchored_ = {p.x - offset.x, p.y - offset.y, p.z};
    MarkMoved();
}

void RectTransform::SetPosition(Vector3 world) {
    const RectTransform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion RectTransform::rotation() const {
    const RectTransform* p = parent();
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void RectTransform::SetRotation(Quaternion world) {
    const RectTransform* p = parent();
    SetLocalRotation(p ? p->rotation().inverse() * world.normalized() : world);
}

Vector3 RectTransform::lossyScale() const {
    const RectTransform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void RectTransform::MarkMoved() {
    // The inverse and the world rect are computed from the world matrix, so while that is unknown
    // they are unknown too and nothing is left to clear.
    if (!worldKnown_) return;
    worldKnown_ = false;
    worldInverseKnown_ = false;
    worldRectKnown_ = false;
    if (owner_.tapTargets_ > 0) owner_.scene()->tapTargets().MarkMoved(owner_);
    for (GameObject* child : owner_.children()) child->transform().MarkMoved();
}

Matrix4x4 RectTransform::localToWorldMatrix() const {
    if (worldKnown_) return world_;
    Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    const RectTransform* p = parent();
    // Asking the parent fills its cache as well. A known matrix therefore has known ones all the
    // way up, which MarkMoved relies on when it stops early.
    world_ = p ? p->localToWorldMatrix() * local : local;
    worldKnown_ = true;
    return world_;
}

Matrix4x4 RectTransform::worldToLocalMatrix() const {
    if (!worldInverseKnown_) {
        worldInverse_ = localToWorldMatrix().inverse();
        worldInverseKnown_ = true;
    }
    return worldInverse_;
}

Rect RectTransform::worldRect() const {
    if (worldRectKnown_) return worldRect_;
    Matrix4x4 m = localToWorldMatrix();
    Rect r = rect();
    const Vector3 corners[] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    Vector3 first = m.MultiplyPoint(corners[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    // A rotation can make any corner the outermost: a 100 by 100 rect turned by 45 degrees needs a
    // box about 141 wide.
    for (const Vector3& corner : corners) {
        Vector3 w = m.MultiplyPoint(corner);
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    worldRect_ = {minX, minY, maxX - minX, maxY - minY};
    worldRectKnown_ = true;
    return worldRect_;
}

}  // namespace engine
