// Casts without a strike: an animation stands on a flat circle at the caster, in front of a red glow. Nothing
// is drawn at the opponent.
#pragma once

#include "battle/skill/show.h"

namespace battle {

void caster_only_launch(user_data ud, const circle_preset& circle, point release_point, double scale);

}  // namespace battle
