/*
 * Builds and runs the shared module window: a header, a fixed-width scrolling input panel of cards
 * and commands, and an output panel beside it. Field widgets are kept by key in entries_ and
 * selections_, and read_inputs, field_text and set_field_text all go through them. Typing or
 * choosing a value calls inputs_changed, which replaces shown results with an inputs-changed page
 * and refreshes listeners. Commands run through run_reporting_errors, so an exception becomes an
 * error dialog, and shown_ records what the output holds. open_with builds the widgets that
 * output_ and the field lookups need.
 */
#include "orvanta/module_frame/module_window.h"

#include <algorithm>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ui/delete_on_close.h"
#include "common/ui/dialogs.h"
#include "common/ui/remembered_geometry.h"
#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/wing_surface.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/window_kit/drop_down_rows.h"
#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/scroll_bar_style.h"
#include "orvanta/window_kit/styled_widgets.h"
#include "orvanta/window_kit/wheel_with_focus.h"
#include "orvanta/window_kit/window_placement.h"

namespace orvanta {
namespace {

// A fixed width, so the label and field columns of the cards line up the same way in every module.
constexpr int input_panel_width = 560;
// The header whole and a few rows of each panel: a window fits an 800 x 600 screen.
constexpr QSize least_window_size(640, 480);
// Measured in widths of the digit 0 in the field font, so an entry holds 16 digits at any font
// size.
constexpr int entry_chars = 16;
// A drop-down shows 25 such characters before the room for its arrow.
constexpr int selection_chars = 25;

// Padding around a field widget inside a card's grid cell.
QWidget* padded(QWidget* content, const QMargins& padding, Qt::Alignment align) {
  // The holder's margins give the padding, and the alignment places the field inside its cell.
  auto* holder = new QWidget;
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(padding);
  layout->setSpacing(0);
  layout->addWidget(content, 0, align);
  return holder;
}

QFrame* bordered_frame(const char* object_name) {
  auto* frame = new QFrame;
  frame->setObjectName(object_name);
  return frame;
}

// The input panel's content at its natural height from the top; on a screen
// shorter than the panel it scrolls instead of losing its last commands.
QScrollArea* scrolling_panel(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName("panel_scroll");
  scroll->setWidget(content);
  // With the widget resizable and the horizontal bar off, the content takes the panel's width and
  // only its height can overflow.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

// The input and output panels at the window's size; on a screen narrower than
// both (800 px) the body scrolls sideways, the commands on the left in view.
QScrollArea* scrolling_body(QWidget* body) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName("body_scroll");
  scroll->setWidget(body);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

// U+2139 has a plain glyph in the UI font, which would win over the emoji
// presentation its variation selector asks for: take it from the emoji font.
QFont command_font(const QString& text) {
  QFont font = styled::font(8, true);
  if (text.startsWith(QChar(0x2139))) font.setFamilies({"Noto Color Emoji", "Segoe UI"});
  return font;
}

QString frame_style_sheet(const Palette& p) {
  // Looks up a named palette colour and returns it as a QString.
  const auto c = [&](const char* key) { return to_qstring(palette_colour(p, key)); };
  return QString(R"(
#ModuleWindowRoot, #body, #body_scroll { background: %1; }
#panel_scroll, #panel_content { background: %4; }
#header { background: %2; }
#header_title { color: white; background: transparent; }
#header_subtitle { color: %3; background: transparent; }
#panel { background: %4; border: 1px solid %5; }
#panel_title { background: %6; color: %7; }
#card { background: %4; border: 1px solid %5; }
#card_title { color: %8; background: transparent; }
#field_label { color: %7; background: transparent; }
QLineEdit#entry, QComboBox#selection {
  background: %9; color: %10; border: 1px solid %5; padding: 1px; selection-background-color: %8;
}
QLineEdit#entry:focus, QComboBox#selection:focus { border: 2px solid #f59e0b; padding: 0px; }
QComboBox#selection QAbstractItemView { background: %9; color: %10; selection-background-color: %8; }
QPushButton#command {
  background: #e2e8f0; color: #0f172a; border: 1px solid #94a3b8; border-radius: 2px; padding: 3px 4px;
}
QPushButton#command:hover { background: #f8fafc; }
QPushButton#command:pressed { background: #cbd5e1; }
QPushButton#command:disabled { background: #94a3b8; color: #475569; border-color: #64748b; }
QPushButton#command:focus { border: 2px solid #f59e0b; padding: 2px 3px; }
QScrollArea#output_area { border: 2px solid transparent; }
QScrollArea#output_area:focus { border: 2px solid #f59e0b; }
)")
             .arg(c("bg"), c("navy"), c("subtext"), c("card"), c("line"), c("light"), c("text"), c("blue"),
                  c("entry_bg"))
             .arg(c("entry_fg")) +
         dark_scroll_bar_style(p);
}

}  // namespace

ModuleWindow::ModuleWindow(ModelKind kind, QWidget* dashboard) : QWidget(nullptr, Qt::Window), kind_(kind) {
  ui::delete_on_close(this);
  setObjectName("ModuleWindowRoot");
  colors_ = dark_palette();
  // A plain top-level window of the dashboard: not transient, closed with it.
  if (dashboard) {
    // The connection has this window as its context, so it is dropped if the window is deleted
    // first and the lambda never runs on a deleted window.
    QObject::connect(dashboard, &QObject::destroyed, this, [this] { delete this; });
  }
}

void ModuleWindow::open_with(const ModuleFrameLayout& frame_layout) {
  setWindowTitle(frame_layout.window_title);
  build_ui(frame_layout);
  setMinimumSize(least_window_size);
  // Defaults are written through the widgets that build_ui created; this also hooks the automatic
  // recomputation of S.
  fill_default_values();
  // show_info sets shown_ to Info, so the first edit does not bring up the inputs-changed page.
  show_info();
  // The page has the focus at first, not the class drop-down a passing wheel
  // would change.
  output_->setFocus();
  _maximize_window(this);
  ui::remember_geometry(this, to_qstring(model_cli_name(kind_)));
}

// ---- layout ---------------------------------------------------------------

void ModuleWindow::build_ui(const ModuleFrameLayout& frame_layout) {
  // The style sheet picks widgets by object name, so each widget built below needs its
  // setObjectName for its colours.
  setStyleSheet(frame_style_sheet(colors_));
  setAutoFillBackground(true);
  QPalette window_palette = palette();
  // Auto-filled background in the palette's bg colour, matching the style sheet's root background.
  window_palette.setColor(QPalette::Window, QColor(to_qstring(palette_colour(colors_, "bg"))));
  setPalette(window_palette);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(build_header(frame_layout));

  auto* body = new QWidget;
  body->setObjectName("body");
  auto* body_layout = new QHBoxLayout(body);
  body_layout->setContentsMargins(8, 8, 8, 8);
  body_layout->setSpacing(8);
  body_layout->addWidget(build_input_panel(frame_layout));
  // Stretch 1 gives all spare width to the output panel, because the input panel has a fixed
  // width.
  body_layout->addWidget(build_output_panel(frame_layout), 1);
  // The body scrolls sideways when the window is narrower than both panels.
  outer->addWidget(scrolling_body(body), 1);
}

QWidget* ModuleWindow::build_header(const ModuleFrameLayout& frame_layout) {
  auto* header = new QFrame;
  header->setObjectName("header");
  auto* layout = new QVBoxLayout(header);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(styled::object_label("Proračun brzine divergencije krila", styled::font(15, true), "header_title",
                                         {14, 8, 14, 1}));
  layout->addWidget(styled::object_label(frame_layout.subtitle, styled::font(8), "header_subtitle", {14, 0, 14, 8}));
  return header;
}

QWidget* ModuleWindow::build_input_panel(const ModuleFrameLayout& frame_layout) {
  auto* panel = bordered_frame("panel");
  panel->setFixedWidth(input_panel_width);
  auto* panel_layout = new QVBoxLayout(panel);
  panel_layout->setContentsMargins(1, 1, 1, 1);
  panel_layout->setSpacing(0);

  auto* title = styled::object_label("ULAZNE VELIČINE I KOMANDE", styled::font(9, true), "panel_title", {10, 7, 10, 7});
  if (frame_layout.panel_titles == PanelTitleAlign::Centre) title->setAlignment(Qt::AlignCenter);
  panel_layout->addWidget(title);

  auto* content = new QWidget;
  content->setObjectName("panel_content");
  auto* cards = new QVBoxLayout(content);
  cards->setContentsMargins(7, 0, 7, 7);
  cards->setSpacing(0);
  for (const InputCard& card : frame_layout.cards) {
    cards->addSpacing(5);
    cards->addWidget(create_input_card(card));
  }
  cards->addSpacing(5);
  // The command card comes after the data cards, and the stretch below keeps every card at its
  // natural height from the top.
  cards->addWidget(build_command_card(module_commands(frame_layout.study == StudyCommand::Shown)));
  cards->addStretch(1);
  panel_layout->addWidget(scrolling_panel(content), 1);
  return panel;
}

QFrame* ModuleWindow::create_input_card(const InputCard& card) {
  auto* frame = bordered_frame("card");
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(1, 1, 1, 1);
  grid->setSpacing(0);
  // The label column takes the spare width, which pushes the right-aligned fields to the card's
  // right edge.
  grid->setColumnStretch(0, 1);
  // The title spans both columns.
  grid->addWidget(styled::object_label(card.title, styled::font(8, true), "card_title", {8, 5, 8, 3}), 0, 0, 1, 2,
                  Qt::AlignLeft);
  int row = 1;
  for (const FieldRow& field : card.fields) {
    grid->addWidget(styled::object_label(field.label, styled::font(8), "field_label", {8, 1, 8, 1}), row, 0,
                    Qt::AlignLeft);
    grid->addWidget(padded(build_field(field), {8, 1, 8, 1}, Qt::AlignRight), row, 1, Qt::AlignRight);
    ++row;
  }
  grid->addItem(new QSpacerItem(0, 3, QSizePolicy::Minimum, QSizePolicy::Fixed), row, 0, 1, 2);
  return frame;
}

QWidget* ModuleWindow::build_field(const FieldRow& field) {
  const QFont font = styled::font(9);
  const int char_width = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
  if (!field.choices.empty()) {
    auto* combo = new QComboBox;
    combo->setObjectName("selection");
    combo->setFont(font);
    combo->setEditable(false);
    for (const auto& choice : field.choices) combo->addItem(to_qstring(choice));
    // 28 px beyond the text leaves room for the drop-down arrow and the frame.
    combo->setFixedWidth(selection_chars * char_width + 28);
    // activated is emitted only for a user's choice, not for setCurrentIndex from code, so
    // defaults and transfers do not report a typed change here.
    QObject::connect(combo, &QComboBox::activated, this, [this] { inputs_changed(typed_change_reason); });
    wheel_only_with_focus(combo);
    show_every_row(combo);
    selections_[field.key] = combo;
    return combo;
  }
  auto* entry = new QLineEdit;
  entry->setObjectName("entry");
  entry->setFont(font);
  entry->setFixedWidth(entry_chars * char_width + 8);
  // Enter in a field runs the calculation, as "🧮 Izračunaj" does.
  QObject::connect(entry, &QLineEdit::returnPressed, this, [this] { calculate(); });
  // textEdited, unlike textChanged, fires only for the user's own typing, so setText from code
  // does not report a change.
  QObject::connect(entry, &QLineEdit::textEdited, this, [this] { inputs_changed(typed_change_reason); });
  entries_[field.key] = entry;
  return entry;
}

QWidget* ModuleWindow::build_command_card(const std::vector<CommandButton>& commands) {
  auto* frame = bordered_frame("card");
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  layout->addWidget(styled::object_label("KOMANDE", styled::font(8, true), "card_title", {8, 5, 8, 1}));

  auto* grid_holder = new QWidget;
  auto* grid = new QGridLayout(grid_holder);
  // 2 px around every button inside 6 px side margins.
  grid->setContentsMargins(6 + 2, 1 + 2, 6 + 2, 6 + 2);
  grid->setSpacing(4);
  // Four equal columns: button i goes to row i / 4 and column i % 4, so the ninth button (i = 8)
  // starts the third row.
  for (int column = 0; column < 4; ++column) grid->setColumnStretch(column, 1);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const CommandButton& command = commands[i];
    auto* button = new QPushButton(command.text);
    button->setObjectName("command");
    button->setFont(command_font(command.text));
    // The Ignored width stops long button texts from widening a column past the equal share.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Clicking a button does not take the focus away from the field being edited, while Tab still
    // reaches it.
    button->setFocusPolicy(Qt::TabFocus);
    if (!command.tooltip.isEmpty()) button->setToolTip(command.tooltip);
    if (command.action) {
      QObject::connect(button, &QPushButton::clicked, this, [action = command.action] { action(); });
      // Only buttons with an action get a shortcut, so a disabled command's keys do nothing.
      if (!command.shortcut.isEmpty()) add_shortcut(command.shortcut, button);
    } else {
      button->setEnabled(false);
    }
    grid->addWidget(button, static_cast<int>(i / 4), static_cast<int>(i % 4));
    buttons_.push_back(button);
  }
  layout->addWidget(grid_holder);
  return frame;
}

void ModuleWindow::add_shortcut(const QKeySequence& keys, QPushButton* button) {
  auto* shortcut = new QShortcut(keys, this);
  // The shortcut works anywhere in this window, not only inside the button.
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, [button] {
    // The enabled state is checked when the keys are pressed, not when the shortcut is made.
    if (button->isEnabled()) button->click();
  });
}

QWidget* ModuleWindow::build_output_panel(const ModuleFrameLayout& frame_layout) {
  auto* panel = bordered_frame("panel");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  auto* title = styled::object_label("INFO / Korak po korak proračun / Graphics", styled::font(11, true), "panel_title",
                                     {12, 9, 12, 9});
  if (frame_layout.panel_titles == PanelTitleAlign::Centre) title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* area_holder = new QWidget;
  auto* area_layout = new QVBoxLayout(area_holder);
  area_layout->setContentsMargins(8, 8, 8, 8);
  output_ = new OutputArea(output_colours(colors_));
  area_layout->addWidget(output_);
  layout->addWidget(area_holder, 1);
  return panel;
}

// Matches the exact display text and returns the first button found, or null.
QPushButton* ModuleWindow::command_button(const QString& text) const {
  for (QPushButton* button : buttons_) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// ---- fields ---------------------------------------------------------------

QLineEdit* ModuleWindow::entry(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

QComboBox* ModuleWindow::selection(std::string_view key) const {
  const auto it = selections_.find(key);
  return it == selections_.end() ? nullptr : it->second;
}

std::string ModuleWindow::field_text(std::string_view key) const {
  // The entry wins if a key has both widgets; an unknown key reads as an empty string, and
  // read_inputs sees the same empty text.
  if (const QLineEdit* e = entry(key)) return e->text().toStdString();
  if (const QComboBox* s = selection(key)) return s->currentText().toStdString();
  return {};
}

void ModuleWindow::set_field_text(std::string_view key, const std::string& text) {
  if (QLineEdit* e = entry(key)) {
    e->setText(to_qstring(text));
  } else if (QComboBox* s = selection(key)) {
    // A text the list does not offer can still be the selection.
    const int index = s->findText(to_qstring(text));
    // A text that is not offered is appended as a new last item and then selected.
    if (index < 0) s->addItem(to_qstring(text));
    s->setCurrentIndex(index < 0 ? s->count() - 1 : index);
  }
}

void ModuleWindow::set_selection_choices(std::string_view key, const std::vector<std::string>& choices,
                                         const std::string& selected) {
  QComboBox* s = selection(key);
  if (!s) return;
  // The old items are removed before the new ones are added, then the selected text is set, and
  // added if it is missing.
  s->clear();
  for (const auto& choice : choices) s->addItem(to_qstring(choice));
  set_field_text(key, selected);
}

Inputs ModuleWindow::read_inputs() const {
  return orvanta::read_inputs(kind_, [this](std::string_view key) { return field_text(key); });
}

void ModuleWindow::fill_default_values() {
  for (const InputField& field : input_fields(kind_)) {
    if (QLineEdit* e = entry(field.key)) {
      e->clear();
      e->setText(to_qstring(std::string(field.default_text)));
    } else if (selection(field.key)) {
      set_field_text(field.key, std::string(field.default_text));
    }
  }
  install_surface_autocompute();
}

void ModuleWindow::refresh_surface_field() {
  QLineEdit* s = entry("S");
  if (!s || !entry("b") || !entry("ls") || !entry("ln")) return;
  // S is writable only while its computed text is put in; an empty text means the planform inputs
  // were not valid numbers.
  s->setReadOnly(false);
  s->clear();
  s->setText(to_qstring(surface_field_text(field_text("b"), field_text("ls"), field_text("ln"))));
  s->setReadOnly(true);
}

void ModuleWindow::install_surface_autocompute() {
  // The guard connects the three fields only once, however often this is called, so one edit never
  // recomputes S more than once.
  if (!surface_autocompute_installed_) {
    for (const char* key : {"b", "ls", "ln"}) {
      if (QLineEdit* e = entry(key)) {
        // textChanged also fires for text set from code, so defaults and transfers refresh S too.
        QObject::connect(e, &QLineEdit::textChanged, this, [this] { refresh_surface_field(); });
      }
    }
    surface_autocompute_installed_ = true;
  }
  refresh_surface_field();
}

// ---- output ---------------------------------------------------------------

void ModuleWindow::print_page(const Page& page) {
  if (output_) output_->add_page(page);
}

void ModuleWindow::show_drawing(GraphicsPage page) {
  if (!output_) return;
  // The old page is cleared only here, after graphics_page has already been built by the caller.
  clear_output();
  output_->add_drawing(std::move(page.sketch), std::move(page.narrow));
  print_page(page.lines);
  output_->scroll_to_top();
}

void ModuleWindow::clear_output() {
  if (output_) output_->clear_output();
  // Callers that show something set shown_ again after this.
  shown_ = Shown::Nothing;
}

void ModuleWindow::inputs_changed(std::string_view reason) {
  // Only shown results are replaced; an info page or an empty output stays as it is.
  if (shown_ == Shown::Results) {
    clear_output();
    print_page(inputs_changed_page(reason));
  }
  for (auto& [listener, refresh] : input_listeners_) {
    // A destroyed listener is skipped, because its guarded pointer is null.
    if (listener) refresh();
  }
}

void ModuleWindow::on_inputs_changed(QObject* listener, std::function<void()> refresh) {
  // Listeners that were destroyed are pruned on each registration, so the list does not keep
  // growing.
  input_listeners_.erase(std::remove_if(input_listeners_.begin(), input_listeners_.end(),
                                        [](const auto& entry) { return entry.first.isNull(); }),
                         input_listeners_.end());
  input_listeners_.emplace_back(listener, std::move(refresh));
}

const std::vector<OutputItem>& ModuleWindow::output_items() const {
  // A static empty list, so the returned reference stays valid even without an output area.
  static const std::vector<OutputItem> none;
  return output_ ? output_->items() : none;
}

// ---- commands -------------------------------------------------------------

void ModuleWindow::show_error(const std::string& message) { ui::show_error(this, "Greška", to_qstring(message)); }

bool ModuleWindow::run_reporting_errors(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const InputError& error) {
    // An input error and any other exception both end as the same dialog, and the result is false.
    show_error(error.what());
  } catch (const std::exception& error) {
    // Not an input error: a fault of the program, still reported, never swallowed.
    show_error(error.what());
  }
  return false;
}

void ModuleWindow::calculate() {
  // The output is cleared first, so a failed calculation leaves an empty page with shown_ at
  // Nothing.
  clear_output();
  if (run_reporting_errors([this] { print_page(results_page()); })) shown_ = Shown::Results;
}

void ModuleWindow::show_graphics() {
  run_reporting_errors([this] {
    // Built before the page is replaced, so a failure keeps it.
    show_drawing(graphics_page());
    // Reached only when show_drawing returned without throwing.
    shown_ = Shown::Results;
  });
}

void ModuleWindow::show_info() {
  clear_output();
  print_page(info_page());
  shown_ = Shown::Info;
}

std::vector<CommandButton> ModuleWindow::module_commands(bool with_param_study) {
  // The list order sets the grid positions: with the study there are 12 buttons in three rows, and
  // without it 11, so the ninth cell holds either Param Study or Izlaz.
  std::vector<CommandButton> commands = {
      {"🧮 Izračunaj", [this] { calculate(); }},  {"📐 Grafika", [this] { show_graphics(); }},
      {"ℹ️ INFO", [this] { show_info(); }},      {"📈 Graf gamma", [this] { show_gamma_analysis(); }},
      {"🧹 Obriši", [this] { clear_output(); }},  registered_command(ModuleCommand::Report),
      registered_command(ModuleCommand::ViewReport), registered_command(ModuleCommand::CaseEngine),
  };
  if (with_param_study) commands.push_back(registered_command(ModuleCommand::ParamStudy));
  commands.push_back({"❌ Izlaz", [this] { close(); }});
  commands.push_back(registered_command(ModuleCommand::SaveInputs));
  commands.push_back(registered_command(ModuleCommand::OpenInputs));
  return commands;
}

CommandButton ModuleWindow::registered_command(ModuleCommand command) {
  // A command with no registered action keeps an empty action, which build_command_card shows as a
  // disabled button.
  CommandButton button{
      module_command_text(command), {}, module_command_tooltip(command), module_command_shortcut(command)};
  if (auto action = module_command_action(command, kind_)) {
    // The found action is moved into the lambda and runs with this window when the button is
    // clicked.
    button.action = [this, action = std::move(*action)] { action(*this); };
  }
  return button;
}

}  // namespace orvanta
