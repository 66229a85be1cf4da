#include "quellis/solver/self_check.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/twist_distribution.h"
#include "quellis/solver/wing_geometry.h"

namespace quellis {
namespace {

struct CheckFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void check(bool passed, const std::string& what) {
  if (!passed) throw CheckFailed(what);
}

bool symmetric(const Eigen::MatrixXd& a) {
  return (a - a.transpose()).cwiseAbs().maxCoeff() <= 1e-12 * std::max(a.cwiseAbs().maxCoeff(), 1e-300);
}

bool all_finite(const std::vector<double>& values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

constexpr std::array<double, 6> reference_speeds{218.825964, 208.705951, 208.542045,
                                                 208.541745, 208.541742, 208.541742};

void check_reference_speeds(std::ostream& out) {
  for (int m = 1; m <= 6; ++m) {
    WingParameters p;
    p.M = m;
    const DivergenceResult r = divergence_speed(p);
    out << language::format("Referentni trapez M={}: VD={} m/s, residual={}\n", m, numtext::fixed(r.V_D, 9),
                            numtext::exponent(r.eigen_residual, 2));
    check(std::abs(r.V_D - reference_speeds[static_cast<std::size_t>(m - 1)]) < 1e-5,
          language::format("referentni trapez M={}: V_D odstupa", m));
    check(r.eigen_residual < 1e-7, language::format("referentni trapez M={}: prevelik residual", m));
  }
}

void check_prismatic_wing(std::ostream& out) {
  WingParameters p;
  p.Ct = p.Cr;
  p.M = 5;
  const double J = torsion_constant(p, 0.0);
  const double v_analytic =
      std::numbers::pi / (2.0 * p.L) * std::sqrt(2.0 * p.G() * J / (p.rho * p.ag * p.e * p.Cr * p.Cr));
  const double v_numeric = divergence_speed(p).V_D;
  out << language::format("Prizmaticno krilo: VD_analiticki={} m/s, VD_Galerkin={} m/s\n",
                          numtext::fixed(v_analytic, 9), numtext::fixed(v_numeric, 9));
  check(std::abs(v_numeric - v_analytic) / v_analytic < 1e-7,
        language::text("prizmaticno krilo: Galerkin odstupa od analitickog"));
}

void check_twist(const WingParameters& p, const GalerkinMatrices& m) {
  const TwistDistribution low = twist_distribution(p, m, 100.0);
  check(all_finite(low.twist), language::text("uvijanje pri 100 m/s: nekonacne vrednosti"));
  check(std::abs(low.twist.front()) < 1e-12, language::text("uvijanje pri 100 m/s: koren nije nula"));
  check(low.twist.back() > 0.0, language::text("uvijanje pri 100 m/s: vrh nije pozitivan"));

  const double v_test = divergence_speed(p, m).V_D;
  const TwistDistribution below = twist_distribution(p, m, 0.99 * v_test);
  const TwistDistribution above = twist_distribution(p, m, 1.01 * v_test);
  check(all_finite(below.twist) && all_finite(above.twist), language::text("uvijanje oko V_D: nekonacne vrednosti"));
  check(below.twist.back() * above.twist.back() < 0.0, language::text("uvijanje oko V_D: vrh ne menja znak kroz pol"));

  try {
    twist_distribution(p, m, v_test);
  } catch (const InputError&) {
    return;
  }
  throw CheckFailed(language::text("Ocekivana singularnost pri V_D."));
}

void check_no_divergence() {
  for (double e : {0.0, -0.1}) {
    WingParameters p;
    p.e = e;
    check(std::isinf(divergence_speed(p).V_D), language::format("e = {}: V_D mora biti beskonacno", numtext::plain(e)));
  }
}

}  // namespace

int run_self_check(std::ostream& out, std::ostream& err) {
  try {
    const WingParameters p;
    const GalerkinMatrices m = galerkin_matrices(p);
    check(symmetric(m.Ks) && symmetric(m.Ka), language::text("matrice Ks i Ka nisu simetricne"));
    check(std::abs(p.k_J() - 0.011612903225806452) < 1e-14, language::text("k_J referentnog krila odstupa"));
    check_reference_speeds(out);
    check_prismatic_wing(out);
    check_twist(p, m);
    check_no_divergence();
  } catch (const CheckFailed& failure) {
    err << language::format("SELF-TEST NEUSPESAN: {}\n", failure.what());
    return 1;
  } catch (const std::exception& error) {
    err << language::format("SELF-TEST NEUSPESAN (greska modela): {}\n", error.what());
    return 1;
  }
  out << language::text("SVI NUMERICKI TESTOVI SU USPESNI.\n");
  return 0;
}

}  // namespace quellis
