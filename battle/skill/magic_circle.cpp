/*
 * Builds a magic circle out of stacked images and schedules its whole life in one call. The preset
 * supplies the images, places and times, while its form picks the proportions and turning speeds.
 * A short-lived object makes the group, its layers and the glows, then binds the keys that grow,
 * turn, light and remove them. The layers hang on a group that starts at scale 0, so nothing of
 * them shows before the keys run, except where the abs form scales each layer itself.
 */
#include "battle/skill/magic_circle.h"

namespace battle {
namespace {

constexpr double qianzou_time = 50;   // "prelude": how long the circle waits for it
constexpr double dispear_time = 100;  // the vanish

// What the form alone decides.
struct form_motion {
  scale_xy full_size;     // times the circle's scale
  scale_xy overshoot;     // added to the full size
  scale_xy prelude_peak;  // times the circle's scale
  scale_xy spread_start;  // times the circle's scale
  scale_xy spread_end;    // fixed
  // Milliseconds for one full turn, so a larger value turns more slowly. The flat form doubles all
  // three.
  double base_period = 2000;
  double ring_period = 3000;
  double background_period = 30000;
};

constexpr form_motion flat_motion{
    .full_size = {1, 0.3},
    .overshoot = {0.3, 0.09},
    .prelude_peak = {0.78, 1.3},
    .spread_start = {2, 0.6},
    .spread_end = {4.0, 1.2},
    .base_period = 4000,
    .ring_period = 6000,
    .background_period = 60000,
};

constexpr form_motion upright_motion{
    .full_size = {0.6, 1},
    .overshoot = {0.3, 0.3},
    .prelude_peak = {0.78, 1.3},
    .spread_start = {1.2, 2},
    .spread_end = {2.1, 3.5},
};

constexpr form_motion abs_motion{
    .full_size = {1, 0.4},
    .overshoot = {0.3, 0.12},
    .prelude_peak = {1.3, 0.52},
    .spread_start = {2, 0.8},
    .spread_end = {3.5, 1.4},
};

// The hurt form has no motion of its own and shares the upright one. The result refers to a
// constant above, so keeping the reference is sound.
constexpr const form_motion& motion_of(form circle_form) {
  if (circle_form == form::flat) return flat_motion;
  return circle_form == form::abs ? abs_motion : upright_motion;
}

// One circle while it is being opened. All its objects are built first, and then all their keys.
class circle {
 public:
  circle(user_data ud, const circle_preset& preset, point centre, double scale, double start_time)
      : ud_(ud),
        preset_(preset),
        motion_(motion_of(preset.circle_form)),
        centre_(centre),
        scale_(scale),
        start_time_(start_time),
        side_(api_scene_hero_launch_get_side(ud)) {}

  void open() {
    add_group_and_prelude();
    add_layers();
    // The hurt form leaves spread_glow_ and launch_flash_ empty, so the same flag must guard both
    // making and lighting them.
    const bool has_glows = preset_.circle_form != form::hurt;
    if (has_glows) add_glows();

    double key_start = start_time_;
    if (cast_prelude_) {
      pulse_prelude();
      // The prelude itself starts at start_time_, and the circle follows once it has reached its
      // peak. With a start of 200, a prelude and a big_time of 300, the circle is full and the
      // glows light at 550 ms.
      key_start += qianzou_time;
    }
    grow_and_vanish(key_start);
    spin_layers(key_start);
    if (has_glows) light_glows(key_start + preset_.big_time);
  }

 private:
  bool is_abs() const { return preset_.circle_form == form::abs; }

  scale_xy sized(scale_xy factors) const { return {factors.x * scale_, factors.y * scale_}; }

  position position_of(const circle_spot& spot) const {
    position at{spot.x, spot.y, is_abs()};
    // Mirroring comes before the centre is added, so that it turns the spot's own offset and not
    // the whole position. With x 30, side -1 and centre 400 the result is 370; the other order
    // would give -430. An unset coordinate stays unset.
    if (at.x && spot.times_side) *at.x *= side_;
    if (at.x && spot.plus_centre) *at.x += centre_.x;
    if (at.y && spot.plus_centre) *at.y += centre_.y;
    return at;
  }

  scene_obj add_glow(std::string_view image_name, const circle_place& place, scale_xy scale,
                     std::optional<double> alpha = unset) const {
    return add_image(ud_, {.image_name = image_name,
                           .parent = place.root,
                           .draw_layer = place.draw_layer,
                           .attach_delay = start_time_,
                           .at = position_of(place.at),
                           .scale = scale,
                           .blend = additive,
                           .alpha = alpha});
  }

  void add_group_and_prelude() {
    circle_group_ = add_group(ud_, {.parent = preset_.circle_anchor.root,
                                    .draw_layer = preset_.circle_anchor.draw_layer,
                                    .at = position_of(circle_centre),
                                    .scale = 0});
    // Made at alpha 0, so it stays unseen until pulse_prelude keys it.
    if (preset_.cast_prelude)
      cast_prelude_ = add_glow(preset_.base_image, {skill_root, 0, *preset_.cast_prelude}, 0);
  }

  struct layer_look {
    std::optional<scale_xy> own_scale{};
    scale_xy abs_scale = 0;  // in the abs form a layer waits at this scale for the group's keys
    circle_spot at{};
    bool glows = false;
  };

  // Centres an image of this size and lays it on top of the group's stack.
  void stack(scene_obj image, extent size, const layer_look& look) const {
    set_anchor(ud_, image, centred, size);
    // The abs form does not use own_scale or look.at: its layers share the circle's centre and
    // start from abs_scale.
    if (is_abs()) {
      set_position(ud_, image, position_of(circle_centre));
      set_scale(ud_, image, look.abs_scale);
    } else {
      if (look.own_scale) set_scale(ud_, image, *look.own_scale);
      set_position(ud_, image, position_of(look.at));
    }
    if (look.glows) set_blend(ud_, image, additive);
    api_obj_addto_obj(ud_, start_time_, image, circle_group_, 0);
  }

  scene_obj add_layer(std::string_view image_name, const layer_look& look) const {
    const scene_obj image = create_image(ud_, image_name);
    stack(image, measure(ud_, image), look);
    return image;
  }

  // The order of these calls is the stacking order, from the background ring at the back to the
  // front image. Moving a call changes what covers what.
  void add_layers() {
    const circle_images& images = circle_sets[preset_.circle_set];
    if (const auto& ring = preset_.background_ring) {
      background_ring_ = add_layer(images.ring, {.own_scale = ring->scale, .at = ring->at});
    }
    base_layer_ = create_image(ud_, preset_.base_image);
    // Measured once, as the base layer and its glow show the same image.
    const extent base_size = measure(ud_, base_layer_);
    stack(base_layer_, base_size, {.own_scale = preset_.base_scale});
    base_glow_ = create_image(ud_, preset_.base_image);
    // A glow without a scale of its own takes the circle's scale on top of the group's, so at 1.4
    // it is 1.4 times as large as a layer with no own scale.
    stack(base_glow_, base_size, {.own_scale = preset_.base_glow_scale.value_or(scale_), .glows = true});
    middle_ring_ = add_layer(images.ring, {});
    if (preset_.still_ring) still_ring_ = add_layer(images.still, {.abs_scale = {1.0, 0.4}});
    front_layer_ = add_layer(preset_.front_image, {});
  }

  void add_glows() {
    spread_glow_ = add_glow(preset_.spread_image, preset_.spread_at, 0);
    launch_flash_ =
        add_glow(preset_.launch_flash_image, preset_.launch_flash_at, preset_.launch_flash_scale, 0);
  }

  // The group's and the spreading glow's lists name "scaley" first in the abs form.
  short_list<obj_param, 3> size_and_alpha() const {
    if (is_abs()) return {param::scaley, param::scalex, param::alpha};
    return {param::scalex, param::scaley, param::alpha};
  }

  // The values must stand in the order in which size_and_alpha names the parameters. Change the
  // two together, or width and height trade places.
  auto_key size_key(double key_time, scale_xy size, double alpha) const {
    if (is_abs()) return {key_time, {size.y, size.x, alpha}};
    return {key_time, {size.x, size.y, alpha}};
  }

  void pulse_prelude() const {
    const auto [x, y] = sized(motion_.prelude_peak);
    play_keys(ud_, *cast_prelude_, start_time_, {param::scalex, param::scaley, param::alpha},
              {{0, {0, 0, 1}}, {50, {x, y, 1}}, {150, {x, y, 1}}, {200, {0, 0, 0}}});
  }

  // With the abs form's big_time of 0 the key times run 0, -100, 0: the circle is there at once.
  void grow_and_vanish(double key_start) const {
    const scale_xy full = sized(motion_.full_size);
    // The overshoot is added unscaled, so it weighs more on small circles: an upright one at scale
    // 0.1 swells to 0.36 by 0.4 before it settles at 0.06 by 0.1.
    const scale_xy overshoot{full.x + motion_.overshoot.x, full.y + motion_.overshoot.y};
    // With a big_time of 300 and a stay_time of 1500, the circle overshoots at 200 ms, is full
    // from 300 to 1800 and is gone at 1900.
    const double hold_end = preset_.big_time + preset_.stay_time;
    const param_auto mofa_auto = make_keys(ud_, size_and_alpha(),
                                           {
                                               size_key(0, 0, 1),
                                               size_key(preset_.big_time - 100, overshoot, 1),
                                               size_key(preset_.big_time, full, 1),
                                               size_key(hold_end, full, 1),
                                               size_key(hold_end + dispear_time, 0, 0),
                                           });
    api_obj_bind_auto(ud_, key_start, circle_group_, mofa_auto);
    if (!is_abs()) return;

    // The group's scale does not reach "abs" layers, so each follows the same list.
    for (const scene_obj layer : {base_layer_, base_glow_, middle_ring_, front_layer_}) {
      api_obj_bind_auto(ud_, key_start, layer, mofa_auto);
    }
    if (still_ring_) api_obj_bind_auto(ud_, key_start, *still_ring_, mofa_auto);
  }

  // Each loop covers a whole turn, so its restart shows no jump. The base and its glow turn
  // against each other, as do the middle ring and the front layer. The still ring is left out on
  // purpose of its role: it grows with the rest but gets no roll keys.
  void spin_layers(double key_start) const {
    const auto spin = [&](scene_obj layer, double period, double degrees) {
      loop_keys(ud_, layer, key_start, {param::roll}, {{0, 0}, {period, degrees}});
    };
    spin(base_layer_, motion_.base_period, 360);
    spin(base_glow_, motion_.base_period, -360);
    spin(middle_ring_, motion_.ring_period, 360);
    if (background_ring_) spin(*background_ring_, motion_.background_period, -360);
    spin(front_layer_, motion_.ring_period, -360);
  }

  void light_glows(double hold_start) const {
    // One pulse lasts a third of stay_time, which makes three while the circle holds: a stay_time
    // of 1500 gives one every 500 ms. Each spreads from a size that follows the circle's scale to
    // a fixed one.
    loop_keys(ud_, spread_glow_, hold_start, size_and_alpha(),
              {size_key(0, sized(motion_.spread_start), 1),
               size_key(preset_.stay_time / 3, motion_.spread_end, 0)});
    // The loop has no end of its own, so this list hides the glow when the hold is over.
    play_keys(ud_, spread_glow_, hold_start, {param::visible}, {{0, 1}, {preset_.stay_time, 0, jump}});
    play_keys(ud_, launch_flash_, hold_start + preset_.launch_flash_delay, {param::alpha},
              preset_.launch_flash_keys);
  }

  user_data ud_;
  // A reference to the caller's preset, which must outlive this object. That holds while mofazhen
  // uses it as a temporary; storing a circle for later would not.
  const circle_preset& preset_;
  const form_motion& motion_;
  point centre_;
  double scale_;
  double start_time_;
  double side_;

  // In the order in which they are made and attached.
  scene_obj circle_group_{};
  std::optional<scene_obj> cast_prelude_;
  std::optional<scene_obj> background_ring_;
  scene_obj base_layer_{};
  scene_obj base_glow_{};
  scene_obj middle_ring_{};
  std::optional<scene_obj> still_ring_;
  scene_obj front_layer_{};
  scene_obj spread_glow_{};
  scene_obj launch_flash_{};
};

}  // namespace

// pos_x and pos_y reach just the spots marked plus_centre. They are scene coordinates in the abs
// form and offsets from the parent in the others, so the caller must match them to the preset's
// form.
void mofazhen(user_data ud, const circle_preset& preset, double pos_x, double pos_y, double scale,
              double start_time) {
  circle(ud, preset, {pos_x, pos_y}, scale, start_time).open();
}

}  // namespace battle
