/*
 * Builds the whole nail salon as a tree of objects under one root and hands back that root. The
 * game component is added first, because the later steps store what they make in its fields:
 * textures and overlay builders, then the wall, the hand with its nails, the painter, the closing
 * photo and the interface. The nails all start on shape 0 and share one set of meshes, glosses and
 * masks. Positions are worked out in hand space and then shifted by the palm's middle, since the
 * hand object has its origin there.
 */
#include "content/games/nails/templates/NailSalonTemplate.h"

#include <cmath>
#include <memory>

#include "app/games/nails/Coloring.h"
#include "app/games/nails/Coloring_Mesh.h"
#include "app/games/nails/DetectClick.h"
#include "app/games/nails/Drag_Sticker_Stencil.h"
#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/NailCollider.h"
#include "app/games/nails/NailShader.h"
#include "app/games/nails/SFXsound.h"
#include "app/games/nails/Shades_Holder.h"
#include "app/games/nails/UpdateMask.h"
#include "app/games/nails/UpdateMesh.h"
#include "app/games/nails/UpdateShades.h"
#include "content/games/nails/NailsLayout.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace content::templates::nails {

using namespace engine;
using namespace content::games::nails;

namespace {

// Drawing order inside the salon: wall, photo backdrop, hand, then on each nail the
// polish, a pattern, the gloss and the stickers; the interface above everything.
constexpr int kWallOrder = -100, kPhotoOrder = -50, kHandOrder = 0, kNailOrder = 5, kPatternOrder = 6,
              kShadeOrder = 7, kStickerOrder = 8, kCanvasOrder = 20;
// The palm's middle, where the hand turns in the closing photo (hand space).
constexpr Point kPalmCentre{0, 4.5f};
constexpr float kPixelsPerUnit = 125;  // the density every baked sprite is cut at

// With no current world, or no such texture in the catalog, this logs a warning and returns null,
// so the result has to be tested before it is read.
std::shared_ptr<Texture2D> Texture(const std::string& address) {
  auto* world = World::CurrentOrNull();
  auto tex = world ? world->GetSystem<AssetCatalog>().LoadNow<Texture2D>(address) : nullptr;
  if (!tex) Log::Warning("Texture " + address + " is missing");
  return tex;
}

// Position and scale stay as created; a caller that needs others sets them on the returned
// sprite's transform.
SpriteRenderer* Sprite(Transform& parent, const std::string& name, const std::string& picture, int order) {
  GameObject* go = GameObject::Create(name, &parent);
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->SetSprite(content::ui::Picture(picture));
  sprite->SetSortingOrder(order);
  return sprite;
}

// A nail mesh: a fan from the middle of the nail out to its outline, texture coordinates
// spread evenly over the nail's box.
std::shared_ptr<Mesh> NailMesh(int shape) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::string("Nail ") + ShapeName(shape);
  auto uv = [](Point p) {
    // Maps the nail's box to 0..1 both ways: x = -kNailHalfWidth gives 0, x = 0 gives 0.5, y =
    // kNailTop gives 1.
    return Vec2{(p.x + kNailHalfWidth) / (2 * kNailHalfWidth),
                (p.y - kNailBottom) / (kNailTop - kNailBottom)};
  };
  // The hub of the fan. A straight line from here to each outline point has to stay inside the
  // nail, otherwise triangles would fold over one another.
  const Point centre{0, 0.35f};
  mesh->vertices.push_back({centre.x, centre.y, 0});
  mesh->uv.push_back(uv(centre));
  const std::vector<Point> outline = NailOutline(shape);
  for (Point p : outline) {
    mesh->vertices.push_back({p.x, p.y, 0});
    mesh->uv.push_back(uv(p));
  }
  const auto n = static_cast<std::uint32_t>(outline.size());
  // Vertex 0 is the hub and outline point i is vertex 1 + i. The modulo closes the fan: with 4
  // outline points the triangles are (0,1,2), (0,2,3), (0,3,4) and (0,4,1).
  for (std::uint32_t i = 0; i < n; ++i) {
    mesh->triangles.push_back(0);
    mesh->triangles.push_back(1 + i);
    mesh->triangles.push_back(1 + (i + 1) % n);
  }
  mesh->RecalculateBounds();
  return mesh;
}

// One set serves all five nails, which is why the holders are shared pointers. The two textures
// load as soon as the struct is created, and either may be null at that point.
struct NailAssets {
  std::shared_ptr<MeshHolder> meshes = std::make_shared<MeshHolder>();
  std::shared_ptr<Shades_Holder> shades = std::make_shared<Shades_Holder>();
  std::shared_ptr<Texture2D> bare = Texture("NailsBareNail.png");
  std::shared_ptr<Texture2D> mask = Texture("NailsNailMask.png");
};

NailAssets LoadNailAssets() {
  NailAssets a;
  // The three lists grow together, so index s means the same shape in meshes, glosses and masks.
  for (int s = 0; s < kShapeCount; ++s) {
    a.meshes->m_Nail_Meshes.push_back(NailMesh(s));
    a.shades->m_Shades.push_back(content::ui::Picture(ShadeAddress(s)));
    a.shades->m_Mask.push_back(content::ui::Picture(MaskAddress(s)));
  }
  // BuildNail reads the bare texture without a test, so a missing picture is replaced by a new
  // texture of the nail's size. The mask gets no substitute: when it is null, BuildNail leaves the
  // material's mask texture unset.
  if (!a.bare) a.bare = std::make_shared<Texture2D>(kNailTexWidth, kNailTexHeight);
  return a;
}

// One finger's nail: the painted mesh with its collider, the gloss and the mask, all
// following the chosen shape.
GameObject* BuildNail(Transform& hand, int index, const NailAssets& a) {
  const FingerLayout& f = Fingers()[static_cast<std::size_t>(index)];
  GameObject* nail = GameObject::Create(f.name, &hand);
  // The layout gives the nail's origin in hand space, but the parent's origin is the palm's
  // middle, so that offset is taken away here. It cancels the one BuildHand adds to the hand's
  // position.
  const Point at = NailOrigin(f) - kPalmCentre;
  nail->transform().SetLocalPosition({at.x, at.y, 0});
  nail->transform().SetLocalEulerAngles({0, 0, FingerTilt(f)});
  nail->transform().SetLocalScale({f.nailScale, f.nailScale, 1});
  // Mesh, collider, gloss and mask must begin on the same shape index; otherwise the touch area
  // and the picture would disagree until a shape is chosen.
  nail->AddComponent<MeshFilter>()->mesh = a.meshes->m_Nail_Meshes[0];
  auto* renderer = nail->AddComponent<MeshRenderer>();
  renderer->SetSortingOrder(kNailOrder);
  auto material = ::nails::MakeNailMaterial();
  material->SetTexture(Coloring_Mesh::m_TargetTexture, a.bare->texture());
  if (a.mask) material->SetTexture(Coloring_Mesh::m_MaskTexture, a.mask->texture());
  renderer->SetMaterial(material);
  nail->AddComponent<NailCollider>()->sharedMesh = a.meshes->m_Nail_Meshes[0];
  auto* canvas = nail->AddComponent<Coloring_Mesh>();
  canvas->m_Nail_Sprite = a.bare;
  canvas->m_Nail_Mask = a.mask;
  nail->AddComponent<DetectClick>()->index = index;
  nail->AddComponent<UpdateMesh>()->m_Mesh_Data = a.meshes;

  // Gloss and mask are drawn over the nail's box: centred on it, scaled to its width.
  const float boxWidth = 2 * kNailHalfWidth, boxMiddle = (kNailTop + kNailBottom) / 2;
  SpriteRenderer* shade = Sprite(nail->transform(), "Shade", ShadeAddress(0), kShadeOrder);
  // At scale 1 a sprite is its pixel width / kPixelsPerUnit units wide. A picture 250 pixels wide
  // is 2 units wide, so it gets the scale boxWidth / 2. The same scale goes on both axes to keep
  // the picture's proportions.
  const float shadeScale = boxWidth / (kShadePixelsWide / kPixelsPerUnit);
  shade->transform().SetLocalPosition({0, boxMiddle, 0});
  shade->transform().SetLocalScale({shadeScale, shadeScale, 1});
  shade->gameObject().AddComponent<UpdateShades>()->m_Shades_Data = a.shades;
  GameObject* mask = GameObject::Create("Mask", &nail->transform());
  const float maskScale = boxWidth / (kMaskPixelsWide / kPixelsPerUnit);
  mask->transform().SetLocalPosition({0, boxMiddle, 0});
  mask->transform().SetLocalScale({maskScale, maskScale, 1});
  mask->AddComponent<SpriteMask>()->SetSprite(a.shades->m_Mask[0]);
  mask->AddComponent<UpdateMask>()->m_Shades_Data = a.shades;
  return nail;
}

// Where the camera goes to show a nail: upright, the nail filling the middle of the
// screen above the tool bar.
Finger FingerView(GameObject* nail) {
  // The layout is found by the name BuildNail gave the object, so the nail has to carry a name
  // from Fingers(): the lines below read the layout without a test.
  const FingerLayout* layout = nullptr;
  for (const FingerLayout& f : Fingers())
    if (nail->name() == f.name) layout = &f;
  Finger finger;
  finger.fingerObject = nail;
  const float tilt = FingerTilt(*layout);
  const float height = (kNailTop - kNailBottom) * layout->nailScale;
  finger.cameraZoom = height * 1.02f;
  const float radians = tilt * 3.14159265f / 180;
  // The nail's own up direction after the tilt: 0 degrees gives (0, 1) and 90 degrees gives (-1,
  // 0).
  const Vec2 up{-std::sin(radians), std::cos(radians)};
  const Point origin = kHandPosition + NailOrigin(*layout);
  // centreUp leads from the nail's origin to its middle; lift moves the camera back down along the
  // nail, so the nail appears higher on the screen. With a nail scale of 1 and a zoom of 2 the sum
  // is 0.35 - 0.48, which puts the camera 0.13 below the origin.
  const float centreUp = 0.35f * layout->nailScale, lift = 0.24f * finger.cameraZoom;
  finger.cameraPosition = {origin.x + up.x * (centreUp - lift), origin.y + up.y * (centreUp - lift), -10};
  finger.cameraRotation = {0, 0, tilt};
  return finger;
}

GameObject* BuildSticker(Transform* parent, int i) {
  SpriteRenderer* sprite =
      Sprite(*parent, Stickers()[static_cast<std::size_t>(i)].name, StickerAddress(i), kStickerOrder);
  GameObject& go = sprite->gameObject();
  // A rough disc inside the sticker's picture.
  std::vector<Vec2> disc;
  // Twelve points 30 degrees apart: k = 0 is (radius, 0) and k = 3 is (0, radius).
  for (int k = 0; k < 12; ++k) {
    const float a = k * 2 * 3.14159265f / 12;
    disc.push_back({kStickerRadius * std::cos(a), kStickerRadius * std::sin(a)});
  }
  go.AddComponent<PolygonCollider2D>()->SetPoints(disc);
  go.AddComponent<Drag_Sticker_Stencil>();
  return &go;
}

GameObject* BuildPattern(Transform* parent, int i) {
  SpriteRenderer* sprite =
      Sprite(*parent, PatternNames()[static_cast<std::size_t>(i)], PatternAddress(i), kPatternOrder);
  return &sprite->gameObject();
}

void FillData(GamePlayHandler& game) {
  // The lists follow the order of the layout tables, because the interface's buttons pass a table
  // index to the game. A texture that fails to load is still added, as null, which keeps later
  // indices in place.
  for (int i = 0; i < static_cast<int>(Gradients().size()); ++i)
    game.m_Texture_Data.m_Gradient_Textures.push_back(Texture(GradientAddress(i)));
  for (int i = 0; i < static_cast<int>(Glitters().size()); ++i)
    game.m_Texture_Data.m_Glitter_Textures.push_back(Texture(GlitterAddress(i)));
  // No sticker is built here: each entry holds an address and a function that makes the sticker
  // under a given parent when called. The index is captured by value, since the loop variable is
  // gone by then.
  for (int i = 0; i < static_cast<int>(Stickers().size()); ++i)
    game.m_Sticker_Stencil_Data.m_Stickers.push_back(
        ObjectTemplate{StickerAddress(i), [i](Transform* p) { return BuildSticker(p, i); }});
  for (int i = 0; i < static_cast<int>(PatternNames().size()); ++i)
    game.m_Sticker_Stencil_Data.m_Patterns.push_back(
        ObjectTemplate{PatternAddress(i), [i](Transform* p) { return BuildPattern(p, i); }});
}

void BuildHand(Transform& root, GamePlayHandler& game) {
  NailAssets assets = LoadNailAssets();
  game.m_Mesh_Data = *assets.meshes;
  // "Hand" turns about the palm's middle; its picture is drawn 96 pixels a unit and spans
  // x -4.25 .. 3.15, y -0.6 .. 10.5 of hand space.
  GameObject* hand = GameObject::Create("Hand", &root);
  // With this position a point p of hand space lands at kHandPosition + p, while the object still
  // turns about the palm.
  const Point at = kHandPosition + kPalmCentre;
  hand->transform().SetPosition({at.x, at.y, 0});
  SpriteRenderer* picture = Sprite(hand->transform(), "HandPicture", "NailsHand.png", kHandOrder);
  // Sprites are shown at 125 pixels a unit, so this one is enlarged by 125 / 96, about 1.30.
  const float handScale = kPixelsPerUnit / 96.0f;
  // The middle of the picture's span is (-4.25 + 3.15) / 2 = -0.55 and (-0.6 + 10.5) / 2 = 4.95;
  // measured from the palm that becomes (-0.55, 0.45).
  picture->transform().SetLocalPosition({-0.55f - kPalmCentre.x, 4.95f - kPalmCentre.y, 0});
  picture->transform().SetLocalScale({handScale, handScale, 1});
  game.m_Hand_Sprite = picture;
  // Must keep the order of Fingers(): the position here also picks the layout and the nail's click
  // index.
  Finger* fingers[5] = {&game.m_Thumb, &game.m_Index, &game.m_Middle, &game.m_Ring, &game.m_Pinky};
  for (int i = 0; i < 5; ++i) *fingers[i] = FingerView(BuildNail(hand->transform(), i, assets));
}

Canvas* CameraCanvas(Transform& parent, const std::string& name) {
  Canvas* canvas = content::ui::CanvasRoot(&parent, name, kCanvasOrder);
  // Without a main camera the canvas keeps the mode it was created with. With the camera at z -10,
  // where FingerView puts it, the plane lies at z -5, in front of the salon at z 0.
  if (Camera* camera = Camera::main()) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
  }
  return canvas;
}

void BuildClosingPhoto(Transform& root, GamePlayHandler& game) {
  GameObject* photo = GameObject::Create("VictoryScreen", &root);
  // Drawn at half the screen's pixels, shown over the whole view.
  Sprite(photo->transform(), "PhotoBackdrop", "NailsPhotoBackdrop.png", kPhotoOrder)
      ->transform()
      .SetLocalScale({2, 2, 1});
  BuildClosingInterface(CameraCanvas(photo->transform(), "PhotoCanvas")->transform(), game);
  // Hidden once its contents are in place. The photo has no hand of its own: the backdrop's order
  // lies between wall and hand, so the salon's hand shows in front of it.
  photo->SetActive(false);
  game.victoryscreen.push_back(photo);
}

}  // namespace

GameObject* BuildNailSalon(Transform* parent) {
  GameObject* root = GameObject::Create("NailSalon", parent);
  auto* game = root->AddComponent<GamePlayHandler>();
  FillData(*game);

  GameObject* sfx = GameObject::Create("SFXsound", &root->transform());
  sfx->AddComponent<AudioSource>();
  sfx->AddComponent<SFXsound>();

  SpriteRenderer* wall = Sprite(root->transform(), "Background", "", kWallOrder);
  wall->SetSprite(content::ui::Picture("BG/NailSalon bg 1.png"));
  game->backgroundimage = wall;
  BuildHand(root->transform(), *game);
  game->m_Coloring = GameObject::Create("Painter", &root->transform())->AddComponent<Coloring>();
  BuildClosingPhoto(root->transform(), *game);

  Canvas* canvas = CameraCanvas(root->transform(), "SalonCanvas");
  game->_canvas = canvas;
  BuildSalonInterface(canvas->transform(), *game);
  return root;
}

}  // namespace content::templates::nails
