#include "tools/wingdiv/sweep_axis.h"

#include <cmath>

#include <fmt/format.h>

#include "common/asciitext/split.h"
#include "common/numtext/numtext.h"
#include "common/units/unit_text.h"
#include "tools/wingdiv/problems.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {
namespace {

ValueProblem problem(const InputKey& key, std::string_view kind, std::string_view typed, const std::string& what) {
  return ValueProblem(key.key + ": " + std::string(kind) + " '" + std::string(typed) + "' " + what);
}

struct Part {
  double value = 0.0;  // in the key's unit
  bool has_unit = false;
};

Part part_value(const InputKey& key, std::string_view range, std::string_view part, const char* name) {
  const units::UnitText converted = units::to_base_unit_text(*key.unit, part);
  if (!converted.ok()) throw ValueProblem(converted.error);
  const auto value = numtext::parse_number(converted.text);
  if (!value) throw problem(key, "range", range, std::string("has no finite number as ") + name);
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

std::string number_text(const InputKey& key, double value) {
  if (key.integer && value == std::trunc(value) && std::abs(value) < 1e15) {
    return numtext::plain_int(static_cast<long long>(value));
  }
  return numtext::plain(value);
}

std::string range_value_text(const InputKey& key, double value) {
  return number_text(key, *numtext::parse_number(fmt::format("{:.15g}", value)));
}

std::string listed_value(const InputKey& key, std::string_view list, std::string_view part, std::size_t place) {
  const std::string where = "has an empty value in place " + std::to_string(place);
  if (part.empty()) throw problem(key, "list", list, where);
  if (!key.unit) {
    field_text(key, part);  // refuses an unknown class
    return std::string(part);
  }
  const units::UnitText converted = units::to_base_unit_text(*key.unit, part);
  if (!converted.ok()) throw ValueProblem(converted.error);
  const auto value = numtext::parse_number(converted.text);
  if (!value) {
    throw problem(key, "list", list, "has no finite number in place " + std::to_string(place));
  }
  return number_text(key, *value);
}

}  // namespace

bool is_range(std::string_view value) { return value.find(':') != std::string_view::npos; }

bool is_list(std::string_view value) { return value.find(',') != std::string_view::npos; }

std::size_t SweepAxis::size() const { return listed_.empty() ? count_ : listed_.size(); }

std::string SweepAxis::value(std::size_t i) const {
  if (!listed_.empty()) return listed_[i];
  if (ends_on_to_ && i + 1 == count_) return range_value_text(key, to_);
  return range_value_text(key, from_ + static_cast<double>(i) * step_);
}

SweepAxis SweepAxis::range(const InputKey& key, std::string_view range) {
  if (!key.unit) throw ValueProblem(key.key + ": a text key cannot be swept over a range");
  const std::vector<std::string_view> parts = asciitext::split(range, ':');
  if (parts.size() != 3) throw problem(key, "range", range, "is not FROM:TO:STEP");
  const Part from = part_value(key, range, parts[0], "FROM");
  const Part to = part_value(key, range, parts[1], "TO");
  const Part step = part_value(key, range, parts[2], "STEP");
  require_step_unit(key, range, from, to, step);
  if (step.value == 0.0) throw problem(key, "range", range, "has a zero STEP");
  // Beyond the number range the quotient is an infinity of the direction's sign.
  const double steps = (to.value - from.value) / step.value;
  if (steps < -1e-9) throw problem(key, "range", range, "has a STEP that leads away from TO");
  if (!(steps + 1 <= static_cast<double>(most_sweep_points))) {
    throw problem(key, "range", range, "gives more than " + std::to_string(most_sweep_points) + " points");
  }
  const double whole_steps = std::floor(steps + 1e-9);
  SweepAxis axis;
  axis.key = key;
  axis.from_ = from.value;
  axis.step_ = step.value;
  axis.to_ = to.value;
  axis.count_ = static_cast<std::size_t>(whole_steps) + 1;
  axis.ends_on_to_ = std::abs(steps - whole_steps) <= 1e-9;
  return axis;
}

SweepAxis SweepAxis::list(const InputKey& key, std::string_view list) {
  SweepAxis axis;
  axis.key = key;
  std::size_t place = 0;
  for (const std::string_view part : asciitext::split(list, ',')) {
    axis.listed_.push_back(listed_value(key, list, part, ++place));
  }
  return axis;
}

}  // namespace wingdiv
