// The caster charges in a purple glow, and a purple blast bursts on the opponent.
#include "battle/skill/family/glow_blast.h"

namespace battle::skill_122 {

constexpr glow_blast_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 4,
               .stay_time = 4000,
               .still_ring = true,
               .base_scale = 0.9,
               .launch_flash_scale = {2, 2}},
    .caster_halo = "halo2",
    .files = {"partical/par_huixue1_zi.xml", "partical/par_huixue2_zi.xml"},
    .glow_rise = 80,
    .blast = {.first_halo = "halo2hit",
              .second_halo = "halo2hit",
              .burst = "effect/eff_bo_zi",
              .ring_file = "partical/par_zi_quan.xml"},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  glow_blast_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_122
