/*
 * Builds tweens for transforms, rect transforms and plain values out of closures, then hands them
 * to the current TweenManager. Plain moves, scales and turns become a ValueTween with a getter and
 * a setter; punches and shakes become a ProgressTween that lays an offset, zero at both ends, over
 * a start captured when the tween first plays. Both kinds go through Run, which may apply the
 * tween on the spot, so whatever decides its start or end has to be set before that. The closures
 * hold raw transform pointers and rely on the tween's target to stop them once the object is gone.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Random.h"

namespace engine::tween {

// A tween with a length or a delay takes its first step next frame, which leaves time to chain
// SetEase or SetDelay on the returned handle. One that lands here has already applied its value,
// so later settings come too late to change it.
TweenHandle Run(const TweenHandle& t) {
  TweenManager::Current().Add(t);
  // "At once": a tween of no length and no delay lands in the call that makes it.
  if (t->Duration() <= 0 && t->Delay() <= 0) t->GotoElapsed(0);
  return t;
}

TweenHandle Float(float from, float to, float duration, std::function<void(float)> set, Object* target) {
  auto t = std::make_shared<ValueTween<float>>(nullptr, [set](const float& v) { if (set) set(v); }, to, duration);
  // Stands in for the missing getter: Capture reads this value, so it must be set before Run.
  t->SetFrom(from);
  if (target) t->SetTarget(target);
  return Run(t);
}

TweenHandle DelayedCall(float delay, std::function<void()> fn, Object* target) {
  auto t = std::make_shared<ProgressTween>(nullptr, 0.0f);
  // The tween has no length, so the delay is the whole wait. Set after Run, it would come too
  // late: Run would see no delay and fire fn at once, as it does for a delay of zero or less.
  t->SetDelay(delay);
  if (target) t->SetTarget(target);
  t->OnComplete(std::move(fn));
  return Run(t);
}

namespace {
template <typename T>
TweenHandle Make(Transform& tr, std::function<T()> get, std::function<void(const T&)> set, T end, float d) {
  // The transform is also the target: the manager checks it before advancing the tween, which
  // keeps the raw pointer in the closures from being used after the transform is gone.
  return To<T>(std::move(get), std::move(set), end, d, &tr);
}
}  // namespace

TweenHandle Move(Transform& t, Vec3 to, float d) {
  Transform* p = &t;
  return Make<Vec3>(t, [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); }, to, d);
}
// The setter reads the position afresh at each step and replaces x alone, so a MoveY or MoveZ on
// the same transform can run alongside.
TweenHandle MoveX(Transform& t, float to, float d) {
  Transform* p = &t;
  return Make<float>(t, [p] { return p->position().x; },
                     [p](const float& v) { Vec3 q = p->position(); q.x = v; p->SetPosition(q); }, to, d);
}
TweenHandle MoveY(Transform& t, float to, float d) {
  Transform* p = &t;
  return Make<float>(t, [p] { return p->position().y; },
                     [p](const float& v) { Vec3 q = p->position(); q.y = v; p->SetPosition(q); }, to, d);
}
TweenHandle MoveZ(Transform& t, float to, float d) {
  Transform* p = &t;
  return Make<float>(t, [p] { return p->position().z; },
                     [p](const float& v) { Vec3 q = p->position(); q.z = v; p->SetPosition(q); }, to, d);
}
TweenHandle LocalMove(Transform& t, Vec3 to, float d) {
  Transform* p = &t;
  return Make<Vec3>(t, [p] { return p->localPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, to, d);
}
TweenHandle LocalMoveX(Transform& t, float to, float d) {
  Transform* p = &t;
  return Make<float>(t, [p] { return p->localPosition().x; },
                     [p](const float& v) { Vec3 q = p->localPosition(); q.x = v; p->SetLocalPosition(q); }, to, d);
}
TweenHandle LocalMoveY(Transform& t, float to, float d) {
  Transform* p = &t;
  return Make<float>(t, [p] { return p->localPosition().y; },
                     [p](const float& v) { Vec3 q = p->localPosition(); q.y = v; p->SetLocalPosition(q); }, to, d);
}
TweenHandle Scale(Transform& t, Vec3 to, float d) {
  Transform* p = &t;
  return Make<Vec3>(t, [p] { return p->localScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); }, to, d);
}
TweenHandle Scale(Transform& t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }
TweenHandle ScaleX(Transform& t, float to, float d) {
  Transform* p = &t;
  return Make<float>(t, [p] { return p->localScale().x; },
                     [p](const float& v) { Vec3 s = p->localScale(); s.x = v; p->SetLocalScale(s); }, to, d);
}
TweenHandle ScaleY(Transform& t, float to, float d) {
  Transform* p = &t;
  return Make<float>(t, [p] { return p->localScale().y; },
                     [p](const float& v) { Vec3 s = p->localScale(); s.y = v; p->SetLocalScale(s); }, to, d);
}

namespace {
// Euler tweens: "Fast" takes the short way round; "FastBeyond360" turns through every
// degree asked for (a spin of 720 turns twice); "LocalAxisAdd" adds to the current angles.
TweenHandle RotateEuler(Transform& t, Vec3 to, float d, RotateMode mode, bool local) {
  Transform* p = &t;
  auto get = [p, local] { return local ? p->localEulerAngles() : p->eulerAngles(); };
  auto set = [p, local](const Vec3& v) {
    if (local)
      p->SetLocalEulerAngles(v);
    else
      p->SetEulerAngles(v);
  };
  // Goes through quaternions, so the Euler angles serve just to build the end rotation and whole
  // turns in them are lost.
  if (mode == RotateMode::Fast) {
    Quat target = Quat::Euler(to);
    auto qget = [p, local] { return local ? p->localRotation() : p->rotation(); };
    auto qset = [p, local](const Quat& q) {
      if (local)
        p->SetLocalRotation(q);
      else
        p->SetRotation(q);
    };
    return To<Quat>(qget, qset, target, d, &t);
  }
  // Blends the three angles as plain numbers: from 0 to 720, an eased progress of 0.5 sets 360.
  // Built by hand because To would call Run before SetRelative could take effect; relative, a
  // start of 30 with 90 asked for ends at 120.
  auto tw = std::make_shared<ValueTween<Vec3>>(get, set, to, d);
  tw->SetTarget(&t);
  if (mode == RotateMode::LocalAxisAdd) tw->SetRelative(true);
  return Run(tw);
}
}  // namespace

TweenHandle Rotate(Transform& t, Vec3 to, float d, RotateMode mode) { return RotateEuler(t, to, d, mode, false); }
TweenHandle LocalRotate(Transform& t, Vec3 to, float d, RotateMode mode) { return RotateEuler(t, to, d, mode, true); }
TweenHandle RotateQuaternion(Transform& t, Quat to, float d) {
  Transform* p = &t;
  return To<Quat>([p] { return p->rotation(); }, [p](const Quat& q) { p->SetRotation(q); }, to, d, &t);
}

TweenHandle AnchorPos(RectTransform& t, Vec2 to, float d) {
  RectTransform* p = &t;
  return To<Vec2>([p] { return p->anchoredPosition(); }, [p](const Vec2& v) { p->SetAnchoredPosition(v); }, to, d, &t);
}
TweenHandle AnchorPosX(RectTransform& t, float to, float d) {
  RectTransform* p = &t;
  return To<float>([p] { return p->anchoredPosition().x; },
                   [p](const float& v) { p->SetAnchoredPosition({v, p->anchoredPosition().y}); }, to, d, &t);
}
TweenHandle AnchorPosY(RectTransform& t, float to, float d) {
  RectTransform* p = &t;
  return To<float>([p] { return p->anchoredPosition().y; },
                   [p](const float& v) { p->SetAnchoredPosition({p->anchoredPosition().x, v}); }, to, d, &t);
}
TweenHandle SizeDelta(RectTransform& t, Vec2 to, float d) {
  RectTransform* p = &t;
  return To<Vec2>([p] { return p->sizeDelta(); }, [p](const Vec2& v) { p->SetSizeDelta(v); }, to, d, &t);
}

// --- punch and shake ----------------------------------------------------------------------

Vec3 PunchOffset(Vec3 punch, float progress, int vibrato, float elasticity) {
  // A sine of `swings` half waves under a falling line, (1 - p), which brings the offset to zero
  // at the end. Elasticity shrinks the half waves that go past the start. With 2 swings and
  // elasticity 0.5, p = 0.25 gives 0.75 of the punch and p = 0.75 gives -0.125 of it.
  float p = Clamp01(progress);
  float swings = static_cast<float>(std::max(1, vibrato));
  float s = std::sin(kPi * swings * p);
  if (s < 0) s *= Clamp01(elasticity);
  return punch * (s * (1 - p));
}

Vec3 ShakePath::At(float progress) const {
  if (points.size() < 2) return {};
  float f = Clamp01(progress) * static_cast<float>(points.size() - 1);
  // Five points at progress 0.6 give f = 2.4: four tenths of the way from point 2 to point 3. The
  // cap matters at progress 1, where f is 4 and i must stay at 3 so that i + 1 is still a valid
  // index.
  std::size_t i = std::min(points.size() - 2, static_cast<std::size_t>(f));
  return Vec3::Lerp(points[i], points[i + 1], f - static_cast<float>(i));
}

ShakePath MakeShakePath(Vec3 strength, int vibrato, float duration, float randomness, bool fadeOut, bool flat) {
  Random& rng = Random::Shared();
  // Vibrato counts jolts per second here. Vibrato 10 over 0.5 seconds gives n = 5, hence four
  // jolts between two zero points, fading 0.8, 0.6, 0.4, 0.2. The floor of 2 leaves at least one
  // jolt in a very short shake.
  int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  ShakePath path;
  path.points.push_back({});
  float angle = rng.Range(0.0f, 360.0f);
  for (int i = 1; i < n; ++i) {
    float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
    float a = angle * kDeg2Rad;
    Vec3 dir = flat ? Vec3{std::cos(a), std::sin(a), 0}
                    : Vec3{std::cos(a), std::sin(a), rng.Range(-1.0f, 1.0f)}.Normalized();
    path.points.push_back(Vec3::Scale(dir, strength) * fade);
    // Each jolt heads roughly back the other way, turned by up to `randomness` degrees.
    angle = angle + 180.0f + rng.Range(-randomness, randomness);
  }
  path.points.push_back({});
  return path;
}

namespace {
TweenHandle OffsetTween(Transform& t, float d, std::function<Vec3()> get, std::function<void(Vec3)> set,
                        std::function<Vec3(float)> offset) {
  // Shared because the capture closure writes the start and the progress closure reads it. Adding
  // the offset to this fixed start, not to the current value, keeps steps from piling up and lands
  // the value back where it began.
  auto start = std::make_shared<Vec3>();
  auto tw = std::make_shared<ProgressTween>(
      [start, set, offset](float p, bool) { set(*start + offset(p)); }, d, [start, get] { *start = get(); });
  // Replaces the default OutQuad, which would crowd the swings into the early part of the tween.
  tw->SetEase(Ease::Linear);
  tw->SetTarget(&t);
  return Run(tw);
}
}  // namespace

TweenHandle PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  Transform* p = &t;
  // Vibrato is per second, so 10 over 0.5 seconds makes 5 swings, with one as the minimum.
  int swings = std::max(1, static_cast<int>(std::lround(vibrato * d)));
  return OffsetTween(t, d, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); },
                     [=](float q) { return PunchOffset(punch, q, swings, elasticity); });
}
TweenHandle PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  Transform* p = &t;
  int swings = std::max(1, static_cast<int>(std::lround(vibrato * d)));
  return OffsetTween(t, d, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); },
                     [=](float q) { return PunchOffset(punch, q, swings, elasticity); });
}
TweenHandle PunchRotation(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  Transform* p = &t;
  int swings = std::max(1, static_cast<int>(std::lround(vibrato * d)));
  auto base = std::make_shared<Quat>();
  // Rotations combine by multiplication, so this can't use OffsetTween, which adds. The punch is
  // read as Euler angles, and a zero offset gives back the base rotation.
  auto tw = std::make_shared<ProgressTween>(
      [=](float q, bool) { p->SetLocalRotation(*base * Quat::Euler(PunchOffset(punch, q, swings, elasticity))); }, d,
      [=] { *base = p->localRotation(); });
  tw->SetEase(Ease::Linear);
  tw->SetTarget(&t);
  return Run(tw);
}
TweenHandle PunchAnchorPos(RectTransform& t, Vec2 punch, float d, int vibrato, float elasticity) {
  RectTransform* p = &t;
  int swings = std::max(1, static_cast<int>(std::lround(vibrato * d)));
  // Widened to Vec3 to share OffsetTween; z is dropped again on the way out.
  return OffsetTween(t, d, [p] { return Vec3(p->anchoredPosition()); },
                     [p](Vec3 v) { p->SetAnchoredPosition(v.xy()); },
                     [=](float q) { return PunchOffset(Vec3(punch), q, swings, elasticity); });
}

TweenHandle ShakePosition(Transform& t, Vec3 strength, float d, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  // With no z strength the path is made flat; otherwise a random z would take up part of each unit
  // direction, then be scaled away, leaving weaker jolts in x and y. The path is drawn once, in
  // this call, so loops replay the same shake.
  auto path = std::make_shared<ShakePath>(MakeShakePath(strength, vibrato, d, randomness, fadeOut, strength.z == 0));
  return OffsetTween(t, d, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); },
                     [path](float q) { return path->At(q); });
}
TweenHandle ShakeScale(Transform& t, Vec3 strength, float d, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  auto path = std::make_shared<ShakePath>(MakeShakePath(strength, vibrato, d, randomness, fadeOut, strength.z == 0));
  return OffsetTween(t, d, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); },
                     [path](float q) { return path->At(q); });
}
TweenHandle ShakeRotation(Transform& t, Vec3 strength, float d, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  // Not flat, whatever the strength, so the jolts can turn about z as well.
  auto path = std::make_shared<ShakePath>(MakeShakePath(strength, vibrato, d, randomness, fadeOut, false));
  auto base = std::make_shared<Quat>();
  auto tw = std::make_shared<ProgressTween>([=](float q, bool) { p->SetLocalRotation(*base * Quat::Euler(path->At(q))); },
                                            d, [=] { *base = p->localRotation(); });
  tw->SetEase(Ease::Linear);
  tw->SetTarget(&t);
  return Run(tw);
}
TweenHandle ShakeAnchorPos(RectTransform& t, Vec2 strength, float d, int vibrato, float randomness, bool fadeOut) {
  RectTransform* p = &t;
  auto path = std::make_shared<ShakePath>(MakeShakePath(Vec3(strength), vibrato, d, randomness, fadeOut, true));
  return OffsetTween(t, d, [p] { return Vec3(p->anchoredPosition()); },
                     [p](Vec3 v) { p->SetAnchoredPosition(v.xy()); }, [path](float q) { return path->At(q); });
}

std::shared_ptr<SequenceTween> Sequence() {
  auto s = std::make_shared<SequenceTween>();
  // Uses Add and not Run, which could complete a still empty sequence before anything is put in
  // it. The manager first steps it on the next frame.
  TweenManager::Current().Add(s);
  return s;
}

int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
// Returns how many tweens were killed. A Float or DelayedCall made without a target isn't matched
// here.
int Kill(const Object* target, bool complete) { return TweenManager::Current().Kill(target, complete); }

}  // namespace engine::tween
