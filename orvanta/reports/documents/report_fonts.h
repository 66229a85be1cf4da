#pragma once
// The fonts of the PDF reports: TrueType files tried in a fixed order, made
// known to the font database, and the raster font family of the drawings.
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace orvanta {

// Font families of the regular and the bold text.
struct PdfFonts {
  QString regular;
  QString bold;
};

struct FontLookup {
  QStringList regular_files;  // tried in order
  QStringList bold_files;
  // Where no file exists: an installed family that has every Serbian Latin
  // letter (none for a lookup without that fallback).
  std::function<std::optional<QString>()> installed_family;
};

// Windows font folder first, then the DejaVu files of a Linux system; then any
// installed family with the Serbian letters.
FontLookup current_view_font_lookup();

// DejaVuSans, Arial, Calibri from the Windows font folder, then from the usual
// Linux folders, in that order; no further fallback.
FontLookup detailed_report_font_lookup();

// The first existing file of each list (independently), registered; else the
// installed fallback for both; none when neither is found.
std::optional<PdfFonts> find_pdf_fonts(const FontLookup& lookup);

// The first installed family that shows č, ć, đ, š, ž and their capitals.
std::optional<QString> serbian_latin_family();

// The first of `families` the font database knows; else the default family.
QString raster_family(const QStringList& families);

}  // namespace orvanta
