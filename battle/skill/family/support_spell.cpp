/*
 * Builds a spell in two halves around one choice of hero. The first half posts the show's times
 * and must come first; the second adds the speed lines and the shake. Both read show.site, so give
 * them the same show.
 */
#include "battle/skill/family/support_spell.h"

namespace battle {

void support_spell_launch(user_data ud, const support_spell_skill& show, point release_point,
                          point hurt_point, double scale) {
  open_support_spell(ud, show, release_point, hurt_point);
  finish_support_spell(ud, show, hurt_point, scale);
}

void open_support_spell(user_data ud, const support_spell_skill& show, point release_point,
                        point hurt_point) {
  const point above_caster{release_point.x, release_point.y - 100};
  // On the caster the glow stands 100 above the release point, as y grows downward; on the
  // opponent it stands at the hurt point itself.
  const point glow_at = show.site == show_site::opponent ? hurt_point : above_caster;

  open_show(ud, release_point, {.hit = 1000, .end = 2800});
  mofazhen(ud, show.circle, release_point.x, release_point.y, 1.0, 0);
  caster_halos(ud, "halo_g", above_caster, show.halo_delay);
  lvguang(ud, show.files, {500, 1200}, glow_at, 700);
}

void finish_support_spell(user_data ud, const support_spell_skill& show, point hurt_point, double scale) {
  speed_lines(ud, {.attach_delay = 600, .at = below(show.site, hurt_point, -120), .scale = 3 * scale});
  shake_pair(ud, 300);
}

}  // namespace battle
