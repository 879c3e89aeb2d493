// What the hero does when a skill hits it.
#include "battle/body.h"
#include "battle/hero/hero_default.h"
#include "battle/messages.h"
#include "battle/objects.h"

namespace battle::hero_default {
namespace {

// The body starts out magenta and blinks red five times.
void flash_red(user_data ud, scene_obj body) {
  play_keys(ud, body, 0, {param::color_r, param::color_g, param::color_b},
            {
                {0, {1, 0.2, 1}},
                {200, {1, 0.2, 0}},
                {300, {1, 1, 1}},
                {400, {1, 0.2, 0}},
                {500, {1, 1, 1}},
                {600, {1, 0.2, 0}},
                {700, {1, 1, 1}},
                {800, {1, 0.2, 0}},
                {900, {1, 1, 1}},
                {1000, {1, 0.2, 0}},
                {1100, {1, 1, 1}},
            });
}

// Nothing shows. Bear actions 3 and 4 come here too, for `hurt_action_3` and `hurt_action_4` are the same.
void hurt_action_0(user_data ud) {
  post_begin(ud);
  post_end(ud, 0);
}

// A hard shake that dies away, the same for both facings.
void hurt_action_1(user_data ud) {
  post_begin(ud);
  post_end(ud, 1500);
  const scene_obj body = find_body(ud, api_my_root(ud));
  play_keys(ud, body, 0, {param::posx, param::posy, param::scalex},
            {
                {0, {50, 100, 0.3}},
                {80, {60, 150, 2}},
                {150, {-30, 0, 1.2}},
                {200, {-20, 0, 0.8}},
                {250, {70, -40, 1.2}},
                {300, {-10, -10, 1}},
                {400, {30, 30, 1}},
                {500, {-5, -5, 1}},
                {600, {20, 30, 1}},
                {700, {-5, -5, 1}},
                {800, {10, 20, 1}},
                {900, {-5, -5, 1}},
                {1000, {5, 10, 1}},
                {1100, {-3, -3, 1}},
                {1200, {3, 5, 1}},
                {1300, {-2, -2, 1}},
                {1400, {2, 3, 1}},
                {1500, {0, 0, 1}},
            });
  flash_red(ud, body);
}

// Knocked back twice; the body trembles there and is home 100 ms after the "end".
void hurt_action_2(user_data ud) {
  post_begin(ud);
  post_end(ud, 1500);
  const scene_obj body = find_body(ud, api_my_root(ud));
  const double away = -api_hero_get_side(ud);
  play_keys(ud, body, 0, {param::posx},
            {
                {0, 0},
                {80, 70 * away},
                {150, 70 * away},
                {200, 35 * away},
                {220, 35 * away},
                {400, 220 * away},
                {450, 220 * away},
                {600, 210 * away},
                {700, 185 * away},
                {800, 200 * away},
                {900, 185 * away},
                {1000, 195 * away},
                {1100, 187 * away},
                {1200, 193 * away},
                {1600, 0},
                {1700, 0},
            });
  flash_red(ud, body);
}

// A short jolt, and a pure red that fades.
void hurt_action_5(user_data ud) {
  post_begin(ud);
  post_end(ud, 200);
  const double away = -api_hero_get_side(ud);
  const scene_obj body = find_body(ud, api_my_root(ud));
  play_keys(ud, body, 0, {param::posx, param::posy},
            {
                {0, {0, 0}},
                {20, {50 * away, 0}},
                {40, {50 * away, 0}},
                {60, {50 * away, 0}},
                {80, {50 * away, 0}},
                {100, {-30 * away, 0}},
                {120, {-20 * away, 0}},
                {140, {10 * away, 0}},
                {160, {-10 * away, 0}},
                {180, {5 * away, 0}},
                {200, {0, 0}},
            });
  play_keys(ud, body, 0, {param::color_r, param::color_g, param::color_b},
            {{0, {1, 0, 0}}, {200, {1, 1, 1}}});
}

}  // namespace

void obj_hurt(user_data ud, double skillid, double /*posx*/, double /*posy*/, double /*scale*/) {
  const double bear_action = api_get_skill_data_bear_action(ud, skillid);
  if (bear_action == 1) return hurt_action_1(ud);
  if (bear_action == 2) return hurt_action_2(ud);
  if (bear_action == 5) return hurt_action_5(ud);
  hurt_action_0(ud);
}

}  // namespace battle::hero_default
