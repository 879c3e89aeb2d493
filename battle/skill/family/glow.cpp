/*
 * Layers a charging glow from two posted ring effects and two emitters. The pieces can be used
 * alone with any start time; the combined glow fixes them at 300 and 500 for the rings and 700 for
 * the emitters.
 */
#include "battle/skill/family/glow.h"

namespace battle {

void caster_halos(user_data ud, std::string_view halo, point at, double start_time) {
  post_effect(ud, start_time, {.script_path = halo, .at = at, .scale = 0.5});
  post_effect(ud, start_time + 200, {.script_path = halo, .at = at, .scale = 1});
}

void lvguang(user_data ud, const glow_files& files, glow_stop_times stop_times, point at, double start_time) {
  const auto emit = [&](std::string_view file, double stop_time) {
    add_emitter(ud, {.emitter_file = file, .attach_delay = start_time, .at = at, .stop_time = stop_time});
  };
  emit(files.first, stop_times.first);
  emit(files.second, stop_times.second);
}

void caster_glow(user_data ud, const caster_glow_look& look, point release_point, double scale,
                 point glow_at) {
  // Only the halos' height follows the scale; glow_at is used as the caller gives it.
  caster_halos(ud, look.halo, {release_point.x, release_point.y - 150 * scale}, 300);
  lvguang(ud, look.files, look.stop_times, glow_at, 700);
}

}  // namespace battle
