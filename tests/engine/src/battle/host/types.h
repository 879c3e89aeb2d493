// The game's own words for a battle's host, by the name of a header of the scripts.
#pragma once

namespace game {

enum class facing { right = 1, left = -1 };

}  // namespace game
