// The files the program reads at run time, each named once, relative to the data folder.
#pragma once

#include <array>

namespace dataFiles {
inline constexpr const char pointVertex[] = "shaders/point.vert";
inline constexpr const char pointFragment[] = "shaders/point.frag";
inline constexpr const char curveVertex[] = "shaders/curve.vert";
inline constexpr const char arcFragment[] = "shaders/arc.frag";
inline constexpr const char detailCompute[] = "shaders/detail.comp";
inline constexpr const char curveStartsCompute[] = "shaders/curve_starts.comp";
inline constexpr const char curveLinesCompute[] = "shaders/curve_lines.comp";
// linked into the compute stages that place points on arcs
inline constexpr const char degreesPiece[] = "shaders/degrees.glsl";
inline constexpr const char boxLinesCompute[] = "shaders/box_lines.comp";
inline constexpr const char lineVertex[] = "shaders/line.vert";
inline constexpr const char lineFragment[] = "shaders/line.frag";
inline constexpr const char markVertex[] = "shaders/mark.vert";
inline constexpr const char markGeometry[] = "shaders/mark.geom";
inline constexpr const char markFragment[] = "shaders/mark.frag";
inline constexpr const char markOutlineFragment[] = "shaders/mark_outline.frag";
inline constexpr const char gridVertex[] = "shaders/grid.vert";
inline constexpr const char gridFragment[] = "shaders/grid.frag";
inline constexpr const char triadVertex[] = "shaders/triad.vert";
inline constexpr const char triadFragment[] = "shaders/triad.frag";
inline constexpr const char panelFont[] = "fonts/MiSans-Regular.ttf";

// every one of them: a data folder counts only when it holds them all
// (its size follows from the list: a size written out would leave a null name for a file dropped)
inline constexpr std::array all = {
    pointVertex, pointFragment, curveVertex,   arcFragment,  detailCompute,
    curveStartsCompute, curveLinesCompute, degreesPiece, boxLinesCompute, lineVertex, lineFragment, markVertex, markGeometry,
    markFragment, markOutlineFragment, gridVertex, gridFragment, triadVertex, triadFragment, panelFont};
} // namespace dataFiles
