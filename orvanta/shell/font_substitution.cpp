#include "orvanta/shell/font_substitution.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace orvanta {

namespace {

void substitute_if_missing(const QString& family, const QString& stand_in) {
  if (QFontDatabase::hasFamily(family)) return;
  if (QFont::substitutes(family).contains(stand_in)) return;
  QFont::insertSubstitution(family, stand_in);
}

}  // namespace

void install_font_substitutions() {
  substitute_if_missing("Segoe UI", "DejaVu Sans");
  substitute_if_missing("Consolas", "DejaVu Sans Mono");
}

}  // namespace orvanta
