/*
 * Plays a clip on scene objects in two stages. Bind resolves the curves' paths once and gathers
 * the curves into tracks, each holding its target and, per channel, the index of a curve in the
 * clip. Apply then walks the tracks for a given time; for vectors and colours, Write reads the
 * target's present value, replaces the channels that have a curve and sets the result. The indices
 * fit only the clip in _clip, so both are replaced together.
 */
#include "engine/anim/BoundClip.h"

#include "engine/anim/IAnimatableColor.h"
#include "engine/anim/IAnimatableFloat.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

// The channel is the place in Track::channels where the curve's index goes: LocalPositionY gives
// group LocalPosition, channel 1. Single-value properties use channel 0, which is why Write and
// Apply can read channels[0] directly for them.
BoundClip::Slot BoundClip::SlotOf(AnimProperty p) {
  using P = AnimProperty;
  switch (p) {
    case P::LocalPositionX:
      return {Group::LocalPosition, 0};
    case P::LocalPositionY:
      return {Group::LocalPosition, 1};
    case P::LocalPositionZ:
      return {Group::LocalPosition, 2};
    case P::AnchoredPositionX:
      return {Group::AnchoredPosition, 0};
    case P::AnchoredPositionY:
      return {Group::AnchoredPosition, 1};
    case P::SizeDeltaX:
      return {Group::SizeDelta, 0};
    case P::SizeDeltaY:
      return {Group::SizeDelta, 1};
    case P::LocalScaleX:
      return {Group::LocalScale, 0};
    case P::LocalScaleY:
      return {Group::LocalScale, 1};
    case P::LocalScaleZ:
      return {Group::LocalScale, 2};
    case P::LocalEulerX:
      return {Group::LocalEuler, 0};
    case P::LocalEulerY:
      return {Group::LocalEuler, 1};
    case P::LocalEulerZ:
      return {Group::LocalEuler, 2};
    case P::Active:
      return {Group::Active, 0};
    case P::ColorR:
      return {Group::Color, 0};
    case P::ColorG:
      return {Group::Color, 1};
    case P::ColorB:
      return {Group::Color, 2};
    case P::ColorA:
      return {Group::Color, 3};
    case P::Float:
      return {Group::Float, 0};
  }
  return {Group::Float, 0};
}

void BoundClip::Clear() {
  _clip.reset();
  _tracks.clear();
}

void BoundClip::Bind(std::shared_ptr<const AnimationClip> clip, Transform& root,
                     std::vector<std::string>& problems) {
  // Dropping the old tracks first keeps their curve indices from being used with the new clip; a
  // null clip then leaves nothing bound.
  Clear();
  _clip = std::move(clip);
  if (!_clip) return;
  const auto& curves = _clip->curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const CurveBinding& b = curves[i];
    auto [group, channel] = SlotOf(b.property);
    Transform* target = b.path.empty() ? &root : root.Find(b.path);
    if (!target) {
      problems.push_back("no object at path '" + b.path + "'");
      continue;
    }
    Track* track = nullptr;
    // The float name is part of the match because each named value uses channel 0; without it, two
    // values on one object would overwrite each other's index.
    for (auto& t : _tracks)
      if (t.group == group && t.target.Get() == target && t.floatName == b.floatName) track = &t;
    if (!track) {
      Track fresh{group, b.floatName, target, nullptr, nullptr, nullptr, {-1, -1, -1, -1}};
      // Only a track that Attach accepts is stored. A refused one is tried again for the next
      // curve, so red and green curves on an object without a colour report two problems.
      if (!Attach(fresh, *target, b, problems)) continue;
      _tracks.push_back(std::move(fresh));
      track = &_tracks.back();
    }
    // Curve 0 on position x and curve 1 on position z of one target give {0, -1, 1, -1}. If two
    // curves drive the same channel, the later one wins.
    track->channels[channel] = static_cast<int>(i);
  }
}

// Checks that the target can take the property and stores the component to write through. Write's
// static casts to RectTransform depend on the check made here.
bool BoundClip::Attach(Track& track, Transform& target, const CurveBinding& b,
                       std::vector<std::string>& problems) {
  std::string where = " at path '" + b.path + "'";
  switch (track.group) {
    case Group::AnchoredPosition:
    case Group::SizeDelta:
      if (dynamic_cast<RectTransform*>(&target)) return true;
      problems.push_back(std::string(AnimPropertyName(b.property)) + " needs an interface element" + where);
      return false;
    case Group::Color:
      for (IAnimatableColor* c : target.gameObject().GetComponents<IAnimatableColor>()) {
        track.color = c;
        // The interface pointer cannot tell whether its component still exists; this Ref can, and
        // Write tests it before using the pointer.
        track.hook = dynamic_cast<Component*>(c);
        return true;
      }
      problems.push_back("no colour to animate" + where);
      return false;
    case Group::Float:
      for (IAnimatableFloat* f : target.gameObject().GetComponents<IAnimatableFloat>())
        if (f->HasAnimFloat(b.floatName)) {
          track.value = f;
          track.hook = dynamic_cast<Component*>(f);
          return true;
        }
      problems.push_back("no value '" + b.floatName + "' to animate" + where);
      return false;
    default:
      return true;
  }
}

// An index of -1 means the clip has no curve for this channel, so the value just read from the
// target goes back unchanged.
float BoundClip::Channel(const Track& t, int c, float time, float current) const {
  int i = t.channels[c];
  return i < 0 ? current : _clip->curves()[i].curve.Evaluate(time);
}

void BoundClip::Write(const Track& t, float time) const {
  Transform* tr = t.target.Get();
  if (!tr) return;
  switch (t.group) {
    case Group::LocalPosition: {
      Vec3 p = tr->localPosition();
      tr->SetLocalPosition({Channel(t, 0, time, p.x), Channel(t, 1, time, p.y), Channel(t, 2, time, p.z)});
      return;
    }
    case Group::AnchoredPosition: {
      auto* rt = static_cast<RectTransform*>(tr);
      Vec2 p = rt->anchoredPosition();
      rt->SetAnchoredPosition({Channel(t, 0, time, p.x), Channel(t, 1, time, p.y)});
      return;
    }
    case Group::SizeDelta: {
      auto* rt = static_cast<RectTransform*>(tr);
      Vec2 s = rt->sizeDelta();
      rt->SetSizeDelta({Channel(t, 0, time, s.x), Channel(t, 1, time, s.y)});
      return;
    }
    case Group::LocalScale: {
      Vec3 s = tr->localScale();
      tr->SetLocalScale({Channel(t, 0, time, s.x), Channel(t, 1, time, s.y), Channel(t, 2, time, s.z)});
      return;
    }
    case Group::LocalEuler: {
      // Reading angles back from the rotation only matters for channels the clip leaves
      // alone; a clip that turns all three never depends on the round trip.
      bool all = t.channels[0] >= 0 && t.channels[1] >= 0 && t.channels[2] >= 0;
      Vec3 e = all ? Vec3{} : tr->localEulerAngles();
      tr->SetLocalEulerAngles({Channel(t, 0, time, e.x), Channel(t, 1, time, e.y), Channel(t, 2, time, e.z)});
      return;
    }
    case Group::Color: {
      if (!t.hook) return;
      Color c = t.color->GetAnimColor();
      t.color->SetAnimColor({Channel(t, 0, time, c.r), Channel(t, 1, time, c.g), Channel(t, 2, time, c.b),
                             Channel(t, 3, time, c.a)});
      return;
    }
    case Group::Float:
      if (t.hook) t.value->SetAnimFloat(t.floatName, _clip->curves()[t.channels[0]].curve.Evaluate(time));
      return;
    case Group::Active:
      return;  // switched in Apply, after everything else
  }
}

void BoundClip::Apply(float time) const {
  if (!_clip) return;
  std::vector<std::pair<Ref<GameObject>, bool>> switches;
  for (const Track& t : _tracks) {
    if (t.group != Group::Active) {
      Write(t, time);
      continue;
    }
    if (Transform* tr = t.target.Get()) {
      // The curve's value is cut at 0.5: 0.5 switches the object on, 0.4 off. An object already in
      // the wanted state is not queued.
      bool on = _clip->curves()[t.channels[0]].curve.EvaluateStep(time) >= 0.5f;
      if (tr->gameObject().activeSelf() != on) switches.emplace_back(&tr->gameObject(), on);
    }
  }
  // An earlier switch's callbacks may have destroyed a later object, so each Ref is resolved just
  // before use.
  for (auto& [go, on] : switches)
    if (GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace engine
