/*
 * Gives drawn interface elements their tint fades, mesh building and pointer filtering. Both
 * cross-fade calls end in StartFade, which registers the graphic with the interface system;
 * AdvanceFade then moves the tint until it returns false. BuildMesh lets the subclass fill the
 * mesh before the enabled effects alter it. Raycast walks up the hierarchy and lets the filters
 * and canvas groups it meets veto a hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(&transform()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::SetTintColor(Color c) {
  _tint = c;
  _fading = false;
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale) {
  if (duration <= 0) {
    SetTintColor(target);
    return;
  }
  _fadeFrom = _tint;
  _fadeTo = target;
  _fadeElapsed = 0;
  _fadeDuration = duration;
  _fadeUnscaled = ignoreTimeScale;
  // A running fade is retargeted from the tint it has reached and isn't registered again.
  if (!_fading) ui::UISystem::Current().AddFade(*this);
  _fading = true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // With the current alpha as its target the blend leaves alpha constant, so an alpha fade under
  // way stops where it is.
  if (!useAlpha) target.a = _tint.a;
  StartFade(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = _tint;
  target.a = alpha;
  StartFade(target, duration, ignoreTimeScale);
}

bool Graphic::AdvanceFade(float dt, float unscaledDt) {
  if (!_fading) return false;
  _fadeElapsed += _fadeUnscaled ? unscaledDt : dt;
  // StartFade has already turned away durations of zero or less, so this doesn't divide by zero;
  // 0.1 s into a 0.4 s fade gives t = 0.25.
  float t = Clamp01(_fadeElapsed / _fadeDuration);
  _tint = Color::Lerp(_fadeFrom, _fadeTo, t);
  if (t >= 1) _fading = false;
  return _fading;
}

void Graphic::PopulateMesh(UIMesh& mesh, const MeshContext&) const {
  if (RectTransform* rt = rectTransform()) mesh.AddRect(rt->rect(), {0, 0, 1, 1}, _color);
}

void Graphic::BuildMesh(UIMesh& mesh, const MeshContext& context, bool withEffects) const {
  PopulateMesh(mesh, context);
  if (!withEffects) return;
  for (MeshEffect* effect : gameObject().GetComponents<MeshEffect>())
    if (effect->enabled()) effect->ModifyMesh(mesh, *this);
}

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  bool groupsApply = true;
  for (Transform* t = &transform(); t; t = t->parent()) {
    GameObject& go = t->gameObject();
    bool stopGroups = false;
    for (const auto& c : go.components()) {
      if (!c->enabled() || !c->IsAlive()) continue;
      if (auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get()))
        if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && groupsApply) {
        if (!group->blocksRaycasts) return false;
        stopGroups = stopGroups || group->ignoreParentGroups;
      }
    }
    // Applied after the whole object is looked at, so groups beside the ignoring one still count;
    // further up only filters can block.
    if (stopGroups) groupsApply = false;
    // Nothing above a canvas that draws itself can veto the hit.
    if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->drawsItself()) break;
  }
  return true;
}

void Graphic::SetLayoutDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::Awake() {
  if (!rectTransform())
    Log::Error(TypeName() + " on " + gameObject().name() + " has no RectTransform; create it as an interface object");
}

}  // namespace engine
