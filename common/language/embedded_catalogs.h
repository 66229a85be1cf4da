#pragma once
// The text of po/en.po and po/sr.po, compiled into the library by the build.
#include <string_view>

namespace language {

std::string_view english_catalog_text();
std::string_view serbian_catalog_text();

}  // namespace language
