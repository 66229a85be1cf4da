#include "quellis/gui/font_substitutions.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace quellis {

void register_font_substitutions() {
  const QStringList installed = QFontDatabase::families();
  const auto substitute = [&](const QString& family, const QString& stand_in) {
    if (!installed.contains(family, Qt::CaseInsensitive)) QFont::insertSubstitution(family, stand_in);
  };
  substitute(QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"));
  substitute(QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"));
}

}  // namespace quellis
