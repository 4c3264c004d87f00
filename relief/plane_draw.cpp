#include "relief/plane_draw.h"

namespace didactics {

namespace {

// Only rows and columns 0..125 are drawn: frames exist for them, and the
// outer ones lie outside the disc anyway.
constexpr int kDrawnSide = Tnapis::kSide - 2;
constexpr float kWireLift = 1.0f / 256.0f;  // keeps the grid from fighting the surface

// Everything of one part of the disc. A vertex left out does not end a strip:
// the strip goes on with the next vertex that is sent.
void EmitPlane(const Tnapis& plane, PlanePart part, float dx, float dy) {
    const auto sent = [&](int i, int j) { return IsVertexSent(plane.At(i, j), part, dx, dy); };

    glLineWidth(2.0f);
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, kWireLift);
    glColor3f(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < kDrawnSide; ++i) {
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j < kDrawnSide; ++j) {
            if (sent(i, j)) glVertex3fv(&plane.At(i, j).Position.x);
        }
        glEnd();
    }
    for (int i = 0; i < kDrawnSide; ++i) {
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j < kDrawnSide; ++j) {
            if (sent(j, i)) glVertex3fv(&plane.At(j, i).Position.x);
        }
        glEnd();
    }
    glPopMatrix();

    glEnable(GL_LIGHTING);
    glColor3f(1.0f, 1.0f, 1.0f);
    for (int i = 0; i < kDrawnSide; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int j = 0; j < kDrawnSide; ++j) {
            for (const PlaneVertex* v : {&plane.At(i, j), &plane.At(i + 1, j)}) {
                if (!IsVertexSent(*v, part, dx, dy)) continue;
                glNormal3fv(&v->Normal.x);
                glVertex3fv(&v->Position.x);
            }
        }
        glEnd();
    }
    glDisable(GL_LIGHTING);
}

}  // namespace

void SetUpLitPlaneMaterial() {
    const GLfloat grey[] = {0.7f, 0.7f, 0.7f, 1.0f};
    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, grey);
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    // The second call replaces the first: the current colour drives the
    // specular colour only, and ambient and diffuse stay grey.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glColorMaterial(GL_FRONT, GL_SPECULAR);
    glEnable(GL_COLOR_MATERIAL);
    glMaterialf(GL_FRONT, GL_SHININESS, 60.0f);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
}

void DrawSurface(const Tnapis& plane) {
    glDepthFunc(GL_LESS);
    EmitPlane(plane, PlanePart::Whole, 0.0f, 0.0f);
}

void CompileHalfLists(const Tnapis& plane, GLuint listA, GLuint listB, float dx, float dy) {
    glNewList(listA, GL_COMPILE);
    EmitPlane(plane, PlanePart::HalfA, dx, dy);
    glEndList();
    glNewList(listB, GL_COMPILE);
    EmitPlane(plane, PlanePart::HalfB, dx, dy);
    glEndList();
}

}  // namespace didactics
