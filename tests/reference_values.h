#pragma once
// Reference values the tests compare with. Each is a worked example of
// docs/worked_examples.md, which shows its inputs and how to check it by hand;
// the test WorkedExamples keeps this file and that table the same.
#include <array>

namespace test_support {

// Example 1: Orvanta's torsion-box module with its default inputs and the
// default class "GA avion (Cessna 172)" (gamma 0.75), quoted to three decimals.
inline constexpr double torsion_box_V_div = 102.488;       // m/s
inline constexpr double torsion_box_V_div_corr = 118.342;  // m/s
inline constexpr double torsion_box_mass_wing = 21.762;    // kg

// Example 2: Quellis' reference wing (the defaults of WingParameters), the
// Galerkin divergence speed for M = 1 to 6 basis functions, within 1e-5 m/s
// (m/s). The same table is the self-check's, and its introduction text quotes
// M = 4 and M = 6.
inline constexpr std::array<double, 6> galerkin_V_D = {218.825964, 208.705951, 208.542045,
                                                       208.541745, 208.541742, 208.541742};
inline constexpr double galerkin_V_D_tolerance = 1e-5;
// M = 4, the main window's default.
inline constexpr double galerkin_V_D_M4 = galerkin_V_D[3];
// Example 3: the exact speed of the same wing, which M = 6 reaches (m/s).
inline constexpr double exact_V_D = 208.541742;
inline constexpr double galerkin_V_D_converged = galerkin_V_D[5];

// Example 4: the characteristic section against the exact speed without
// taper, sqrt(2 / (pi^2 eta)) at eta = 0.7.
inline constexpr double untapered_raw_to_exact_at_eta_07 = 0.538042;

// Example 5: the textbook's divergence speed, quoted to one decimal (m/s).
inline constexpr double textbook_V_d = 269.2;

// Example 6: the Bredt-Batho torsion constant of a box with four walls (m^4).
inline constexpr double bredt_batho_box_J = 2.26529e-06;

// Example 7: Orvanta's solid-rectangle module with its default inputs and
// the default class, quoted to three decimals.
inline constexpr double solid_rect_V_div = 569.738;       // m/s
inline constexpr double solid_rect_V_div_corr = 657.876;  // m/s
inline constexpr double solid_rect_mass_wing = 1393.200;  // kg

}  // namespace test_support
