#pragma once

// Sizes of the blade template's layout, in mm. Text sizes are em heights.
namespace template_layout {

inline constexpr double kTitleSize = 4.2;
inline constexpr double kCaseNameSize = 3.5;
inline constexpr double kPageNumberSize = 2.8;
inline constexpr double kTimeStampSize = 2.6;
inline constexpr double kCaptionSize = 3.0;
inline constexpr double kNoteSize = 2.5;
inline constexpr double kLabelSize = 2.2;
inline constexpr double kTableSize = 2.8;

inline constexpr double kOutlineStroke = 0.35;
inline constexpr double kMarkStroke = 0.18;
inline constexpr double kThinStroke = 0.2;
inline constexpr double kScaleStroke = 0.3;

// Header and footer inside the margins, and the body between them.
inline constexpr double kHeaderHeight = 20.0;
inline constexpr double kFooterHeight = 16.0;
// Room the template needs inside the margins: the station table's width, and
// the header, footer and a body that holds a caption and a useful part of a
// view.
inline constexpr double kMinInnerWidth = 120.0;
inline constexpr double kMinBodyHeight = 60.0;
inline constexpr double kMinInnerHeight = kHeaderHeight + kFooterHeight + kMinBodyHeight;

// Space between blocks of the body.
inline constexpr double kBlockGap = 6.0;

// The length of the scale bar.
inline constexpr double kScaleBarLength = 100.0;

}  // namespace template_layout
