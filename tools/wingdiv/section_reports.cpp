#include "tools/wingdiv/section_reports.h"

#ifdef ORVANTA_WITH_REPORT_DOCUMENTS

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QGuiApplication>
#include <QHashSeed>

#include "orvanta/presentation/output/output_item.h"
#include "orvanta/presentation/pages/input_warning_lines.h"
#include "orvanta/presentation/pages/section_results_page.h"
#include "orvanta/reports/content/report_text.h"
#include "orvanta/reports/documents/current_view_files.h"
#include "orvanta/reports/documents/detailed_report_files.h"
#include "orvanta/reports/documents/report_time.h"

namespace wingdiv {
namespace {

// Fonts and painting need a GUI application; a report never needs a display.
// It lives while the reports are made. Qt's own notices (no runtime
// folder, ...) are not the calculator's output.
class OffscreenApplication {
 public:
  OffscreenApplication() {
    if (QCoreApplication::instance()) return;
    // Qt's hashes order the PDF's font objects; a fixed seed makes equal
    // reports equal files when SOURCE_DATE_EPOCH asks for reproducible ones.
    if (orvanta::source_date_epoch()) QHashSeed::setDeterministicGlobalSeed();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  static inline int argc_ = 3;
  static inline char name_[] = "wingdiv";
  static inline char platform_option_[] = "-platform";
  static inline char platform_[] = "offscreen";
  static inline char* argv_[] = {name_, platform_option_, platform_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

// A report as bytes in memory, or the reason it cannot be made.
using Renderer = std::function<std::optional<QString>(QByteArray& bytes)>;

struct ReportFile {
  std::string path;
  const char* failure;  // the message's beginning
  Renderer render;
};

}  // namespace

std::optional<std::string> render_section_reports(const SectionReports& reports, orvanta::ModelKind kind,
                                                  const orvanta::AnyResults& results, std::vector<OutputFile>& files) {
  const OffscreenApplication application;
  const QDateTime now = orvanta::report_time_now();
  // The page the module window shows after "🧮 Izračunaj", its warnings included.
  const std::vector<orvanta::OutputItem> shown = orvanta::page_items(orvanta::with_input_warnings(
      orvanta::section_results_page(results), kind, std::visit([](const auto& r) { return r.inputs; }, results)));
  const std::string text = orvanta::collect_report_text(shown);
  const std::vector<ReportFile> reports_asked = {
      {reports.txt, "Nije moguće sačuvati TXT report ",
       [&](QByteArray& bytes) -> std::optional<QString> {
         bytes = orvanta::current_view_txt(text, now);
         return std::nullopt;
       }},
      {reports.pdf, "Nije moguće napraviti PDF report ",
       [&](QByteArray& bytes) {
         orvanta::CurrentView view{kind, [&] { return results; }, text, orvanta::report_timestamp(now), {}, shown};
         return orvanta::render_current_view_pdf(std::move(view), orvanta::current_view_font_lookup(), bytes);
       }},
      {reports.detailed_pdf, "Nije moguće napraviti PDF izveštaj ",
       [&](QByteArray& bytes) -> std::optional<QString> {
         const auto fonts = orvanta::find_pdf_fonts(orvanta::detailed_report_font_lookup());
         if (!fonts) return QString::fromUtf8(orvanta::detailed_report_font_message);
         bytes = orvanta::detailed_report_pdf(std::get<orvanta::TorsionBoxResults>(results), *fonts,
                                              orvanta::report_timestamp(now));
         return std::nullopt;
       }},
  };
  for (const ReportFile& report : reports_asked) {
    if (report.path.empty()) continue;
    QByteArray bytes;
    if (const auto failure = report.render(bytes)) {
      return report.failure + ("'" + report.path + "': ") + failure->toStdString();
    }
    files.push_back({report.path, bytes.toStdString(), report.failure, MessageLanguage::Serbian});
  }
  return std::nullopt;
}

}  // namespace wingdiv

#else

namespace wingdiv {

std::optional<std::string> render_section_reports(const SectionReports&, orvanta::ModelKind, const orvanta::AnyResults&,
                                                  std::vector<OutputFile>&) {
  return "wingdiv was built without Qt: it writes no report files.";
}

}  // namespace wingdiv

#endif
