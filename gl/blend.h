// The two blending modes of the 3D windows' drawings: darkening, which takes
// the drawn colour away from what lies behind (reverse subtraction: a white
// background minus the colour), and adding.
//
// Reverse subtraction needs glBlendEquation, part of OpenGL 1.2's imaging
// subset, looked up by name. A driver without it still gets a picture:
// darkening multiplies what lies behind by (1 - colour) instead, which darkens
// the white background exactly the same and dark areas a little less, and
// the program says so once.
#pragma once

#include <QtGui/qopengl.h>

namespace gl {

using BlendEquationProc = void (*)(GLenum mode);

// glBlendEquation of the current context (or of the shared one when none is
// current); nullptr when the driver does not offer it, after a warning given
// once per run.
BlendEquationProc LookUpBlendEquation();

class Blending {
public:
    explicit Blending(BlendEquationProc equation) : equation_(equation) {}

    // Each sets the blend equation (when there is one) and the blend function
    // and leaves them; GL_BLEND itself is the caller's. Callers that must
    // leave the state as they found it save GL_COLOR_BUFFER_BIT around them
    // (gl::DrawingScope does).
    void UseDarkening() const;
    void UseAdding() const;

    // Blending on, with the framebuffer's alpha kept as cleared: subtraction
    // would otherwise take alpha to 0, and a picture read back with its alpha
    // (or composited with it) would show those pixels as holes.
    static void EnableKeepingAlpha();

private:
    BlendEquationProc equation_;
};

}  // namespace gl
