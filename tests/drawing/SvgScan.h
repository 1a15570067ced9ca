#pragma once

#include "drawing/Drawing.h"

#include <map>
#include <string>
#include <vector>

// A plain reading of the SVG the drawing's writer produces, for checking
// what a printer would get: its pages and, on each, the lines and texts in
// order with their attributes and points.
struct SvgElement {
    std::string tag;                            // polyline, polygon or text
    std::map<std::string, std::string> attributes;
    std::vector<DrawPoint> points;              // of a line, in page mm
    std::string content;                        // of a text, still escaped

    std::string Class() const;
    double Number(const std::string& attribute) const;
};

struct SvgPage {
    std::map<std::string, std::string> attributes;
    std::vector<SvgElement> elements;

    std::vector<SvgElement> OfClass(const std::string& name) const;
};

struct SvgDocument {
    std::map<std::string, std::string> attributes;  // of the outer <svg>
    std::vector<SvgPage> pages;

    std::vector<SvgElement> OfClass(const std::string& name) const;
};

SvgDocument ScanSvg(const std::string& svg);

// A number as the SVG writes it; throws on anything else.
double SvgNumber(const std::string& text);

// Length of a two-point line.
double LineLength(const SvgElement& line);
