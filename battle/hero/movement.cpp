// The hero's body, and the steps that carry the hero across the field.
// An x offset that leaves out `side` does so on purpose: it points the same way whichever way the hero faces.
#include "battle/body.h"
#include "battle/hero/hero_default.h"
#include "battle/messages.h"
#include "battle/objects.h"

namespace battle::hero_default {
namespace {

// Gives parameters their values at a moment.
void set_later(user_data ud, scene_obj obj, double delay, list_view<obj_param> names,
               const short_list<double, max_keyed_params>& values) {
  // One key at time 0 with the jump flag: the values are set when `delay` has passed, not
  // approached gradually. Names and values pair up by position.
  play_keys(ud, obj, delay, names, {{0, values, jump}});
}

// The hero narrows, widens by `bulge` and is itself again.
void wind_up(user_data ud, scene_obj hero_root, double scale, double bulge) {
  // With scale 1 and bulge 0.1, scalex runs 1, 0.9, 1.1, 1 over 150 ms while scaley stays at 1.
  // Callers should queue no other scalex keys on the root before 150.
  play_keys(ud, hero_root, 0, {param::scalex, param::scaley},
            {{0, {scale, scale}},
             {50, {scale - 0.1, scale}},
             {100, {scale + bulge, scale}},
             {150, {scale, scale}}});
}

}  // namespace

void obj_init(user_data ud) {
  const scene_obj hero_root = api_my_root(ud);
  const scene_obj body = api_scene_obj_create(ud, obj_kind::smart_obj);
  // find_body looks the body up by this name, so the steps that use the body depend on it.
  api_scene_obj_set_name(ud, body, body_name);
  api_scene_smart_obj_default_init(ud, body);
  set_position(ud, body, {0, 0});
  set_scale(ud, body, 1);
  api_scene_obj_set_param(ud, body, param::roll, 0);
  // The body is built once and reused by later steps, so its life must not run out.
  api_scene_obj_set_param(ud, body, param::life, no_limit);
  api_scene_obj_set_param(ud, body, param::visible, 0);
  api_obj_addto_obj(ud, at_once, body, hero_root, 2);
}

// Sets the values directly instead of queueing keys. The root's scale is left as it is.
void obj_idle(user_data ud) {
  const scene_obj hero_root = api_my_root(ud);
  set_position(ud, hero_root, {320, 480});
  api_scene_obj_set_param(ud, hero_root, param::roll, 0);
  api_scene_obj_set_param(ud, find_body(ud, hero_root), param::visible, 1);
}

// The root is put on the end point at once, while the body stays hidden until 1100; what the
// viewer sees of the arrival is the silhouette from 1000 and then the squash. The begin point is
// not used.
void obj_enter(user_data ud, double /*begin_x*/, double /*begin_y*/, double end_x, double end_y, double scale,
               double layer) {
  post_begin(ud);
  const scene_obj hero_root = api_my_root(ud);
  set_later(ud, hero_root, 0, {param::posx, param::posy, param::roll}, {end_x, end_y, 0});
  // The root has to be made visible again here because obj_aoe_out hides the root, not the body.
  set_later(ud, hero_root, 0, {param::scalex, param::scaley, param::layer, param::visible},
            {scale, scale, layer, 1});

  const scene_obj body = find_body(ud, hero_root);
  set_later(ud, body, 0, {param::visible}, 0);
  // Clears the roll of 1080 and the scale of 0.1 that obj_attack_lost leaves on the body. Without
  // this the hero would land tiny.
  set_later(ud, body, 0, {param::roll, param::scalex, param::scaley}, {0, 1, 1});

  // A silhouette stands in for the body during the last 100 ms before it lands.
  const scene_obj landing_img = create_image(ud, "attack_man_1", 2);
  set_position(ud, landing_img, {end_x, end_y});
  set_anchor(ud, landing_img, {pixels(68), pixels(200), pixels(68), pixels(115)});
  api_scene_obj_set_param(ud, landing_img, param::life, 100);
  attach(ud, 1000, landing_img, mgr_root, 2);

  set_later(ud, body, 1100, {param::visible}, 1);
  landing_squash(ud, body, 1100);
  // The squash runs from 1100 to 1300, so "end" goes out at its middle key, when the body is at
  // its flattest.
  post_end(ud, 1200);
}

void obj_aoe_out(user_data ud, double src_x, double /*src_y*/, double scale) {
  post_begin(ud);
  post_end(ud, 500);
  const scene_obj hero_root = api_my_root(ud);
  const double side = api_hero_get_side(ud);
  // Size and roll go back to normal at 200, the moment the slide ends and the root is hidden.
  play_keys(ud, hero_root, 200, {param::scalex, param::scaley, param::roll}, {{0, {scale, scale, 0}}});
  // From src_x 320 the hero slides to -180 when `side` is 1, and to 820 when it is -1. Its y is
  // not touched.
  play_keys(ud, hero_root, 0, {param::posx}, {{0, src_x}, {200, src_x - 500 * side}});
  set_later(ud, hero_root, 200, {param::visible}, 0);
}

void obj_move(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double src_scale,
              double dst_scale) {
  post_begin(ud);
  const scene_obj hero_root = api_my_root(ud);
  // The hero stands still for the first 250 ms. Position and size then change over the same 250
  // ms, so both are finished at 500, when "end" is sent.
  play_keys(ud, hero_root, 250, {param::posx, param::posy}, {{0, {src_x, src_y}}, {250, {dst_x, dst_y}}});
  play_keys(ud, hero_root, 250, {param::scalex, param::scaley},
            {{0, {src_scale, src_scale}}, {250, {dst_scale, dst_scale}}});
  post_end(ud, 500);
}

// The move starts at 100, while the wind-up is still playing. Counting from the start of the step,
// the hero reaches the hit point at 300, rebounds until 400 and is back on it at 500, together
// with "end".
void obj_attack(user_data ud, double begin_x, double begin_y, double scale, double hit_x, double hit_y) {
  post_begin(ud);
  const scene_obj hero_root = api_my_root(ud);
  wind_up(ud, hero_root, scale, 0.1);

  // Draw back, rush in, rebound, and return to the hit point.
  const double side = api_hero_get_side(ud);
  play_keys(ud, hero_root, 100, {param::posx, param::posy},
            {
                {0, {begin_x - 40, begin_y + 10}},
                {100, {begin_x - 100, begin_y + 10}},
                {200, {hit_x, hit_y}},
                {300, {hit_x - 200 * side, hit_y + 100 * side}},
                {400, {hit_x, hit_y}},
            });
  // Starts at 150, just as the wind-up's last scale key is reached, so the two sets of scalex keys
  // follow each other. The hero is narrowest at 250 and has its full width again at 300, on
  // reaching the hit point.
  play_keys(ud, hero_root, 150, {param::scalex, param::scaley},
            {{0, {scale, scale}}, {100, {scale - 0.1, scale}}, {150, {scale, scale}}});
  post_end(ud, 500);

  // A jitter of 40 attaches the hit animation at 190. Even a jitter of 100 gives 250, still ahead
  // of the hero's arrival at 300.
  const double jitter = api_get_random(ud, 1, 100);
  add_animation(ud, {.anim_name = "hit_4",
                     .parent = mgr_root,
                     .draw_layer = 4,
                     .attach_delay = 150 + jitter,
                     .at = {hit_x, hit_y - 150},
                     .scale = 1.3});
}

// The back-swing fills the first 400 ms and the second set of keys the next 1000, so the hero
// stands on the end point from 1400. At 400 one set ends at the begin point and the other starts
// near the end point, so the hero jumps there instead of gliding.
void obj_attack_win(user_data ud, double begin_x, double begin_y, double enter_x, double enter_y,
                    double end_x, double end_y, double scale) {
  post_begin(ud);
  const scene_obj hero_root = api_my_root(ud);
  wind_up(ud, hero_root, scale, 0.2);

  // The back-swing.
  const double side = api_hero_get_side(ud);
  // The first two keys are equal, which holds the hero in place for 100 ms while the wind-up
  // shows.
  play_keys(ud, hero_root, 0, {param::posx, param::posy},
            {
                {0, {begin_x, begin_y}},
                {100, {begin_x, begin_y}},
                {300, {begin_x - 400 * side, begin_y + 10}},
                {400, {begin_x, begin_y}},
            });
  // The second strike, a wobble, and the way to the end point.
  play_keys(ud, hero_root, 400, {param::posx, param::posy, param::scalex},
            {
                {0, {end_x - 60, end_y + 10, scale - 0.1}},
                {150, {begin_x + 40, begin_y, scale + 0.1}},
                {200, {begin_x - 20, begin_y, scale - 0.1}},
                {250, {begin_x + 10, begin_y, scale + 0.1}},
                {300, {begin_x, begin_y, scale}},
                {400, {begin_x, begin_y, scale}},
                {500, {begin_x, begin_y, scale}},
                {700, {begin_x, begin_y, scale}},
                {800, {enter_x, enter_y, scale}},
                {900, {end_x - 60, end_y + 10, scale - 0.1}},
                {1000, {end_x, end_y, scale}},
            });

  // Both effects below share this one value, so they stay 200 ms apart: a jitter of 30 attaches
  // them at 280 and 480.
  const double jitter = api_get_random(ud, 1, 100);
  add_animation(ud, {.anim_name = "hit_5",
                     .parent = mgr_root,
                     .draw_layer = 4,
                     .attach_delay = 250 + jitter,
                     .at = in_scene(screen_centre(ud)),
                     .scale = 3});
  // The animation repeats without end, so it is `life` that removes it after 250 ms.
  speed_lines(ud, {.play_count = endless,
                   .parent = mgr_root,
                   .draw_layer = 4,
                   .attach_delay = 450 + jitter,
                   .at = {begin_x, begin_y - 200},
                   .scale = 1.5,
                   .life = 250});
  post_end(ud, 2000);
}

void obj_attack_lost(user_data ud, double hit_x, double hit_y, double begin_x, double begin_y, double out_x,
                     double out_y, double scale) {
  post_begin(ud);
  const scene_obj hero_root = api_my_root(ud);
  const scene_obj body = find_body(ud, hero_root);
  const double side = api_hero_get_side(ud);

  // The clash, then the throw: the body spins three whole turns while it shrinks to a tenth of its size.
  play_keys(ud, hero_root, 0, {param::posx, param::posy},
            {
                {0, {hit_x, hit_y}},
                {100, {begin_x, begin_y}},
                {300, {begin_x - 200 * side, begin_y - 10}},
                {400, {hit_x, hit_y}},
            });
  // A small jolt of 30 lasts until 450, and the flight to the out point then takes until 800.
  play_keys(
      ud, hero_root, 400, {param::posx, param::posy, param::scalex},
      {{0, {hit_x + 30, hit_y, scale - 0.1}}, {50, {hit_x, hit_y, scale}}, {400, {out_x, out_y, scale}}});
  // The spin and the shrinking are put on the body, so the root keeps its own roll and can carry
  // the flight. They run from 500 to 1000, going on for 200 ms after the root has arrived.
  play_keys(ud, body, 500, {param::roll, param::scalex, param::scaley},
            {{0, {0, 1, 1}}, {500, {1080, 0.1, 0.1}}});

  // Posted 50 ms before the root is back on the hit point at 400. The effect's own lift shows it
  // 100 above the point given here.
  post_effect(ud, 350, {.script_path = "test_effect", .at = {hit_x, hit_y}, .scale = scale, .side = side});
  post_end(ud, 2000);
  // "pengzhuan" is a collision.
  add_emitter(ud, {.emitter_file = "partical/par_pengzhuan.xml",
                   .attach_delay = 300,
                   .at = screen_centre(ud),
                   .stop_time = 100});
}

// All keys here go to the root and none to the body, so unlike obj_attack_lost this step leaves no
// spin or shrinking on the body. The clash lasts until 450, and the hero is back at the begin
// point at 900.
void obj_attack_lost_to_near(user_data ud, double hit_x, double hit_y, double begin_x, double begin_y,
                             double scale) {
  post_begin(ud);
  const scene_obj hero_root = api_my_root(ud);

  // The clash, with a jump at 300.
  play_keys(ud, hero_root, 0, {param::posx, param::posy},
            {
                {0, {hit_x, hit_y}},
                {100, {begin_x, begin_y}},
                {300, {begin_x, begin_y}},
                {300, {begin_x + 30, begin_y - 60}},
                {450, {hit_x, hit_y}},
            });
  // The way back and a somersault. The sizes 0.5, 0.7 and 1 are fixed, not multiples of `scale`.
  play_keys(ud, hero_root, 500, {param::posx, param::posy, param::scalex},
            {
                {0, {hit_x, hit_y, 0.5}},
                {50, {hit_x, hit_y, 0.7}},
                {200, {begin_x + 300, begin_y - 20, 0.5}},
                {300, {begin_x + 150, begin_y - 20, scale}},
                {400, {begin_x, begin_y, scale}},
            });
  // Roll stays 0 until 600 and makes one full turn in the next 50 ms. It ends at 360, which looks
  // like 0; obj_idle, obj_enter, obj_aoe_out and obj_dead set it back to 0. These are also the
  // only keys in this step that set scaley.
  play_keys(ud, hero_root, 400, {param::roll, param::scalex, param::scaley},
            {{0, {0, 1, 1}}, {200, {0, 0.5, 0.5}}, {250, {360, scale, scale}}});
  post_end(ud, 2000);
}

// The root ends up visible at the near point with only the body hidden. Showing the body again, as
// obj_idle and obj_enter do, is what brings the hero back.
void obj_dead(user_data ud, double near_x, double near_y, double scale) {
  const scene_obj hero_root = api_my_root(ud);
  set_later(ud, hero_root, 2, {param::posx, param::posy, param::roll}, {near_x, near_y, 0});
  set_later(ud, hero_root, 2, {param::scalex, param::scaley, param::visible}, {scale, scale, 1});
  // Key times count from the delay of 2, so the body is shown at 2 and hidden at 3. The jump flags
  // make both changes sudden, with no fading between them.
  play_keys(ud, find_body(ud, hero_root), 2, {param::visible}, {{0, 1, jump}, {1, 0, jump}});
  post_end(ud, 2);
}

}  // namespace battle::hero_default
