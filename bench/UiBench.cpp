// The application's speed as the person feels it: from start-up to the
// first painted report, a repaint of the report, and drawing the report
// into an image. Runs on Qt's offscreen platform unless another is chosen,
// with settings and working directory in a temporary folder.
#include "bench/ReportPaintWatcher.h"
#include "document/TavrinDoc.h"
#include "ui/printing/PainterDC.h"
#include "ui/report/ReportDrawing.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

void BM_StartUpToFirstPaintedReport(benchmark::State& state)
{
    CQtUserPrompts prompts;
    for (auto _ : state) {
        CReportPaintWatcher watcher;
        qApp->installEventFilter(&watcher);
        auto app = std::make_unique<CTavrinApp>(std::vector<std::string>{}, prompts);
        if (!app->InitInstance()) {
            state.SkipWithError("start-up failed");
            break;
        }
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        state.PauseTiming();
        qApp->removeEventFilter(&watcher);
        app->DocManager().CloseAllDocuments();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstPaintedReport)->Unit(benchmark::kMillisecond);

void BM_RepaintReport(benchmark::State& state)
{
    CQtUserPrompts prompts;
    CTavrinApp app({}, prompts);
    app.InitInstance();
    CTavrinView* view = app.MainFrame()->ActiveView();
    QCoreApplication::processEvents();
    for (auto _ : state)
        view->viewport()->repaint();
    app.DocManager().CloseAllDocuments();
}
BENCHMARK(BM_RepaintReport)->Unit(benchmark::kMicrosecond);

void BM_DrawReportIntoImage(benchmark::State& state)
{
    const CTavrinDoc document;
    QImage image(1400, 1800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CPainterDC dc(painter, false);
        DrawReport(dc, document);
    }
}
BENCHMARK(BM_DrawReportIntoImage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    const QByteArray path = home.path().toLocal8Bit();
    setenv("HOME", path.constData(), 1);
    setenv("XDG_CONFIG_HOME", path.constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QDir::setCurrent(home.path());
    QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
