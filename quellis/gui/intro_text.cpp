#include "quellis/gui/intro_text.h"
#include "common/ui/shown_text.h"

#include <QFile>
#include <QStringDecoder>

namespace quellis {

QString builtin_intro_text() {
  return ui::shown(
      "TORZIONA DIVERGENCIJA KRILA – GALERKINOV METOD Quellis\n"
      "================================================\n"
      "\n"
      "Samostalan program za trapezno konzolno polukrilo sa zatvorenom\n"
      "tankozidnom torzionom kutijom. Podrazumevani podaci odgovaraju\n"
      "referentnoj geometriji, materijalu i aerodinamici primera Orvanta.\n"
      "\n"
      "1) Unesite geometriju krila i kutije, materijal i aerodinamiku.\n"
      "2) Izaberite M = 1–6 baznih funkcija.\n"
      "3) Izaberite 1–16 grafika i gornju brzinu V_max.\n"
      "4) Calculate prikazuje raspodele ugla uvijanja za vise brzina.\n"
      "5) Find Divergence Speed direktno resava problem sopstvenih vrednosti;\n"
      "   dostupni su i dijagram konvergencije, theta_tip(V) i GJ(y).\n"
      "6) Klik na mali grafik otvara veliki prikaz sa CSV izvozom.\n"
      "\n"
      "VAZNO:\n"
      "  e je RELATIVNI ekscentricitet d(y)=e*c(y), nije u metrima.\n"
      "  J(y) se racuna iz geometrije kutije, ne zadaje se koeficijent k.\n"
      "  V_D racuna se bez empirijskih faktora eta i gamma.\n"
      "  Alpha i Cmac uticu na uvijanje, ali NE na V_D u ovom modelu.\n"
      "  Iznad V_D prikazan je samo FORMALNI nastavak linearne jednacine.\n"
      "  Pri V_D staticki sistem je singularan, pa se grafik preskace.\n"
      "  Veliki uglovi su van oblasti malih deformacija.\n"
      "\n"
      "REFERENTNI TEST (neempirijski Galerkinov model):\n"
      "  V_D(M=2) = 208.705951 m/s\n"
      "  V_D(M=4) = 208.541745 m/s\n"
      "  V_D(M=6) = 208.541742 m/s\n"
      "\n"
      "Program nije klasicni FEM: koristi globalne Galerkinove funkcije.\n");
}

QString intro_text(const QString& file_path) {
  // The file holds the default text, which names the commands as the default
  // windows do; a chosen language has its own text in the catalog.
  if (language::current() != language::Choice::Default) return builtin_intro_text();
  QFile file(file_path);
  if (!file.open(QIODevice::ReadOnly)) return builtin_intro_text();
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return builtin_intro_text();
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return builtin_intro_text();
  return text;
}

}  // namespace quellis
