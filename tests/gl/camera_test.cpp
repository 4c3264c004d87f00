// The cameras' matrices made as plain numbers are the very matrices the
// equivalent calls leave on the GL's matrix stack, so drawing with a loaded
// camera gives the same pixels; and the display-list owner works from any
// context.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/camera.h"
#include "gl/gl_owner.h"
#include "gl/gl_util.h"
#include "gl/ogl_panel.h"

namespace {

using didactics::Matrix4;

Matrix4 Stack(GLenum which) {
    Matrix4 m;
    glGetFloatv(which, m.M.data());
    return m;
}

// Equal bit for bit, zero signs aside (they change no pixel).
void ExpectSameBits(const Matrix4& made, const Matrix4& stack) {
    for (int i = 0; i < 16; ++i) {
        const float a = made.M[i] == 0.0f ? 0.0f : made.M[i];
        const float b = stack.M[i] == 0.0f ? 0.0f : stack.M[i];
        uint32_t bitsA, bitsB;
        std::memcpy(&bitsA, &a, 4);
        std::memcpy(&bitsB, &b, 4);
        EXPECT_EQ(bitsA, bitsB) << "element " << i << ": " << made.M[i] << " against "
                                << stack.M[i];
    }
}

struct Recipe {
    const char* Name;
    std::function<void()> Calls;  // on the current matrix, from the identity
    std::function<Matrix4()> Made;
};

TEST(Camera, MatricesAreTheStacksBitForBit) {
    TOGLPanel::MakeSharedContextCurrent();
    ASSERT_TRUE(QOpenGLContext::currentContext());
    std::vector<Recipe> recipes;
    const double aspects[] = {800.0 / 581.0, 1.0, 640.0 / 480.0, 1129.0 / 581.0};
    for (double aspect : aspects) {
        recipes.push_back({"perspective 50 pulled back 3.6",
                           [=] {
                               gluPerspective(50.0, aspect, 0.1, 20.0);
                               glTranslatef(0.0f, 0.0f, -3.6f);
                           },
                           [=] {
                               return Translated(didactics::Perspective(50.0, aspect, 0.1, 20.0),
                                                 0.0f, 0.0f, -3.6f);
                           }});
        recipes.push_back({"perspective 45", [=] { gluPerspective(45.0, aspect, 0.1, 25.0); },
                           [=] { return didactics::Perspective(45.0, aspect, 0.1, 25.0); }});
    }
    const float angles[] = {0.0f, -60.0f, 70.0f, 33.3f, -127.5f, 359.9f, 1e-3f};
    for (float tilt : angles) {
        for (float spin : {0.0f, 12.25f, -91.0f, 270.0f}) {
            recipes.push_back({"shift, tilt about x, spin about z",
                               [=] {
                                   glTranslatef(0.3f, -0.6f, 0.0f);
                                   glRotatef(tilt, 1.0f, 0.0f, 0.0f);
                                   glRotatef(spin, 0.0f, 0.0f, 1.0f);
                               },
                               [=] {
                                   Matrix4 m = Translated(Matrix4{}, 0.3f, -0.6f, 0.0f);
                                   m = Rotated(m, tilt, 1.0f, 0.0f, 0.0f);
                                   return Rotated(m, spin, 0.0f, 0.0f, 1.0f);
                               }});
        }
        recipes.push_back({"about y, negative axes, a slanted axis, scaled",
                           [=] {
                               glRotatef(tilt, 0.0f, 1.0f, 0.0f);
                               glRotatef(tilt, 0.0f, 0.0f, -1.0f);
                               glRotatef(tilt, -1.0f, 0.0f, 0.0f);
                               glRotatef(tilt, 0.3f, -0.5f, 0.8f);
                               glScalef(1.5f, -0.25f, 2.0f);
                           },
                           [=] {
                               Matrix4 m = Rotated(Matrix4{}, tilt, 0.0f, 1.0f, 0.0f);
                               m = Rotated(m, tilt, 0.0f, 0.0f, -1.0f);
                               m = Rotated(m, tilt, -1.0f, 0.0f, 0.0f);
                               m = Rotated(m, tilt, 0.3f, -0.5f, 0.8f);
                               return Scaled(m, 1.5f, -0.25f, 2.0f);
                           }});
    }
    recipes.push_back({"orthographic", [] { glOrtho(-1.7, 1.7, -1.7, 1.7, -1.7, 1.7); },
                       [] { return didactics::Orthographic(-1.7, 1.7, -1.7, 1.7, -1.7, 1.7); }});
    recipes.push_back({"orthographic in pixels", [] { glOrtho(0.0, 800, 581, 0.0, -1.0, 1.0); },
                       [] { return didactics::Orthographic(0.0, 800, 581, 0.0, -1.0, 1.0); }});
    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.Name);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        recipe.Calls();
        ExpectSameBits(recipe.Made(), Stack(GL_MODELVIEW_MATRIX));
    }
    // Loaded whole, a camera is on the stack as it was made.
    didactics::Camera camera;
    camera.Projection = recipes[0].Made();
    camera.View = recipes[8].Made();
    gl::LoadCamera(camera);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(Stack(GL_PROJECTION_MATRIX), camera.Projection);
    EXPECT_EQ(Stack(GL_MODELVIEW_MATRIX), camera.View);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A point lands where gluProject puts it, and the line of sight through that
// place passes through the point again.
TEST(Camera, ProjectionAndRayAgreeWithGlu) {
    didactics::Camera camera;
    camera.WidthPx = 800;
    camera.HeightPx = 581;
    camera.Projection =
        Translated(didactics::Perspective(50.0, 800.0 / 581.0, 0.1, 20.0), 0.0f, 0.0f, -3.6f);
    camera.View =
        Rotated(Rotated(Translated(Matrix4{}, 0.3f, -0.6f, 0.0f), -60.0f, 1, 0, 0), 35.0f, 0, 0, 1);
    std::array<double, 16> model{}, projection{};
    for (int i = 0; i < 16; ++i) {
        model[i] = camera.View.M[i];
        projection[i] = camera.Projection.M[i];
    }
    const GLint viewport[4] = {0, 0, 800, 581};
    const didactics::ScenePoint points[] = {{0, 0, 0}, {0.7, -0.4, 0.25}, {-1, 1, 0.9}};
    for (const auto& point : points) {
        double x = 0, y = 0, z = 0;
        ASSERT_TRUE(gluProject(point.X, point.Y, point.Z, model.data(), projection.data(), viewport,
                               &x, &y, &z));
        const auto panel = ProjectToPanel(camera, point);
        ASSERT_TRUE(panel);
        EXPECT_NEAR(panel->X, x, 1e-6);
        EXPECT_NEAR(panel->Y, 581 - y, 1e-6);
        const auto sight = CameraRayAt(camera, *panel);
        ASSERT_TRUE(sight);
        // The point lies on the line: its distance from the line is nil.
        const double dx = sight->Far.X - sight->Near.X, dy = sight->Far.Y - sight->Near.Y,
                     dz = sight->Far.Z - sight->Near.Z;
        const double px = point.X - sight->Near.X, py = point.Y - sight->Near.Y,
                     pz = point.Z - sight->Near.Z;
        const double cx = py * dz - pz * dy, cy = pz * dx - px * dz, cz = px * dy - py * dx;
        EXPECT_NEAR(std::sqrt(cx * cx + cy * cy + cz * cz) / std::sqrt(dx * dx + dy * dy + dz * dz),
                    0.0, 1e-5);
    }
    // Behind the eye nothing is drawn: back along a line of sight past the eye.
    const auto sight = CameraRayAt(camera, {400, 290});
    ASSERT_TRUE(sight);
    const didactics::ScenePoint behind{2 * sight->Near.X - sight->Far.X,
                                       2 * sight->Near.Y - sight->Far.Y,
                                       2 * sight->Near.Z - sight->Far.Z};
    EXPECT_FALSE(ProjectToPanel(camera, behind));
}

TEST(GlOwner, MakesUsesAndFreesFromAnyContextAndGivesTheEarlierOneBack) {
    QOffscreenSurface surface;
    surface.setFormat(TOGLPanel::PanelFormat());
    surface.create();
    // A context of its own that shares nothing, current when the owner works.
    QOpenGLContext alone;
    alone.setFormat(TOGLPanel::PanelFormat());
    ASSERT_TRUE(alone.create());
    ASSERT_TRUE(alone.makeCurrent(&surface));

    GLuint list = 0, texture = 0;
    {
        gl::GlOwner owner;
        list = owner.CompileList("square", [] {
            glBegin(GL_QUADS);
            glVertex2f(0, 0);
            glVertex2f(1, 0);
            glVertex2f(1, 1);
            glVertex2f(0, 1);
            glEnd();
        });
        EXPECT_EQ(QOpenGLContext::currentContext(), &alone);
        texture = owner.MakeTexture("white", [](GLuint) {
            const unsigned char white[4] = {255, 255, 255, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        });
        EXPECT_EQ(QOpenGLContext::currentContext(), &alone);
        ASSERT_NE(list, 0u);
        ASSERT_NE(texture, 0u);
        EXPECT_EQ(owner.List("square"), list);
        EXPECT_EQ(owner.Texture("white"), texture);
        EXPECT_EQ(owner.List("white"), 0u);
        // They live in the shared context, seen by every panel.
        TOGLPanel::MakeSharedContextCurrent();
        EXPECT_TRUE(glIsList(list));
        EXPECT_TRUE(glIsTexture(texture));
        // Compiled again under its name, the old list goes.
        const GLuint again = owner.CompileList("square", [] {});
        EXPECT_FALSE(glIsList(list) && again != list);
        list = again;
        ASSERT_TRUE(alone.makeCurrent(&surface));
    }
    // The owner gone, so are its objects; the earlier context is current.
    EXPECT_EQ(QOpenGLContext::currentContext(), &alone);
    TOGLPanel::MakeSharedContextCurrent();
    EXPECT_FALSE(glIsList(list));
    EXPECT_FALSE(glIsTexture(texture));
    alone.doneCurrent();
}

}  // namespace
