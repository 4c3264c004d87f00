#include "gl/gl_owner.h"

#include <QOpenGLContext>
#include <QSurface>

#include "gl/ogl_panel.h"

namespace gl {

bool GlOwner::WithContext(const std::function<void()>& work) {
    QOpenGLContext* shared = TOGLPanel::SharedContext();
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current && (current == shared || (shared && QOpenGLContext::areSharing(current, shared)))) {
        work();
        return true;
    }
    if (!shared) {
        // Pictures drawn into a context of their own with no shared one (a
        // bare test context): what is current is all there is.
        if (!current) return false;
        work();
        return true;
    }
    QSurface* surface = current ? current->surface() : nullptr;
    TOGLPanel::MakeSharedContextCurrent();
    if (QOpenGLContext::currentContext() != shared) return false;
    work();
    // The shared context stays current when nothing was before: code that
    // works outside any panel expects one.
    if (current && surface) current->makeCurrent(surface);
    return true;
}

GLuint GlOwner::CompileList(std::string_view name, const std::function<void()>& compile) {
    GLuint list = 0;
    WithContext([&] {
        if (auto old = lists_.find(name); old != lists_.end()) {
            glDeleteLists(old->second, 1);
            lists_.erase(old);
        }
        list = glGenLists(1);
        if (!list) return;
        glNewList(list, GL_COMPILE);
        compile();
        glEndList();
        lists_.emplace(std::string(name), list);
    });
    return list;
}

GLuint GlOwner::List(std::string_view name) const {
    const auto found = lists_.find(name);
    return found == lists_.end() ? 0 : found->second;
}

GLuint GlOwner::MakeTexture(std::string_view name, const std::function<void(GLuint)>& fill) {
    GLuint texture = 0;
    WithContext([&] {
        if (auto old = textures_.find(name); old != textures_.end()) {
            glDeleteTextures(1, &old->second);
            textures_.erase(old);
        }
        glGenTextures(1, &texture);
        if (!texture) return;
        glBindTexture(GL_TEXTURE_2D, texture);
        fill(texture);
        textures_.emplace(std::string(name), texture);
    });
    return texture;
}

GLuint GlOwner::Texture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? 0 : found->second;
}

void GlOwner::Free(std::string_view name) {
    const auto list = lists_.find(name);
    const auto texture = textures_.find(name);
    if (list == lists_.end() && texture == textures_.end()) return;
    WithContext([&] {
        if (list != lists_.end()) glDeleteLists(list->second, 1);
        if (texture != textures_.end()) glDeleteTextures(1, &texture->second);
    });
    if (list != lists_.end()) lists_.erase(list);
    if (texture != textures_.end()) textures_.erase(texture);
}

void GlOwner::FreeAll() {
    if (Empty()) return;
    WithContext([&] {
        for (const auto& [name, list] : lists_) glDeleteLists(list, 1);
        for (const auto& [name, texture] : textures_) glDeleteTextures(1, &texture);
    });
    // Without a context the objects went with it.
    lists_.clear();
    textures_.clear();
}

GlOwner::~GlOwner() {
    FreeAll();
}

}  // namespace gl
