/*
 * Plays single effect scripts at (300, 400) and checks what is drawn at chosen moments: sizes,
 * tints, mirroring, layers and when pictures go. Each test plays its scripts through one helper.
 * The twins' test also drives a host of its own, because it needs heroes in the same scene.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

rehearsal effect(const char* script_path, double scale = 1, double ismirror = 0,
                 std::array<double, 3> color = {1, 1, 1}) {
  // The arguments are captured by copy, so the function stays usable after this call has returned.
  return rehearsal([=](stage::host& host) {
    host.start(*battle::find_script(script_path), {300, 400}, scale, ismirror, color);
  });
}

TEST(RingEffect, EndsAtOnceAndPlaysOn) {
  rehearsal show = effect("bao_zi", 2);
  // Both messages fall at 0 although pictures are still drawn at 400: "end" does not mean that the
  // scene is empty.
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "0 end"));
  EXPECT_THAT(show.at(0), IsEmpty());
  EXPECT_THAT(show.assets_at(1), ElementsAre("pinkcircle3", "redcircle", "halo_b", "halo_r"));
  EXPECT_THAT(show.only(1, "halo_b").middle, is_at(300, 400));
  EXPECT_FALSE(show.shows(160, "halo_b"));
  EXPECT_EQ(show.only(170, "halo_b").alpha, 1);  // the second flash
  const sight line = show.only(299.999, "halo_r");
  EXPECT_NEAR(line.scale.x, 24, 0.01);
  EXPECT_NEAR(line.scale.y, 0.2, 0.01);
  EXPECT_THAT(show.assets_at(400), ElementsAre("pinkcircle3"));
  EXPECT_THAT(show.at(500), IsEmpty());
}

TEST(RingEffect, OnlyFourTakeTheMirror) {
  std::vector<std::string_view> mirrored;
  for (const battle::script& script : battle::catalogue()) {
    if (script.kind != battle::script_kind::effect) continue;
    // at(0) throws on an empty scene, so each effect must draw something at 50. Only its rearmost
    // picture is judged.
    if (effect(script.script_path.data(), 1, 1).at(50).at(0).mirrored) mirrored.push_back(script.script_path);
  }
  EXPECT_THAT(mirrored, ElementsAre("halo", "halo2", "halo3", "test_effect"));
}

TEST(RingEffect, TheLowTwinsLieUnderTheHeroes) {
  for (const auto& [usual, low] : {std::pair{"halo2hit", "halo2hitd"}, std::pair{"halo_r", "halo_rd"}}) {
    EXPECT_TRUE(same_scene(effect(usual).at(100), effect(low).at(100)));
    stage::host host;
    host.add_heroes({0, 0}, {0, 0}, 1, 1);
    host.start(*battle::find_script(usual));
    host.start(*battle::find_script(low));
    host.advance_to(100);
    const std::vector<sight> seen = look_at(host);
    // The low twin starts second but is drawn first: its four pictures take places 0 to 3, the
    // heroes 4 and 5, and the usual twin the last four.
    ASSERT_THAT(seen, SizeIs(4 + 2 + 4));
    EXPECT_EQ(seen[4].asset, "hero");
    EXPECT_EQ(seen[5].asset, "hero");
  }
}

TEST(Explosion, ScalesAndTintsOnlyItsAnimation) {
  rehearsal show = effect("effect/eff_bo_yellow", 2, 0, {1, 0.5, 0.5});
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "500 end"));
  EXPECT_THAT(show.only(1, "bettle_4").scale, is_at(4, 6));
  EXPECT_THAT(show.only(1, "bettle_4").color, ElementsAre(1, 0.5, 0.5));
  // Scale, mirror and tint all differ between these two, and the scene must not.
  EXPECT_TRUE(
      same_scene(effect("effect/eff_bo_zi", 2, 1, {1, 0.5, 0.5}).at(50), effect("effect/eff_bo_zi").at(50)));
  EXPECT_THAT(effect("effect/eff_bo_02").messages(), ElementsAre("0 begin", "0 end"));
}

TEST(Explosion, ItsMainEmitterOutlastsTheOtherThree) {
  rehearsal show = effect("effect/eff_bo_05");
  // An emitter is still seen at the last moment of its life, 100 or 200, and is gone one later.
  EXPECT_THAT(show.at(100), SizeIs(4));
  EXPECT_THAT(show.assets_at(101), ElementsAre("partical/par_baozha2.xml"));
  EXPECT_THAT(show.at(200), SizeIs(1));
  EXPECT_THAT(show.at(201), IsEmpty());
}

}  // namespace
}  // namespace test
