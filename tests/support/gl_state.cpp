/*
 * Checks that a draw function leaves the OpenGL state as it found it. ExpectStateKept makes the
 * panel's context current, sets distinctive values with SetUnusualState, and compares a ReadState
 * snapshot taken before the draw with one taken after it. ReadState and SetUnusualState work on
 * whatever context is current, so they need one. To watch a further piece of state, add a field to
 * GlState and a query to ReadState; the defaulted comparison then covers it, while PrintTo shows
 * it only if it is added there too.
 */
#include "tests/support/gl_state.h"

#include <gtest/gtest.h>

#include "gl/gl_util.h"
#include "gl/ogl_panel.h"

namespace testing_support {

// gtest finds this by its name and argument type when a comparison of two states fails. Several
// arrays are shown by a few elements, so two unequal states can print the same text; the equality
// operator still compares them whole. std::dec follows the equation because std::hex would
// otherwise stay on for the later integers.
void PrintTo(const GlState& s, std::ostream* os) {
    *os << "line width " << s.lineWidth << ", colour " << s.colour[0] << " " << s.colour[1] << " "
        << s.colour[2] << ", clear " << s.clearColour[0] << ", equation 0x" << std::hex
        << s.equation << std::dec << ", function " << s.source << "/" << s.destination
        << ", depths " << s.projectionDepth << "/" << s.modelViewDepth << ", mode " << s.matrixMode
        << ", modelview[12] " << s.modelView[12] << ", projection[0] " << s.projection[0]
        << ", viewport " << s.viewport[2] << "x" << s.viewport[3] << ", blend " << int(s.blend)
        << ", depth test " << int(s.depthTest) << "/" << s.depthFunc << ", texture "
        << int(s.texture2D) << "/" << s.texture << "/" << s.textureEnvMode << ", lighting "
        << int(s.lighting) << ", colour material " << int(s.colourMaterial) << ", light 0 "
        << int(s.light0) << ", normalize " << int(s.normalize) << ", cull " << int(s.cullFace)
        << ", polygon mode " << s.polygonMode[0] << ", depth mask " << int(s.depthMask)
        << ", alpha mask " << int(s.colourMask[3]) << ", unpack alignment " << s.unpackAlignment
        << ", pack alignment " << s.packAlignment << ", unpack row length " << s.unpackRowLength
        << ", unpack skip rows " << s.unpackSkipRows << ", light position " << s.lightPosition[0]
        << " " << s.lightPosition[1] << " " << s.lightPosition[2] << " " << s.lightPosition[3]
        << ", light diffuse " << s.lightDiffuse[0] << ", light ambient " << s.lightAmbient[0]
        << ", scene ambient " << s.sceneAmbient[0];
}

GlState ReadState() {
    GlState s;
    // These two queries give the top matrix of each stack, whichever matrix mode is current. The
    // stack depths are read as well, to catch a push without its pop.
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelView.data());
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelViewDepth);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clearColour.data());
    glGetIntegerv(GL_VIEWPORT, s.viewport.data());
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &s.equation);
    glGetIntegerv(GL_BLEND_SRC_RGB, &s.source);
    glGetIntegerv(GL_BLEND_DST_RGB, &s.destination);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetIntegerv(GL_DEPTH_FUNC, &s.depthFunc);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.textureEnvMode);
    glGetIntegerv(GL_POLYGON_MODE, s.polygonMode.data());
    s.blend = glIsEnabled(GL_BLEND);
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    s.texture2D = glIsEnabled(GL_TEXTURE_2D);
    s.lighting = glIsEnabled(GL_LIGHTING);
    s.colourMaterial = glIsEnabled(GL_COLOR_MATERIAL);
    s.light0 = glIsEnabled(GL_LIGHT0);
    s.normalize = glIsEnabled(GL_NORMALIZE);
    s.cullFace = glIsEnabled(GL_CULL_FACE);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, s.colourMask.data());
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &s.unpackAlignment);
    glGetIntegerv(GL_PACK_ALIGNMENT, &s.packAlignment);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &s.unpackRowLength);
    glGetIntegerv(GL_UNPACK_SKIP_ROWS, &s.unpackSkipRows);
    // OpenGL returns the position in eye coordinates, as stored, so the answer does not depend on
    // the model-view matrix at the time of the query.
    glGetLightfv(GL_LIGHT0, GL_POSITION, s.lightPosition.data());
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, s.lightDiffuse.data());
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, s.lightAmbient.data());
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, s.sceneAmbient.data());
    return s;
}

void SetUnusualState(gl::BlendEquationProc equation) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The box is off centre, so the matrix differs from the identity in its translation too: the x
    // scale is 2 / (3 + 2) = 0.4 and the x shift is -(3 - 2) / 5 = -0.2.
    glOrtho(-2, 3, -1, 4, 1, 9);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.25f, -0.5f, -3.0f);
    glRotatef(20.0f, 1.0f, 0.0f, 0.0f);
    glLineWidth(1.5f);
    glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
    glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
    if (equation) equation(GL_MAX);
    glBlendFunc(GL_SRC_ALPHA, GL_DST_COLOR);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_GEQUAL);
    glDisable(GL_TEXTURE_2D);
    // With no texture bound, one that the draw function leaves bound shows up as a non-zero name.
    glBindTexture(GL_TEXTURE_2D, 0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHT0);
    glDisable(GL_NORMALIZE);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // OpenGL starts both alignments at 4. Using 2 and 8 shows a reset to that default as well as a
    // mix-up of the two.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
    // Set under the model-view above: stored in eye coordinates.
    const GLfloat position[] = {0.3f, -0.7f, 0.2f, 0.0f};
    const GLfloat diffuse[] = {0.6f, 0.5f, 0.4f, 1.0f};
    const GLfloat ambient[] = {0.05f, 0.1f, 0.15f, 1.0f};
    const GLfloat scene[] = {0.3f, 0.25f, 0.2f, 1.0f};
    // The fourth component 0 makes this a direction, so the translation has no effect and the 20
    // degree turn about x stores about (0.3, -0.726, -0.051, 0).
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, scene);
}

void ExpectStateKept(TOGLPanel* panel, const DrawCase& drawCase, bool withEquation) {
    panel->makeCurrent();
    const gl::BlendEquationProc equation = gl::LookUpBlendEquation();
    ASSERT_TRUE(!withEquation || equation != nullptr);
    // OpenGL keeps an error flag until it is read, so this call comes first to keep earlier errors
    // apart from those checked after the draw.
    gl::ReportErrors("before the test");
    SetUnusualState(equation);
    // The reference is read back instead of being written down, because it also holds values that
    // SetUnusualState does not set, such as the viewport and the stack depths.
    const GlState before = ReadState();
    // Passing nullptr chooses the fallback even where the driver has glBlendEquation, so one
    // machine can test both ways of blending.
    drawCase.draw(gl::Blending(withEquation ? equation : nullptr));
    const GlState after = ReadState();
    EXPECT_EQ(gl::ReportErrors("in the draw function"), 0);
    panel->doneCurrent();
    EXPECT_EQ(after, before);
}

// gtest accepts letters, digits and underscores in parameter names, so the case's name must keep
// to these. A case named "Axes" gives "Axes_subtracting" and "Axes_multiplying".
std::string DrawCaseName(const DrawCase& drawCase, bool withEquation) {
    return std::string(drawCase.name) + (withEquation ? "_subtracting" : "_multiplying");
}

}  // namespace testing_support
