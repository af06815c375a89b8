#include "camera/ViewTransition.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace {
// the turn that takes the camera's axes (x right, y up, z towards the eye) to the view's
glm::dquat orientationOf(const ViewDirections& directions)
{
    const glm::dvec3 right = glm::normalize(glm::cross(directions.front, directions.up));
    const glm::dvec3 up = glm::cross(right, directions.front);
    return glm::quat_cast(glm::dmat3(right, up, -directions.front));
}

// slow at both ends, so the change neither jumps in nor stops short
double easeInOut(double t) { return t * t * (3.0 - 2.0 * t); }
} // namespace

ViewPose poseOf(const Camera& camera) { return {camera.pivot, {camera.getFront(), camera.getUp()}}; }

void applyPose(Camera& camera, const ViewPose& pose)
{
    camera.moveTo(pose.pivot);
    camera.look(pose.directions.front, pose.directions.up);
}

void ViewTransition::start(const ViewPose& fromPose, const ViewPose& toPose, double now)
{
    from = fromPose;
    to = toPose;
    startTime = now;
    endTime = now + kSeconds;
    running = true;
}

ViewPose ViewTransition::step(double now)
{
    // the end is a time, not a share: a share worked out from it may round to just under 1
    if (!running || !(now < endTime)) {
        running = false;
        return to;
    }
    const double s = easeInOut(std::clamp((now - startTime) / kSeconds, 0.0, 1.0));
    const glm::dquat turn = glm::slerp(orientationOf(from.directions), orientationOf(to.directions), s);
    return {glm::mix(from.pivot, to.pivot, s), {turn * glm::dvec3(0, 0, -1), turn * glm::dvec3(0, 1, 0)}};
}
