// Glaring eyes: a shadow swells out of the caster, and a pair of eyes flares at the release point.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct glaring_eyes_skill {
  circle_preset circle{};
  std::string_view eye_image{};
  std::string_view emitter_file{};
};

// "begin", and all that is seen. A skill may add objects of its own before it finishes the show.
void open_glaring_eyes(user_data ud, const glaring_eyes_skill& show, point release_point);
// "hit" and "end". The circle outlasts both.
void finish_glaring_eyes(user_data ud);

}  // namespace battle
