#include "orvanta/reports/documents/report_fonts.h"

#include <map>

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>

namespace orvanta {
namespace {

const QString windows_fonts = QStringLiteral("C:\\Windows\\Fonts\\");
const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString core_fonts = QStringLiteral("/usr/share/fonts/truetype/msttcorefonts/");
const QString crosextra = QStringLiteral("/usr/share/fonts/truetype/crosextra/");

// The family of a font file, registered once per file; none when it is
// missing or cannot be read.
std::optional<QString> registered_family(const QString& path) {
  static std::map<QString, QString> registered;
  if (const auto it = registered.find(path); it != registered.end()) return it->second;
  if (!QFileInfo(path).isFile()) return std::nullopt;
  const int id = QFontDatabase::addApplicationFont(path);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return std::nullopt;
  registered[path] = families.front();
  return families.front();
}

std::optional<QString> first_family(const QStringList& files) {
  for (const QString& file : files) {
    if (auto family = registered_family(file)) return family;
  }
  return std::nullopt;
}

}  // namespace

FontLookup current_view_font_lookup() {
  return {{windows_fonts + "DejaVuSans.ttf", windows_fonts + "arial.ttf", windows_fonts + "calibri.ttf",
           dejavu + "DejaVuSans.ttf"},
          {windows_fonts + "DejaVuSans-Bold.ttf", windows_fonts + "arialbd.ttf", windows_fonts + "calibrib.ttf",
           dejavu + "DejaVuSans-Bold.ttf"},
          serbian_latin_family};
}

FontLookup detailed_report_font_lookup() {
  return {{windows_fonts + "DejaVuSans.ttf", windows_fonts + "arial.ttf", windows_fonts + "calibri.ttf",
           dejavu + "DejaVuSans.ttf", core_fonts + "arial.ttf", crosextra + "calibri.ttf"},
          {windows_fonts + "DejaVuSans-Bold.ttf", windows_fonts + "arialbd.ttf", windows_fonts + "calibrib.ttf",
           dejavu + "DejaVuSans-Bold.ttf", core_fonts + "arialbd.ttf", crosextra + "calibrib.ttf"},
          {}};
}

std::optional<PdfFonts> find_pdf_fonts(const FontLookup& lookup) {
  const auto regular = first_family(lookup.regular_files);
  const auto bold = first_family(lookup.bold_files);
  if (regular && bold) return PdfFonts{*regular, *bold};
  if (lookup.installed_family) {
    if (const auto family = lookup.installed_family()) return PdfFonts{*family, *family};
  }
  return std::nullopt;
}

std::optional<QString> serbian_latin_family() {
  const QString letters = QStringLiteral("čćđšžČĆĐŠŽ");
  for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    if (!raw.isValid() || raw.familyName() != family) continue;
    bool covers = true;
    for (const QChar letter : letters) covers = covers && raw.supportsCharacter(letter);
    if (covers) return family;
  }
  return std::nullopt;
}

QString raster_family(const QStringList& families) {
  const QStringList known = QFontDatabase::families();
  for (const QString& family : families) {
    if (known.contains(family)) return family;
  }
  return QGuiApplication::font().family();
}

}  // namespace orvanta
