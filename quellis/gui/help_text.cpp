#include "quellis/gui/help_text.h"
#include "common/ui/shown_text.h"

#include <utility>
#include <vector>

namespace quellis {
namespace {

// Symbol in a left-aligned column of 14 characters, an en dash, then the meaning.
QString notation_line(const QString& symbol, const QString& meaning) {
  return symbol.leftJustified(14) + QStringLiteral("– ") + meaning + QLatin1Char('\n');
}

QString notation() {
  const std::vector<std::pair<QString, QString>> rows = {
      {"L", ui::shown("poluraspon krila [m]")},
      {"Cr, Ct", ui::shown("korena i vrsna tetiva [m]")},
      {"x_front", ui::shown("prednja ramenjaca / lokalna tetiva [-]")},
      {"x_rear", ui::shown("zadnja ramenjaca / lokalna tetiva [-]")},
      {"h_rel", ui::shown("visina kutije / lokalna tetiva [-]")},
      {"t", ui::shown("debljina SVA CETIRI zida [m]")},
      {"G_GPa", ui::shown("modul klizanja [GPa], u racunu se pretvara u Pa")},
      {"ag", ui::shown("gradijent koeficijenta uzgona [rad^-1]")},
      {"e", ui::shown("relativni ekscentricitet, d(y)=e*c(y) [-]")},
      {"rho", ui::shown("gustina vazduha [kg/m^3]")},
      {"alpha_deg", ui::shown("ugao napada [deg], samo za theta(y)")},
      {"Cmac", ui::shown("koeficijent momenta oko aerodinamickog centra [-]")},
      {"V_max", ui::shown("najveca brzina za grafike [m/s]")},
      {"M", ui::shown("broj Galerkinovih funkcija (1–6)")},
      {"graphs", ui::shown("broj grafika za odvojene brzine (1–16)")},
  };
  QString text;
  for (const auto& [symbol, meaning] : rows) text += notation_line(symbol, meaning);
  return text;
}

}  // namespace

QString help_text() {
  return ui::shown("OZNACENJA I JEDINICE\n\n") + notation() +
         ui::shown(
             "\n"
             "GEOMETRIJA\n"
             "  c(y) = Cr + (Ct-Cr)*y/L\n"
             "  w(y) = (x_rear-x_front)*c(y)\n"
             "  h(y) = h_rel*c(y)\n"
             "  J(y) = 2*t*w(y)^2*h(y)^2/(w(y)+h(y))\n"
             "\n"
             "GALERKINOV MODEL\n"
             "  (Ks - q Ka) a = q F; q = rho V^2/2\n"
             "  Ks a = q_D Ka a; V_D = sqrt(2 q_D/rho)\n"
             "  phi_j = 1-(1-y/L)^(j+1), j=1,...,M.\n"
             "\n"
             "Dodatne kontrole: simetrija matrica, uslovljenost, rezidual\n"
             "i numericka konvergencija po broju baznih funkcija.\n"
             "\n"
             "Korisnik slobodno bira V_max i iznad V_D. Tada se prikazuje\n"
             "formalno postkriticno resenje, ne stabilna fizicka deformacija.\n");
}

}  // namespace quellis
