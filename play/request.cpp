/*
 * Turns argv into a request. CLI11 sorts the command line into texts, mostly those of a words;
 * parse_command_line then parses these itself, and a bad one throws a usage_error that says what
 * was wrong. Arguments that CLI11 would take apart travel through it as numbered marks from
 * as_typed, and come back by way of each option's transform. The opening is made by whole_road for
 * the skill command and by single_call for call, while help and list return before the numbers are
 * parsed.
 */
#include "play/request.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "play/entry_points.h"
#include "play/picture.h"

namespace play {
namespace {

// The command line as it was typed.
struct words {
  std::string skill;
  std::string script;
  std::string entry;
  std::vector<std::string> arguments;

  // Defaults are texts as well, and go through the same parsing as typed ones.
  std::string side = "1";
  std::string scale = "0.8";
  std::string screen = "640x960";
  std::string seed = "1";
  std::optional<std::string> launch_action;
  std::optional<std::string> bear_action;
  std::optional<std::string> asset_size;
  std::optional<std::string> run_time;
  std::optional<std::string> at;
};

[[noreturn]] void reject(const std::string& what, const std::string& wanted, const std::string& text) {
  throw usage_error(what + " must be " + wanted + ", not \"" + text + '"');
}

// The whole text as a T, or nothing.
template <class T>
std::optional<T> read(std::string_view text) {
  // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in "12ab", is refused like no number at all.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

double parse_amount(const std::string& text, const std::string& what) {
  const double amount = parse_number(text, what);
  if (amount < 0) reject(what, "0 or more", text);
  return amount;
}

stage::extent parse_size(const std::string& text, const std::string& what) {
  // Splits at the first x, so "1x2x3" fails on the height "2x3", and "0x10" is 0 by 10 and not
  // hexadecimal.
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) reject(what, "WxH", text);
  return {parse_amount(text.substr(0, cross), "the width of " + what),
          parse_amount(text.substr(cross + 1), "the height of " + what)};
}

std::vector<double> parse_moments(const std::string& text) {
  std::vector<double> moments;
  // With <= an empty last piece is read too, so "5," and "" are refused. "0,500" has pieces at 0
  // and 2, and then from is 6 and the loop ends.
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    moments.push_back(parse_amount(text.substr(from, comma - from), "a moment of --at"));
    from = comma + 1;
  }
  // Equal neighbours count as not rising, so "100,100" is refused too.
  if (std::ranges::adjacent_find(moments, std::greater_equal{}) != moments.end())
    reject("--at", "rising", text);
  return moments;
}

std::uint64_t parse_seed(const std::string& text) {
  if (const auto seed = read<std::uint64_t>(text)) return *seed;
  // std::from_chars reads no minus into an unsigned type, so a negative seed comes this way and
  // wraps: -1 becomes 2^64 - 1.
  if (const auto negative = read<std::int64_t>(text)) return static_cast<std::uint64_t>(*negative);
  reject("--seed", "a whole number", text);
}

stage::settings parse_settings(const words& typed) {
  stage::settings settings{.screen = parse_size(typed.screen, "--screen"), .seed = parse_seed(typed.seed)};
  // An option that was not typed leaves its field at the default of stage::settings.
  if (typed.launch_action) settings.launch_action = parse_number(*typed.launch_action, "--launch-action");
  if (typed.bear_action) settings.bear_action = parse_number(*typed.bear_action, "--bear-action");
  if (typed.asset_size) settings.asset_size = parse_size(*typed.asset_size, "--asset-size");
  if (typed.run_time) settings.run_time = parse_amount(*typed.run_time, "--run-time");
  return settings;
}

opening whole_road(const words& typed, double side) {
  const std::optional<int> number = read<int>(typed.skill);
  const battle::script* skill = number ? battle::find_skill(*number) : nullptr;
  // Text that is no whole number, such as "7.5", ends here just as an unknown number does.
  if (!skill) throw usage_error("there is no skill \"" + typed.skill + "\"; \"play list\" names the scripts");
  const double scale = parse_number(typed.scale, "--scale");
  // Only the pointer, scale and side are copied, so the script has to outlive the opening.
  return [=](stage::host& host) { host.cast(*skill, host.set_scene(scale, side)); };
}

void add_show_options(CLI::App& command, words& typed, request& asked) {
  // The auto& takes both the std::string and the std::optional fields. CLI11 writes to them during
  // the parse, so typed and asked have to live until then.
  const auto option = [&](const char* name, auto& text, const char* form, const char* meaning) {
    command.add_option(name, text, meaning)->type_name(form);
  };
  option("--side", typed.side, "1|-1", "The facing of the caster, or of the hero that is called (default 1)");
  option("--screen", typed.screen, "WxH", "The screen's size (default 640x960)");
  option("--seed", typed.seed, "N", "Seeds both random sources (default 1)");
  option("--launch-action", typed.launch_action, "N", "The launch action of every skill");
  option("--bear-action", typed.bear_action, "N", "The bear action of every skill");
  option("--asset-size", typed.asset_size, "WxH", "The size of every placeholder asset");
  option("--run-time", typed.run_time, "MS", "The run time of every placeholder asset");
  command.add_flag("--trace", asked.trace, "Print the scripts' calls, as JSON lines");
  option("--at", typed.at, "MS[,MS...]", "Print what is drawn at these rising moments, as JSON lines");
  option("--picture", asked.picture_path, "FILE.png", "Draw the moments of --at, or some of the whole show");
}

// CLI11 takes an argument in brackets, such as "[1,2]", for a list of its parts, and "[]" for none. Such an
// argument goes through the parse as a stand-in, and the options get it back as it was typed.
class as_typed {
 public:
  // The argument, or its stand-in: a mark, its number and a mark. Whatever holds the mark gets one too.
  std::string pass_on(std::string argument) {
    if (!(argument.starts_with('[') && argument.ends_with(']')) && argument.find(mark) == std::string::npos)
      return argument;
    // The place in texts_ is the number between the marks, so texts are added and not removed.
    texts_.push_back(std::move(argument));
    return mark + std::to_string(texts_.size() - 1) + mark;
  }

  // The text with each stand-in in it replaced by its argument.
  std::string restore(std::string_view text) const {
    std::string whole;
    for (std::size_t open = text.find(mark); open != text.npos; open = text.find(mark)) {
      const std::size_t close = text.find(mark, open + 1);
      const std::size_t number = std::stoul(std::string(text.substr(open + 1, close - open - 1)));
      // What is put back goes to whole and is not searched again, so an argument that holds the
      // mark itself comes through unchanged. Marks come in pairs, as pass_on replaces any argument
      // that has one.
      whole.append(text.substr(0, open)).append(texts_[number]);
      text.remove_prefix(close + 1);
    }
    return whole.append(text);
  }

 private:
  static constexpr char mark = '\x1f';
  std::vector<std::string> texts_;
};

// CLI11 wants the arguments last to first, and would take "-.5" for an option.
std::vector<std::string> arguments_for_parser(int argc, const char* const* argv, as_typed& as_is) {
  std::vector<std::string> arguments;
  // argv[0], the program's name, is left out.
  for (int i = argc - 1; i > 0; --i) {
    std::string argument = argv[i];
    // "-.5" becomes "-0.5"; other text, such as "-.x", keeps its form.
    if (argument.starts_with("-.") && read<double>(argument)) argument.insert(1, 1, '0');
    arguments.push_back(as_is.pass_on(std::move(argument)));
  }
  return arguments;
}

}  // namespace

double parse_number(const std::string& text, const std::string& what) {
  const std::optional<double> number = read<double>(text);
  // std::from_chars also reads "inf" and "nan", hence the second test.
  if (!number || !std::isfinite(*number)) reject(what, "a finite number", text);
  return *number;
}

request parse_command_line(int argc, const char* const* argv) {
  request asked;
  words typed;

  CLI::App app("Plays a battle script on the stage and prints the messages that it delivers.", "play");
  // No command at all passes the parse, so that the message further down can say what to give.
  app.require_subcommand(0, 1);
  const CLI::App& list = *app.add_subcommand("list", "Print every script_path");

  CLI::App& skill = *app.add_subcommand("skill", "Play the whole road of one skill, between two heroes");
  skill.add_option("NUMBER", typed.skill, "The skill's number")->required();
  skill.add_option("--scale", typed.scale, "The heroes' and the skill's size (default 0.8)")->type_name("S");
  add_show_options(skill, typed, asked);

  CLI::App& call = *app.add_subcommand("call", "Call one entry point of a script at time 0");
  call.add_option("SCRIPT", typed.script, "A script_path")->required();
  call.add_option("ENTRY", typed.entry, "An entry point, such as obj_launch")->required();
  call.add_option("ARG", typed.arguments, "Its arguments after user_data");
  add_show_options(call, typed, asked);
  call.footer(
      "A skill's caster stands at the release point and its target at the hurt point, at the skill's scale. "
      "A hero stands where obj_idle puts it, at (320, 480) at scale 1, for each step but obj_enter.");

  as_typed as_is;
  for (CLI::App* command : {&skill, &call}) {
    // The transform runs on a text before CLI11 stores it, so the fields receive what was typed.
    for (CLI::Option* option : command->get_options())
      option->transform([&](const std::string& text) { return as_is.restore(text); });
  }
  try {
    app.parse(arguments_for_parser(argc, argv, as_is));
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is a ParseError too, so it has to be caught first.
    asked.what = request::command::help;
    asked.help_text = app.help();
    return asked;
  } catch (const CLI::ParseError& error) {
    // The message may quote an argument in its marked form.
    throw usage_error(as_is.restore(error.what()));
  }

  // An App converts to true if its command was given.
  if (list) {
    asked.what = request::command::list;
    return asked;
  }
  if (!skill && !call) throw usage_error("give a command: list, skill or call (--help says more)");

  const double side = parse_number(typed.side, "--side");
  if (std::abs(side) != 1) reject("--side", "1 or -1", typed.side);
  asked.settings = parse_settings(typed);
  if (const auto& path = asked.picture_path; path && (path->empty() || path->starts_with("--")))
    reject("--picture", "a file", *path);
  if (typed.at) asked.moments = parse_moments(*typed.at);
  // Checked before a show is played for nothing. Without --at this passes, and moments_over_show
  // later gives at most 8.
  if (asked.picture_path && asked.moments.size() > most_frames) {
    throw usage_error("--picture holds at most " + std::to_string(most_frames) + " moments, not " +
                      std::to_string(asked.moments.size()));
  }
  asked.open =
      skill ? whole_road(typed, side) : single_call(typed.script, typed.entry, typed.arguments, side);
  return asked;
}

}  // namespace play
