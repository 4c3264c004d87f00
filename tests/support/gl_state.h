// The OpenGL state a draw function could disturb, read back from the current
// context, and a table-driven check that a draw function leaves it as found.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "gl/blend.h"

class TOGLPanel;

namespace testing_support {

struct GlState {
    std::array<GLfloat, 16> projection{}, modelView{};
    GLint projectionDepth = 0, modelViewDepth = 0, matrixMode = 0;
    GLfloat lineWidth = 0;
    std::array<GLfloat, 4> colour{}, clearColour{};
    std::array<GLint, 4> viewport{};
    GLint equation = 0, source = 0, destination = 0, texture = 0, depthFunc = 0;
    GLint textureEnvMode = 0;
    std::array<GLint, 2> polygonMode{};
    GLboolean blend = 0, depthTest = 0, texture2D = 0, lighting = 0, depthMask = 0;
    GLboolean colourMaterial = 0, light0 = 0, normalize = 0, cullFace = 0;
    std::array<GLboolean, 4> colourMask{};
    // How pixels are read from and written to memory (uploads, read-backs).
    GLint unpackAlignment = 0, packAlignment = 0, unpackRowLength = 0, unpackSkipRows = 0;
    // The light and the ambient light of the scene.
    std::array<GLfloat, 4> lightPosition{}, lightDiffuse{}, lightAmbient{}, sceneAmbient{};
    bool operator==(const GlState&) const = default;
};

void PrintTo(const GlState& s, std::ostream* os);

GlState ReadState();

// Unusual values everywhere, so that a function that sets a default on its
// way out instead of restoring what it found is caught too. equation may be
// nullptr (a driver without glBlendEquation).
void SetUnusualState(gl::BlendEquationProc equation);

// One row of a draw-state table: a name and a call of one draw function.
struct DrawCase {
    const char* name;
    std::function<void(const gl::Blending& blending)> draw;
};

inline void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the case with the panel's context current, from unusual state, with
// blending by glBlendEquation when withEquation (the panel's context must
// offer it) or by its fallback otherwise, and expects the state unchanged and
// no OpenGL error.
void ExpectStateKept(TOGLPanel* panel, const DrawCase& drawCase, bool withEquation);

// The name of a (case, withEquation) test parameter.
std::string DrawCaseName(const DrawCase& drawCase, bool withEquation);

// A draw-state table's parameter: a case, and whether blending subtracts by
// glBlendEquation (true) or multiplies as its fallback.
using DrawStateParam = std::tuple<DrawCase, bool>;

// Every case of the table with both kinds of blending.
template <size_t N>
auto DrawStateCases(const DrawCase (&cases)[N]) {
    return ::testing::Combine(::testing::ValuesIn(cases), ::testing::Bool());
}

// The test name of a draw-state parameter.
inline std::string DrawStateName(const ::testing::TestParamInfo<DrawStateParam>& info) {
    return DrawCaseName(std::get<0>(info.param), std::get<1>(info.param));
}

}  // namespace testing_support
