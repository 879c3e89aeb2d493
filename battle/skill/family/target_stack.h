// Target stacks: an upright circle opens at the caster, and three animations pile up on the opponent.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct target_stack_skill {
  circle_preset circle{};
  std::optional<color> tint{};  // of all three animations
  moments shakes{600};
};

void target_stack_launch(user_data ud, const target_stack_skill& show, point release_point, point hurt_point,
                         double scale);

}  // namespace battle
