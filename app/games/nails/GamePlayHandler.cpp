/*
 * Runs the nail game from the whole hand to the closing scene. Awake puts panels, camera and
 * shared flags in their starting state; a press recorded by DetectClick then starts ZoomOnNail,
 * which glides the view in and opens the tools, and ShowHand starts the way back. SelectPattern
 * and AddStickers attach to the nail in DetectClick::nail_Transform and do nothing before a first
 * press. Once each finger has been visited, the Next button appears and ShowVictoryScreen can run
 * the ending.
 */
#include "app/games/nails/GamePlayHandler.h"

#include <algorithm>

#include "app/games/common/GameFrame.h"
#include "app/games/nails/Coloring_Mesh.h"
#include "app/games/nails/DetectClick.h"
#include "app/games/nails/HexColour.h"
#include "app/games/nails/NailCollider.h"
#include "app/games/nails/SFXsound.h"
#include "app/games/nails/SalonResources.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using engine::GameObject;
using engine::Vec3;
namespace tween = engine::tween;

engine::Ref<GamePlayHandler> GamePlayHandler::Instance;
bool GamePlayHandler::Showing_Hand = true;
bool GamePlayHandler::isColoring = true;
int GamePlayHandler::Drawing_Mode = 0;
int GamePlayHandler::Mesh_Index = 0;
engine::Event<> GamePlayHandler::OnMeshChange;

namespace {

constexpr const char* kOptionSound = "color options select";
constexpr const char* kChangeSound = "skin tone, nails and bg change click sound";

}  // namespace

// These flags are static and outlive the scene object, so a replayed scene would otherwise start
// with the values the last one left behind.
void GamePlayHandler::ResetSharedState() {
  Showing_Hand = true;
  isColoring = true;
  Drawing_Mode = 0;
  Mesh_Index = 0;
}

// ---- small helpers

void GamePlayHandler::SetActive(const ObjectRef& object, bool on) {
  if (object) object->SetActive(on);
}

engine::RectTransform* GamePlayHandler::RectOf(const ObjectRef& object) const {
  // The isRect test is what makes the downcast below valid; callers get null for a plain transform
  // as well as for a missing object.
  if (!object || !object->transform().isRect()) return nullptr;
  return static_cast<engine::RectTransform*>(&object->transform());
}

GameObject* GamePlayHandler::TappedNail() const {
  // Null until the first press, which the methods that work on a nail use to give up early.
  return DetectClick::nail_Transform ? &DetectClick::nail_Transform->gameObject() : nullptr;
}

// ---- start

void GamePlayHandler::Awake() {
  ResetSharedState();
  Instance = this;
  BrushState(false);
  Bglist = {1, 2, 3, 4, 5};
  bgno = 1;
  m_Previous_Tool = m_Color;

  m_Main_Camera = engine::Camera::main();
  if (m_Main_Camera) {
    m_Main_Camera->orthographicSize = m_Default_Camera_Zoom;
    m_Main_Camera->transform().SetPosition(m_Default_Camera_Position);
    m_Main_Camera->transform().SetEulerAngles(m_Default_Camera_Rotation);
  }
  if (_canvas) GameFrame::RenderThroughMainCamera(_canvas.Get());

  HandlerSliders(false);
  // The bars are parked at the same height that HideNailSelection and HideToolsMenu slide to, so
  // the first rise starts where later ones do.
  for (const ObjectRef& panel : {m_Nail_Selection, m_Tool_Selection}) {
    if (auto* rect = RectOf(panel)) rect->SetAnchoredPosition({0, -200});
    SetActive(panel, false);
  }
  for (const ObjectRef& panel : {m_Color, m_Gradient, m_Pattern, m_Glitter, m_Stickers, m_Stencil}) {
    if (auto* rect = RectOf(panel)) rect->SetAnchoredPosition({0, -250});
    SetActive(panel, false);
  }
  if (auto* rect = RectOf(m_Tools_Panel)) rect->SetAnchoredPosition({-500, rect->anchoredPosition().y});
  if (m_Pattern_Scale_Slider) m_Pattern_Scale_Slider->gameObject().SetActive(false);

  SetActive(m_Hand_Color_button, true);
  SetActive(m_Show_Hand_button, false);
  SetActive(m_Next_button, false);
  HandleButtonState(true);

  // The order must match DetectClick::index, thumb 0 to pinky 4, since that index picks the entry
  // both here and in isfingureselect.
  m_FingersList = {m_Thumb, m_Index, m_Middle, m_Ring, m_Pinky};
  // Canvases stay off from here until ZoomOnNail turns on the one being painted.
  for (const Finger& finger : m_FingersList) {
    if (!finger.fingerObject) continue;
    if (auto* canvas = finger.fingerObject->GetComponent<Coloring_Mesh>()) canvas->SetEnabled(false);
    if (auto* click = finger.fingerObject->GetComponent<DetectClick>()) click->SetEnabled(false);
  }
  EnableClickDetection();

  HandColorSelection(true);
  Mesh_Index = 0;
  handindex = 0;
  OnMeshChange.Invoke();

  for (const ItemList* list : {&m_Color_Content, &m_Gradient_Content, &m_Glitter_Content})
    HandleToolsSelectionColoring(*list, 0);
  for (const ItemList* list : {&m_Pattern_Content, &m_Stickers_Content, &m_Stencil_Content,
                               &m_Nail_Selection_Content, &m_Hand_Color_Panel_Content})
    HandleToolsSelection(*list, 0);
  HandleToolsSelection(m_Tool_Selection_Content, 1);
}

void GamePlayHandler::OnEnable() {
  // The event is static and can outlive this object, so the callback holds a Ref and does nothing
  // once the handler is gone.
  engine::Ref<GamePlayHandler> me = this;
  _nailClickSubscription = DetectClick::OnNailClick.Add([me] {
    if (me) me->StartNailColoring();
  });
}

void GamePlayHandler::OnDisable() { DetectClick::OnNailClick.Remove(_nailClickSubscription); }

void GamePlayHandler::OnDestroy() {
  // Another handler may already have put itself in Instance from its own Awake; clearing without
  // this test would wipe that one out.
  if (Instance.Get() == this) Instance = nullptr;
}

// ---- hand view

void GamePlayHandler::UpdateMesh(int i) {
  Mesh_Index = i;
  OnMeshChange.Invoke();
  HandleToolsSelection(m_Nail_Selection_Content, i);
}

void GamePlayHandler::UpdateMesh_2() {
  // Wraps to 0 after Max_Mesh_Index and, unlike UpdateMesh, leaves the selection frames alone.
  Mesh_Index = Mesh_Index == Max_Mesh_Index ? 0 : Mesh_Index + 1;
  OnMeshChange.Invoke();
}

void GamePlayHandler::Change_Hand_Color(const std::string& hex) {
  auto colour = nails::ParseHexColour(hex);
  if (!colour || !m_Hand_Sprite) return;
  // Held by Ref because the tween runs for half a second, during which the renderer could be
  // destroyed.
  engine::Ref<engine::SpriteRenderer> hand = m_Hand_Sprite;
  tween::To<engine::Color>([hand] { return hand ? hand->color() : engine::Color::White(); },
                           [hand](const engine::Color& c) {
                             if (hand) hand->SetColor(c);
                           },
                           nails::ToColor(*colour), 0.5f, hand.Get());
}

void GamePlayHandler::Change_Hand_Color_2() {
  if (handcolor.empty()) return;
  // The current entry is applied before the index moves on, so with three colours the presses give
  // entries 0, 1, 2 and then 0 again.
  Change_Hand_Color(handcolor[static_cast<std::size_t>(handindex)]);
  handindex = (handindex + 1) % static_cast<int>(handcolor.size());
  SFXsound::PlaySound(kChangeSound);
}

void GamePlayHandler::Handle_Hand_Color_UI(int i) { HandleToolsSelection(m_Hand_Color_Panel_Content, i); }

void GamePlayHandler::BGChange() {
  // bgno counts from 1: the first press after Awake asks for picture 2, and a press at 5 returns
  // to 1. If the picture cannot be loaded, the number has still moved on and the old background
  // stays.
  bgno = bgno == static_cast<int>(Bglist.size()) ? 1 : bgno + 1;
  SFXsound::PlaySound(kChangeSound);
  const std::string name = "BG/NailSalon bg " + std::to_string(bgno);
  if (auto sprite = nails::LoadResource<engine::Sprite>(name, "Sprite"); sprite && backgroundimage)
    backgroundimage->SetSprite(sprite);
}

void GamePlayHandler::SoundOnNailChange() { SFXsound::PlaySound(kChangeSound); }

void GamePlayHandler::ShowNailSelection() {
  auto* rect = RectOf(m_Nail_Selection);
  if (!rect) return;
  SetActive(m_Nail_Selection, true);
  // Stops a hide still in progress, whose completion would switch the panel off after it was shown
  // again.
  tween::Kill(rect);
  tween::AnchorPosY(*rect, 200, 1);
}

void GamePlayHandler::HideNailSelection() {
  auto* rect = RectOf(m_Nail_Selection);
  if (!rect) return;
  ObjectRef panel = m_Nail_Selection;
  tween::Kill(rect);
  tween::AnchorPosY(*rect, -200, 1)->OnComplete([panel] {
    if (panel) panel->SetActive(false);
  });
}

void GamePlayHandler::NextState() {
  SetActive(m_Next_button, false);
  HideNailSelection();
  HandColorSelection(false);
  EnableClickDetection();
}

void GamePlayHandler::HandColorSelection(bool show) {
  auto* rect = RectOf(m_Hand_Color_Panel);
  if (show) {
    SetActive(m_Hand_Color_button, true);
    if (!rect) return;
    // A hide under way ends by switching the button off, so it is cancelled here to keep the
    // button that was just shown.
    tween::Kill(rect);
    // Starting from -350 each time gives a full slide in, even if an earlier slide was cut short
    // halfway.
    rect->SetAnchoredPosition({-350, rect->anchoredPosition().y});
    tween::AnchorPosX(*rect, 350, 1);
    return;
  }
  if (!rect) return;
  ObjectRef button = m_Hand_Color_button;
  tween::Kill(rect);
  tween::AnchorPosX(*rect, -350, 1)->OnComplete([button] {
    if (button) button->SetActive(false);
  });
}

// ---- zooming on a nail

void GamePlayHandler::StartNailColoring() { StartRoutine(ZoomOnNail(DetectClick::nail_Index)); }

void GamePlayHandler::ResetToolsForNewNail() {
  for (const ItemList* list : {&m_Color_Content, &m_Gradient_Content, &m_Glitter_Content})
    HandleToolsSelectionColoring(*list, 0);
  for (const ItemList* list : {&m_Pattern_Content, &m_Stickers_Content, &m_Stencil_Content})
    HandleToolsSelection(*list, 0);
  HandleToolsSelection(m_Tool_Selection_Content, 1);
  for (auto& scroll : m_Tool_Scrolls)
    if (scroll) scroll->SetHorizontalNormalizedPosition(0);
  isColoring = true;
  // With this flag cleared, the StickerCollider call that follows in ZoomOnNail turns the stickers
  // off for a new nail.
  _isstickerselected = false;
  m_Previous_Tool = m_Color;
  Drawing_Mode = 0;
  // Both calls are needed to keep palette and brush in step: SelectColor sets the paint, while
  // SelectColor_2 moves the highlight and plays the sound.
  SelectColor("#820000");
  SelectColor_2(0);
  HandlerSliders(false);
  if (m_Coloring) m_Coloring->ChangeBrushSize(12);
}

void GamePlayHandler::GlideView(Vec3 position, Vec3 rotation, float zoom) {
  const float d = defaultMoveDuration;
  if (backgroundimage) {
    engine::Transform& bg = backgroundimage->transform();
    // The background scales with the visible height so that it covers the same share of the view.
    // With a default zoom of 7.68, a zoom of 3.84 gives a scale of 0.5, and gliding back to the
    // default gives 1.
    tween::Scale(bg, zoom / m_Default_Camera_Zoom, d);
    tween::Move(bg, {position.x, position.y, 0}, d);
    tween::Rotate(bg, rotation, d);
  }
  if (!m_Main_Camera) return;
  engine::Ref<engine::Camera> camera = m_Main_Camera;
  tween::Move(camera->transform(), position, d);
  tween::Rotate(camera->transform(), rotation, d);
  tween::Float(
      camera->orthographicSize, zoom, d,
      [camera](float size) {
        if (camera) camera->orthographicSize = size;
      },
      camera.Get());
}

engine::Routine GamePlayHandler::ZoomOnNail(int n) {
  // An index outside the list ends the routine before any state is touched.
  if (n < 0 || n >= static_cast<int>(m_FingersList.size())) co_return;
  // A nail counts as visited from the press, whether or not any paint is put on it.
  isfingureselect[static_cast<std::size_t>(n)] = true;
  // Coming back to the nail visited last skips the reset, so its tool and paint settings stay as
  // they were left.
  if (n != previousindex) {
    previousindex = n;
    ResetToolsForNewNail();
  }
  StickerCollider(_isstickerselected);
  SetActive(m_Next_button, false);
  DisableClickDetection();
  HandleButtonState(false);
  // HandleButtonState(false) shows the eraser as it hides the main panel, so the eraser is hidden
  // again here until the zoom has finished.
  SetActive(eraser_obj, false);
  // This reference is used again after both waits, so m_FingersList must not be rebuilt while the
  // routine is running.
  const Finger& finger = m_FingersList[static_cast<std::size_t>(n)];
  GlideView(finger.cameraPosition, finger.cameraRotation, finger.cameraZoom);
  co_await engine::WaitForSeconds(defaultMoveDuration);
  // Up close the finger fills the view; the wall behind it would only cost a screenful of fill.
  if (backgroundimage) backgroundimage->SetEnabled(false);
  ShowToolsMenu();
  co_await engine::WaitForSeconds(1.0f / 3.0f);
  // The panel passed in is m_Previous_Tool itself, so nothing is deactivated and the tool used
  // last rises again.
  ActivateTool_2(m_Previous_Tool.Get());
  SetActive(m_Show_Hand_button, true);
  if (finger.fingerObject) {
    if (auto* canvas = finger.fingerObject->GetComponent<Coloring_Mesh>()) {
      // DetectClick switched this canvas off at the press; it comes back only now that the view
      // has stopped moving.
      canvas->SetEnabled(true);
      Coloring::Active_Instance = canvas;
    }
  }
  Showing_Hand = false;
  // Passing the stored flag back brings the brush buttons in line with it. When it is true,
  // BrushState also turns off any sticker colliders enabled above.
  IsColoring(isColoring);
  SetActive(m_mainpanel_Selection, false);
  SetActive(eraser_obj, true);
}

// ---- tools

void GamePlayHandler::ShowToolsMenu() {
  SetActive(m_Tool_Selection, true);
  if (auto* rect = RectOf(m_Tool_Selection)) {
    tween::Kill(rect);
    tween::AnchorPosY(*rect, 380, 1);
  }
  if (!m_Tools_Panel) return;
  m_Tools_Panel->SetActive(false);
  ObjectRef panel = m_Tools_Panel;
  // Drops an earlier delayed show still waiting. The new one is tied to the same transform, which
  // is what lets HideToolsMenu cancel it.
  tween::Kill(&m_Tools_Panel->transform());
  tween::DelayedCall(
      1,
      [panel] {
        if (panel) panel->SetActive(true);
      },
      &m_Tools_Panel->transform());
}

void GamePlayHandler::HideToolsMenu() {
  auto* rect = RectOf(m_Tool_Selection);
  if (!rect) return;
  ObjectRef bar = m_Tool_Selection;
  // A slide still under way (the bar rising, the brush column due) must not undo this.
  tween::Kill(rect);
  if (m_Tools_Panel) tween::Kill(&m_Tools_Panel->transform());
  tween::AnchorPosY(*rect, -200, 1)->OnComplete([bar] {
    if (bar) bar->SetActive(false);
  });
}

void GamePlayHandler::HandlerToolSelectionMenu(int i) { HandleToolsSelection(m_Tool_Selection_Content, i); }

void GamePlayHandler::ActivateTool(GameObject* panel, bool deactivatePrevious) {
  if (!panel) return;
  // Asking for the panel that is already current must not deactivate it, hence the comparison.
  if (deactivatePrevious && m_Previous_Tool && m_Previous_Tool.Get() != panel)
    DeactivateSingleTool(m_Previous_Tool.Get());
  // BackToHand does not clear this, so the next zoom on the same nail knows which panel to open.
  m_Previous_Tool = panel;
  engine::Log::Info("Tool Name " + panel->name());
  if (!panel->transform().isRect()) return;
  ObjectRef target = panel;
  tween::Kill(&panel->transform());
  // A hidden panel rises while still inactive and is switched on half a second later when it
  // arrives, so a cancelled rise leaves it hidden.
  tween::AnchorPosY(static_cast<engine::RectTransform&>(panel->transform()), 550, 0.5f)->OnComplete([target] {
    if (target) target->SetActive(true);
  });
}

void GamePlayHandler::ActivateTool_2(GameObject* panel) {
  ActivateTool(panel, true);
  for (auto& scroll : m_Tool_Scrolls)
    if (scroll) scroll->SetHorizontalNormalizedPosition(0);
}

void GamePlayHandler::DeactivateSingleTool(GameObject* panel) {
  if (!panel) return;
  panel->SetActive(false);
  // Its rise may still be under way, and would show it again when it lands.
  tween::Kill(&panel->transform());
  // The slide goes on after the panel is hidden, to bring it back down for its next rise.
  if (panel->transform().isRect())
    tween::AnchorPosY(static_cast<engine::RectTransform&>(panel->transform()), -250, 0.5f);
}

void GamePlayHandler::DeactivateAllTools() {
  for (const ObjectRef& panel : {m_Color, m_Gradient, m_Pattern, m_Glitter, m_Stickers, m_Stencil})
    DeactivateSingleTool(panel.Get());
}

void GamePlayHandler::ChangeDrawingMode(int mode) {
  // The argument numbers the tools in its own way, not as Drawing_Mode does: 1 and 2 both end with
  // Drawing_Mode 2, and 3 leaves Drawing_Mode unchanged.
  switch (mode) {
    case 0:
      SelectColor("#820000");
      SelectColor_2(0);
      break;
    case 1:
      SelectGradient(0);
      break;
    case 2:
      SelectGlitter(0);
      break;
    case 3:
      SelectPattern(0);
      break;
    default:
      break;
  }
}

void GamePlayHandler::SelectColor(const std::string& hex) {
  HandlerSliders(false);
  auto colour = nails::ParseHexColour(hex);
  // Text that does not parse as a colour still hides the sliders, but leaves the mode and the
  // paint as they were.
  if (!colour) return;
  Drawing_Mode = 0;
  if (m_Coloring) m_Coloring->SetPaintColor(*colour);
}

void GamePlayHandler::SelectColor_2(int i) {
  HandleToolsSelectionColoring(m_Color_Content, i);
  SFXsound::PlaySound(kOptionSound);
}

void GamePlayHandler::SelectGradient(int i) {
  Drawing_Mode = 2;
  HandlerSliders(false);
  HandleToolsSelectionColoring(m_Gradient_Content, i);
  const auto& textures = m_Texture_Data.m_Gradient_Textures;
  // With an index outside the list the mode has already changed, but no new picture is handed to
  // the painter.
  if (m_Coloring && i >= 0 && i < static_cast<int>(textures.size()) && textures[static_cast<std::size_t>(i)])
    m_Coloring->ReadCustomPatterns(*textures[static_cast<std::size_t>(i)]);
  SFXsound::PlaySound(kOptionSound);
}

void GamePlayHandler::SelectGlitter(int i) {
  // Gradients and glitters share mode 2; what differs is the picture given to ReadCustomPatterns.
  Drawing_Mode = 2;
  HandlerSliders(false);
  HandleToolsSelectionColoring(m_Glitter_Content, i);
  const auto& textures = m_Texture_Data.m_Glitter_Textures;
  if (m_Coloring && i >= 0 && i < static_cast<int>(textures.size()) && textures[static_cast<std::size_t>(i)])
    m_Coloring->ReadCustomPatterns(*textures[static_cast<std::size_t>(i)]);
  SFXsound::PlaySound(kOptionSound);
}

void GamePlayHandler::SelectPattern(int i) {
  GameObject* nail = TappedNail();
  const auto& patterns = m_Sticker_Stencil_Data.m_Patterns;
  if (!nail || i < 0 || i >= static_cast<int>(patterns.size())) return;
  // The loop walks a copy of the child list, so destroying children cannot disturb the iteration.
  // The tag set further down is how an earlier overlay is recognised.
  for (engine::Transform* child : std::vector<engine::Transform*>(nail->transform().children()))
    if (child->gameObject().CompareTag("Pattern")) engine::Destroy(&child->gameObject());
  auto& slot = PatternsList[static_cast<std::size_t>(std::clamp(DetectClick::nail_Index, 0, 4))];
  // Emptied before the new overlay is made, so a failed Instantiate does not leave the slot
  // pointing at the old one.
  slot = nullptr;
  HandlerSliders(false);
  GameObject* overlay = patterns[static_cast<std::size_t>(i)].Instantiate(&nail->transform());
  if (!overlay) {
    engine::Log::Error("Pattern " + std::to_string(i) + " could not be made");
    return;
  }
  overlay->SetTag("Pattern");
  overlay->transform().SetLocalPosition({0, 0.35f, -1});
  overlay->transform().SetLocalScale({0.65f, 0.65f, 0.65f});
  overlay->transform().SetLocalRotation(engine::Quat{});
  if (auto* sprite = overlay->GetComponent<engine::SpriteRenderer>())
    sprite->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  // PatternSelection inside this call finds the slot still empty and hides the scale slider, so
  // the lines that show the slider must come afterwards.
  HandleToolsSelection(m_Pattern_Content, i);
  slot = overlay;
  m_current_Pattern = overlay;
  if (m_Pattern_Scale_Slider) {
    // 0.65 matches the local scale given to the overlay above; setting it without notify keeps the
    // slider from reporting it as a change by the player.
    m_Pattern_Scale_Slider->SetValueWithoutNotify(0.65f);
    m_Pattern_Scale_Slider->gameObject().SetActive(true);
  }
  SFXsound::PlaySound(kOptionSound);
}

void GamePlayHandler::SelectEraser() {
  HandlerSliders(false);
  Drawing_Mode = 4;
}

void GamePlayHandler::AddStickers(int i) {
  GameObject* nail = TappedNail();
  const auto& stickers = m_Sticker_Stencil_Data.m_Stickers;
  if (!nail || i < 0 || i >= static_cast<int>(stickers.size())) return;
  // Worked out before the new sticker joins StickerList: -2 + add when the list is empty,
  // otherwise the lowest z in use + add.
  const float z = GetStickerUpperValue() + add;
  GameObject* sticker = stickers[static_cast<std::size_t>(i)].Instantiate(&nail->transform());
  if (!sticker) {
    engine::Log::Error("Sticker " + std::to_string(i) + " could not be made");
    return;
  }
  m_current_Sticker_Stencil = sticker;
  sticker->transform().SetLocalPosition({0, 0, z});
  sticker->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
  sticker->transform().SetLocalRotation(engine::Quat{});
  if (auto* sprite = sticker->GetComponent<engine::SpriteRenderer>())
    sprite->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  StickerList.push_back(sticker);
  // Runs once the sticker is current and its transform is set, so the sliders load angle 0 and
  // scale 0.1.
  HandlerSliders(true);
  HandleToolsSelection(m_Stickers_Content, i);
  SFXsound::PlaySound(kOptionSound);
}

void GamePlayHandler::AddStencil(int) {}

void GamePlayHandler::IsColoring(bool on) {
  isColoring = on;
  BrushState(on);
}

// Only stored here; ZoomOnNail reads it to decide the sticker colliders when the same nail is
// opened again.
void GamePlayHandler::IsStickerSelected(bool on) { _isstickerselected = on; }

void GamePlayHandler::RotateSticker(float degrees) {
  if (!m_current_Sticker_Stencil) return;
  // The angle replaces the old rotation rather than adding to it, so the slider's position and the
  // sticker's tilt correspond directly.
  m_current_Sticker_Stencil->transform().SetLocalEulerAngles({0, 0, degrees});
  engine::Log::Info("rotatesticker");
}

void GamePlayHandler::ScaleSlider(float scale) {
  if (m_current_Sticker_Stencil) m_current_Sticker_Stencil->transform().SetLocalScale({scale, scale, scale});
}

void GamePlayHandler::ScalePattern(float scale) {
  GameObject* nail = TappedNail();
  if (!nail) return;
  // Looked up by nail rather than through m_current_Pattern, so the slider acts on the nail that
  // was picked last. The clamp keeps the index within the five slots.
  const auto& slot = PatternsList[static_cast<std::size_t>(std::clamp(DetectClick::nail_Index, 0, 4))];
  if (slot) slot->transform().SetLocalScale({scale, scale, scale});
}

void GamePlayHandler::ChangeSliderValues(float rotation, float scale) {
  // Loading the handles without notify keeps them from setting off their own change handlers,
  // which could write back to the sticker being read.
  if (m_Rotation_Slider) m_Rotation_Slider->SetValueWithoutNotify(rotation);
  if (m_Scale_Slider) m_Scale_Slider->SetValueWithoutNotify(scale);
}

void GamePlayHandler::Nail_Polish_Previous(GameObject* pressed) {
  engine::Transform* parent = pressed ? pressed->transform().parent() : nullptr;
  // The list is found by position: the pressed button's parent, that parent's first child, then
  // its first child. Reordering those objects would make the buttons move something else.
  if (!parent || parent->childCount() == 0 || parent->GetChild(0)->childCount() == 0) return;
  engine::Transform* list = parent->GetChild(0)->GetChild(0);
  if (!list->isRect()) return;
  auto& rect = static_cast<engine::RectTransform&>(*list);
  rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vec2{650, 0});
}

void GamePlayHandler::Nail_Polish_Next(GameObject* pressed) {
  engine::Transform* parent = pressed ? pressed->transform().parent() : nullptr;
  if (!parent || parent->childCount() == 0 || parent->GetChild(0)->childCount() == 0) return;
  engine::Transform* list = parent->GetChild(0)->GetChild(0);
  if (!list->isRect()) return;
  auto& rect = static_cast<engine::RectTransform&>(*list);
  // The exact opposite of the step in Nail_Polish_Previous, so one press on each brings the list
  // back to where it was.
  rect.SetAnchoredPosition(rect.anchoredPosition() - engine::Vec2{650, 0});
}

// ---- back to the hand, and the end

void GamePlayHandler::ShowHand() {
  SFXsound::PlaySound("single nail complete chime");
  StartRoutine(BackToHand());
}

engine::Routine GamePlayHandler::BackToHand() {
  // Set at once, yet a press during the glide picks nothing, since the DetectClick components stay
  // disabled until EnableClickDetection below.
  Showing_Hand = true;
  StickerCollider(false);
  BrushState(false);
  if (m_Pattern_Scale_Slider) m_Pattern_Scale_Slider->gameObject().SetActive(false);
  SetActive(m_Show_Hand_button, false);
  HandlerSliders(false);
  DeactivateAllTools();
  HandleButtonState(false);
  // Hides the eraser that HandleButtonState(false) has just shown.
  SetActive(eraser_obj, false);
  HideToolsMenu();
  // ZoomOnNail switched the background off, so it must be drawn again before the view starts to
  // widen.
  if (backgroundimage) backgroundimage->SetEnabled(true);
  GlideView(m_Default_Camera_Position, m_Default_Camera_Rotation, m_Default_Camera_Zoom);
  co_await engine::WaitForSeconds(defaultMoveDuration);
  EnableClickDetection();
  HandleButtonState(true);
  // The Next button waits until each entry has been set by a zoom; a single unvisited nail keeps
  // it hidden.
  if (std::all_of(isfingureselect.begin(), isfingureselect.end(), [](bool b) { return b; })) {
    SetActive(m_mainpanel_Selection, true);
    SetActive(m_Next_button, true);
  }
}

void GamePlayHandler::ShowVictoryScreen() {
  SFXsound::PlaySound(kOptionSound);
  // The rule is tested here as well, so a call that comes too early plays the sound and changes
  // nothing else.
  if (!std::all_of(isfingureselect.begin(), isfingureselect.end(), [](bool b) { return b; })) return;
  SetActive(m_mainpanel_Selection, false);
  SetActive(m_Next_button, false);
  for (const Finger& finger : m_FingersList)
    if (finger.fingerObject)
      if (auto* click = finger.fingerObject->GetComponent<DetectClick>()) click->SetEnabled(false);
  if (!victoryscreen.empty()) SetActive(victoryscreen[0], true);
  StartRoutine(ClosingScene());
}

engine::Routine GamePlayHandler::ClosingScene() {
  if (GameObject* hand = GameObject::Find("Hand")) {
    // The hand jumps to a tilted pose low in the scene and then slides up to its final place. If
    // no object is named "Hand", the sounds and the victory animation still run.
    hand->transform().SetPosition({5, -11.58f, -1});
    hand->transform().SetEulerAngles({0, 0, 26});
    tween::Move(hand->transform(), {1.2f, -2.5f, -1}, 0.5f);
  }
  // The click falls at 0.2 s, inside the half-second slide, and the victory sound follows 1.2 s
  // after the start.
  co_await engine::WaitForSeconds(0.2f);
  SFXsound::PlaySound("camera click");
  co_await engine::WaitForSeconds(1.0f);
  SFXsound::PlaySound("final victory sound");
  GameFrame::VictoryAnim();
  engine::Log::Info("Requesting In App Review");
  // Read for the review prompt; asking for a review is left to the app's own rating flow.
  [[maybe_unused]] const int rated = engine::PlayerPrefs::GetInt("Rated_App", 0);
}

void GamePlayHandler::playsoundOnToolSelect() { SFXsound::PlaySound("Gameplay screen ui button click"); }

void GamePlayHandler::OnClick_ReplayButton() {
  engine::Log::Info("Replay Button Clicked");
  auto* plugin = VedeZerEdodoz::PluginManager::Instance();
  if (!plugin) return;
  plugin->PlaySound(VedeZerEdodoz::CommonSound::ButtonClick);
  plugin->SwitchSceneAndWait(VedeZerEdodoz::GameScene::GameScreen);
}

// ---- shared operations

void GamePlayHandler::HighlightBrush(int size) {
  ObjectRef chosen = size == 12   ? brush_small_obj
                     : size == 18 ? brush_medium_obj
                     : size == 24 ? brush_big_obj
                                  : nullptr;
  // Sizes other than 12, 18 and 24 have no button, so the present highlight is left as it is.
  if (!chosen) return;
  for (const ObjectRef& brush : {brush_small_obj, brush_medium_obj, brush_big_obj})
    if (brush)
      if (auto* image = brush->GetComponent<engine::Image>()) image->SetEnabled(brush == chosen);
}

void GamePlayHandler::BrushState(bool on) {
  for (const ObjectRef& brush : {brush_small_obj, brush_medium_obj, brush_big_obj}) SetActive(brush, on);
  // Showing the brushes turns sticker dragging off, so a stroke does not pick up a sticker. Hiding
  // them does not turn it back on; that takes a separate StickerCollider call.
  if (on) StickerCollider(false);
}

void GamePlayHandler::StickerCollider(bool on) {
  // Entries for destroyed stickers can stay in the list until GetStickerUpperValue clears them,
  // hence the null test.
  for (const ObjectRef& sticker : StickerList)
    if (sticker)
      if (auto* collider = sticker->GetComponent<engine::PolygonCollider2D>()) collider->SetEnabled(on);
  engine::Log::Info(std::string("sticker state ") + (on ? "True" : "False"));
}

void GamePlayHandler::HandleButtonState(bool on) {
  SetActive(m_mainpanel_Selection, on);
  // Panel and eraser are opposites here, while OnClickButtonState gives both the same state.
  SetActive(eraser_obj, !on);
}

void GamePlayHandler::OnClickButtonState(bool on) {
  SetActive(m_mainpanel_Selection, on);
  SetActive(eraser_obj, on);
}

void GamePlayHandler::EnableClickDetection() {
  for (const Finger& finger : m_FingersList) {
    if (!finger.fingerObject) continue;
    if (auto* click = finger.fingerObject->GetComponent<DetectClick>()) click->SetEnabled(true);
    if (auto* collider = finger.fingerObject->GetComponent<NailCollider>()) collider->SetEnabled(true);
  }
}

void GamePlayHandler::DisableClickDetection() {
  for (std::size_t i = 0; i < m_FingersList.size(); ++i) {
    const Finger& finger = m_FingersList[i];
    if (!finger.fingerObject) continue;
    if (auto* click = finger.fingerObject->GetComponent<DetectClick>()) click->SetEnabled(false);
    // The picked nail keeps its collider because OverANail needs something to hit when a sticker
    // is dropped; the others are turned off. This relies on nail_Index being set before the call.
    if (auto* collider = finger.fingerObject->GetComponent<NailCollider>())
      collider->SetEnabled(static_cast<int>(i) == DetectClick::nail_Index);
  }
}

void GamePlayHandler::HandlerSliders(bool show) {
  for (const auto& slider : {m_Scale_Slider, m_Rotation_Slider})
    if (slider) slider->gameObject().SetActive(show);
  // Hiding works without a current sticker; loading the values does not, so showing stops here
  // when there is none.
  if (!show || !m_current_Sticker_Stencil) return;
  engine::Transform& sticker = m_current_Sticker_Stencil->transform();
  // fmod keeps the sign, so a negative remainder is moved up by a turn: -30 becomes 330, and 390
  // becomes 30. The slider therefore gets a value from 0 up to 360.
  float angle = std::fmod(sticker.localEulerAngles().z, 360.0f);
  if (angle < 0) angle += 360;
  // Scale is read from x alone because ScaleSlider and AddStickers set the three axes alike.
  ChangeSliderValues(angle, sticker.localScale().x);
  engine::Log::Info("UpadteStickerScaleAndRotation " + std::to_string(angle));
}

void GamePlayHandler::DonotChangeRotation() {
  // Writes the slider's angle over the sticker's, so the slider must have been loaded from this
  // sticker first, as HandlerSliders(true) does.
  if (m_current_Sticker_Stencil && m_Rotation_Slider)
    m_current_Sticker_Stencil->transform().SetLocalEulerAngles({0, 0, m_Rotation_Slider->value()});
}

float GamePlayHandler::GetStickerUpperValue() {
  // Cleared first so that the loop below can use each entry without a null test.
  std::erase_if(StickerList, [](const ObjectRef& s) { return !s; });
  if (StickerList.empty()) return -2;
  // Despite its name this ends up as the lowest z: stickers at -2 and -2.5 give -2.5. Starting
  // from 0 means the result is never above 0.
  max = 0;
  for (const ObjectRef& sticker : StickerList) max = std::min(max, sticker->transform().localPosition().z);
  return max;
}

void GamePlayHandler::RemoveSticker(GameObject* sticker) {
  std::erase_if(StickerList, [sticker](const ObjectRef& s) { return s.Get() == sticker; });
}

void GamePlayHandler::HandleToolsSelectionColoring(const ItemList& list, int index) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    const bool selected = static_cast<int>(i) == index;
    engine::Transform& item = list[i]->transform();
    if (auto* own = list[i]->GetComponent<engine::Image>()) own->SetEnabled(false);
    for (int c = 0; c < item.childCount(); ++c) {
      // Child 0 shows in both states, child 1 only while the item is not selected, and later
      // children only while it is. With index 2, item 2 shows children 0 and 2 while item 3 shows
      // 0 and 1.
      const bool shown = c == 0 || (c == 1 ? !selected : selected);
      item.GetChild(c)->gameObject().SetActive(shown);
    }
  }
}

void GamePlayHandler::HandleToolsSelection(const ItemList& list, int index) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i])
      if (auto* frame = list[i]->GetComponent<engine::Image>())
        frame->SetEnabled(static_cast<int>(i) == index);
  // Each call decides the pattern slider afresh, so when several lists are refreshed in a row the
  // last one settles it.
  PatternSelection(list, index);
}

// The pattern list (its items carry two pictures) also brings up the overlay's scale slider.
void GamePlayHandler::PatternSelection(const ItemList& list, int) {
  if (!m_Pattern_Scale_Slider) return;
  // The list is recognised by its first item having exactly two children, so adding or removing a
  // child there would stop the slider from appearing.
  const bool patternList = !list.empty() && list[0] && list[0]->transform().childCount() == 2;
  const ObjectRef& overlay =
      PatternsList[static_cast<std::size_t>(std::clamp(DetectClick::nail_Index, 0, 4))];
  // An overlay must exist on the picked nail, otherwise the slider would have nothing to scale.
  // Any other list hides it.
  const bool show = patternList && TappedNail() && overlay;
  if (show) m_current_Pattern = overlay;
  m_Pattern_Scale_Slider->gameObject().SetActive(show);
}
