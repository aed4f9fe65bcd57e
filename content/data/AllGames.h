#pragma once
// Every game of the selection list, family by family, in list order.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::data {

const std::vector<GameInfo>& AllGames();
// The game of that name, or null.
const GameInfo* FindGame(const std::string& name);

}  // namespace content::data
