#include "quellis/solver/wing_geometry.h"

#include "common/language/language.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {

double chord(const WingParameters& p, double y) {
  if (!(p.L > 0.0)) throw InputError(language::format("Parametar {} mora biti pozitivan.", field_label("L")));
  return p.Cr + (p.Ct - p.Cr) * y / p.L;
}

std::vector<double> chord(const WingParameters& p, const std::vector<double>& y) {
  std::vector<double> c;
  c.reserve(y.size());
  for (double station : y) c.push_back(chord(p, station));
  return c;
}

double torsion_constant(const WingParameters& p, double y) {
  const double c = chord(p, y);
  return p.k_J() * p.t * c * c * c;
}

std::vector<double> torsion_constant(const WingParameters& p, const std::vector<double>& y) {
  std::vector<double> j;
  j.reserve(y.size());
  for (double station : y) j.push_back(torsion_constant(p, station));
  return j;
}

std::vector<double> torsional_rigidity(const WingParameters& p, const std::vector<double>& y) {
  std::vector<double> gj = torsion_constant(p, y);
  for (double& value : gj) value *= p.G();
  return gj;
}

std::vector<double> span_stations(double L, int n) {
  if (n < 2) throw InputError(language::text("n_points mora biti najmanje 2."));
  std::vector<double> y(static_cast<std::size_t>(n));
  const double step = L / (n - 1);
  for (int i = 0; i < n; ++i) y[static_cast<std::size_t>(i)] = i * step;
  y.back() = L;
  return y;
}

}  // namespace quellis
