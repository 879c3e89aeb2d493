// The magic circle that nearly every skill opens: a stack of spinning rings that grows with an overshoot,
// holds and shrinks away. Three additive images stand around it: a prelude that pulses before it grows, a
// glow that spreads three times while it holds, and a flash that lights once when it has reached its size.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "battle/keys.h"
#include "battle/objects.h"

namespace battle {

enum class form {
  flat,     // lies on the ground, s wide and 0.3 s high, and turns slowly
  upright,  // stands before the caster, 0.6 s wide and s high
  abs,      // hangs in the sky at a scene point, full size at once; its layers are squashed to 0.4 of their
            // height before they turn, so they tumble as they spin instead of lying flat
  hurt,     // the upright rings alone, for the small circles where a shot lands
};

// Where a piece of the circle stands in its parent's frame. An axis without a value is not set.
struct circle_spot {
  std::optional<double> x{};
  std::optional<double> y{};
  bool times_side = false;   // x is multiplied by the caster's side
  bool plus_centre = false;  // the circle's (pos_x, pos_y) is added
};
// No position is set at all, where {0, 0} sets both axes.
inline constexpr circle_spot root_origin{};
// (x * side, y): toward the opponent for a positive x.
constexpr circle_spot ahead(double x, std::optional<double> y = unset) { return {x, y, true, false}; }
// (pos_x + x, pos_y + y).
constexpr circle_spot off_circle(double x, double y) { return {x, y, false, true}; }
inline constexpr circle_spot circle_centre = off_circle(0, 0);

struct circle_parent {
  root_kind root = skill_root;
  int draw_layer = 0;
};

struct circle_place {
  root_kind root = skill_root;
  int draw_layer = 0;
  circle_spot at{};
};

struct ring_place {
  double scale = 1;
  circle_spot at{};  // in the circle's group
};

// The spreading glow and the flash nearly always share a colour.
struct glow_images {
  std::string_view spread_image{};
  std::string_view launch_flash_image{};
};
inline constexpr glow_images pink_glow{"pinkcircle3", "halo_p"};
inline constexpr glow_images green_glow{"greencircle_2", "halo_g2"};
inline constexpr glow_images red_glow{"redcircle_2", "halo_r"};
inline constexpr glow_images blue_glow{"bluecircle", "halo_b"};

// The pictures of one circle set ("zhen" is a magic array).
struct circle_images {
  std::string_view still{};
  std::string_view front{};
  std::string_view ring{};
  std::string_view base{};
};

inline constexpr std::array<circle_images, 14> circle_sets{{
    {},  // there is no set 0
    {"zhen1_0", "zhen1_1", "zhen1_2", "zhen1_3"},
    {"zhen2_0", "zhen2_1", "zhen2_2", "zhen2_3"},
    {},  // nor a set 3
    {"zhen4_0", "zhen4_1", "zhen4_2", "zhen4_3"},
    {"zhen5_0", "zhen5_1", "zhen5_2", "zhen5_3"},
    {"zhen6_0", "zhen6_1", "zhen6_2", "zhen6_3"},
    {"zhen7_0", "zhen7_1", "zhen7_2", "zhen7_3"},
    {"zhen8_0", "zhen8_1", "zhen8_2", "zhen8_3"},
    {"zhen9_0", "zhen9_1", "zhen9_2", "zhen9_3"},
    {"zhen10_0", "zhen10_1", "zhen10_2", "zhen10_3"},
    {"zhen11_0", "zhen11_1", "zhen11_2", "zhen11_3"},
    {"zhen12_0", "zhen12_1", "zhen12_2", "zhen12_3"},
    {"zhen13_0", "zhen13_3", "zhen13_2", "zhen13_4"},  // numbered differently
}};

// What a preset holds where it says nothing.
struct circle_defaults {
  circle_parent circle_anchor{skill_root, 2};
  std::size_t circle_set = 0;
  glow_images glow{};
  double big_time = 300;
  double stay_time = 0;
  std::optional<circle_spot> cast_prelude{};
  std::optional<ring_place> background_ring{};
  double base_scale = 1.2;
  std::optional<double> base_glow_scale = 1.0;
  circle_place spread_at{};
  circle_place launch_flash_at{};
  scale_xy launch_flash_scale = 1;
  stored_keys launch_flash_keys{{0, 0.5}, {300, 0.8}, {600, 0}};
};

constexpr circle_defaults defaults_of(form circle_form) {
  switch (circle_form) {
    case form::flat:
      return {
          .circle_anchor = {mgr_root, 0},
          .circle_set = 2,
          .glow = pink_glow,
          .stay_time = 2200,
          .background_ring = ring_place{1.2, {.y = 50}},
          .spread_at = {mgr_root, 0, off_circle(0, 30)},
          .launch_flash_at = {mgr_root, 2, circle_centre},
          .launch_flash_scale = {3, 0.9},
      };
    case form::upright:
      return {
          .circle_set = 6,
          .glow = green_glow,
          .stay_time = 1500,
          .cast_prelude = ahead(-30),
          .background_ring = ring_place{1.2, ahead(-50)},
          .spread_at = {skill_root, 0, ahead(-30, 0)},
          .launch_flash_at = {skill_root, 2, root_origin},
          .launch_flash_scale = {2, 2},
      };
    case form::abs:
      return {
          .circle_set = 11,
          .glow = red_glow,
          .big_time = 0,
          .stay_time = 2200,
          .cast_prelude = circle_centre,
          .spread_at = {skill_root, 0, circle_centre},
          .launch_flash_at = {skill_root, 2, circle_centre},
          .launch_flash_scale = {2, 0.8},
          .launch_flash_keys = {{0, 0}, {900, 0.8}, {1200, 0.8}, {1400, 0}},
      };
    case form::hurt: return {.circle_set = 6, .stay_time = 1400, .base_scale = 1.1, .base_glow_scale = unset};
  }
  return {};
}

// All that makes one circle differ from another. A skill names its form and what differs from its defaults.
struct circle_preset {
  form circle_form = form::flat;
  circle_parent circle_anchor = defaults_of(circle_form).circle_anchor;
  std::size_t circle_set = defaults_of(circle_form).circle_set;
  std::string_view front_image = circle_sets[circle_set].front;
  std::string_view base_image = circle_sets[circle_set].base;
  glow_images glow = defaults_of(circle_form).glow;  // stands for the next two
  std::string_view spread_image = glow.spread_image;
  std::string_view launch_flash_image = glow.launch_flash_image;
  double big_time = defaults_of(circle_form).big_time;    // the growth
  double stay_time = defaults_of(circle_form).stay_time;  // the hold at full size
  // Hangs on skill_root at draw layer 0, and delays the rest of the circle's keys by 50 ms.
  std::optional<circle_spot> cast_prelude = defaults_of(circle_form).cast_prelude;
  std::optional<ring_place> background_ring = defaults_of(circle_form).background_ring;
  bool still_ring = false;
  // Own scales within the group, which the abs form does not use. An unset one is the circle's scale again.
  scale_xy base_scale = defaults_of(circle_form).base_scale;
  std::optional<double> base_glow_scale = defaults_of(circle_form).base_glow_scale;
  circle_place spread_at = defaults_of(circle_form).spread_at;
  circle_place launch_flash_at = defaults_of(circle_form).launch_flash_at;
  scale_xy launch_flash_scale = defaults_of(circle_form).launch_flash_scale;
  double launch_flash_delay = 20;  // from the end of the growth
  stored_keys launch_flash_keys = defaults_of(circle_form).launch_flash_keys;
};

// "Magic circle": opens one, and posts nothing. (pos_x, pos_y) is its centre in the frame of the preset's
// anchor, or a scene point in the abs form. `scale` is the circle's own size, never the launch's.
void mofazhen(user_data ud, const circle_preset& preset, double pos_x, double pos_y, double scale,
              double start_time);

}  // namespace battle
