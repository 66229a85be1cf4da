#pragma once
// The frame every calculation module window derives from: header band, the
// 560 px input panel with its input cards and command grid, and the scrolling
// output area with the styled output items. A module adds its frame layout,
// its results and INFO pages and its extra commands.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <QPointer>
#include <QWidget>

#include "orvanta/model/inputs.h"
#include "orvanta/model/model_kind.h"
#include "orvanta/module_frame/module_commands.h"
#include "orvanta/module_frame/module_frame_layout.h"
#include "orvanta/module_frame/output_area.h"
#include "orvanta/presentation/drawings/graphics_page.h"
#include "orvanta/presentation/pages/page.h"
#include "orvanta/presentation/palette.h"
#include "orvanta/window_kit/window_owner.h"

class QComboBox;
class QFrame;
class QKeySequence;
class QLineEdit;
class QPushButton;

namespace orvanta {

class ModuleWindow : public QWidget, public WindowOwner {
 public:
  using Entries = std::map<std::string, QLineEdit*, std::less<>>;
  using Selections = std::map<std::string, QComboBox*, std::less<>>;

  ModuleWindow(ModelKind kind, QWidget* dashboard);

  QWidget* root() const override { return const_cast<ModuleWindow*>(this); }
  const Palette* colors() const override { return &colors_; }
  ModelKind model_kind() const { return kind_; }

  // Input fields by key. Entry fields and drop-down lists are both addressed
  // by the input key (class: "aircraft_class").
  const Entries& entries() const { return entries_; }
  QLineEdit* entry(std::string_view key) const;
  QComboBox* selection(std::string_view key) const;
  std::string field_text(std::string_view key) const;
  void set_field_text(std::string_view key, const std::string& text);
  // Replaces the texts a drop-down list offers and selects `selected`.
  void set_selection_choices(std::string_view key, const std::vector<std::string>& choices,
                             const std::string& selected);

  // The inputs record of the fields (S from the surface rule); InputError on
  // a text that is not a number.
  Inputs read_inputs() const;
  // Default texts and selections, then the S auto-compute.
  virtual void fill_default_values();
  // S follows b, l_s and l_n: 9 significant digits, empty when they are not
  // positive numbers; read-only for the user.
  void refresh_surface_field();
  // Offers the NACA codes of the selected family and selects the first; a
  // window without a NACA profile has nothing to refresh.
  virtual void update_naca_codes() {}

  // Output area.
  OutputArea* output_area() const { return output_; }
  void print_page(const Page& page);
  // A graphics page: the drawing, then its result lines; the view moves to the top.
  void show_drawing(GraphicsPage page);
  void clear_output();
  const std::vector<OutputItem>& output_items() const;

  // The inputs the fields hold have changed (typing, a pick from a list, a
  // transfer, a case, a study's write-back): a results page or drawing no
  // longer belongs to them. It is cleared and `reason` printed with the call to
  // calculate (an INFO page stays); the windows that show results of this
  // wing are told, in the order they registered.
  void inputs_changed(std::string_view reason);
  // A window that shows results of this wing (gamma analysis, studies) is
  // told of every change of the inputs while it lives.
  void on_inputs_changed(QObject* listener, std::function<void()> refresh);

  // Commands of every module.
  void calculate();
  void show_info();
  // Replaces the page by the module's drawing; a failed computation keeps the page.
  void show_graphics();
  // Opens the gamma analysis window, or draws the open one again.
  virtual void show_gamma_analysis() = 0;
  QPushButton* command_button(const QString& text) const;

 protected:
  // Title, maximized state, layout, defaults, INFO page: the constructor
  // steps of every module window, run by the derived constructor.
  void open_with(const ModuleFrameLayout& frame_layout);
  void build_ui(const ModuleFrameLayout& frame_layout);
  QFrame* create_input_card(const InputCard& card);

  // Computes and returns the results page; InputError on a failure.
  virtual Page results_page() const = 0;
  virtual Page info_page() const = 0;
  // Computes the drawing and its result lines; InputError on a failure.
  virtual GraphicsPage graphics_page() const = 0;

  // Runs an action; an InputError (or any other failure) ends in the one
  // "Greška" box with its message. True when the action succeeded.
  bool run_reporting_errors(const std::function<void()>& action);
  void show_error(const std::string& message);

 private:
  QWidget* build_header(const ModuleFrameLayout& frame_layout);
  QWidget* build_input_panel(const ModuleFrameLayout& frame_layout);
  QWidget* build_output_panel(const ModuleFrameLayout& frame_layout);
  QWidget* build_command_card(const std::vector<CommandButton>& commands);
  QWidget* build_field(const FieldRow& field);
  // The keys press the button, anywhere in the window.
  void add_shortcut(const QKeySequence& keys, QPushButton* button);
  void install_surface_autocompute();
  // The command grid, four per row; report, test engine, parametric study
  // and the case files run what their features registered, else stay disabled.
  std::vector<CommandButton> module_commands(bool with_param_study);
  CommandButton registered_command(ModuleCommand command);

  // What the output area shows: results of the inputs (a page or a drawing) or not.
  enum class Shown { Nothing, Info, Results };

  ModelKind kind_;
  Palette colors_;
  Shown shown_ = Shown::Nothing;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> input_listeners_;
  Entries entries_;
  Selections selections_;
  std::vector<QPushButton*> buttons_;
  OutputArea* output_ = nullptr;
  bool surface_autocompute_installed_ = false;
};

}  // namespace orvanta
