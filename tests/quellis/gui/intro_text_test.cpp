// The introduction text of Quellis, built in or read from its file. The text
// quotes the reference speeds (docs/worked_examples.md, example 2).
#include "quellis/gui/intro_text.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace quellis {
namespace {

QString write_file(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath("Divergence_Intro.txt");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

TEST(IntroText, BuiltInTextHasThirtyLinesAndTheReferenceSpeeds) {
  const QString text = builtin_intro_text();
  ASSERT_TRUE(text.endsWith('\n'));
  const QStringList lines = text.chopped(1).split('\n');
  ASSERT_EQ(lines.size(), 30);
  EXPECT_EQ(lines[1], QString(48, '='));
  for (int empty : {2, 6, 14, 23, 28}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;
  EXPECT_TRUE(lines.contains(QStringLiteral("  V_D(M=4) = 208.541745 m/s")));
  EXPECT_EQ(lines.back(), QStringLiteral("Program nije klasicni FEM: koristi globalne Galerkinove funkcije."));
}

TEST(IntroText, AReadableUtf8FileReplacesTheWholeText) {
  QTemporaryDir dir;
  EXPECT_EQ(intro_text(write_file(dir, "Uvod – č\n")), QStringLiteral("Uvod – č\n"));
}

TEST(IntroText, AMissingOrUndecodableFileFallsBackToTheBuiltInText) {
  QTemporaryDir dir;
  EXPECT_EQ(intro_text(dir.filePath("none.txt")), builtin_intro_text());
  EXPECT_EQ(intro_text(write_file(dir, QByteArray("bad \xff\xfe bytes"))), builtin_intro_text());
}

}  // namespace
}  // namespace quellis
