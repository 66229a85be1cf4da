// The twist CSV file: byte-order mark, labels, CRLF records and quoting, as the
// export writes them (docs/guide.md, "Plot window and data table"); the
// numbers are made up here.
#include "quellis/gui/twist_csv.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace quellis {
namespace {

// A point without a twist (a singular speed) is an empty field, never "nan".
TEST(TwistCsv, WritesBomSpeedLabelsAndPointsWithCrLf) {
  const std::string csv = twist_csv_text(100.0, {0.0, 2.5, 5.0}, {0.0, 1.25, std::nan("")}, "y [m]", "theta [deg]");
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "Speed [m/s],100.0\r\n"
            "y [m],theta [deg]\r\n"
            "0,0\r\n"
            "2.5,1.25\r\n"
            "5,\r\n");
}

TEST(TwistCsv, SpeedIsTheShortestRoundTripTextAndPointsKeepTheirSignificantDigits) {
  const std::string csv = twist_csv_text(200.0 / 6.0, {0.0123456789012}, {-12.3456789012345678}, "x", "y");
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "Speed [m/s],33.333333333333336\r\n"
            "x,y\r\n"
            "0.0123456789,-12.3456789012\r\n");
}

TEST(TwistCsv, QuotedLabelsInTheHeaderRecord) {
  const std::string csv = twist_csv_text(1.0, {}, {}, "y, span", "theta \"deg\"");
  EXPECT_EQ(csv, "\xEF\xBB\xBFSpeed [m/s],1.0\r\n\"y, span\",\"theta \"\"deg\"\"\"\r\n");
}

TEST(TwistCsv, ProposedFileNameCarriesTheSpeedWithTwoDecimals) {
  EXPECT_EQ(csv_file_name(100.0), "Quellis_V_100.00_ms.csv");
  EXPECT_EQ(csv_file_name(200.0 / 6.0), "Quellis_V_33.33_ms.csv");
}

}  // namespace
}  // namespace quellis
