// Flowers bloom on the caster and throw a stream of bolts; pink light flares at both heroes.
#include "battle/skill/family/bloom.h"

namespace battle::skill_121 {

constexpr bolt_bloom_skill show{
    .circle = {.circle_form = form::flat, .circle_set = 4, .stay_time = 4200, .still_ring = true},
    .circle_start = 0,
    .halo = "halo_p",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  bolt_bloom_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_121
