/*
 * These tests check where and in what order a scene is drawn: anchors, scale, roll, mirroring,
 * what a child takes from its parent, sorting, and lifetimes. Each builds a small tree in a script
 * call and then reads the drawn pictures as corners or as sights. The expected numbers follow from
 * a picture of 100 by 40 and a y axis that points down.
 */
#include "battle/body.h"
#include "tests/support/workbench.h"

namespace test {
namespace {

using namespace battle;
using Scene = workbench;

TEST_F(Scene, APictureScalesAndRollsClockwiseAboutItsCenter) {
  run([](user_data ud) {
    add_image(ud, {.image_name = "card",
                   .at = {200, 300},
                   .anchor = {pixels(10), pixels(40), pixels(50), pixels(20)},
                   .scale = scale_xy{2, 3},
                   .roll = 90});
  });
  // The center lands at (240, 280), and the top-left corner lies (-100, -60) from it before the roll.
  ASSERT_THAT(host.draw(), SizeIs(1));
  // Without the roll the half size of 50 by 20 becomes 100 by 60. A quarter turn clockwise takes
  // (-100, -60) to (60, -100), which puts the top-left corner at (300, 180). The corners keep the
  // picture's own order, so a wrong turn or flip would show.
  EXPECT_THAT(host.draw()[0].corners(),
              ElementsAre(is_at(300, 180), is_at(300, 380), is_at(180, 380), is_at(180, 180)));
}

// Each object sits at (0, 0) and is scaled by 2, so left and top reveal both the point it is
// placed by and the point it is scaled about. The body has its feet at 0 and its middle at -20,
// and doubling its half height of 20 puts the top at -60.
TEST_F(Scene, UnsetAnchorsGoByKindAndAxis) {
  struct placed {
    const char* what;
    obj_kind kind;
    anchor_points anchor;
    double mirror;
    double left, top;
    bool then_animation = false;  // a smart object's hero look, and then an attack animation
  };
  // With the right edge at 0 the unscaled picture begins at -100. Scaled from the left it still
  // begins there; scaled from the right it begins at -200.
  const placed cases[] = {
      {"an image by its corner", obj_kind::image, {}, 0, 0, 0},
      {"an animation by its middle", obj_kind::animation, {}, 0, -100, -40},
      {"one axis set", obj_kind::animation, {.gravityx = pixels(0)}, 0, 0, -40},
      {"a body on its feet, scaled about its middle", obj_kind::smart_obj, {}, 0, -100, -60},
      {"an animation in a body's place by its middle", obj_kind::smart_obj, {}, 0, -100, -40, true},
      {"the right edge stretches from the left", obj_kind::animation, {.gravityx = share(1)}, 0, -100, -40},
      {"but not when mirrored", obj_kind::animation, {.gravityx = share(1)}, 1, -200, -40},
      {"nor with a center", obj_kind::animation, {.gravityx = share(1), .centerx = share(1)}, 0, -200, -40},
  };
  for (const placed& it : cases) {
    SCOPED_TRACE(it.what);
    run([&](user_data ud) {
      const scene_obj obj = api_scene_obj_create(ud, it.kind);
      if (it.kind == obj_kind::image) api_scene_image_init(ud, obj, "picture", -1);
      if (it.kind == obj_kind::animation) api_scene_animation_init(ud, obj, "picture", 1, 1);
      if (it.kind == obj_kind::smart_obj) api_scene_smart_obj_default_init(ud, obj);
      // Replaces the look of the same object, whose unset anchors must then follow the animation
      // and no longer the body.
      if (it.then_animation) api_scene_smart_obj_init(ud, obj, obj_kind::animation, "picture", 1, 1);
      set_anchor(ud, obj, it.anchor);
      set_scale(ud, obj, 2);
      api_scene_obj_set_param(ud, obj, param::mirror, it.mirror);
      attach(ud, 0, obj, skill_root, 2);
    });
    // The cases pile up on one stage, and the object attached last in the same place is drawn
    // last.
    const sight newest = at(0).back();
    EXPECT_THAT((stage::point{newest.left, newest.top}), is_at(it.left, it.top));
    EXPECT_EQ(newest.mirrored, it.mirror == 1);
  }
}

// The offset becomes (10 * 2, 50 * 0.5), which gives (120, 125). The roll first turns 100 by 40
// into 40 by 100, and the parent then makes that 80 by 50. The other order would give other
// bounds.
TEST_F(Scene, AParentScalesOffsetsAfterItsChildHasRolled) {
  run([](user_data ud) {
    const scene_obj group = add_group(ud, {.at = {100, 100}, .scale = scale_xy{2, 0.5}});
    add_image(ud, {.image_name = "ring", .parent = group, .at = {10, 50}, .roll = 90});
  });
  const sight ring = only(0);
  EXPECT_THAT(ring.middle, is_at(120, 125));
  EXPECT_THAT((stage::point{ring.right - ring.left, ring.bottom - ring.top}), is_at(80, 50));
}

// The child's offset of 70 is taken to the left of the root at 300, hence 230, and the picture
// itself is flipped as well.
TEST_F(Scene, AMirroredRootFlipsItsChildrenAboutItsOrigin) {
  run([](user_data ud) {
    set_position(ud, api_my_effect_root(ud), {300, 0});
    api_scene_obj_set_param(ud, api_my_effect_root(ud), param::mirror, 1);
    add_image(ud, {.image_name = "ring", .at = {70, 5}});
  });
  EXPECT_THAT(only(0).middle, is_at(230, 5));
  EXPECT_TRUE(only(0).mirrored);
}

// The parent's scale of 0 leaves "plain" nothing to draw, while "free" ignores position, scale and
// roll. Its alpha is still multiplied, 0.5 * 0.5, and the key at 100 hides it along with the
// group.
TEST_F(Scene, AnAbsChildTakesOnlyAlphaAndVisibilityFromItsParent) {
  run([](user_data ud) {
    const scene_obj group = add_group(ud, {.at = {100, 100}, .scale = 0});
    api_scene_obj_set_param(ud, group, param::roll, 45);
    api_scene_obj_set_param(ud, group, param::alpha, 0.5);
    play_keys(ud, group, 100, {param::visible}, {{0, 0}});
    add_image(ud, {.image_name = "plain", .parent = group});
    add_image(ud, {.image_name = "free", .parent = group, .at = in_scene(7, 8), .alpha = 0.5});
  });
  const sight free = only(0);
  EXPECT_THAT(free.middle, is_at(7, 8));
  EXPECT_THAT(free.scale, is_at(1, 1));
  EXPECT_EQ(free.roll, 0);
  EXPECT_EQ(free.alpha, 0.25);
  EXPECT_THAT(at(100), IsEmpty());
}

// "own first" is attached 10 ms after "own second" but was called for first, and the call decides.
// At 100 the skill root moves to layer 4 and carries its three images above "over", their inner
// order unchanged.
TEST_F(Scene, SiblingsSortByLayerThenByCallAndRootsByTheirLayer) {
  run([](user_data ud) {
    add_image(ud, {.image_name = "over", .parent = mgr_root, .draw_layer = 3});
    add_image(ud, {.image_name = "beside", .parent = mgr_root, .draw_layer = 2});
    add_image(ud, {.image_name = "under", .parent = mgr_root, .draw_layer = 0});
    add_image(ud, {.image_name = "own top", .draw_layer = 4});
    add_image(ud, {.image_name = "own first", .draw_layer = 1, .attach_delay = 20});
    add_image(ud, {.image_name = "own second", .draw_layer = 1, .attach_delay = 10});
    play_keys(ud, api_my_skill_root(ud), 100, {param::layer}, {{0, 4}});
  });
  EXPECT_THAT(assets_at(50), ElementsAre("under", "own first", "own second", "own top", "beside", "over"));
  EXPECT_THAT(assets_at(100), ElementsAre("under", "beside", "over", "own first", "own second", "own top"));
}

// Three plays of 200 ms from 100 last until 700, and a life of 250 from 100 until 350.
TEST_F(Scene, PlaysAndLifeCountFromTheAttach) {
  run([](user_data ud) {
    add_animation(ud, {.anim_name = "thrice", .play_count = 3, .attach_delay = 100});
    add_animation(ud, {.anim_name = "cut short", .play_count = endless, .attach_delay = 100, .life = 250});
    // The stop time does not count from the attach at 200: the spray is gone at 400 and not at
    // 600.
    add_emitter(ud, {.emitter_file = "spray", .attach_delay = 200, .bind_delay = 0, .stop_time = 400});
  });
  EXPECT_THAT(assets_at(349), ElementsAre("thrice", "cut short", "spray"));
  EXPECT_THAT(assets_at(350), ElementsAre("thrice", "spray"));
  EXPECT_THAT(assets_at(400), ElementsAre("thrice"));
  EXPECT_THAT(assets_at(699), ElementsAre("thrice"));
  EXPECT_THAT(assets_at(700), IsEmpty());
}

// One clone lies below the original and one above it, so a search that met a clone first in either
// direction would give the wrong object.
TEST_F(Scene, ACloneNeverAnswersToItsOriginalsName) {
  run([](user_data ud) {
    const scene_obj root = api_my_skill_root(ud);
    const scene_obj body = add_image(ud, {.image_name = "figure"});
    api_scene_obj_set_name(ud, body, "body");
    add_clone(ud, body, root, at_once, 0);
    add_clone(ud, body, root, at_once, 4);
    EXPECT_EQ(find_body(ud, root), body);
  });
  EXPECT_THAT(at(0), SizeIs(3));
}

}  // namespace
}  // namespace test
