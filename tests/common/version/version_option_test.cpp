// The released version is 1.10.0, the one the about dialog names as "v1.10".
#include "common/version/version_option.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/version/project_version.h"

namespace {

TEST(ProjectVersion, IsTheReleasedOne) {
  EXPECT_EQ(project_version::full, "1.10.0");
  EXPECT_EQ(project_version::major, 1);
  EXPECT_EQ(project_version::minor, 10);
}

TEST(VersionOption, PrintsProgramAndVersionOnOneLine) {
  std::ostringstream out;
  project_version::print_version(out, "orvanta");
  EXPECT_EQ(out.str(), "orvanta 1.10.0\n");
}

}  // namespace
