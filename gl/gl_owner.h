// GlOwner: the display lists and textures of one picture (a tool window's
// panel, or an off-screen picture), made and freed with a context current
// that shares them, whatever context happened to be current before.
//
// Every panel shares lists and textures with the application's shared
// context (TOGLPanel::SharedContext), so an owner may make them before its
// panel is first shown, from a key handler, or while a panel's own context
// is current inside its redraw; it makes the shared context current only
// when the current one does not share them, and gives the earlier one back
// afterwards. Its destructor frees everything it still holds, so a window or
// a picture that goes away leaves nothing behind in the shared context.
//
// Objects are held under names ("surface", "pins"), one of each kind per
// name; making one again under the same name frees the old one first.
#pragma once

#include <QtGui/qopengl.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gl {

class GlOwner {
public:
    GlOwner() = default;
    ~GlOwner();
    GlOwner(const GlOwner&) = delete;
    GlOwner& operator=(const GlOwner&) = delete;

    // Runs `work` with a context current that sees this owner's lists and
    // textures (see above). Without any such context `work` does not run and
    // the answer is false.
    bool WithContext(const std::function<void()>& work);

    // A display list compiled from `compile`, held under `name`; 0 when no
    // context can hold it.
    GLuint CompileList(std::string_view name, const std::function<void()>& compile);
    // The list held under `name`; 0 when there is none.
    GLuint List(std::string_view name) const;

    // A texture held under `name`: generated, bound to GL_TEXTURE_2D and
    // handed to `fill` to give it its pixels and parameters. 0 when no
    // context can hold it.
    GLuint MakeTexture(std::string_view name, const std::function<void(GLuint)>& fill);
    // The texture held under `name`; 0 when there is none.
    GLuint Texture(std::string_view name) const;

    // Frees the list and the texture held under `name` (either may be absent).
    void Free(std::string_view name);
    // Frees everything held.
    void FreeAll();

    bool Empty() const { return lists_.empty() && textures_.empty(); }

private:
    std::map<std::string, GLuint, std::less<>> lists_;
    std::map<std::string, GLuint, std::less<>> textures_;
};

}  // namespace gl
