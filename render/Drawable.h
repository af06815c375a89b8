// The interface of everything that draws uploaded vertices under the current program.
#pragma once

// Drawables are held by concrete type and never destroyed through this interface, hence
// the protected, non-virtual destructor.
class Drawable {
public:
    virtual void draw() = 0;
    virtual void deleteBuffers() = 0;

protected:
    Drawable() = default;
    ~Drawable() = default;
};
