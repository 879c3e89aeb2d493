// The engine's round of every script: each begins its show once.
#include <cstddef>
#include <utility>

#include "battle/catalogue.h"
#include "battle/messages.h"  // the game's own

std::pair<std::size_t, std::size_t> play_every_script() {
  game::battle_messages messages;
  const battle::user_data ud{&messages};
  for (const battle::script& script : battle::catalogue()) {
    script.obj_preload(ud);
    script.obj_init(ud);
    if (script.obj_creat) script.obj_creat(ud, 320, 480, 1, 0, 0, 1, 1, 1);
    if (script.obj_launch) script.obj_launch(ud, 160, 600, 480, 560, 0.8);
    if (script.hero) script.hero->obj_skill(ud, 1, 160, 600, 0.8);
  }
  return {messages.shows_begun, battle::catalogue().size()};
}
