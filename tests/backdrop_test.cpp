/*
 * Starts the backdrop scripts on screens of different shapes and checks where the picture's
 * corners land, then starts pictures, particles and a skill in one scene and checks the order in
 * which they are drawn.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(Backdrop, MeetsTheScreen) {
  struct fit {
    const char* script_path;
    stage::extent screen;
    point top_left, bottom_right;
  };
  // The picture is 500 by 1000. At 960 / 640 = 1.5 it is squeezed to the screen's height, while at
  // 1.4 it keeps its size and stands on the bottom edge: 896 - 1000 = -104.
  const fit cases[] = {
      {"background", {640, 960}, {0, 0}, {500, 960}},     // exactly as tall as the canvas
      {"background", {640, 896}, {0, -104}, {500, 896}},  // 1.4 is not tall, though it rounds down to 1 too
      {"background", {0, 300}, {0, 0}, {500, 300}},
      {"scene/background2", {1024, 768}, {0, 0}, {1024, 768}},
  };
  for (const fit& it : cases) {
    SCOPED_TRACE(it.screen.height);
    rehearsal show(
        [&](stage::host& host) {
          host.start(*battle::find_script(it.script_path), {55, 66}, 3);
        },
        {.screen = it.screen, .asset_size = stage::extent{500, 1000}});
    EXPECT_THAT(show.messages(), ElementsAre("0 begin"));
    const sight picture = show.at(1e6).at(0);
    EXPECT_THAT((point{picture.left, picture.top}), is_at(it.top_left.x, it.top_left.y));
    EXPECT_THAT((point{picture.right, picture.bottom}), is_at(it.bottom_right.x, it.bottom_right.y));
  }
}

// The front particles start first and the picture last, so the expected order has to come from the
// planes and not from the starts.
TEST(Backdrop, PlanesKeepPicturesBehindAndParticlesAroundTheBattle) {
  rehearsal show([](stage::host& host) {
    host.start(*battle::find_script("front_lizi"));
    host.launch(*battle::find_skill(1), host.add_heroes({}, {}, 1, 1), {}, {}, 1);
    host.start(*battle::find_script("bg_lizi"));
    host.start(*battle::find_script("background"));
  });
  EXPECT_THAT(show.assets_at(400),
              ElementsAre("UI_bg_battle", "partical/par_xingxing.xml", "zhen2_2", "zhen2_3", "zhen2_3",
                          "zhen2_2", "zhen2_1", "hero", "hero", "partical/par_front.xml"));
}

}  // namespace
}  // namespace test
