#include "orvanta/modules/fmt.h"

#include "common/numtext/numtext.h"

namespace orvanta {

std::string fmt(double value, int decimals) { return numtext::fixed(value, decimals); }

}  // namespace orvanta
