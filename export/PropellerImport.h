#pragma once

#include "analysis/AnalysedPropeller.h"
#include "analysis/MakerCharts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A propeller from files, as File > Import Propeller brings it in: its blade
// geometry, its size and blade count, its sections' polars, and the engine
// speed of its charts; in the standard atmosphere at sea level, 15 degrees C,
// dry.
struct PropellerImport {
    std::string geometryFile;
    double diameter = 0.0;               // m
    std::uint32_t blades = 2;
    std::optional<double> hubRadius;     // m; the first station's radius when none
    std::vector<std::string> polarFiles;  // one section at several Reynolds numbers
    double engineSpeed = 0.0;            // rev/s of the advance-ratio charts
};

// The imported propeller analysed for its charts.
struct ImportedPerformance {
    AnalysedPropeller propeller;
    MakerCharts charts;
    std::string title;    // the geometry file's name without its folder
    std::string summary;  // what was imported, in one sentence
    std::string warnings; // the charts' warnings at worst, "; " between them; empty when none
    std::string sections; // the sections the geometry file names (NamedSectionsNote); may be empty
};

// Reads the files and analyses the propeller. Throws BladeFileError naming a
// file and line, or Refusal with a sentence, for what cannot
// be imported or analysed.
ImportedPerformance AnalyseImport(const PropellerImport& import);
