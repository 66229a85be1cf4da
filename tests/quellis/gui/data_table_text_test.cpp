// The text of a plot's data table: right-aligned columns, six and eight
// decimals, and a dash where a point has no number (never "nan").
#include "quellis/gui/data_table_text.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quellis {
namespace {

TEST(DataTableText, RightAlignedColumnsWithSixAndEightDecimalsAndADashForNoNumber) {
  const std::string text = data_table_text({0.0, 2.5}, {0.123456789, std::nan("")}, "y [m]", "theta [deg]");
  EXPECT_EQ(text,
            "          y [m]        theta [deg]\n"
            "-----------------------------------\n"
            "       0.000000         0.12345679\n"
            "       2.500000                  —\n");
}

}  // namespace
}  // namespace quellis
