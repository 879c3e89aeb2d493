// The glow of a hero who gathers power: two ring effects, then two particle emitters at one point.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// Starts a ring effect at a scene point twice: at half size, and 200 ms later at full size.
void caster_halos(user_data ud, std::string_view halo, point at, double start_time);

struct glow_files {
  std::string_view first{};
  std::string_view second{};
};
// "Huixue" is healing.
inline constexpr glow_files green_huixue{"partical/par_huixue1.xml", "partical/par_huixue2.xml"};
inline constexpr glow_files red_huixue{"partical/par_huixue1_red.xml", "partical/par_huixue2_red.xml"};

// When each emitter stops, counted from the start of both.
struct glow_stop_times {
  double first = 0;
  double second = 0;
};

// "Green light", though it comes in any colour: the two emitters, at a scene point.
void lvguang(user_data ud, const glow_files& files, glow_stop_times stop_times, point at, double start_time);

struct caster_glow_look {
  std::string_view halo{};
  glow_files files{};
  glow_stop_times stop_times{};
};

// The long glow of a charge: halos above the release point, then the emitters at the scene point `glow_at`.
void caster_glow(user_data ud, const caster_glow_look& look, point release_point, double scale,
                 point glow_at);

}  // namespace battle
