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

}  // namespace battle
