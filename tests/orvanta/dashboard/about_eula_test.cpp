// The EULA states the licence, the missing warranty, the limits of the estimate,
// the user's responsibility, the source and the third-party licences, in that order.
#include <gtest/gtest.h>
#include <QStringList>

#include "orvanta/dashboard/about_dialog.h"

namespace orvanta {
namespace {

TEST(AboutEula, EachNumberedParagraphCarriesItsPoint) {
  const QStringList paragraphs = about_eula_text().split("\n\n");
  ASSERT_EQ(paragraphs.size(), 6);
  const std::vector<std::vector<const char*>> points = {
      {"GNU opšte javne licence", "verzije 3 ili", "kasnije"},
      {"bez ikakve garancije"},
      {"preliminarna inženjerska procena", "ne zamenjuju sertifikacionu analizu niti ispitivanja"},
      {"Korisnik je odgovoran za ulazne podatke"},
      {"Izvorni kod je dostupan"},
      {"Qt (LGPL-3.0)", "QCustomPlot (GPL-3.0)", "Eigen (MPL-2.0)", "{fmt} (MIT)"},
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(paragraphs[i].startsWith(QString("%1. ").arg(i + 1))) << paragraphs[i].toStdString();
    for (const char* point : points[i]) {
      EXPECT_TRUE(paragraphs[i].contains(QString::fromUtf8(point))) << i + 1 << ": " << point;
    }
  }
}

}  // namespace
}  // namespace orvanta
