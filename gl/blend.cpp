/*
 * Looks up glBlendEquation by name and sets the blend state for darkening or adding, with a
 * multiplying substitute when the lookup gave nothing.
 */
#include "gl/blend.h"

#include <GL/gl.h>

#include <QOpenGLContext>
#include <QtGlobal>
#include <atomic>

#include "gl/ogl_panel.h"

namespace gl {

BlendEquationProc LookUpBlendEquation() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) context = TOGLPanel::SharedContext();
    BlendEquationProc equation = nullptr;
    if (context) {
        equation = reinterpret_cast<BlendEquationProc>(context->getProcAddress("glBlendEquation"));
    }
    static std::atomic<bool> warned{false};
    if (!equation && !warned.exchange(true)) {
        qWarning(
            "glBlendEquation is missing: darkening is drawn as multiplication by "
            "(1 - colour) instead of subtraction");
    }
    return equation;
}

void Blending::UseDarkening() const {
    if (equation_) {
        equation_(GL_FUNC_REVERSE_SUBTRACT);
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        // Gives behind * (1 - colour): 0.4 over 0.5 leaves 0.3, where subtraction leaves 0.1.
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    }
}

void Blending::EnableKeepingAlpha() {
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void Blending::UseAdding() const {
    // Undoes the reverse subtraction UseDarkening may have left; without the function that mode
    // never touched the equation.
    if (equation_) equation_(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE);
}

}  // namespace gl
