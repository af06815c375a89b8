// A program holding arcs in the shapes a program being debugged holds them, for
// test_clients.py to send with arcview-send from a breakpoint in stop().
#include <array>
#include <string>
#include <vector>

struct Vec3 {
    double x, y, z;
};

// glm keeps each component in an anonymous union of its names
struct GlmLike {
    union { double x, r; };
    union { double y, g; };
    union { double z, b; };
};

struct GeometricArc {
    Vec3 center;
    Vec3 normal;
    Vec3 startDirection;
    double radius;
    double sweepDegrees;
    std::string name;
};

struct PanelArc {
    double center[3];
    float radius;
    int start;
    double sweep, tilt, azimuth;
    const char* layer;
};

struct StartPointArc {
    GlmLike center;
    GlmLike normal;
    GlmLike startPoint;
    double radius;
    double sweepDegrees;
};

// names of its own: arcview-map tells them
struct Fillet {
    std::array<double, 3> c;
    std::array<double, 3> axis;
    struct {
        std::array<double, 3> origin;
    } frame;
    double r;
    double angle;
};

void stop() {}

int main()
{
    GeometricArc single{{1, 2, 3}, {0, 0, 1}, {1, 0, 0}, 0.1, 90, "single"};
    std::vector<GeometricArc> many{{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2, -45, ""}, {{5, 5, 5}, {1, 0, 0}, {0, 1, 0}, 3, 360, "second"}};
    PanelArc panels[2] = {{{0, 0, 0}, 1.5f, 30, 120, 10, 20, "cuts"}, {{1, 1, 1}, 2.0f, 0, 360, 0, 0, "holes"}};
    StartPointArc pointed{{{0}, {0}, {0}}, {{0}, {0}, {1}}, {{2}, {0}, {0}}, 2, 180};
    Fillet fillet{{7, 8, 9}, {0, 0, -1}, {{0, 1, 0}}, 0.25, 270};
    std::vector<GeometricArc> none;
    stop();
    return static_cast<int>(single.radius + many.size() + panels[0].radius + pointed.radius + fillet.r + none.size());
}
