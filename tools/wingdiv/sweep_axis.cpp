#include "tools/wingdiv/sweep_range.h"

#include <cmath>

#include <fmt/format.h>

#include "common/asciitext/split.h"
#include "common/numtext/numtext.h"
#include "common/units/unit_text.h"
#include "tools/wingdiv/problems.h"

namespace wingdiv {
namespace {

ValueProblem problem(const InputKey& key, std::string_view range, const std::string& what) {
  return ValueProblem(key.key + ": range '" + std::string(range) + "' " + what);
}

struct Part {
  double value = 0.0;  // in the key's unit
  bool has_unit = false;
};

Part part_value(const InputKey& key, std::string_view range, std::string_view part, const char* name) {
  const units::UnitText converted = units::to_base_unit_text(*key.unit, part);
  if (!converted.ok()) throw ValueProblem(converted.error);
  const auto value = numtext::parse_number(converted.text);
  if (!value) throw problem(key, range, std::string("has no finite number as ") + name);
  // A text without a unit comes back as it was typed.
  return {*value, converted.text != part};
}

// 1mm:3mm:1 would step by 1 m: a step must say its unit when the ends do.
void require_step_unit(const InputKey& key, std::string_view range, const Part& from, const Part& to,
                       const Part& step) {
  if ((from.has_unit || to.has_unit) && !step.has_unit) {
    throw UsageProblem(key.key + ": range '" + std::string(range) +
                       "' has a unit on FROM or TO but none on STEP; give STEP its unit too");
  }
}

std::string axis_value_text(const InputKey& key, double value) {
  const double rounded = *numtext::parse_number(fmt::format("{:.15g}", value));
  if (key.integer && rounded == std::trunc(rounded)) return numtext::plain_int(static_cast<long long>(rounded));
  return numtext::plain(rounded);
}

}  // namespace

bool is_range(std::string_view value) { return value.find(':') != std::string_view::npos; }

SweepAxis sweep_axis(const InputKey& key, std::string_view range) {
  if (!key.unit) throw ValueProblem(key.key + ": a text key cannot be swept");
  const std::vector<std::string_view> parts = asciitext::split(range, ':');
  if (parts.size() != 3) throw problem(key, range, "is not FROM:TO:STEP");
  const Part from_part = part_value(key, range, parts[0], "FROM");
  const Part to_part = part_value(key, range, parts[1], "TO");
  const Part step_part = part_value(key, range, parts[2], "STEP");
  require_step_unit(key, range, from_part, to_part, step_part);
  const double from = from_part.value;
  const double to = to_part.value;
  const double step = step_part.value;
  if (step == 0.0) throw problem(key, range, "has a zero STEP");
  // Beyond the number range the quotient is an infinity of the direction's sign.
  const double steps = (to - from) / step;
  if (steps < -1e-9) throw problem(key, range, "has a STEP that leads away from TO");
  if (!(steps + 1 <= static_cast<double>(most_sweep_points))) {
    throw problem(key, range, "gives more than " + std::to_string(most_sweep_points) + " points");
  }
  const double whole_steps = std::floor(steps + 1e-9);
  const auto count = static_cast<std::size_t>(whole_steps) + 1;
  SweepAxis axis{key, {}};
  axis.values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    axis.values.push_back(axis_value_text(key, from + static_cast<double>(i) * step));
  }
  if (std::abs(steps - whole_steps) <= 1e-9) axis.values.back() = axis_value_text(key, to);
  return axis;
}

}  // namespace wingdiv
