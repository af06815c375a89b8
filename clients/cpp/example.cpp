// The circle through three points, drawn step by step in arcview as the third point moves: one
// step per position, each waited for until the viewer shows it.
//
//   arcview --listen &
//   g++ -std=c++17 -I clients/cpp clients/cpp/example.cpp -o circle-example && ./circle-example
#include "arcview_client.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(Vec a) { return std::sqrt(dot(a, a)); }
Vec unit(Vec a) { return (1.0 / length(a)) * a; }

constexpr double kPi = 3.14159265358979323846;

// The circle through three points that are not on one line.
struct Circle {
    Vec center;
    Vec normal; // the points run p1, p2, p3 counter-clockwise about it
    double radius;
};

Circle circleThrough(Vec p1, Vec p2, Vec p3)
{
    const Vec a = p1 - p3;
    const Vec b = p2 - p3;
    const Vec axb = cross(a, b);
    const Vec offset = (1.0 / (2.0 * dot(axb, axb))) * cross(dot(a, a) * b - dot(b, b) * a, axb);
    const Vec center = p3 + offset;
    return {center, unit(cross(p2 - p1, p3 - p1)), length(p1 - center)};
}

// Degrees from `from` to `to` about the normal, counter-clockwise, in [0, 360).
double degreesAbout(Vec normal, Vec from, Vec to)
{
    const double degrees = std::atan2(dot(normal, cross(from, to)), dot(from, to)) * 180.0 / kPi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

bool drawStep(arcview::Client& view, int step, Vec p1, Vec p2, Vec p3)
{
    const Circle circle = circleThrough(p1, p2, p3);
    const Vec c = circle.center;
    const Vec n = circle.normal;
    const Vec start = unit(p1 - c);
    const double sweep = degreesAbout(n, p1 - c, p3 - c);
    char label[64];
    std::snprintf(label, sizeof label, "third point at %d degrees", step * 30);

    view.step(step, label);
    for (const Vec& p : {p1, p2, p3, c})
        view.point(p.x, p.y, p.z);
    view.segment(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z);
    view.segment(p2.x, p2.y, p2.z, p3.x, p3.y, p3.z);
    view.segment(p3.x, p3.y, p3.z, p1.x, p1.y, p1.z);
    view.arc(c.x, c.y, c.z, n.x, n.y, n.z, start.x, start.y, start.z, circle.radius, 360.0, "circle");
    view.arc(c.x, c.y, c.z, n.x, n.y, n.z, start.x, start.y, start.z, circle.radius, sweep, "p1 to p3 through p2",
             "#ff8000", "path");
    return view.sync(arcview::Milliseconds(5000));
}

} // namespace

int main()
{
    arcview::Client view;
    if (!view.connected()) {
        std::fprintf(stderr, "no arcview listens at %s: start `arcview --listen` to see the steps\n",
                     arcview::Client::defaultPath().c_str());
        return 0;
    }
    view.hello("circle-through-three-points");
    view.clear();
    const Vec p1{-2.0, 0.0, 0.0};
    const Vec p2{2.0, 0.0, 0.0};
    for (int step = 0; step < 12; ++step) {
        const double angle = step * 30.0 * kPi / 180.0;
        const Vec p3{3.0 * std::cos(angle), 2.0 + std::sin(angle), 1.5 * std::sin(angle)};
        if (!drawStep(view, step, p1, p2, p3)) {
            std::fprintf(stderr, "arcview did not show step %d: %s\n", step,
                         view.connected() ? "it did not answer in 5 s" : "it went away");
            return view.connected() ? 1 : 0;
        }
    }
    return 0;
}
