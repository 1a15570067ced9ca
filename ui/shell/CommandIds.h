#pragma once

// The commands of the menus, keys and toolbar, numbered as the command table
// numbers them.
enum class CommandId : int {
    None = 0,
    EditCaseAndAtmosphere = 130,
    EditAircraftData = 32772,
    EditPropellerData = 32773,

    FileNew = 0xE100,
    FileOpen = 0xE101,
    FileClose = 0xE102,
    FileSave = 0xE103,
    FileSaveAs = 0xE104,
    FilePrintSetup = 0xE106,
    FilePrint = 0xE107,
    FilePrintDirect = 0xE108,
    FilePrintPreview = 0xE109,
    FileMruFile1 = 0xE110,
    FileMruFile2 = 0xE111,
    FileMruFile3 = 0xE112,
    FileMruFile4 = 0xE113,

    EditCopy = 0xE122,
    EditCut = 0xE123,
    EditPaste = 0xE125,
    EditUndo = 0xE12B,

    WindowNew = 0xE130,
    WindowArrange = 0xE131,
    WindowCascade = 0xE132,
    WindowTileHorz = 0xE133,
    WindowCloseChild = 0xE134,  // Ctrl+F4: closes the active child window

    AppAbout = 0xE140,
    AppExit = 0xE141,

    NextPane = 0xE150,
    PrevPane = 0xE151,

    ViewToolbar = 0xE800,
    ViewStatusBar = 0xE801,

    // The blade window and the exports.
    ViewBladePlots = 32800,
    FileExportStationsCsv = 32801,
    FileExportReportPdf = 32802,
    FileExportTemplatePdf = 32803,
    FileExportTemplateSvg = 32804,
    ViewPerformance = 32810,  // the performance window
    ViewOptimumBlade = 32811,  // the optimum-blade window
    FileExportOptimumCsv = 32812,
    FileExportOptimumTemplatePdf = 32813,
    FileExportOptimumTemplateSvg = 32814,
    FileImportPropeller = 32820,  // a propeller from its geometry and polar files
    ViewModel3d = 32830,          // the 3-D model window
    FileExportModel3d = 32831,    // the solid model as STL or STEP
    HelpUserGuide = 32890,        // the user guide, offline
    ViewDrive = 32840,            // the Drive window: the propeller on its motor and battery
};
