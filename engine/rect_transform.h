#pragma once
// The pose of a scene object: local position/rotation/scale under its parent, and the UI rect (anchor,
// pivot, size, anchored position). World values follow the parent chain.
//
// Coordinates: one space for the whole scene, x to the right and y up; the UI canvas uses the same units,
// so a pointer position, a world position and a world rect can be compared directly. The front end maps
// screen pixels into this space.

#include "engine/math.h"

namespace engine {

class GameObject;

class RectTransform {
  public:
    static constexpr Vector2 kDefaultSize{100, 100};
    static constexpr Vector2 kCentre{0.5f, 0.5f};

    explicit RectTransform(GameObject& owner) : owner_(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject* gameObject() const { return &owner_; }
    // The parent's transform, or nullptr for a root object.
    RectTransform* parent() const;

    // Local pose. The position is the pivot's place in the parent's space.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s, MarkMoved(); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(), MarkMoved(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees), MarkMoved(); }

    // World pose through the parent chain.
    Vector3 position() const { return localToWorldMatrix().translation(); }
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    // World scale as the product of the local scales (exact while rotations are about z only).
    Vector3 lossyScale() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

    // UI rect. The anchor is a point of the parent's rect (0..1 on each axis, default its centre); the
    // anchored position is the pivot's offset from it and is kept when the parent's size changes.
    Vector2 anchoredPosition() const { return anchored_.xy(); }
    void SetAnchoredPosition(Vector2 p) { anchored_.x = p.x, anchored_.y = p.y, MarkMoved(); }
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 a) { anchor_ = a, MarkMoved(); }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p, MarkMoved(); }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s, MarkMoved(); }
    // The rect in local space around the pivot.
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // The axis-aligned box around the rect's four corners in world space (hit tests, drawing).
    Rect worldRect() const;

  private:
    friend class GameObject;
    // Offset of the anchor point from the parent's pivot, in the parent's space.
    Vector2 AnchorOffset() const;
    // The world matrix and rect of this transform and of every one below it are out of date, and so
    // are the rects the scene keeps for their tap targets. A transform out of date has only
    // out-of-date ones below it, so the walk stops at one.
    void MarkMoved();

    GameObject& owner_;
    Vector3 anchored_{};  // anchored position, with the local z
    Vector3 localScale_ = Vector3::one();
    Quaternion localRotation_{};
    Vector2 anchor_ = kCentre;
    Vector2 pivot_ = kCentre;
    Vector2 size_ = kDefaultSize;
    // Caches, kept until this transform or one above it changes (or the object changes parent).
    mutable Matrix4x4 world_{};
    mutable Matrix4x4 worldInverse_{};
    mutable Rect worldRect_{};
    mutable bool worldKnown_ = false;
    mutable bool worldInverseKnown_ = false;
    mutable bool worldRectKnown_ = false;
};

}  // namespace engine
