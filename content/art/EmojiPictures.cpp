/*
 * Registers the emoji sprites: one face per entry of the animal list, then a fixed set of fruit,
 * vehicles and other things. Each registration pairs an address and a 256 x 256 size with a
 * drawing function from EmojiWithHalo, which the registry can call later with a cairo context.
 */
#include "content/art/EmojiHalo.h"
#include "content/art/Pictures.h"
#include "content/data/AnimalList.h"

namespace content::art {
namespace {

// An emoji on a soft white halo, so it reads on any background colour.
content::bake::DrawPicture EmojiWithHalo(char32_t codepoint) {
  // The codepoint is captured by value, because the returned function outlives this call.
  return [codepoint](cairo_t* cr, int w, int h) {
    // At 256 pixels high, 0.84 makes the emoji about 215 pixels tall and leaves some halo around
    // it.
    EmojiOnHalo(cr, w, h, codepoint, 0.84, engine::Color{1, 1, 1, 0.7f});
  };
}

}  // namespace

void RegisterEmojiPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  // Addresses come from the animal data, so a new animal there gets its face here without further
  // edits.
  for (const auto& animal : content::data::Animals())
    r.RegisterPicture(content::data::AnimalFaceAddress(animal), sprites, {256, 256},
                      EmojiWithHalo(animal.emoji));

  r.RegisterPicture("Emoji_Apple.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F34E'));
  r.RegisterPicture("Emoji_Banana.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F34C'));
  r.RegisterPicture("Emoji_Strawberry.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F353'));
  r.RegisterPicture("Emoji_Watermelon.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F349'));
  r.RegisterPicture("Emoji_Car.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F697'));
  r.RegisterPicture("Emoji_Bus.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F68C'));
  r.RegisterPicture("Emoji_Train.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F682'));
  r.RegisterPicture("Emoji_Balloon.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F388'));
  r.RegisterPicture("Emoji_Rocket.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F680'));
  r.RegisterPicture("Emoji_Dino.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F996'));
  r.RegisterPicture("Emoji_Princess.png", sprites, {256, 256}, EmojiWithHalo(U'\U0001F478'));
}

}  // namespace content::art
