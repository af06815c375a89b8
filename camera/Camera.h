// The orbit camera: an eye, the pivot it looks at and turns about, and its orientation
// carried as two handle points a unit step to the eye's right and up. Takes plain numbers,
// never windows.
#pragma once

#include <glm/glm.hpp>

struct CameraState {
    glm::vec3 position;
    glm::vec3 pivot;
    glm::vec3 up;
};

// Where the viewer starts: ten units in front of the origin, looking down -Z, +Y up.
inline const CameraState kStartupCameraState{{0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};

enum class CameraNavMode : int {
    Orbit = 0,
    Pan = 1,
    None = 2,
};

class Camera {
public:
    // The pivot must differ from the position, and up must not lie along the line of sight.
    Camera(const glm::vec3& position, const glm::vec3& pivot, const glm::vec3& up);

    glm::vec3 getFront() const;
    glm::vec3 getRight() const;
    glm::vec3 getUp() const;
    // Right-handed look-at built from the handle points, so it follows any roll.
    glm::mat4 getViewMatrix() const;
    // Vertical field of view in degrees.
    float getFov() const { return fov; }

    // Slides the eye along its line of sight to distance world units from the pivot.
    // Distances are held within [kMinDistance, kMaxDistance], so zero or negative values
    // never put the eye on or behind the pivot; a not-a-number distance changes nothing.
    void setDistance(float distance);
    // The distance setDistance puts the eye at for a requested one (not-a-number stays so).
    static float clampDistance(float distance);
    void reset();

    // dx, dy: previous minus current cursor position, in cursor units. width and height are
    // the framebuffer size in pixels and must both be non-zero.
    void handleMouseMove(int width, int height, float dx, float dy, CameraNavMode mode);
    // Narrows the field of view by offset degrees, within [1, 45].
    void handleScroll(float offset);
    // point turned by angleX radians about the up axis, then angleY about the right axis,
    // both through the pivot.
    glm::vec3 rotateAboutPivot(const glm::vec3& point, float angleX, float angleY) const;
    static float clamp(float value, float lo, float hi);

    static constexpr float kMinDistance = 1e-3f;
    static constexpr float kMaxDistance = 1e4f;

    glm::vec3 position;
    glm::vec3 pivot;
    glm::vec3 rightPoint;
    glm::vec3 upPoint;
    glm::vec3 worldUp;
    float panSpeed;
    float fov;
    CameraState initialState;
};
