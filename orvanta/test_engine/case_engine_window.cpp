#include "orvanta/test_engine/case_engine_window.h"

#include <exception>
#include <map>
#include <memory>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialogs.h"
#include "common/ui/read_only_text.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/test_engine/case_transfer.h"
#include "orvanta/test_engine/stored_cases/case_key_value.h"
#include "orvanta/test_engine/stored_cases/module_cases.h"
#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/styled_widgets.h"
#include "orvanta/window_kit/wheel_with_focus.h"

namespace orvanta {
namespace {

constexpr int case_list_chars = 54;
constexpr int value_chars = 24;
constexpr int comment_lines = 7;
constexpr int comment_margin = 8;

int char_width(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')); }

QString window_style_sheet(const Palette& p) {
  const auto c = [&](const char* key) { return to_qstring(palette_colour(p, key)); };
  return QString(R"(
#header { background: %1; }
#title { color: white; background: transparent; }
#subtitle, #module_label { color: %2; background: transparent; }
#choose_label, #field_label { color: %3; background: transparent; }
#card { background: %4; border: 1px solid %5; }
#card_heading, #comment_label { color: %6; background: transparent; }
QLineEdit#value, QPlainTextEdit#comment { background: %7; color: %3; border: none; }
QPushButton#transfer { background: %6; color: white; border: none; padding: 6px 14px; }
QPushButton#transfer:pressed { background: #3b82f6; }
QPushButton#close { background: %5; color: white; border: none; padding: 6px 14px; }
QPushButton#close:pressed { background: #475569; }
)")
      .arg(c("navy"), c("subtext"), c("text"), c("card"), c("line"), c("blue"), c("output"));
}

QString shown_title(const CaseEngineConfig& config) {
  return to_qstring(config.title.empty() ? "TEST Primeri" : config.title);
}

// What the open window works on.
struct Engine {
  ModuleWindow* owner = nullptr;
  QWidget* window = nullptr;
  CaseEngineConfig config;
  std::vector<StoredCase> cases;
  QComboBox* case_list = nullptr;
  std::map<std::string, QLineEdit*> values;
  QPlainTextEdit* comment = nullptr;
};

// A read-only display field takes a new text.
void _test_engine_set_entry(QLineEdit& entry, const std::string& text) {
  entry.setReadOnly(false);
  entry.clear();
  entry.insert(to_qstring(text));
  entry.setReadOnly(true);
}

void report_failure(const Engine& engine, const std::string& message) {
  ui::show_error(engine.window, "Greška", to_qstring(message));
}

void show_case(Engine& engine, int index) {
  if (index < 0 || index >= static_cast<int>(engine.cases.size())) return;
  const StoredCase& shown = engine.cases[static_cast<std::size_t>(index)];
  const SelectorText current = [owner = engine.owner](std::string_view key) -> std::optional<std::string> {
    if (const QComboBox* selector = owner->selection(key)) return selector->currentText().toStdString();
    return std::nullopt;
  };
  try {
    for (const ShownField& field : engine.config.fields) {
      _test_engine_set_entry(*engine.values.at(field.key),
                             _test_engine_value(shown, engine.config, field.key, current).text());
    }
  } catch (const std::exception& error) {
    report_failure(engine, error.what());
  }
  engine.comment->setReadOnly(false);
  engine.comment->setPlainText(to_qstring(_test_engine_comment_text(shown, engine.config)));
  engine.comment->setReadOnly(true);
}

void transfer_selected(Engine& engine) {
  const int index = engine.case_list->currentIndex();
  if (index < 0 || index >= static_cast<int>(engine.cases.size())) {
    ui::show_warning(engine.window, "Upozorenje", "Izaberi test primer.");
    return;
  }
  const StoredCase& chosen = engine.cases[static_cast<std::size_t>(index)];
  try {
    _test_engine_apply_case(*engine.owner, chosen, engine.config);
  } catch (const std::exception& error) {
    // Never reported as a success; the reason says whether any field was written.
    report_failure(engine, "Prenos primera '" + chosen.name + "' nije završen.\n" + error.what());
    return;
  }
  ui::show_info(engine.window, "TEST Engine",
                to_qstring("Podaci za primer '" + chosen.name + "' su preneti u trenutni modul."));
  engine.window->close();
}

QWidget* build_header(const CaseEngineConfig& config) {
  auto* header = new QFrame;
  header->setObjectName("header");
  auto* layout = new QVBoxLayout(header);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const std::string subtitle = config.subtitle.empty() ? "Centralni Test Engine" : config.subtitle;
  layout->addWidget(styled::object_label(shown_title(config), styled::font(16, true), "title", {18, 12, 18, 2}));
  layout->addWidget(styled::object_label(to_qstring(subtitle), styled::font(9), "subtitle", {18, 0, 18, 12}));
  return header;
}

QLayout* build_choice_row(const CaseEngineConfig& config) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(styled::object_label("Izaberi test primer:", styled::font(10, true), "choose_label"));
  row->addStretch(1);
  QFont module_font = styled::font(9);
  module_font.setItalic(true);
  row->addWidget(styled::object_label(to_qstring("Modul: " + std::string(model_cli_name(config.kind))), module_font,
                                      "module_label"));
  return row;
}

QComboBox* build_case_list(const Engine& engine) {
  auto* list = new QComboBox;
  list->setObjectName("case_list");
  list->setEditable(false);
  list->setFont(styled::font(9));
  list->setMinimumWidth(case_list_chars * char_width(list->font()));
  for (const StoredCase& test_case : engine.cases) list->addItem(to_qstring(test_case.name));
  wheel_only_with_focus(list);
  return list;
}

QLineEdit* build_value_field() {
  auto* entry = new QLineEdit;
  entry->setObjectName("value");
  entry->setFont(styled::font(9));
  entry->setFrame(false);
  entry->setReadOnly(true);
  entry->setFixedWidth(value_chars * char_width(entry->font()) + 8);
  return entry;
}

QPlainTextEdit* build_comment_area() {
  auto* area = new QPlainTextEdit;
  area->setObjectName("comment");
  area->setFont(styled::font(9));
  area->setFrameShape(QFrame::NoFrame);
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setWordWrapMode(QTextOption::WordWrap);
  area->setReadOnly(true);
  ui::select_without_drag(area);
  area->document()->setDocumentMargin(comment_margin);
  area->setMinimumHeight(comment_lines * area->fontMetrics().lineSpacing() + 2 * comment_margin);
  return area;
}

// The card of the shown case: one label and read-only value per field, then the comment.
QFrame* build_display_card(Engine& engine) {
  auto* card = new QFrame;
  card->setObjectName("card");
  auto* grid = new QGridLayout(card);
  grid->setContentsMargins(1 + 10, 1 + 10, 1 + 10, 1 + 10);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(0);
  grid->addWidget(
      styled::object_label("PODACI IZ CENTRALNOG TEST ENGINE-A", styled::font(10, true), "card_heading", {0, 0, 0, 8}),
      0, 0, 1, 2, Qt::AlignLeft);
  int row = 1;
  for (const ShownField& field : engine.config.fields) {
    grid->addWidget(styled::object_label(to_qstring(field.label), styled::font(9), "field_label", {0, 3, 0, 3}), row, 0,
                    Qt::AlignLeft);
    QLineEdit* value = build_value_field();
    value->setProperty("key", to_qstring(field.key));
    engine.values[field.key] = value;
    grid->addWidget(value, row, 1, Qt::AlignRight);
    ++row;
  }
  grid->addWidget(styled::object_label("Komentar / napomena", styled::font(9, true), "comment_label", {0, 8, 0, 4}),
                  row, 0, Qt::AlignLeft | Qt::AlignTop);
  auto* comment_cell = new QWidget;
  auto* comment_layout = new QVBoxLayout(comment_cell);
  comment_layout->setContentsMargins(0, 8, 0, 4);
  engine.comment = build_comment_area();
  comment_layout->addWidget(engine.comment);
  grid->addWidget(comment_cell, row, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row, 1);
  return card;
}

QPushButton* button(const QString& text, const char* object_name) {
  auto* b = new QPushButton(text);
  b->setObjectName(object_name);
  b->setFont(styled::font(9, true));
  b->setFlat(true);
  return b;
}

QLayout* build_buttons(const std::shared_ptr<Engine>& engine) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 12, 0, 0);
  row->setSpacing(8);
  QPushButton* transfer = button("Prenesi", "transfer");
  QPushButton* close = button("Zatvori", "close");
  QObject::connect(transfer, &QPushButton::clicked, engine->window, [engine] { transfer_selected(*engine); });
  QObject::connect(close, &QPushButton::clicked, engine->window, &QWidget::close);
  row->addWidget(transfer);
  row->addWidget(close);
  row->addStretch(1);
  return row;
}

void build_window(const std::shared_ptr<Engine>& engine) {
  QWidget* window = engine->window;
  window->setStyleSheet(window_style_sheet(_wm_colors(Owner(engine->owner))));
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(build_header(engine->config));

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 12, 12, 12);
  body->setSpacing(0);
  body->addLayout(build_choice_row(engine->config));
  body->addSpacing(6);
  engine->case_list = build_case_list(*engine);
  body->addWidget(engine->case_list);
  body->addSpacing(12);
  body->addWidget(build_display_card(*engine), 1);
  body->addLayout(build_buttons(engine));
  outer->addLayout(body, 1);

  QObject::connect(engine->case_list, &QComboBox::currentIndexChanged, window,
                   [engine](int index) { show_case(*engine, index); });
}

}  // namespace

QWidget* open_test_engine_window(ModuleWindow& owner) {
  auto engine = std::make_shared<Engine>();
  engine->owner = &owner;
  engine->config = _test_engine_config(owner.model_kind());
  engine->cases = _test_engine_case_database(engine->config);
  if (engine->cases.empty()) {
    ui::show_warning(&owner, "TEST Engine", "Nema definisanih test primera za ovaj modul.");
    return nullptr;
  }
  engine->window = managed_toplevel(Owner(&owner), shown_title(engine->config),
                                    {.geometry = "760x900", .minsize = QSize(740, 860), .modal = true});
  engine->window->setObjectName("CaseEngineWindow");
  build_window(engine);
  engine->case_list->setCurrentIndex(0);
  show_case(*engine, 0);
  engine->window->show();
  return engine->window;
}

}  // namespace orvanta
