// Sending a Tnapis to OpenGL 1.1 as immediate-mode commands: a black wire grid
// floating 1/256 above a lit white surface, both cut to the disc r <= 5.
// A current context is needed only while these run; owners normally record
// them into display lists (the per-frame cost is then one list call).
#pragma once

#include <GL/gl.h>

#include "relief/plane_mesh.h"

namespace didactics {

// The material the plane is lit with, for light 0: grey ambient and diffuse,
// white specular with shininess 60, and the current colour driving the
// specular colour alone (GL_COLOR_MATERIAL), so the white surface shines and
// the black wire grid does not. Switches GL_COLOR_MATERIAL, GL_LIGHT0 and
// GL_NORMALIZE on and leaves them; the light's own colours and position are
// the caller's, and the plane's drawing switches GL_LIGHTING itself.
void SetUpLitPlaneMaterial();

// The whole disc, preceded by glDepthFunc(GL_LESS). Wrap it in
// glNewList/glEndList to record it, or call it directly.
void DrawSurface(const Tnapis& plane);

// Records the two halves of the disc on either side of the line through the
// origin perpendicular to d = (dx, dy) into the existing lists listA
// (d . (x, y) >= 0) and listB (d . (x, y) <= 0).
void CompileHalfLists(const Tnapis& plane, GLuint listA, GLuint listB, float dx, float dy);

}  // namespace didactics
