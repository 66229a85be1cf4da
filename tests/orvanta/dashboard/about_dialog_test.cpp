// The About box's look beside the other dark windows.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include "orvanta/dashboard/about_dialog.h"
#include "orvanta/presentation/palette.h"
#include "tests/orvanta/window_kit/scroll_bar_colours.h"

namespace orvanta {
namespace {

// The dialog comes back as a QPointer, so if it were deleted the later lookups would fail instead
// of reading freed memory.
TEST(AboutDialog, EulaScrollBarIsDarkLikeTheOtherWindows) {
  QWidget owner;
  QPointer<QWidget> about = open_about_dialog(&owner);
  auto* eula = about->findChild<QPlainTextEdit*>("eula");
  ASSERT_NE(eula, nullptr);
  // Runs pending layout first; the EULA's scroll range is set only once layout runs, so the
  // assertion below checks a real range.
  QApplication::processEvents();
  ASSERT_GT(eula->verticalScrollBar()->maximum(), 0) << "the EULA scrolls";
  const Palette palette = dark_palette();
  // Compares the colours the scroll bar actually paints: the groove must match the palette's
  // "light" entry and the handle its "muted" entry.
  const test_support::ScrollBarColours drawn = test_support::drawn_colours(eula->verticalScrollBar());
  EXPECT_EQ(drawn.groove.toStdString(), palette_colour(palette, "light"));
  EXPECT_EQ(drawn.handle.toStdString(), palette_colour(palette, "muted"));
}

}  // namespace
}  // namespace orvanta
