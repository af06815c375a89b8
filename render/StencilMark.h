// Lets one draw win over a later one where both cover the same samples at the same depth, as
// coplanar lines do: their interpolated depths tie up to rounding, and the depth test alone
// would give a patchy mix of both colours.
#pragma once

// Needs a stencil buffer cleared to 0 this frame. While it lives, the stencil test is on; what
// is drawn before holdMarked() marks its samples, and what is drawn after it leaves them alone.
class StencilMark {
public:
    StencilMark();
    ~StencilMark();
    StencilMark(const StencilMark&) = delete;
    StencilMark& operator=(const StencilMark&) = delete;

    void holdMarked();
};
