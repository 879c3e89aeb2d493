#include "battle/skill/family/support_spell.h"

namespace battle {

void support_spell_launch(user_data ud, const support_spell_skill& show, point src, point dst, double scale) {
  open_support_spell(ud, show, src, dst);
  finish_support_spell(ud, show, dst, scale);
}

void open_support_spell(user_data ud, const support_spell_skill& show, point src, point dst) {
  const point above_caster{src.x, src.y - 100};
  const point glow_at = show.site == show_site::opponent ? dst : above_caster;

  open_show(ud, src, {.hit = 1000, .end = 2800});
  mofazhen(ud, show.circle, src.x, src.y, 1.0, 0);
  caster_halos(ud, "halo_g", above_caster, show.halo_delay);
  lvguang(ud, show.files, {500, 1200}, glow_at, 700);
}

void finish_support_spell(user_data ud, const support_spell_skill& show, point dst, double scale) {
  speed_lines(ud, {.attach_delay = 600, .at = below(show.site, dst, -120), .scale = 3 * scale});
  shake_pair(ud, 300);
}

}  // namespace battle
