// What the game keeps of the messages of a battle, by the name of a header of the scripts.
#pragma once

#include <cstddef>

namespace game {

struct battle_messages {
  std::size_t shows_begun = 0;
};

}  // namespace game
