#pragma once
// The gamma analysis window of both NACA modules, with its dark header.
#include <string>

#include "orvanta/model/section_results.h"
#include "orvanta/presentation/gamma_window_content.h"

namespace orvanta {

// The header's colours, taken from the module window's palette (dark by default).
struct NacaGammaColours {
  std::string bg = "#0f172a";
  std::string text = "#f8fafc";
  std::string subtext = "#dbeafe";
};

GammaWindowContent naca_gamma_content(const CommonResults& r, const NacaGammaColours& colours = {});

}  // namespace orvanta
