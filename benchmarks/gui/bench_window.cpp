// The window, offscreen: opening the full sample configuration (decode,
// tree reset, page 13 shown and painted) and switching between two pages
// through the tree (page shown, loaded for its node, painted). The resident
// memory after opening is reported as a counter.

#include "app/data_folder.h"
#include "app/scripted_prompter.h"
#include "main_window.h"
#include "pages/page_factory.h"
#include "support/full_sample.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// True only if the file opens and every byte is written. The Window constructor ignores the
// result.
bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Destroyed in reverse order: the window goes before the prompter it was given and before the
// temporary home is removed.
struct Window {
    QTemporaryDir home;
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> window;
    QString sample;

    Window()
    {
        // Set before any call in this constructor, so the data and configuration folders are
        // looked up under the temporary directory.
        qputenv("VELNAR_HOME", home.path().toUtf8());
        ensureDataFolder();
        sample = configurationFolder() + QStringLiteral("/full.cnf");
        writeFileBytes(sample, fullSampleBytes());
        window = std::make_unique<MainWindow>(&prompter);
        window->show();
        // Lets the window show and paint before anything is timed.
        QApplication::processEvents();
    }
};

// Reads the Linux status file, whose VmRSS is given in kB. For example, "VmRSS:   204800 kB"
// becomes "204800", and 204800 / 1024 gives 200 MB. It returns 0 if the file cannot be opened or
// has no such line.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void openFullConfiguration(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        w.window->openPath(w.sample);
        QApplication::processEvents();
    }
    // Read once after all iterations, so it reflects the same sample opened many times.
    state.counters["resident_MB"] = residentMegabytes();
}
BENCHMARK(openFullConfiguration)->Unit(benchmark::kMillisecond);

// Pairs of tree nodes whose pages alternate.
void switchPages(benchmark::State &state)
{
    static const QList<std::pair<QStringList, QStringList>> pairs = {
        {{}, {"Ошибки программирования"}},
        {{"Разделы", "Раздел 1"}, {"Пользователи", "Пользователь 1"}},
        {{"Конфигурация зон"}, {"Разделы"}},
    };
    Window w;
    w.window->openPath(w.sample);
    // The argument picks a pair, and DenseRange(0, 2) covers all three.
    const auto &[a, b] = pairs.at(state.range(0));
    const NavigationTree &tree = w.window->workspace().tree();
    const NavigationTree::Node *nodes[] = {tree.findPath(a), tree.findPath(b)};
    // A path not found in the tree ends the run with an error instead of selecting a null node.
    if (!nodes[0] || !nodes[1]) {
        state.SkipWithError("node missing");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // i ^= 1 flips between 1 and 0, so the first iteration selects nodes[1] and then the two
        // alternate.
        w.window->selectNode(nodes[i ^= 1]);
        QApplication::processEvents();
    }
    state.SetLabel((pageName(nodes[0]->page) + QStringLiteral(" <-> ") + pageName(nodes[1]->page)).toStdString());
}
BENCHMARK(switchPages)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Only an unset variable is replaced. One set to an empty value is left as it is, unlike
    // runOffscreenBenchmarks.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
