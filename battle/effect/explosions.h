// The explosion effects: a tinted one-shot animation, a short burst of particles, or both, at one point of
// the battle root. "baozha" is an explosion, "dian" its dots and "shu" its rays.
#pragma once

#include <string_view>

#include "battle/short_list.h"
#include "battle/values.h"

namespace battle::explosions {

struct burst_effect {
  std::string_view burst_anim{};                    // may be absent
  short_list<std::string_view, 4> emitter_files{};  // the first emits for 200 ms, the others for 100
  int draw_layer = 4;
  double end = 500;
};

inline constexpr burst_effect eff_bo_yellow{
    .burst_anim = "bettle_4",
    .emitter_files = {"partical/par_baozha.xml", "partical/par_baozha_dian.xml",
                      "partical/par_baozha_dian1.xml", "partical/par_baozha_shu.xml"},
    .draw_layer = 3,
};

inline constexpr burst_effect eff_bo_02{.burst_anim = "bettle_4_2", .end = 0};

inline constexpr burst_effect eff_bo_05{
    .emitter_files = {"partical/par_baozha2.xml", "partical/par_baozha2_dian.xml",
                      "partical/par_baozha2_dian1.xml", "partical/par_baozha2_shu.xml"},
};

inline constexpr burst_effect eff_bo_06{
    .emitter_files = {"partical/par_baozha3.xml", "partical/par_baozha3_dian.xml",
                      "partical/par_baozha3_dian1.xml", "partical/par_baozha3_shu.xml"},
};

inline constexpr burst_effect eff_bo_zi{
    .emitter_files = {"partical/zi_baozha1.xml", "partical/zi_baozha1_dian.xml",
                      "partical/zi_baozha1_dian1.xml", "partical/zi_baozha1_shu.xml"},
};

// The scale and the tint reach only the animation.
void play(user_data ud, const burst_effect& effect, point at, double scale, color tint);

template <const burst_effect& Effect>
void obj_creat(user_data ud, double posx, double posy, double scale, double /*time*/, double /*ismirror*/,
               double color_r, double color_g, double color_b) {
  play(ud, Effect, {posx, posy}, scale, {color_r, color_g, color_b});
}

}  // namespace battle::explosions
