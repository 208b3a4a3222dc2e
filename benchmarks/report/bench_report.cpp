// The report of a full configuration (32 partitions × 80 zones, 32 full zone
// lists, 99 users with cards, every module): its HTML, and the HTML put on
// A4 pages as a PDF, in memory and into a file.

#include "app/configuration_report.h"
#include "editors/image_decoder.h"
#include "print/report_document.h"
#include "support/full_sample.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

struct FullView {
    ConfigurationImage image = fullSampleImage();
    Configuration config;
    NavigationTree tree;

    FullView() { decodeImage(image, config, tree); }
    ConfigurationView view() const { return {config, tree, image}; }
};

const FullView &fullView()
{
    static const FullView full;
    return full;
}

void reportHtmlOfAFullConfiguration(benchmark::State &state)
{
    for (auto _ : state) {
        const QString html = configurationReportHtml(fullView().view());
        benchmark::DoNotOptimize(html.size());
    }
}
BENCHMARK(reportHtmlOfAFullConfiguration)->Unit(benchmark::kMillisecond);

// Layout and the cut into pages: the part of the PDF that grows with the
// tables.
void reportLayoutOfAFullConfiguration(benchmark::State &state)
{
    const QString html = configurationReportHtml(fullView().view());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpReportPage(writer);
    int pages = 0;
    for (auto _ : state)
        pages = int(reportPages(*reportDocument(html, writer), reportBodyHeight(writer)).size());
    state.counters["pages"] = pages;
}
BENCHMARK(reportLayoutOfAFullConfiguration)->Unit(benchmark::kMillisecond);

// What "velnar report -o OUT.pdf" does after reading the file: the HTML,
// the PDF, the file.
void reportPdfOfAFullConfiguration(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const QString html = configurationReportHtml(fullView().view());
        QString reason;
        if (!writeReportPdf(html, path, &reason))
            state.SkipWithError(qPrintable(reason));
    }
}
BENCHMARK(reportPdfOfAFullConfiguration)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts, no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
