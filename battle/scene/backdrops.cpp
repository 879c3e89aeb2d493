/*
 * Every public function fixes an asset name and passes it to one of two helpers. The picture
 * helper posts "begin", creates and measures the image, then asks a fitting function for a scale
 * and perhaps a posy before it makes the image visible and attaches it to the manager root. The
 * particle helper posts "begin" and leaves the rest to add_emitter.
 */
#include "battle/scene/backdrops.h"

#include "battle/messages.h"
#include "battle/objects.h"

namespace battle::backdrops {
namespace {

constexpr extent design_canvas{640, 960};

// How a picture meets the screen.
struct fitting {
  scale_xy scale = 1;
  std::optional<double> posy{};
};

// An asset without a size keeps scale 1.
double stretch(double size, double to) { return size != 0 ? to / size : 1; }

// The zero test comes first, so a screen without a width counts as tall and is not used as a
// divisor. A 640 by 1136 screen is tall (1.775 against 1.5); 768 by 1024 is not (1.33).
bool tall_screen(extent screen) {
  return screen.width == 0 || screen.height / screen.width >= design_canvas.height / design_canvas.width;
}

fitting fit_height(extent image, extent screen) {
  if (tall_screen(screen)) return {.scale = {1, stretch(image.height, screen.height)}};
  // An image 960 high on a screen 1024 high gets posy 64. One higher than the screen gets a
  // negative posy, so its upper part is cut off.
  return {.posy = screen.height - image.height};
}

fitting fill_screen(extent image, extent screen) {
  return {.scale = {stretch(image.width, screen.width), stretch(image.height, screen.height)}};
}

void show_picture(user_data ud, std::string_view image_name, fitting (*fit)(extent image, extent screen)) {
  post_begin(ud);
  const scene_obj battle_root = api_mgr_root(ud);
  const scene_obj bg_img = create_image(ud, image_name);
  set_position(ud, bg_img, {0, 0});

  // Measured before set_scale, so the fitting works from the size the picture has when created.
  const extent image = measure(ud, bg_img);
  const extent screen{api_get_scr_w(ud), api_get_scr_h(ud)};
  const fitting fitted = fit(image, screen);
  // Only fit_height can give a posy; with fill_screen the picture keeps the position set above.
  if (fitted.posy) api_scene_obj_set_param(ud, bg_img, param::posy, *fitted.posy);
  set_scale(ud, bg_img, fitted.scale);
  api_scene_obj_set_param(ud, bg_img, param::visible, 1);
  api_obj_addto_obj(ud, 0, bg_img, battle_root, 2);
}

void show_particles(user_data ud, std::string_view emitter_file) {
  post_begin(ud);
  add_emitter(ud, {.emitter_file = emitter_file, .parent = api_mgr_root(ud), .draw_layer = 0, .at = {0, 0}});
}

}  // namespace

void background(user_data ud) { show_picture(ud, "UI_bg_battle", fit_height); }

void background1(user_data ud) { show_picture(ud, "UI_bg_battle_01", fill_screen); }
void background2(user_data ud) { show_picture(ud, "UI_bg_battle_02", fill_screen); }
void background3(user_data ud) { show_picture(ud, "UI_bg_battle_03", fill_screen); }

void bg_lizi(user_data ud) { show_particles(ud, "partical/par_xingxing.xml"); }
void front_lizi(user_data ud) { show_particles(ud, "partical/par_front.xml"); }

}  // namespace battle::backdrops
