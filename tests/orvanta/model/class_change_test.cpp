// The aircraft class moves only the corrected values: gamma * b/2 as the
// torsional length divides the stiffness by gamma and so the speed by
// sqrt(gamma); the uncorrected speed, the stiffness and the mass stay.
#include <cmath>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/section_model.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

CommonResults common_results(ModelKind kind, const FieldTexts& typed = {}) {
  return std::visit([](const auto& r) { return static_cast<const CommonResults&>(r); },
                    compute_section(kind, test_support::inputs_with(kind, typed)));
}

TEST(ClassChange, EveryModelMovesOnlyTheCorrectedValuesByTheClassGamma) {
  for (ModelKind kind : all_model_kinds) {
    const CommonResults base = common_results(kind);
    for (const ClassCorrection& cls : get_class_corrections()) {
      SCOPED_TRACE(std::string(model_cli_name(kind)) + ", " + cls.name);
      const CommonResults r = common_results(kind, {{"aircraft_class", cls.name}});
      EXPECT_EQ(r.V_div, base.V_div);
      EXPECT_EQ(r.V_div_kmh, base.V_div_kmh);
      EXPECT_EQ(r.C_theta_theta, base.C_theta_theta);
      EXPECT_EQ(r.mass_wing, base.mass_wing);
      EXPECT_EQ(r.gamma, cls.gamma);
      EXPECT_EQ(r.gamma_range, cls.gamma_range);
      EXPECT_EQ(r.Lt_note, cls.Lt_note);
      EXPECT_NEAR(r.C_theta_theta_corr, base.C_theta_theta / cls.gamma, 1e-12 * r.C_theta_theta_corr);
      EXPECT_NEAR(r.V_div_corr, base.V_div / std::sqrt(cls.gamma), 1e-12 * r.V_div_corr);
      EXPECT_NEAR(r.V_div_corr_kmh, 3.6 * r.V_div_corr, 1e-12 * r.V_div_corr_kmh);
    }
  }
}

}  // namespace
}  // namespace orvanta
