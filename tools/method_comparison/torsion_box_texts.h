#pragma once
// The Galerkin wing as entry texts of the characteristic-section torsion box.
#include <string>

#include "orvanta/model/read_inputs.h"
#include "quellis/solver/wing_parameters.h"

namespace comparison {

// Four walls of thickness t (t1 = t2 = t3 = t4 = t), kh = h_rel, b = 2 L,
// ls = Cr, ln = Ct, G in Pa, e_rel = e, rho; C_z = ag·α with α = alpha_deg, so
// that the secant slope C_z/α is ag. eta and the class are taken as typed; the
// material density keeps its default (it only enters the mass).
orvanta::FieldTexts torsion_box_texts(const quellis::WingParameters& wing, const std::string& eta_text,
                                      const std::string& aircraft_class);

}  // namespace comparison
