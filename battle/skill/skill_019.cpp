// Flowers bloom on the caster and throw a stream of bolts; blue light flares at both heroes.
#include "battle/skill/family/bloom.h"

namespace battle::skill_019 {

constexpr bolt_bloom_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 8,
               .glow = blue_glow,
               .stay_time = 4200,
               .base_glow_scale = 1.3,
               .launch_flash_scale = {2, 2}},
    .halo = "halo_b",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  bolt_bloom_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_019
