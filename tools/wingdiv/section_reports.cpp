#include "tools/wingdiv/section_reports.h"

#ifdef ORVANTA_WITH_REPORT_DOCUMENTS

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include "orvanta/presentation/output_item.h"
#include "orvanta/presentation/report_text.h"
#include "orvanta/presentation/section_results_page.h"
#include "orvanta/reports/documents/current_view_files.h"
#include "orvanta/reports/documents/detailed_report_files.h"

namespace wingdiv {
namespace {

// Fonts and painting need a GUI application; a report never needs a display.
// It lives while the reports are written. Qt's own notices (no runtime
// folder, ...) are not the calculator's output.
class OffscreenApplication {
 public:
  OffscreenApplication() {
    if (QCoreApplication::instance()) return;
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

using Writer = std::function<std::optional<QString>(const QString& path)>;

struct ReportFile {
  std::string path;
  const char* failure;  // the message's beginning
  Writer write;
};

}  // namespace

std::optional<std::string> write_section_reports(const SectionReports& reports, orvanta::ModelKind kind,
                                                 const orvanta::AnyResults& results) {
  const OffscreenApplication application;
  const QDateTime now = QDateTime::currentDateTime();
  const std::string text = orvanta::collect_report_text(orvanta::page_items(orvanta::section_results_page(results)));
  const std::vector<ReportFile> files = {
      {reports.txt, "Nije moguće sačuvati TXT report: ",
       [&](const QString& path) { return orvanta::write_current_view_txt(path, text, now); }},
      {reports.pdf, "Nije moguće napraviti PDF report: ",
       [&](const QString& path) {
         orvanta::CurrentView view{kind, [&] { return results; }, text, orvanta::report_timestamp(now), {}};
         return orvanta::write_current_view_pdf(path, std::move(view), orvanta::current_view_font_lookup());
       }},
      {reports.detailed_pdf, "Nije moguće napraviti PDF izveštaj: ",
       [&](const QString& path) -> std::optional<QString> {
         const auto fonts = orvanta::find_pdf_fonts(orvanta::detailed_report_font_lookup());
         if (!fonts) return QString::fromUtf8(orvanta::detailed_report_font_message);
         return orvanta::write_detailed_report_pdf(path, std::get<orvanta::TorsionBoxResults>(results), *fonts,
                                                   orvanta::report_timestamp(now));
       }},
  };
  std::vector<QString> written;
  for (const ReportFile& file : files) {
    if (file.path.empty()) continue;
    const QString path = QString::fromStdString(file.path);
    if (const auto failure = file.write(path)) {
      for (const QString& done : written) QFile::remove(done);
      return file.failure + failure->toStdString();
    }
    written.push_back(path);
  }
  return std::nullopt;
}

}  // namespace wingdiv

#else

namespace wingdiv {

std::optional<std::string> write_section_reports(const SectionReports&, orvanta::ModelKind,
                                                 const orvanta::AnyResults&) {
  return "wingdiv was built without Qt: it writes no report files.";
}

}  // namespace wingdiv

#endif
