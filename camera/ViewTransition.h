// The camera's turn from one view to another, eased over a fraction of a second so the eye can
// follow where it went: the pivot slides, the orientation turns the shortest way, the distance
// and the projection stay.
#pragma once

#include "camera/Camera.h"
#include "camera/StandardViews.h"

// Where a view looks from: its pivot, and the directions of its line of sight and of up.
struct ViewPose {
    glm::dvec3 pivot;
    ViewDirections directions;
};

ViewPose poseOf(const Camera& camera);
// Moves the camera's pivot to the pose's and turns it to look its way, keeping the distance.
void applyPose(Camera& camera, const ViewPose& pose);

class ViewTransition {
public:
    static constexpr double kSeconds = 0.3;
    // the fewest frames that show a turn; a turn that fewer frames would show (slow frames, a
    // heavy scene on a software driver) is no help to the eye, only a frame or two late
    static constexpr int kFewestFrames = 4;

    // Whether a turn is worth easing where each frame takes frameSeconds; if not, the camera
    // goes to the view at once.
    static bool eases(double frameSeconds) { return frameSeconds * kFewestFrames <= kSeconds; }

    // From now on, the camera goes from from to to. now: seconds, on any clock that step uses.
    void start(const ViewPose& from, const ViewPose& to, double now);
    // Whether a step is still to come: the transition began and has not reached its end.
    bool active() const { return running; }
    // Ends the transition where the last step left the camera.
    void stop() { running = false; }
    // The pose at now: eased in and out between the two; from kSeconds after the start, the
    // target as given, and the transition is over.
    ViewPose step(double now);

private:
    ViewPose from{};
    ViewPose to{};
    double startTime = 0.0;
    double endTime = 0.0;
    bool running = false;
};
