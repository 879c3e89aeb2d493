/*
 * Formats a message, a traced call or a drawn item as one line of text, without the line break.
 * message_line writes numbers through readable, while trace_line and drawn_line build a JSON
 * object, with numbers through to_json, and dump it with one_line. The JSON type is the ordered
 * one, so keys come out in the order written here.
 */
#include "play/printing.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

namespace play {
namespace {

using json = nlohmann::ordered_json;

// Whole numbers go without a fraction, and -0 as 0.
json to_json(double number) {
  // Under 2^53 a whole double fits std::int64_t exactly. Infinity and NaN fail the first test and
  // stay doubles.
  const bool whole = std::abs(number) < 0x1p53 && number == std::trunc(number);
  return whole ? json(static_cast<std::int64_t>(number)) : json(number);
}

json to_json(const std::string& text) { return text; }

// An asset name from the command line need not be UTF-8.
std::string one_line(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

std::string readable(double number) {
  std::ostringstream text;
  // Six digits would turn 1234567 into 1.23457e+06, so large numbers get 15. The test for 0 drops
  // the sign of -0.
  text << std::setprecision(std::abs(number) < 1e5 ? 6 : 15) << (number == 0 ? 0 : number);
  return text.str();
}

std::string message_line(const stage::message& delivered) {
  std::ostringstream line;
  line << std::setw(7) << readable(delivered.time) << "  " << std::left << std::setw(20)
       << delivered.script_path << "  " << name_of(delivered.name);
  for (const battle::msg_arg& argument : delivered.arguments()) {
    const double* number = std::get_if<double>(&argument);
    line << ' ' << (number ? readable(*number) : std::string(std::get<std::string_view>(argument)));
  }
  return line.str();
}

std::string trace_line(const stage::traced_call& call) {
  json args = json::array();
  for (const stage::traced_value& argument : call.args) {
    args.push_back(std::visit([](const auto& value) { return to_json(value); }, argument));
  }
  json line{{"time", to_json(call.time)},
            {"script", call.script_path},
            {"entry", call.entry},
            {"op", call.op},
            {"args", args}};
  if (call.result) line["result"] = to_json(*call.result);
  return one_line(line);
}

std::string drawn_line(double time, const stage::drawn& item) {
  json corners = json::array();
  for (const stage::point corner : item.corners()) corners.push_back({to_json(corner.x), to_json(corner.y)});
  // An item without a blend gets null, so the key is there on each line, unlike "result" in
  // trace_line.
  return one_line({
      {"time", to_json(time)},
      {"kind", name_of(item.kind)},
      {"asset", item.look->name},
      {"corners", corners},
      {"alpha", to_json(item.alpha)},
      {"color", {to_json(item.color[0]), to_json(item.color[1]), to_json(item.color[2])}},
      {"blend", item.blend ? json::array({name_of(item.blend->src), name_of(item.blend->dst)}) : json()},
  });
}

}  // namespace play
