// The ring effects: a short burst of centred images at one point. Two rings widen and fade, a halo flashes,
// and a flat ring thins out into a line. All thirteen are this one show with different pictures and keys.
#pragma once

#include <optional>
#include <string_view>

#include "battle/keys.h"
#include "battle/values.h"

namespace battle::rings {

// The keys of the four layers: "scaley" and "scalex" as multiples of the effect's scale, then "alpha".
struct ring_motion {
  stored_keys inner_ring{};
  stored_keys outer_ring{};
  stored_keys flash_ring{};
  stored_keys flat_ring{};
};

constexpr stored_keys inner_ring_to(double size) { return {{0, {0.1, 0.1, 1}}, {500, {size, size, 0}}}; }
constexpr stored_keys outer_ring_to(double size) { return {{0, {0.5, 0.5, 1}}, {400, {size, size, 0}}}; }

constexpr stored_keys double_flash(double lit, double gone) {
  return {{0, {0.1, 0.1, 1}},   {150, {lit, lit, 0.7}}, {160, {gone, gone, 0}},
          {170, {0.1, 0.1, 1}}, {180, {lit, lit, 0.7}}, {190, {gone, gone, 0}}};
}

constexpr stored_keys swelling_line(double peak, double settled, double line) {
  return {{0, {0.2, 0.6, 1}}, {200, {peak, peak, 1}}, {250, {settled, settled, 0.5}}, {300, {0.1, line, 0}}};
}

inline constexpr stored_keys thin_line{
    {0, {0.2, 0.6, 1}}, {200, {0.1, 3, 1}}, {250, {0.06, 5, 1}}, {300, {0.05, 6, 0}}};

inline constexpr ring_motion heavy_blow{inner_ring_to(10), outer_ring_to(12), double_flash(4, 6),
                                        swelling_line(6, 5, 12)};
inline constexpr ring_motion wide_wave{inner_ring_to(10), outer_ring_to(12), double_flash(2, 3),
                                       swelling_line(3, 2, 6)};
inline constexpr ring_motion small_wave{inner_ring_to(5), outer_ring_to(6), double_flash(1, 2),
                                        swelling_line(2, 1, 6)};
inline constexpr ring_motion slash{inner_ring_to(4), outer_ring_to(5), double_flash(2, 3), thin_line};

inline constexpr ring_motion single_slash{
    .inner_ring = inner_ring_to(4),
    .outer_ring = outer_ring_to(5),
    .flash_ring = {{0, {0.1, 0.1, 1}}, {150, {2, 2, 1}}, {160, {3, 3, 0}}},
    .flat_ring = thin_line,
};

inline constexpr ring_motion clash{
    .inner_ring = inner_ring_to(9),
    .outer_ring = {{0, {0.5, 0.1, 1}}, {400, {13, 13, 0}}},  // starts as an upright sliver
    .flash_ring = {{0, {0.1, 0.1, 1}}, {200, {10, 10, 0.4}}, {250, {12, 12, 0}}},
};

struct ring_images {
  std::string_view inner_ring{};
  std::string_view outer_ring{};
  std::string_view flash_ring{};
  std::string_view flat_ring{};  // may be absent
};

struct halo_effect {
  ring_images images{};
  ring_motion motion{};
  double lift = 0;  // how far above the given point it shows
  bool takes_mirror = false;
  std::optional<double> layer{};  // 0 puts it under the heroes
};

// "bao" is a burst and "zi" is purple.
inline constexpr halo_effect bao_zi{{"pinkcircle3", "redcircle", "halo_b", "halo_r"}, heavy_blow};
inline constexpr halo_effect halo2hit{{"redcircle", "redcircle", "halo_b", "halo_r"}, heavy_blow};
inline constexpr halo_effect halo2hitd{.images = halo2hit.images, .motion = heavy_blow, .layer = 0};
inline constexpr halo_effect halo2hit_zi{{"pinkcircle3", "pinkcircle3", "boom2", "pohuaiguangxian1"},
                                         heavy_blow};

inline constexpr halo_effect halo{
    .images = {"redcircle", "redcircle", "halo_r", "moshan_4"}, .motion = single_slash, .takes_mirror = true};
inline constexpr halo_effect halo2{
    .images = {"redcircle", "redcircle", "halo_b", "halo_b"}, .motion = slash, .takes_mirror = true};
inline constexpr halo_effect halo3{
    .images = {"greencircle_2", "greencircle_2", "green5", "green5"}, .motion = slash, .takes_mirror = true};

inline constexpr halo_effect halo_g{{"greencircle_2", "greencircle_2", "halo_g", "halo_g"}, wide_wave};
inline constexpr halo_effect halo_r{{"redcircle_2", "redcircle_2", "halo_r2", "halo_r2"}, wide_wave};
inline constexpr halo_effect halo_rd{.images = halo_r.images, .motion = wide_wave, .layer = 0};

inline constexpr halo_effect halo_b{{"halo_b3", "halo_b4", "halo_b2", "halo_b1"}, small_wave};
inline constexpr halo_effect halo_l{{"halo_g", "halo_g", "halo_g", "halo_g"}, small_wave};

// Despite its name, the effect of a hero's lost attack.
inline constexpr halo_effect test_effect{
    .images = {"redcircle", "redcircle", "halo_r"}, .motion = clash, .lift = 100, .takes_mirror = true};

void play(user_data ud, const halo_effect& effect, point at, double scale, double ismirror);

template <const halo_effect& Effect>
void obj_creat(user_data ud, double posx, double posy, double scale, double /*time*/, double ismirror,
               double /*color_r*/, double /*color_g*/, double /*color_b*/) {
  play(ud, Effect, {posx, posy}, scale, ismirror);
}

}  // namespace battle::rings
