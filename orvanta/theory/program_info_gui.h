#pragma once
// The theory reference window (INFO of the dashboard): a contents card with a
// button per section and the scrollable text of the theory's section cards.
// The text is the pure content of theory_content.h; nothing is computed here.
#include <array>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "orvanta/window_kit/window_owner.h"

class QFrame;
class QPushButton;
class QWidget;

namespace orvanta {

class TheoryView;

class ProgramInfoGUI : public QObject, public WindowOwner {
  Q_OBJECT

 public:
  // Builds the window on `root` (a top-level window it lives and dies with),
  // fills the content and shows its top.
  explicit ProgramInfoGUI(QWidget* root);

  QWidget* root() const override { return root_; }
  const Palette* colors() const override { return &colors_; }

  // A new section card at the end of the text, titled `title`.
  QFrame* add_section(const QString& title);
  // A paragraph; an empty colour is the palette's text colour.
  void add_p(QFrame* section, const QString& text, bool bold = false, const QString& colour = {}, double size = 10);
  void add_eq(QFrame* section, const QString& text);
  // Rows of three texts, the first the header.
  void add_table(QFrame* section, const std::vector<std::array<std::string, 3>>& rows);
  // Every section of the theory content, in order.
  void populate();

  // Brings a section's card to the top of the text view.
  void show_section(std::size_t index);

  TheoryView* view() const { return view_; }
  const std::vector<QFrame*>& section_cards() const { return section_cards_; }
  const std::vector<QPushButton*>& contents_buttons() const { return contents_buttons_; }

 private:
  void build_ui();
  QWidget* make_contents_card(QWidget* parent);
  QWidget* make_text_view(QWidget* parent);

  QWidget* root_;
  Palette colors_;
  TheoryView* view_ = nullptr;
  std::vector<QFrame*> section_cards_;
  std::vector<QPushButton*> contents_buttons_;
};

// Opens a new theory window owned by `owner` (the dashboard): maximized,
// closing with its owner.
QWidget* open_theory_window(const Owner& owner);

}  // namespace orvanta
