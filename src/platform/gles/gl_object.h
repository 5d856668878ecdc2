/*
 * Gives OpenGL names owners that delete them, and wraps the calls that fill buffers and describe
 * attributes. All of it needs a current context, including the destructors. Fill leaves its buffer
 * bound, which is what a following Feed reads from.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace Kestrune::Gles {

/// Owns one name of OpenGL's.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    // The source is left with 0, a name that OpenGL's delete calls ignore.
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The old name passes to `other`, which deletes it when it dies.
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Replaces the buffer's whole store. An index buffer's binding is also recorded in the bound
// vertex array.
template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof items[0]), items.data(), usage);
}

/// OpenGL takes offsets into a buffer as pointers.
inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds an attribute from the bound array buffer.
inline void Feed(GLuint attribute, int size, GLenum type, bool normalized, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, normalized, GLsizei(stride), Offset(offset));
}

inline void Enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace Kestrune::Gles
