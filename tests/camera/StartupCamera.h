// The camera the viewer starts with, for tests that begin from it.
#pragma once

#include "camera/Camera.h"

inline Camera startupCamera()
{
    return Camera(kStartupCameraState.position, kStartupCameraState.pivot, kStartupCameraState.up);
}
