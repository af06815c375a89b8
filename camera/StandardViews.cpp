#include "camera/StandardViews.h"

#include <cmath>

ViewDirections standardViewDirections(StandardView view)
{
    switch (view) {
    case StandardView::Bottom:
        return {{0, 0, 1}, {0, -1, 0}};
    case StandardView::Front:
        return {{0, 1, 0}, {0, 0, 1}};
    case StandardView::Back:
        return {{0, -1, 0}, {0, 0, 1}};
    case StandardView::Right:
        return {{-1, 0, 0}, {0, 0, 1}};
    case StandardView::Left:
        return {{1, 0, 0}, {0, 0, 1}};
    case StandardView::Isometric: {
        const glm::dvec3 front = -glm::normalize(glm::dvec3(1, -1, 1));
        // +Z less its share along the line of sight
        const glm::dvec3 up = glm::normalize(glm::dvec3(0, 0, 1) - front.z * front);
        return {front, up};
    }
    case StandardView::Top:
    case StandardView::ArcPlane:
        break;
    }
    return {{0, 0, -1}, {0, 1, 0}};
}

ViewDirections arcPlaneDirections(const glm::dvec3& normal, const glm::dvec3& startDir)
{
    // right x up = normal: the normal points out of the screen, at the eye
    return {-normal, glm::cross(normal, startDir)};
}

StandardView oppositeView(StandardView view)
{
    switch (view) {
    case StandardView::Top:
        return StandardView::Bottom;
    case StandardView::Bottom:
        return StandardView::Top;
    case StandardView::Front:
        return StandardView::Back;
    case StandardView::Back:
        return StandardView::Front;
    case StandardView::Right:
        return StandardView::Left;
    case StandardView::Left:
        return StandardView::Right;
    case StandardView::Isometric:
    case StandardView::ArcPlane:
        break;
    }
    return view;
}
