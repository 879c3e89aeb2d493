/*
 * Opens the caster's circle and places the rest of the show around the hurt point, with the hit
 * fixed at 1000 ms.
 */
#include "battle/skill/family/target_only.h"

namespace battle {

void target_only_launch(user_data ud, const target_only_skill& show, point release_point, point hurt_point,
                        double scale) {
  open_show(ud, release_point, {.hit = 1000, .end = 3200});
  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
  // An empty list is fine: the circle and the flash still play. Animations start 400 ms before the
  // hit.
  for (const std::string_view anim_name : show.anim_names) {
    add_animation(ud, {.anim_name = anim_name,
                       .attach_delay = 600,
                       .at = in_scene(hurt_point.x, hurt_point.y + show.drop),
                       .scale = 4 * scale});
  }
  flash_image(ud, {.image_name = "halo_p",
                   .attach_delay = 600,
                   .at = in_scene(hurt_point),
                   .scale = 8,
                   .bind_delay = 800,
                   .keys = held_flash});
}

}  // namespace battle
