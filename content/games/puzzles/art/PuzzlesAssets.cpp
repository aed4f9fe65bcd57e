/*
 * Gathers the family's baked assets in one registry: the two picture sets first, then the sounds,
 * each pairing an address with the function that synthesises it. The run-time templates look
 * assets up by these same addresses, so a name changed here must change there too.
 */
#include <string>

#include "content/bake/AssetRegistry.h"
#include "content/games/puzzles/PuzzlesArtList.h"
#include "content/games/puzzles/PuzzlesGames.h"
#include "content/games/puzzles/art/PuzzlesPictures.h"
#include "content/games/puzzles/sound/PuzzlesSounds.h"

namespace content::games::puzzles {

void RegisterAssets(bake::AssetRegistry& r) {
  content::art::RegisterDotPictures(r);
  content::art::RegisterPiecePuzzlePictures(r);
  const bake::Labels audio = {"Audios"};
  r.RegisterSound("JoinTheDots Music.wav", audio, sound::DotsTune);
  r.RegisterSound("Puzzle Music.wav", audio, sound::PuzzleTune);
  // The dot game's template loops to the same kDotCheers, so every cheer it asks for is
  // registered.
  for (int step = 0; step < kDotCheers; ++step)
    r.RegisterSound(DotCheerAddress(step), audio, [step] { return sound::DotsCheer(step); });
  r.RegisterSound("PiecePick.wav", audio, sound::PiecePick);
  r.RegisterSound("PieceSnap.wav", audio, sound::PieceSnap);
  r.RegisterSound("PieceWobble.wav", audio, sound::PieceWobble);
  r.RegisterSound("PieceBuzz.wav", audio, sound::PieceBuzz);
}

}  // namespace content::games::puzzles
