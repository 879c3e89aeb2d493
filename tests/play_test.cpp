// Runs the play command itself.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

using json = nlohmann::ordered_json;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;

// Runs the built command through the shell in a folder of its own, made before each test and
// removed after it.
class Play : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Gives the exit code and replaces out and err with what this run printed. The arguments go to
  // the shell unescaped, so a test must quote what the shell would otherwise change, as in
  // '[a,b]'.
  int play(const std::string& arguments) {
    // PLAY_COMMAND is a string literal joined to its neighbours. The shell changes folder first,
    // so a relative path would be looked up there, and out and err land there too.
    const int status = std::system(
        ("cd '" + folder.string() + "' && '" PLAY_COMMAND "' " + arguments + " >out 2>err").c_str());
    out = lines_of("out");
    err = lines_of("err");
    // A shell that did not exit normally gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A file that cannot be opened gives an empty list.
  std::vector<std::string> lines_of(const char* name) const {
    std::vector<std::string> lines;
    std::ifstream file(folder / name);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  // The process id keeps test programs that run at the same time out of each other's folder.
  const std::filesystem::path folder = testing::TempDir() + "play_test_" + std::to_string(getpid());
  std::vector<std::string> out;
  std::vector<std::string> err;
};

TEST_F(Play, ListsTheCatalogueAndPrintsMessages) {
  EXPECT_EQ(play("list"), 0);
  EXPECT_THAT(out, SizeIs(battle::catalogue().size()));
  EXPECT_THAT(out, Contains("effect/eff_bo_zi"));

  // Values such as -160 and -.5 must be read as arguments and not as options.
  EXPECT_EQ(play("call skill/skill_001 obj_launch -160 600 480 -.5 0.8 --side -1"), 0);
  EXPECT_THAT(out, Contains(ContainsRegex("500 +skill/skill_001 +zhendong 4")));
  EXPECT_THAT(out, Contains(ContainsRegex("800 +hero/hero_default +begin")));
  EXPECT_THAT(err, IsEmpty());
}

TEST_F(Play, TracesEachCallAsJsonWithNumbersThatRoundTrip) {
  EXPECT_EQ(play("call skill/skill_001 obj_launch 160 600 480 560 0.8 --trace"), 0);
  EXPECT_THAT(
      out,
      Contains(
          R"({"time":0,"script":"skill/skill_001","entry":"obj_launch","op":"api_post_msg","args":[500,"zhendong",3]})"));
  // The id in the result may vary, so any digits will do.
  EXPECT_THAT(out,
              Contains(ContainsRegex(R"("op":"api_scene_obj_create","args":\["image"\],"result":[0-9]+\})")));
  EXPECT_THAT(out, Contains(HasSubstr(R"({"time":800,"script":"hero/hero_default","entry":"obj_hurt")")));

  std::vector<double> key_times;
  for (const std::string& line : out) {
    // Throws on a line that is not JSON, so this also checks that a trace prints nothing else.
    const json call = json::parse(line);
    if (call["op"] == "api_auto_param_add") key_times.push_back(call["args"][1]);
  }
  // 2200 / 3 has no exact decimal form and is compared without tolerance, so the trace must print
  // enough digits to give back the same double.
  EXPECT_THAT(key_times, Contains(2200.0 / 3));
}

TEST_F(Play, PrintsWhatIsDrawnAlsoPastTheEnd) {
  EXPECT_EQ(play("call scene/background3 obj_creat 0 0 0 0 0 0 0 0 --screen 300x200 --asset-size 75x50 --at "
                 "0,99999.5"),
            0);
  // The picture of 75x50 must fill the screen of 300x200, four times its size both ways, and still
  // do so long after the start.
  const std::string rest =
      R"(,"kind":"image","asset":"UI_bg_battle_03","corners":[[0,0],[300,0],[300,200],[0,200]],)"
      R"("alpha":1,"color":[1,1,1],"blend":null})";
  EXPECT_THAT(out, ElementsAre(R"({"time":0)" + rest, R"({"time":99999.5)" + rest));

  EXPECT_EQ(play("skill 1 --at 600"), 0);
  EXPECT_THAT(out, Contains(ContainsRegex(R"("asset":"halo_p".*"blend":\["srcalpha","one"\])")));
}

TEST_F(Play, StandsTheHeroesThatACallNeeds) {
  // Where each hero's feet are, from its corners.
  const auto feet = [&] {
    std::vector<point> found;
    for (const std::string& line : out) {
      const json seen = json::parse(line);
      if (seen["asset"] != "hero") continue;
      const json& corners = seen["corners"];
      // Corners run from top left clockwise, so 2 and 3 are the lower pair. Their mean x is the
      // same for a mirrored hero: 300 and 200 give 250 either way round.
      found.push_back({(corners[2][0].get<double>() + corners[3][0].get<double>()) / 2, corners[2][1]});
    }
    return found;
  };
  EXPECT_EQ(play("call skill/skill_001 obj_launch 160 600 480 560 0.5 --at 0"), 0);
  EXPECT_THAT(feet(), ElementsAre(is_at(160, 600), is_at(480, 560)));

  for (const char* step : {"obj_dodge", "obj_hurt 1 0 0 1 --bear-action 0", "obj_skill 1 0 0 1"}) {
    EXPECT_EQ(play(std::string("call hero/hero_default ") + step + " --at 0,3000"), 0) << step;
    // One hero at each of the two moments: it stands in the same place at the start and once the
    // step is over.
    EXPECT_THAT(feet(), ElementsAre(is_at(320, 480), is_at(320, 480))) << step;
  }
  EXPECT_EQ(play("call hero/hero_default obj_enter 0 0 100 700 1 2 --at 0,1100"), 0);
  EXPECT_THAT(feet(), ElementsAre(is_at(100, 700)));  // it lands unseen
}

TEST_F(Play, HandsItsOptionsToTheStage) {
  EXPECT_EQ(play("call hero/hero_default obj_new_skill punch 1 0 0 1 --run-time 123"), 0);
  // The time follows the option: 623 is 500 more than the run time of 123.
  EXPECT_THAT(out.back(), ContainsRegex("623 .* end"));
  EXPECT_EQ(play("skill 1 --launch-action 3 --bear-action 5 --scale 0.5"), 0);
  // The order of the lines does not matter, but each pattern needs a line of its own. The space
  // before 950 rules out 1950.
  EXPECT_THAT(out, testing::IsSupersetOf({ContainsRegex("skill .* 0.5$"), ContainsRegex(" 950 .* end"),
                                          ContainsRegex("1000 .* end")}));

  // Returns a copy, because the next run overwrites out and both sides of the comparison would
  // otherwise be the same list.
  const auto attack = [&](const char* seed) {
    play(std::string("call hero/hero_default obj_attack 0 0 1 0 0 --trace --seed ") + seed);
    return out;
  };
  EXPECT_EQ(attack("5"), attack("5"));
  EXPECT_NE(attack("5"), attack("6"));
}

TEST_F(Play, WritesAPictureOrSaysThatItCannot) {
  for (const char* options : {"", "--at 900 --screen 0x0", "--scale 1e-9 --asset-size 1e9x3"}) {
    EXPECT_EQ(play(std::string("skill 1 --picture show.png ") + options), 0) << options;
    // The PNG signature has a line feed after the carriage return, so the first line read ends
    // there.
    EXPECT_EQ(lines_of("show.png").at(0), "\x89PNG\r");
    // Without this, a round that writes nothing could pass on the picture of the round before.
    std::filesystem::remove(folder / "show.png");
  }
  EXPECT_EQ(play("skill 1 --picture show.png --screen 1x0.8 --asset-size 0.8x1.7e308"), 0);
  EXPECT_EQ(play("skill 1 --picture nowhere/show.png"), 1);
  EXPECT_THAT(err, ElementsAre(HasSubstr("nowhere/show.png")));
}

TEST_F(Play, AFaultIsPrintedAndExitsWith1) {
  EXPECT_EQ(play("call skill/skill_001 obj_launch 0 0 0 0 1e308"), 1);  // the coat's scale overflows
  EXPECT_THAT(err, Contains(ContainsRegex("skill/skill_001.*api_scene_obj_set_param.*not finite")));
  // The fault does not cut the show short: its messages still run through to the end.
  EXPECT_THAT(out.back(), HasSubstr("end"));
}

TEST_F(Play, TakesAnArgumentInBracketsAsItStands) {
  EXPECT_EQ(play("call hero/hero_default obj_new_skill '[a,b]' 1 0 0 1 --trace"), 0);
  // The text must reach the script as one string and not as a list of two.
  EXPECT_THAT(out, Contains(HasSubstr(R"("animation","[a,b]",1,1])")));
}

TEST_F(Play, BadUsageGetsOneLineAndExitsWith2) {
  std::string too_many_for_a_picture = "skill 1 --picture show.png --at 0";
  // Moment 0 and these 2016 make 2017, the number that the error must name. They rise, so the
  // order of --at is not what gets refused.
  for (int moment = 1; moment <= 2016; ++moment) too_many_for_a_picture += ',' + std::to_string(moment);

  // The arguments, and a text that the error must contain.
  const std::pair<std::string, const char*> cases[] = {
      {"", "command"},
      {"dance", "dance"},
      {"skill 49", "49"},
      {"skill 1.5", "1.5"},
      {"call halo9 obj_creat", "halo9"},
      {"call halo obj_launch 0 0 0 0 1", "obj_launch"},
      {"call skill/skill_001 obj_launch 1 2 3", "5 arguments"},
      {"call skill/skill_001 obj_launch 1 2 3 4 5x", "5x"},
      {"call hero/hero_default obj_dead 1 nan 3", "nan"},
      {"call hero/hero_default obj_idle --scale 1", "--scale"},
      {"skill 1 --scale 1e999", "--scale"},
      {"skill 1 --side 0", "--side"},
      {"skill 1 --screen 640", "--screen"},
      {"skill 1 --seed x", "--seed"},
      {"skill 1 --run-time -1", "--run-time"},
      {"skill 1 --picture --trace", "--picture"},
      {"skill 1 --picture ''", "--picture"},
      {too_many_for_a_picture, "2017"},
      {"call skill/skill_001 obj_launch '[]' 600 480 560 0.8", "\"[]\""},
      {"skill 1 '[2,3]'", "[2,3]"},
      {"skill 1 --at 5,3", "rising"},
      {"skill 1 --at 5,", "--at"},
  };
  for (const auto& [arguments, named] : cases) {
    EXPECT_EQ(play(arguments), 2) << arguments;
    // Nothing may be printed before the arguments have been checked, and the error must be a
    // single line.
    EXPECT_THAT(out, IsEmpty()) << arguments;
    EXPECT_THAT(err, ElementsAre(HasSubstr(named))) << arguments;
  }
}

}  // namespace
}  // namespace test
