// Draws the performance window of an imported propeller, the 10x7 SF of the
// wind-tunnel folder with its measured runs and static file, on Qt's
// offscreen platform and saves the main window as a PNG, for the user guide:
//   tavra-import-shot OUTPUT.png VALIDATION_FOLDER
#include "ui/imported/ImportedPropellerView.h"
#include "ui/performance/MakerChartsPanel.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList all = QCoreApplication::arguments();
    if (all.size() != 3) {
        std::fprintf(stderr, "usage: tavra-import-shot OUTPUT.png VALIDATION_FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = all[2].toStdString();
    PropellerImport import;
    import.geometryFile = (folder / "apc_10x7sf/apcsf_10x7_geom.txt").string();
    import.diameter = 0.254;
    import.blades = 2;
    import.engineSpeed = 5000.0 / 60.0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "polars/naca4412_Ncrit=6"))
        import.polarFiles.push_back(entry.path().string());
    std::sort(import.polarFiles.begin(), import.polarFiles.end());

    CQtUserPrompts prompts;
    CTavrinApp app({}, prompts);
    if (!app.InitInstance())
        return app.ExitCode();
    CMainFrame& frame = *app.MainFrame();
    frame.resize(1280, 1000);
    CImportedPropellerView* view = OpenImportedPropeller(frame, import);
    if (view == nullptr)
        return 1;
    for (const char* measured : {"apc_10x7sf/apcsf_10x7_kt0829_4011.txt", "apc_10x7sf/apcsf_10x7_kt0832_5006.txt",
                                 "apc_10x7sf/apcsf_10x7_static_kt0827.txt"})
        view->Charts()->AddMeasuredFile((folder / measured).string());
    frame.MdiArea()->currentSubWindow()->showMaximized();
    QCoreApplication::processEvents();
    if (!frame.grab().toImage().save(all[1], "PNG")) {
        std::fprintf(stderr, "tavra-import-shot: could not write %s\n", qPrintable(all[1]));
        return 1;
    }
    return 0;
}
