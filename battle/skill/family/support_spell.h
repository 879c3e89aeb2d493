// Support spells: green halos over a flat circle at the caster, then a glow and speed lines on one hero.
#pragma once

#include "battle/skill/family/glow.h"

namespace battle {

struct support_spell_skill {
  circle_preset circle{};
  double halo_delay = 300;
  show_site site = show_site::caster;  // of the glow and the speed lines
  glow_files files{};
};

void support_spell_launch(user_data ud, const support_spell_skill& show, point release_point,
                          point hurt_point, double scale);

// The same in two halves, for a spell that builds an object of its own between the glow and the speed lines.
void open_support_spell(user_data ud, const support_spell_skill& show, point release_point, point hurt_point);
void finish_support_spell(user_data ud, const support_spell_skill& show, point hurt_point, double scale);

}  // namespace battle
