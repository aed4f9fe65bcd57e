/*
 * Turns bake entries into the manifest's JSON text: an entry becomes one object, and the objects
 * go into an array inside a versioned document. The ordered JSON type keeps keys in insertion
 * order, so the order of the assignments is the order in the text.
 */
#include "content/bake/Manifest.h"

#include <nlohmann/json.hpp>

namespace content::bake {
namespace {

using Json = nlohmann::ordered_json;

Json EntryJson(const BakeEntry& e) {
  Json j;
  j["address"] = e.address;
  j["labels"] = e.labels;
  j["type"] = e.type;
  j["path"] = e.path;
  if (e.size.width > 0) {
    j["width"] = e.size.width;
    j["height"] = e.size.height;
  }
  if (e.sprite) {
    j["pixelsPerUnit"] = e.sprite->pixelsPerUnit;
    j["pivot"] = Json{{"x", e.sprite->pivot.x}, {"y", e.sprite->pivot.y}};
    if (e.sprite->border) {
      const SpriteBorder& b = *e.sprite->border;
      j["border"] = Json{{"left", b.left}, {"bottom", b.bottom}, {"right", b.right}, {"top", b.top}};
    }
  }
  // For an entry with both a size and a film, the film's width and height replace the values set
  // above but keep their place in the object.
  if (e.film) {
    j["width"] = e.film->width;
    j["height"] = e.film->height;
    j["frameRate"] = e.film->frameRate;
    j["duration"] = e.film->duration;
  }
  return j;
}

}  // namespace

std::string ManifestText(const std::vector<const BakeEntry*>& entries) {
  Json list = Json::array();
  for (const BakeEntry* e : entries) list.push_back(EntryJson(*e));
  Json doc;
  doc["version"] = 1;
  doc["assets"] = std::move(list);
  return doc.dump(2) + "\n";
}

}  // namespace content::bake
