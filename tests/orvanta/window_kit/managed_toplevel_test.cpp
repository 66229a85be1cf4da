// The auxiliary windows' owner, palette, placement and geometry. The palette
// is tested by what it is for: every text and scroll-bar colour stands out from
// the background it is drawn on, by the contrast ratio of the Web Content
// Accessibility Guidelines 2 (4.5:1 for text, 3:1 for graphics).
#include "orvanta/window_kit/managed_toplevel.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "common/plot/colour_contrast.h"
#include "orvanta/window_kit/window_placement.h"

namespace orvanta {
namespace {

// An owner with a window of its own and, optionally, a palette.
class TestOwner : public WindowOwner {
 public:
  explicit TestOwner(std::optional<Palette> palette = std::nullopt) : palette_(std::move(palette)) {}
  QWidget* root() const override { return const_cast<QWidget*>(&window_); }
  const Palette* colors() const override { return palette_ ? &*palette_ : nullptr; }

 private:
  QWidget window_;
  std::optional<Palette> palette_;
};

QString background(QWidget* window) { return window->palette().color(QPalette::Window).name(); }

// Where a window may lie inside its frame on the test screen.
QRect area() {
  QWidget probe;
  return client_area(&probe);
}
QSize screen_size() { return area().size(); }
// Where a window of `size` sits: its frame centred in the available area.
QPoint centred_at(QSize size) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  return available.topLeft() + centered_origin(available.size(), size + (available.size() - screen_size()));
}

TEST(WmColors, WithoutOwnerOrOwnPaletteTheDarkPaletteHolds) {
  const Palette defaults = _wm_colors();
  EXPECT_EQ(defaults, dark_palette());
  QWidget bare;
  EXPECT_EQ(_wm_colors(Owner(&bare)), defaults);
  TestOwner without_palette;
  EXPECT_EQ(_wm_colors(Owner(without_palette)), defaults);
}

// Each colour on the backgrounds the windows write it on: texts on the
// window, the cards and the output area; the subtitles on the header band and
// the cards; blue headings on the cards and the table heads; the entries' own
// pair; the scroll bar's handle on its groove.
TEST(WmColors, EveryDarkPaletteColourStandsOutFromTheBackgroundsItIsDrawnOn) {
  struct Pair {
    const char* colour;
    const char* background;
    double ratio;
  };
  constexpr double text = 4.5;
  const Pair pairs[] = {
      {"text", "bg", text},
      {"text", "card", text},
      {"text", "output", text},
      {"muted", "bg", text},
      {"muted", "card", text},
      {"subtext", "navy", text},
      {"subtext", "card", text},
      {"blue", "card", text},
      {"blue", "light", text},
      {"entry_fg", "entry_bg", text},
      {"muted", "light", plot::graphics_contrast},
  };
  const Palette palette = dark_palette();
  for (const Pair& pair : pairs) {
    const QColor colour(QString::fromStdString(palette.at(pair.colour)));
    const QColor background(QString::fromStdString(palette.at(pair.background)));
    EXPECT_GE(plot::contrast_ratio(colour, background), pair.ratio) << pair.colour << " on " << pair.background;
  }
}

TEST(WmColors, OwnersPaletteOverlaysTheDefaults) {
  TestOwner owner(Palette{{"bg", "#123456"}, {"code_bg", "#08111f"}});
  const Palette palette = _wm_colors(Owner(owner));
  EXPECT_EQ(palette.at("bg"), "#123456");
  EXPECT_EQ(palette.at("code_bg"), "#08111f");
  EXPECT_EQ(palette.at("card"), colours::card);
}

TEST(WmColors, DashboardPaletteLacksOnlyTheEntryColours) {
  const Palette palette = dashboard_palette();
  EXPECT_EQ(palette.size(), 10u);
  EXPECT_EQ(palette.count("entry_bg"), 0u);
  EXPECT_EQ(palette.count("entry_fg"), 0u);
}

TEST(WmColors, MissingKeyFallsBackToBgThenToTheDefaultBg) {
  EXPECT_EQ(palette_colour(dark_palette(), "card"), colours::card);
  EXPECT_EQ(palette_colour({{"bg", "#101010"}}, "missing"), "#101010");
  EXPECT_EQ(palette_colour({}, "missing"), colours::bg);
}

TEST(WmParent, RootOfAnOwnerObjectElseTheBareWindow) {
  TestOwner owner;
  EXPECT_EQ(_wm_parent(Owner(owner)), owner.root());
  QWidget bare;
  EXPECT_EQ(_wm_parent(Owner(&bare)), &bare);
}

// A window that holds its own palette, as the module windows do.
class PalettedWindow : public QWidget, public WindowOwner {
 public:
  QWidget* root() const override { return const_cast<PalettedWindow*>(this); }
  const Palette* colors() const override { return &palette_; }

 private:
  Palette palette_{{"bg", "#345678"}};
};

TEST(WmColors, WindowThatIsAnOwnerObjectPassesItself) {
  PalettedWindow window;
  EXPECT_EQ(_wm_colors(Owner(&window)).at("bg"), "#345678");
  EXPECT_EQ(_wm_parent(&window), &window);
  EXPECT_EQ(background(managed_toplevel(&window, "Iz modula")), "#345678");
}

TEST(CenteredOrigin, CentresAndNeverGoesNegative) {
  struct Case {
    QSize screen;
    QSize window;
    QPoint expected;
  };
  const Case cases[] = {
      {{1920, 1080}, {980, 760}, {470, 160}},
      {{801, 601}, {400, 300}, {200, 150}},  // halves round down
      {{800, 600}, {900, 700}, {0, 0}},      // larger than the screen
      {{800, 600}, {900, 300}, {0, 150}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(centered_origin(c.screen, c.window), c.expected);
  }
}

TEST(ParseGeometry, WidthByHeight) {
  EXPECT_EQ(parse_geometry("980x760"), QSize(980, 760));
  EXPECT_FALSE(parse_geometry("").has_value());
  EXPECT_FALSE(parse_geometry("980").has_value());
  EXPECT_FALSE(parse_geometry("0x10").has_value());
}

TEST(ManagedToplevel, DefaultsGiveACentredDarkWindowOwnedByTheOwnersRoot) {
  TestOwner owner;
  QWidget* window = managed_toplevel(Owner(owner), "Prozor");
  EXPECT_EQ(window->windowTitle(), "Prozor");
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), owner.root());
  EXPECT_EQ(window->size(), fit_within(QSize(900, 700), screen_size()));
  EXPECT_EQ(window->pos(), centred_at(window->size()));
  EXPECT_EQ(background(window), colours::bg);
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_FALSE(window->isVisible());
}

// Larger than the screen: cut down to the available area, so its title bar
// and its commands stay on the screen.
TEST(ManagedToplevel, WindowLargerThanTheScreenFillsTheAvailableArea) {
  QWidget owner;
  const QSize screen = screen_size();
  const QSize size(screen.width() + 100, screen.height() + 50);
  const std::string geometry = std::to_string(size.width()) + "x" + std::to_string(size.height());
  QWidget* window = managed_toplevel(&owner, "Velik", {.geometry = geometry, .minsize = size});
  EXPECT_EQ(window->size(), screen_size());
  EXPECT_EQ(window->pos(), centred_at(screen_size()));
  EXPECT_EQ(window->minimumSize(), screen);
}

TEST(ManagedToplevel, SmallWindowIsCentred) {
  QWidget owner;
  QWidget* window = managed_toplevel(&owner, "Mali", {.geometry = "400x300"});
  EXPECT_EQ(window->pos(), centred_at(QSize(400, 300)));
}

TEST(ManagedToplevel, MinimumSizeAndNoCentring) {
  QWidget owner;
  QWidget* window =
      managed_toplevel(&owner, "Bez centriranja", {.geometry = "400x300", .minsize = QSize(350, 250), .center = false});
  EXPECT_EQ(window->minimumSize(), QSize(350, 250));
  EXPECT_EQ(window->pos(), QPoint(0, 0));
}

TEST(ManagedToplevel, EmptyGeometryKeepsTheNaturalSize) {
  QWidget owner;
  QWidget* window = managed_toplevel(&owner, "Prirodno", {.geometry = "", .center = false});
  EXPECT_FALSE(window->testAttribute(Qt::WA_Resized));
}

TEST(CenterWindow, UsesTheLargerOfCurrentAndRequestedSize) {
  QWidget window;
  window.setMinimumSize(300, 100);  // raises the requested size above the current one
  window.resize(200, 250);
  auto* layout = new QVBoxLayout(&window);
  auto* filler = new QWidget;
  filler->setMinimumSize(300, 100);
  layout->addWidget(filler);
  _center_window(&window);
  EXPECT_GE(window.width(), 300);
  EXPECT_EQ(window.height(), 250);
  EXPECT_EQ(window.pos(), centred_at(window.size()));
}

// Restoring a maximized window gives its own size, centred.
TEST(ManagedToplevel, MaximizeWinsOverCentreAndRestoresCentred) {
  QWidget owner;
  QWidget* window = managed_toplevel(&owner, "Max", {.geometry = "400x300", .maximize = true, .center = true});
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window->normalGeometry(), QRect(centred_at({400, 300}), QSize(400, 300)));
}

TEST(ManagedToplevel, ModalWindowBlocksTheWholeProgram) {
  QWidget owner;
  QWidget* window = managed_toplevel(&owner, "Modal", {.modal = true});
  EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), window);
  window->close();
  QApplication::processEvents();
}

TEST(ManagedToplevel, BackgroundFromTheBgKeyWithFallbackToBg) {
  TestOwner owner(Palette{{"bg", "#222222"}});
  EXPECT_EQ(background(managed_toplevel(Owner(owner), "a", {.bg_key = "card"})), colours::card);
  EXPECT_EQ(background(managed_toplevel(Owner(owner), "b", {.bg_key = "no_such_key"})), "#222222");
  EXPECT_EQ(background(managed_toplevel(Owner(owner), "c")), "#222222");
}

TEST(ManagedToplevel, ShownWindowIsTransientForItsOwnerTakesTheFocusAndClosesWithIt) {
  auto* owner = new QWidget;
  owner->show();
  QPointer<QWidget> window = managed_toplevel(owner, "Fokus", {.geometry = "300x200"});
  window->show();
  QApplication::processEvents();
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle());
  // Only a dialog-type window carries the transient hint to an X11 window manager.
  EXPECT_EQ(window->windowType(), Qt::Dialog);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(QApplication::activeWindow(), window.data());
  delete owner;
  EXPECT_TRUE(window.isNull());
}

// A window without a size of its own restores to most of the screen, or to
// what its content needs where that is more, centred.
TEST(MaximizeWindow, RequestsTheMaximizedStateOverACentredNormalSize) {
  struct Case {
    QSize content;
    QSize normal;
  };
  const QSize screen = screen_size();
  const QSize share(static_cast<int>(screen.width() * 0.85), static_cast<int>(screen.height() * 0.85));
  for (const Case c :
       {Case{{200, 100}, share}, Case{{screen.width() - 10, 100}, {screen.width() - 10, share.height()}}}) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content->setMinimumSize(c.content);
    layout->addWidget(content);
    _maximize_window(&window);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.normalGeometry().size(), c.normal) << c.content.width();
    EXPECT_EQ(window.normalGeometry().topLeft(), centred_at(c.normal));
  }
}

}  // namespace
}  // namespace orvanta
