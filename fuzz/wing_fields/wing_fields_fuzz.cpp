// Lines "key=value" over the default field texts: read_parameters and the
// divergence solve give a consistent result or a SolverError.
#include <cmath>
#include <cstdlib>
#include <map>

#include "fuzz/fuzz_text.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string, std::less<>> texts;
  for (const quellis::ParameterField& field : quellis::parameter_fields()) texts[field.key] = field.default_text;
  for (const std::string& line : fuzz::split(fuzz::as_text(data, size), '\n')) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) texts[line.substr(0, equals)] = line.substr(equals + 1);
  }
  try {
    const quellis::WingParameters p = quellis::read_parameters([&](std::string_view key) {
      const auto it = texts.find(key);
      return it == texts.end() ? std::string() : it->second;
    });
    const quellis::DivergenceResult r = quellis::divergence_speed(p);
    if (std::isnan(r.V_D) || std::isnan(r.q_D) || std::isfinite(r.V_D) != std::isfinite(r.q_D)) std::abort();
  } catch (const quellis::SolverError& error) {
    if (std::string(error.what()).empty()) std::abort();
  }
  return 0;
}
