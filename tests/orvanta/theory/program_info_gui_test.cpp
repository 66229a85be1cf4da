// The theory (INFO) window: its contents, scrolling, equations and every text
// whole at every size. Texts and colours are the window's own.
#include "orvanta/theory/program_info_gui.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "orvanta/module_frame/wheel_scroll.h"
#include "orvanta/presentation/palette.h"
#include "orvanta/theory/theory_content.h"
#include "orvanta/theory/theory_view.h"
#include "tests/orvanta/window_kit/scroll_bar_colours.h"

namespace orvanta {
namespace {

void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Turns the wheel over `target` by `delta` (120 is one notch away from the user).
// Synthesized wheel events reach only their target, so tests aim at the view's surface.
void turn_wheel(QWidget* target, int delta) {
  const QPointF at(5, 5);
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

class TheoryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = new QWidget(nullptr, Qt::Window);
    owner->show();
    window = open_theory_window(owner.data());
    gui = window->findChild<ProgramInfoGUI*>();
    ASSERT_NE(gui, nullptr);
    settle();
  }
  void TearDown() override { delete owner.data(); }

  QScrollBar* bar() const { return gui->view()->verticalScrollBar(); }
  int step() const { return wheel_scroll_step(gui->view()->viewport()->height()); }
  // Where a section card's top lies below the top of the view.
  int card_offset(std::size_t index) const {
    return gui->section_cards()[index]->mapTo(gui->view()->viewport(), QPoint(0, 0)).y();
  }

  QPointer<QWidget> owner;
  QPointer<QWidget> window;
  ProgramInfoGUI* gui = nullptr;
};

TEST_F(TheoryWindow, OpensMaximizedAtTheTopOwnedByItsOwner) {
  EXPECT_EQ(window->windowTitle(), "INFO - teorija i jednačine proračuna brzine divergencije");
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window->parentWidget(), owner.data());
  EXPECT_EQ(bar()->value(), 0);
  EXPECT_GT(bar()->maximum(), 0);
}

TEST_F(TheoryWindow, ScrollBarIsDarkLikeTheOtherWindows) {
  const Palette palette = dashboard_palette();
  const test_support::ScrollBarColours drawn = test_support::drawn_colours(bar());
  EXPECT_EQ(drawn.groove.toStdString(), palette_colour(palette, "light"));
  EXPECT_EQ(drawn.handle.toStdString(), palette_colour(palette, "muted"));
}

TEST_F(TheoryWindow, ContentsListsTheSectionsThenClose) {
  QStringList texts;
  for (QPushButton* button : gui->contents_buttons()) texts << button->text();
  EXPECT_EQ(texts, QStringList({"Namena programa", "Teorija tipičnog preseka", "Jednačina divergencije",
                                "Geometrija krila", "Torziona kutija", "Puni presek", "NACA aeroprofil",
                                "Korekcija gamma", "Masa", "Tumačenje", "Ograničenja"}));
  ASSERT_EQ(gui->section_cards().size(), 11u);
  QPushButton* close = nullptr;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == "Zatvori") close = button;
  }
  ASSERT_NE(close, nullptr);
  close->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(TheoryWindow, EveryContentsButtonBringsItsSectionToTheTop) {
  int reached_top = 0;
  for (std::size_t i = 0; i < gui->contents_buttons().size(); ++i) {
    SCOPED_TRACE(gui->contents_buttons()[i]->text().toStdString());
    bar()->setValue(bar()->maximum() / 2);
    gui->contents_buttons()[i]->click();
    settle();
    // The card sits one card gap below the top, unless the end of the text
    // keeps it lower.
    if (bar()->value() < bar()->maximum()) {
      EXPECT_EQ(card_offset(i), 14);
      ++reached_top;
    } else {
      EXPECT_GE(card_offset(i), 14);
      EXPECT_LT(card_offset(i), gui->view()->viewport()->height());
    }
  }
  EXPECT_GE(reached_top, 6);
  gui->contents_buttons()[0]->click();
  EXPECT_EQ(bar()->value(), 0);
}

TEST_F(TheoryWindow, WheelNotchesScrollAUnitAndSmallDeltasAddUp) {
  QWidget* surface = gui->view()->viewport();
  turn_wheel(surface, -120);
  EXPECT_EQ(bar()->value(), step());
  turn_wheel(surface, -60);  // half a notch waits for more
  EXPECT_EQ(bar()->value(), step());
  turn_wheel(surface, -60);
  EXPECT_EQ(bar()->value(), 2 * step());
  for (int i = 0; i < 4; ++i) turn_wheel(surface, 30);  // a touch pad's small deltas, up
  EXPECT_EQ(bar()->value(), step());
}

TEST_F(TheoryWindow, EquationsShowTheirExactTextInTheEquationColour) {
  QStringList shown;
  for (QLabel* label : gui->view()->findChildren<QLabel*>()) {
    if (label->styleSheet().contains("#bfdbfe")) shown << label->text();
  }
  QStringList expected;
  for (const TheorySection& section : theory_sections()) {
    for (const TheoryItem& item : section.items) {
      if (const auto* e = std::get_if<TheoryEquation>(&item)) expected << QString::fromStdString(e->text);
    }
  }
  EXPECT_EQ(shown.size(), 17);
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(shown.contains("1/Cthetatheta = integral0ʸᶜʰᵃʳ dy / [G  *  J(y)]"));
}

// Every text of the window gets the height its lines need at the width it
// has, maximized on a large screen and in a narrow window alike: no equation
// box is squashed and no line is cut at the right.
TEST_F(TheoryWindow, EveryTextIsWholeAtEverySize) {
  const auto cut_texts = [this] {
    std::vector<std::string> cut;
    QWidget* column = gui->view()->widget();
    for (QLabel* label : column->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const bool too_low = label->wordWrap() && label->height() < label->heightForWidth(label->width());
      const bool too_wide = label->mapTo(column, QPoint(label->width(), 0)).x() > column->width();
      if (too_low || too_wide) cut.push_back(label->text().toStdString());
    }
    return cut;
  };
  EXPECT_EQ(cut_texts(), std::vector<std::string>{});
  window->showNormal();
  window->resize(1000, 700);
  settle();
  EXPECT_EQ(cut_texts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvanta
