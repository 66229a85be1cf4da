// The material database window: its first material, the category lists and
// the stress-strain diagram's width. Names and values are the database's own
// entries.
#include "orvanta/materials/material_database_gui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "orvanta/drawing_engine/sketch_view.h"

namespace orvanta {
namespace {

// Walks every shape of the sketch and matches only text shapes whose string is exactly equal;
// lines, rectangles and other kinds are skipped.
bool has_text(const drawing::Sketch& sketch, const std::string& text) {
  for (const auto& shape : sketch.shapes) {
    if (const auto* t = std::get_if<drawing::TextShape>(&shape); t && t->text == text) return true;
  }
  return false;
}

// Three rounds of event processing let layout and paint events, and the events they post in turn,
// run before a test reads sizes or sketches.
void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Each test starts with a fresh visible top-level owner and one database window opened under it;
// `gui` is the MaterialDatabaseGUI found among that window's children.
class MaterialDatabaseWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = new QWidget(nullptr, Qt::Window);
    owner->show();
    window = open_material_database(owner.data());
    gui = window->findChild<MaterialDatabaseGUI*>();
    ASSERT_NE(gui, nullptr);
    settle();
  }
  // A test may already have deleted the owner; the QPointer then yields null, and deleting null
  // does nothing.
  void TearDown() override { delete owner.data(); }

  // QPointer fields become null when their widget is destroyed, which lets tests check that
  // closing really deleted a window.
  QPointer<QWidget> owner;
  QPointer<QWidget> window;
  MaterialDatabaseGUI* gui = nullptr;
};

TEST_F(MaterialDatabaseWindow, OpensMaximizedOnAluminiumAndBelongsToItsOwner) {
  EXPECT_EQ(window->windowTitle(), "Baza materijala");
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window->parentWidget(), owner.data());
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  EXPECT_EQ(gui->colors()->size(), 10u);

  EXPECT_EQ(gui->category_list()->count(), 4);
  EXPECT_EQ(gui->category_list()->currentText(), "Metali");
  EXPECT_EQ(gui->material_list()->currentText(), "Aluminijum 2024-T3");
  EXPECT_TRUE(gui->property_text()->isReadOnly());
  EXPECT_TRUE(gui->property_text()->toPlainText().startsWith("Aluminijum 2024-T3\n==================\n"));
  EXPECT_TRUE(has_text(gui->diagram()->sketch(), "σ_y~325 MPa"));
  EXPECT_TRUE(has_text(gui->sketch_canvas()->sketch(), "metal / vlakno / matrica / lamina"));
  EXPECT_EQ(gui->sketch_canvas()->size(), QSize(285, 220));
}

TEST_F(MaterialDatabaseWindow, ChangingTheCategoryShowsItsFirstMaterial) {
  gui->material_list()->setCurrentText("Titan Ti-6Al-4V");
  EXPECT_TRUE(gui->property_text()->toPlainText().startsWith("Titan Ti-6Al-4V\n"));
  // The switch must replace the material list and select its first entry, even though a Titanium
  // material was chosen under the previous category.
  gui->category_list()->setCurrentText("Kompoziti / Lamina");
  ASSERT_EQ(gui->material_list()->count(), 4);
  EXPECT_EQ(gui->material_list()->currentText(), "AS4/3501-6 UD lamina");
  const QString text = gui->property_text()->toPlainText();
  EXPECT_TRUE(text.contains("Kategorija: Kompoziti / Lamina\n"));
  EXPECT_TRUE(text.contains("E1 [GPa]           : 135.0\n"));
  EXPECT_TRUE(has_text(gui->diagram()->sketch(), "Nema dovoljno podataka za σ-ε dijagram"));
}

TEST_F(MaterialDatabaseWindow, TheDiagramFollowsTheWidthOfItsCanvas) {
  // Leaves the maximized state so the resizes below change the window's size.
  window->setWindowState(Qt::WindowNoState);
  // Laid out for the canvas it has, never cut at its right edge.
  for (const int width : {800, 1100, 1700}) {
    window->resize(width, 700);
    settle();
    EXPECT_EQ(gui->diagram()->sketch().width, gui->diagram()->width()) << width;
  }
  // After the widest resize of 1700, the diagram must be laid out wider than 720.
  EXPECT_GT(gui->diagram()->sketch().width, 720);
}

TEST_F(MaterialDatabaseWindow, CloseButtonAndTheOwnerCloseTheWindow) {
  QPointer<QWidget> second = open_material_database(owner.data());
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == "Zatvori") button->click();
  }
  // Runs pending deferred deletions now, so a window scheduled for deletion is gone before the
  // null check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  ASSERT_FALSE(second.isNull());
  // The second window was opened with the owner as parent, so deleting the owner must also destroy
  // it.
  delete owner.data();
  EXPECT_TRUE(second.isNull());
}

}  // namespace
}  // namespace orvanta
