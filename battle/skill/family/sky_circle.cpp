/*
 * Times a circle and two flashes so that they lead up to a blow fixed at 1700 ms.
 */
#include "battle/skill/family/sky_circle.h"

namespace battle {
namespace {

// Reaches 0.9 at 800 + 900 = 1700 ms, on the hit; moving either number shifts the peak off the
// blow.
void add_sky_flash(user_data ud, std::string_view image_name, point at) {
  flash_image(ud, {.image_name = image_name,
                   .attach_delay = 800,
                   .at = in_scene(at),
                   .scale = 8,
                   .keys = {{0, 0}, {900, 0.9}, {1300, 0.9}, {1600, 0}}});
}

}  // namespace

void sky_circle_launch(user_data ud, const sky_circle_skill& show, point release_point, point hurt_point) {
  open_show(ud, release_point, {.hit = 1700, .end = 2800});
  mofazhen(ud, show.mofazhen_abs, hurt_point.x, hurt_point.y - 350, 1.5, 200);
  add_sky_flash(ud, show.flash_name, {hurt_point.x, hurt_point.y - 150});
  add_sky_flash(ud, show.screen_flash, screen_centre(ud));
  shake_pair(ud, 1700);
}

}  // namespace battle
