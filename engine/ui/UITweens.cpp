/*
 * Each function hands tween::To a getter, a setter, a target and a duration, and the setter writes
 * straight into the component. The lambdas hold a raw pointer, and the same pointer goes in last
 * to tie the tween to the component's life.
 */
#include "engine/ui/UITweens.h"

#include <memory>
#include <optional>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {

TweenHandle Fade(Graphic& graphic, float toAlpha, float duration) {
  Graphic* g = &graphic;
  return tween::To<float>([g] { return g->color().a; },
                          [g](const float& a) {
                            // The colour is read anew at each step, so red, green and blue changed
                            // by other code during the fade are kept.
                            Color c = g->color();
                            c.a = a;
                            g->SetColor(c);
                          },
                          toAlpha, duration, g);
}

TweenHandle ColorTo(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  // The start is taken when the tween first moves, so a delayed tween starts from the
  // colour of that moment.
  auto start = std::make_shared<std::optional<Color>>();
  // What is tweened is the blend fraction, not the colour: red going from 0.2 to 1.0 stands at 0.6
  // when t is 0.5. The start is behind a shared pointer so that copies of the setter agree on it.
  return tween::To<float>([] { return 0.0f; },
                          [g, start, to](const float& t) {
                            if (!*start) *start = g->color();
                            g->SetColor(Color::Lerp(**start, to, t));
                          },
                          1.0f, duration, g);
}

TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration) {
  CanvasGroup* c = &group;
  return tween::To<float>([c] { return c->alpha; }, [c](const float& a) { c->alpha = a; }, toAlpha, duration, c);
}

TweenHandle FillAmount(Image& image, float to, float duration) {
  Image* img = &image;
  return tween::To<float>([img] { return img->fillAmount(); }, [img](const float& f) { img->SetFillAmount(f); }, to,
                          duration, img);
}

}  // namespace engine::ui
