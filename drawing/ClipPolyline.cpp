#include "drawing/ClipPolyline.h"

#include <algorithm>

namespace {

bool PointInside(DrawPoint p, const DrawBox& box)
{
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

// Liang-Barsky: the parameter range [t0, t1] of a + t (b - a) inside box.
bool ClipSegment(DrawPoint a, DrawPoint b, const DrawBox& box, double& t0, double& t1)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    t0 = 0.0;
    t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The point at t, held inside box against the rounding of the interpolation.
DrawPoint At(DrawPoint a, DrawPoint b, double t, const DrawBox& box)
{
    const DrawPoint p = t == 0.0 ? a : t == 1.0 ? b : DrawPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

}  // namespace

std::vector<DrawPolyline> ClipPolyline(const DrawPolyline& line, const DrawBox& box)
{
    if (std::all_of(line.points.begin(), line.points.end(),
                    [&](DrawPoint p) { return PointInside(p, box); }))
        return line.points.empty() ? std::vector<DrawPolyline>{} : std::vector{line};

    std::vector<DrawPoint> path = line.points;
    if (line.closed && path.size() > 1)
        path.push_back(path.front());

    std::vector<DrawPolyline> pieces;
    DrawPolyline piece = line;
    piece.closed = false;
    piece.points.clear();
    const auto flush = [&] {
        if (piece.points.size() > 1)
            pieces.push_back(piece);
        piece.points.clear();
    };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        double t0 = 0.0;
        double t1 = 1.0;
        if (!ClipSegment(path[i], path[i + 1], box, t0, t1)) {
            flush();
            continue;
        }
        if (t0 > 0.0 || piece.points.empty()) {
            flush();
            piece.points.push_back(At(path[i], path[i + 1], t0, box));
        }
        piece.points.push_back(At(path[i], path[i + 1], t1, box));
        if (t1 < 1.0)
            flush();
    }
    flush();
    // A closed line cut open: the piece that runs through its first point is
    // one piece, not two.
    if (line.closed && pieces.size() > 1 && pieces.front().points.front() == path.front() &&
        pieces.back().points.back() == path.back()) {
        std::vector<DrawPoint>& tail = pieces.back().points;
        tail.insert(tail.end(), pieces.front().points.begin() + 1, pieces.front().points.end());
        pieces.erase(pieces.begin());
    }
    return pieces;
}
