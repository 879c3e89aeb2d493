/*
 * Opens a show by announcing its start and placing the root that its pieces hang on, and pins
 * particle emitters to a screen corner.
 */
#include "battle/skill/show.h"

namespace battle {

void begin_show(user_data ud, point root_at) {
  post_begin(ud);
  set_position(ud, api_my_skill_root(ud), root_at);
}

void open_show(user_data ud, point root_at, show_times times) {
  begin_show(ud, root_at);
  post_hit(ud, times.hit);
  post_end(ud, times.end);
}

void add_corner_emitter(user_data ud, std::string_view file, double start_time, double stop_time) {
  // y grows downward, so the screen's height is its bottom edge.
  const point corner{0, api_get_scr_h(ud)};
  add_emitter(ud, {.emitter_file = file, .attach_delay = start_time, .at = corner, .stop_time = stop_time});
}

}  // namespace battle
