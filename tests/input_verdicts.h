#pragma once
// What each program must do with an input: refuse it (it makes no wing),
// compute it with a warning naming the field (it is doubtful), or compute it
// without a word. One table, run through the models, the calculator (typed
// and from a case file) and, on a few rows, the windows, so that the three
// programs cannot disagree about what a valid input is.
#include <string>
#include <utility>
#include <vector>

namespace test_support {

enum class Verdict { Refused, Warned, Computed };

struct InputVerdict {
  std::string model;                                        // a section model's command-line name, or "galerkin"
  std::vector<std::pair<std::string, std::string>> inputs;  // calculator keys and typed texts
  Verdict verdict;
  std::string said;  // refused: the message; warned: the field the warning names
};

inline const std::vector<InputVerdict>& input_verdicts() {
  static const std::vector<InputVerdict> table = {
      // The torsion box's relative height: below zero no box, zero a box
      // without height (zero speeds), far above the usual range a slip.
      {"torsion_box",
       {{"kh", "-0.12"}},
       Verdict::Refused,
       "Veličina kh (relativna debljina hbar) ne sme biti negativna."},
      {"torsion_box", {{"kh", "0"}}, Verdict::Warned, "kh"},
      {"torsion_box", {{"kh", "5"}}, Verdict::Warned, "kh"},
      {"torsion_box", {{"kh", "0.15"}}, Verdict::Computed, ""},
      // The characteristic section beyond the tip computes, with a warning.
      {"torsion_box", {{"eta", "1.5"}}, Verdict::Warned, "eta"},
      {"solid_rect", {{"eta", "1.5"}}, Verdict::Warned, "eta"},
      {"torsion_box", {{"eta", "1"}}, Verdict::Computed, ""},
      // The untapered wing in every model; a tip wider than the root only in the torsion box.
      {"torsion_box", {{"ln", "0.8"}}, Verdict::Computed, ""},
      {"solid_rect", {{"ln", "0.8"}}, Verdict::Computed, ""},
      {"full_naca", {{"ln", "0.8"}}, Verdict::Computed, ""},
      {"naca_box", {{"ln", "0.8"}}, Verdict::Computed, ""},
      {"torsion_box", {{"ls", "0.5"}, {"ln", "0.8"}}, Verdict::Computed, ""},
      {"solid_rect",
       {{"ln", "0.9"}},
       Verdict::Refused,
       "Za trenutni integral pretpostavljeno je sužavanje krila: l_n ≤ l_s."},
      // A 5-digit mean line the table does not have, and a profile without thickness.
      {"full_naca",
       {{"naca_family", "NACA 5"}, {"naca_code", "26012"}},
       Verdict::Refused,
       "NACA 5 oznaka 26012: srednja linija 260 nije u tabeli profila. Srednje linije u tabeli: 210, 220, 230, 240, "
       "250, 231, 241, 251."},
      {"naca_box",
       {{"naca_family", "NACA 5"}, {"naca_code", "99912"}},
       Verdict::Refused,
       "NACA 5 oznaka 99912: srednja linija 999 nije u tabeli profila. Srednje linije u tabeli: 210, 220, 230, 240, "
       "250, 231, 241, 251."},
      {"naca_box", {{"naca_family", "NACA 5"}, {"naca_code", "23015"}}, Verdict::Computed, ""},
      // A span or chord that is not positive names its key where no S field exists.
      {"torsion_box", {{"b", "-5"}}, Verdict::Refused, "Veličina b mora biti pozitivna."},
      {"solid_rect", {{"ln", "-0.5"}}, Verdict::Refused, "Veličina ln mora biti pozitivna."},
      // A slip of unit: computed, with a warning.
      {"torsion_box", {{"G", "27.69"}}, Verdict::Warned, "G"},
      {"naca_box", {{"t2", "1"}}, Verdict::Warned, "t2"},
      // The Galerkin wing.
      {"galerkin", {{"rho", "1e300"}}, Verdict::Warned, "rho"},
      {"galerkin", {{"t", "1e-300"}}, Verdict::Warned, "t"},
      {"galerkin", {{"h_rel", "0.5"}}, Verdict::Warned, "h_rel"},
      {"galerkin", {{"ag", "0.0833"}}, Verdict::Warned, "ag"},
      {"galerkin", {{"Ct", "0.8"}}, Verdict::Computed, ""},
      {"galerkin", {{"L", "-5"}}, Verdict::Refused, "Parametar Semi-span L [m] mora biti pozitivan."},
      {"galerkin", {{"h_rel", "-0.1"}}, Verdict::Refused, "Parametar Box height h/c [-] mora biti izmedju 0 i 1."},
  };
  return table;
}

inline std::string describe(const InputVerdict& row) {
  std::string text = row.model;
  for (const auto& [key, value] : row.inputs) text += " " + key + "=" + value;
  return text;
}

}  // namespace test_support
