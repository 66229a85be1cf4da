#include "orvanta/dashboard/about_dialog.h"

#include <array>
#include <string_view>

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/read_only_text.h"
#include "common/version/project_version.h"
#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/scroll_bar_style.h"
#include "orvanta/window_kit/styled_widgets.h"

namespace orvanta {

namespace {

// The first two lines, the version and its date, are made from the build's.
constexpr std::array<const char*, 2> kMetadataLines = {
    "Moduli: Torziona kutija, puni pravougaoni presek, NACA aeroprofil, Torziona kutija u NACA aeroprofilu, baza "
    "materijala i teorijski INFO.",
    "Namena: edukativna, istraživačka i preliminarna inženjerska procena brzine divergencije krila.",
};

// The texts of the six EULA paragraphs; the numbers are put in front of them.
constexpr std::array<const char*, 6> kEulaParagraphs = {
    "Programi su slobodan softver: smete ih umnožavati, menjati i dalje distribuirati pod uslovima GNU opšte "
    "javne licence (GPL), verzije 3 ili (po vašem izboru) bilo koje kasnije verzije.",
    "Programi se isporučuju bez ikakve garancije, u meri u kojoj to dozvoljava zakon, pa ni garancije da su "
    "pogodni za određenu namenu.",
    "Rezultati su preliminarna inženjerska procena brzine divergencije krila i ne zamenjuju sertifikacionu "
    "analizu niti ispitivanja.",
    "Korisnik je odgovoran za ulazne podatke, izbor modela i tumačenje rezultata.",
    "Izvorni kod je dostupan svakome ko dobije programe, pod istom licencom; tekst licence je u datoteci "
    "LICENSE.",
    "Komponente drugih autora zadržavaju svoje licence: Qt (LGPL-3.0), QCustomPlot (GPL-3.0), Eigen (MPL-2.0) i "
    "{fmt} (MIT).",
};

QWidget* make_header(const Palette& palette, QWidget* parent) {
  QFrame* band = styled::panel(styled::colour(palette, "navy"), {}, parent);
  auto* layout = new QVBoxLayout(band);
  layout->setContentsMargins(18, 16, 18, 14);
  layout->setSpacing(4);
  layout->addWidget(styled::label("ABOUT", "white", 18, true, band));
  layout->addWidget(styled::label("Aeroelastični proračun brzine divergencije krila",
                                  styled::colour(palette, "subtext"), 10, false, band));
  return band;
}

QPlainTextEdit* make_eula_box(const Palette& palette, QWidget* parent) {
  auto* box = new QPlainTextEdit(about_eula_text(), parent);
  box->setObjectName("eula");
  box->setReadOnly(true);
  ui::select_without_drag(box);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setFrameShape(QFrame::NoFrame);
  box->setFont(styled::font(10));
  box->setStyleSheet(QString("QPlainTextEdit { background-color: %1; color: %2; }")
                         .arg(styled::colour(palette, "output"), styled::colour(palette, "text")) +
                     dark_scroll_bar_style(palette));
  box->setMinimumHeight(16 * box->fontMetrics().lineSpacing());
  return box;
}

QWidget* make_body_card(const Palette& palette, QWidget* window, QWidget* parent) {
  QFrame* card = styled::panel(styled::colour(palette, "card"), styled::colour(palette, "line"), parent);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(18, 18, 18, 18);
  layout->setSpacing(0);
  layout->addWidget(styled::label("Stravenna - Divergence Module", styled::colour(palette, "text"), 14, true, card));
  layout->addSpacing(8);
  QLabel* metadata = styled::label(about_metadata_text(), styled::colour(palette, "muted"), 10, false, card);
  styled::set_wrap_length(metadata, 680);
  layout->addWidget(metadata);
  layout->addSpacing(14 + 4);
  layout->addWidget(
      styled::label("EULA - End User License Agreement", styled::colour(palette, "blue"), 12, true, card));
  layout->addSpacing(6);
  layout->addWidget(make_eula_box(palette, card), 1);
  layout->addSpacing(14);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* close = styled::flat_button("Zatvori", {}, card);
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  return card;
}

// "2026-04-30" as "30.04.2026.".
QString serbian_date(std::string_view iso_date) {
  const QDate date =
      QDate::fromString(QString::fromUtf8(iso_date.data(), static_cast<qsizetype>(iso_date.size())), Qt::ISODate);
  return date.toString("dd.MM.yyyy.");
}

}  // namespace

QString about_metadata_text() {
  QStringList lines{QString("Verzija softvera: v%1.%2").arg(project_version::major).arg(project_version::minor),
                    "Datum verzije: " + serbian_date(project_version::release_date)};
  for (const char* line : kMetadataLines) lines << QString::fromUtf8(line);
  return lines.join('\n');
}

QString about_eula_text() {
  QStringList paragraphs;
  int number = 0;
  for (const char* paragraph : kEulaParagraphs) {
    paragraphs << QString("%1. %2").arg(++number).arg(QString::fromUtf8(paragraph)).trimmed();
  }
  return paragraphs.join("\n\n");
}

QWidget* open_about_dialog(const Owner& owner) {
  QWidget* window = managed_toplevel(owner, "ABOUT - Aeroelastični proračun brzine divergencije",
                                     {.geometry = "760x620", .minsize = QSize(720, 580)});
  const Palette palette = _wm_colors(owner);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(make_header(palette, window));
  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 16, 16, 16);
  body->addWidget(make_body_card(palette, window, window), 1);
  layout->addLayout(body, 1);
  window->show();
  return window;
}

}  // namespace orvanta
