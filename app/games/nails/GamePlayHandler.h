#pragma once
// The nail salon: a hand with five nails in front of a salon backdrop. In the hand view
// the child picks a skin tone, a nail shape and a backdrop and taps a nail; the camera
// glides onto that nail, the tool bar rises and the child paints it (the painter is
// Coloring), lays a pattern over it and places stickers that can be dragged, scaled and
// turned. A button brings the hand back; once every nail has been visited a button opens
// the closing scene. Nothing is kept: leaving or replaying starts afresh.
//
// Every public operation is bound to a button or slider of the template.
#include <array>
#include <string>
#include <vector>

#include "app/games/nails/Coloring.h"
#include "app/games/nails/Finger.h"
#include "app/games/nails/MeshHolder.h"
#include "app/games/nails/Sticker_Stencil_Holder.h"
#include "app/games/nails/Texture_Holder.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Camera;
class Canvas;
class ScrollRect;
class Slider;
}  // namespace engine

class GamePlayHandler : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ItemList = std::vector<ObjectRef>;

  // --- shared game state (every start of the game begins with these values)
  static engine::Ref<GamePlayHandler> Instance;
  static bool Showing_Hand;
  static bool isColoring;
  static int Drawing_Mode;
  static int Mesh_Index;
  static constexpr int Max_Mesh_Index = 4;
  static engine::Event<> OnMeshChange;

  static constexpr float m_Default_Camera_Zoom = 7.68f;
  static constexpr float defaultMoveDuration = 1.0f;
  const engine::Vec3 m_Default_Camera_Position{0, 0, -10};
  const engine::Vec3 m_Default_Camera_Rotation{0, 0, 0};
  const float add = -0.0001f;  // a sticker this much nearer the camera comes to the front

  // --- set on the template
  Texture_Holder m_Texture_Data;
  Sticker_Stencil_Holder m_Sticker_Stencil_Data;
  MeshHolder m_Mesh_Data;
  Finger m_Thumb, m_Index, m_Middle, m_Ring, m_Pinky;
  ObjectRef m_Hand_Color_button, m_Hand_Color_Panel, m_Show_Hand_button, m_Next_button;
  ObjectRef m_Nail_Selection, m_Tool_Selection, m_mainpanel_Selection, m_Tools_Panel, eraser_obj;
  ObjectRef brush_small_obj, brush_medium_obj, brush_big_obj;
  ObjectRef m_Color, m_Gradient, m_Pattern, m_Glitter, m_Stickers, m_Stencil;
  engine::Ref<engine::Slider> m_Scale_Slider, m_Rotation_Slider, m_Pattern_Scale_Slider;
  ItemList m_Color_Content, m_Gradient_Content, m_Pattern_Content, m_Glitter_Content, m_Stickers_Content,
      m_Stencil_Content, m_Nail_Selection_Content, m_Tool_Selection_Content, m_Hand_Color_Panel_Content;
  std::vector<engine::Ref<engine::ScrollRect>> m_Tool_Scrolls;  // scrolled back to their start per nail
  engine::Ref<engine::SpriteRenderer> m_Hand_Sprite;
  engine::Ref<Coloring> m_Coloring;
  engine::Ref<engine::SpriteRenderer> backgroundimage;
  std::vector<ObjectRef> victoryscreen;
  engine::Ref<engine::Canvas> _canvas;

  // --- play state
  std::vector<Finger> m_FingersList;
  std::array<bool, 5> isfingureselect{};
  int previousindex = -1;
  std::vector<std::string> handcolor{"#D7BBBB", "#876E6E", "#FFFFFF"};
  int handindex = 0;
  std::vector<int> Bglist;
  int bgno = 1;
  std::array<ObjectRef, 5> PatternsList{};
  std::vector<ObjectRef> StickerList;
  ObjectRef m_current_Sticker_Stencil;
  ObjectRef m_current_Pattern;
  ObjectRef m_Previous_Tool;
  bool _isstickerselected = false;
  float max = 0;
  engine::Ref<engine::Camera> m_Main_Camera;

  // --- the hand view
  void UpdateMesh(int i);
  void UpdateMesh_2();
  void Change_Hand_Color(const std::string& hex);
  void Change_Hand_Color_2();
  void Handle_Hand_Color_UI(int i);
  void BGChange();
  void SoundOnNailChange();
  void ShowNailSelection();
  void HideNailSelection();
  void NextState();
  // --- tools
  void ShowToolsMenu();
  void HideToolsMenu();
  void HandlerToolSelectionMenu(int i);
  void ActivateTool_2(engine::GameObject* panel);
  void DeactivateAllTools();
  void ChangeDrawingMode(int mode);
  void SelectColor(const std::string& hex);
  void SelectColor_2(int i);
  void SelectGradient(int i);
  void SelectGlitter(int i);
  void SelectPattern(int i);
  void SelectEraser();
  void AddStickers(int i);
  void AddStencil(int i);
  void IsColoring(bool on);
  void IsStickerSelected(bool on);
  void RotateSticker(float degrees);
  void ScaleSlider(float scale);
  void ScalePattern(float scale);
  void ChangeSliderValues(float rotation, float scale);
  void Nail_Polish_Previous(engine::GameObject* pressed);
  void Nail_Polish_Next(engine::GameObject* pressed);
  // --- flow
  void ShowHand();
  void ShowVictoryScreen();
  void playsoundOnToolSelect();
  void OnClick_ReplayButton();

  // --- shared with the painter and the stickers
  void HighlightBrush(int size);
  void BrushState(bool on);
  void StickerCollider(bool on);
  void HandleButtonState(bool on);
  void OnClickButtonState(bool on);
  void EnableClickDetection();
  void DisableClickDetection();
  void HandColorSelection(bool show);
  void ActivateTool(engine::GameObject* panel, bool deactivatePrevious);
  void DeactivateSingleTool(engine::GameObject* panel);
  void HandlerSliders(bool show);
  void DonotChangeRotation();
  float GetStickerUpperValue();
  void RemoveSticker(engine::GameObject* sticker);
  static void HandleToolsSelectionColoring(const ItemList& list, int index);
  void HandleToolsSelection(const ItemList& list, int index);

  // Back to the values every start of the game begins with.
  static void ResetSharedState();
  std::string TypeName() const override { return "GamePlayHandler"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdates() const override { return false; }

 private:
  void StartNailColoring();
  engine::Routine ZoomOnNail(int n);
  engine::Routine BackToHand();
  engine::Routine ClosingScene();
  void ResetToolsForNewNail();
  void GlideView(engine::Vec3 position, engine::Vec3 rotation, float zoom);
  void SetActive(const ObjectRef& object, bool on);
  engine::RectTransform* RectOf(const ObjectRef& object) const;
  engine::GameObject* TappedNail() const;
  void PatternSelection(const ItemList& list, int index);

  std::uint64_t _nailClickSubscription = 0;
};
