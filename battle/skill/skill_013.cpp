// The caster charges in a red glow, and a fiery blast bursts on the opponent.
#include "battle/skill/family/glow_blast.h"

namespace battle::skill_013 {

constexpr glow_blast_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 11,
               .glow = red_glow,
               .stay_time = 4000,
               .still_ring = true,
               .launch_flash_scale = {4, 1.2}},
    .caster_halo = "halo_r",
    .files = red_huixue,
    .glow_rise = 150,
    .blast = {.first_halo = "halo2", .second_halo = "halo_b", .hit_delay = 200},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  glow_blast_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_013
