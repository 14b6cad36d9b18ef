#pragma once
// Small OpenGL ES 3.0 utilities shared by the renderers: programs that say clearly why they failed, and
// textures, buffers and framebuffers that free themselves. Only platform code includes this header.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gl {

// Each of these owns one GL name and deletes it; they move, never copy.
template <void (*Free)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint id) : id_(id) {}
  Name(Name&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  Name& operator=(Name&& o) noexcept {
    if (this != &o) {
      Reset();
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  ~Name() { Reset(); }
  GLuint Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void Reset() {
    if (id_) Free(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

void FreeTexture(GLuint id);
void FreeBuffer(GLuint id);
void FreeVertexArray(GLuint id);
void FreeFramebuffer(GLuint id);
void FreeRenderbuffer(GLuint id);
void FreeProgram(GLuint id);

using Texture = Name<FreeTexture>;
using Buffer = Name<FreeBuffer>;
using VertexArray = Name<FreeVertexArray>;
using Framebuffer = Name<FreeFramebuffer>;
using Renderbuffer = Name<FreeRenderbuffer>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();

// A linked program. Sources get the version line and default precision put in front of them.
class Program {
 public:
  Program() = default;
  // Compiles and links, or leaves the program empty and puts the log, with numbered source lines near the
  // fault, into `error`.
  static Program Build(std::string_view name, std::string_view vertex, std::string_view fragment, std::string& error);
  GLuint Id() const { return id_.Id(); }
  explicit operator bool() const { return bool(id_); }
  void Use() const { glUseProgram(id_.Id()); }
  GLint operator[](const char* uniform) const { return glGetUniformLocation(id_.Id(), uniform); }

 private:
  Name<FreeProgram> id_;
};

struct TextureSettings {
  GLenum format = GL_RGBA8;  // a sized internal format
  int levels = 1;
  bool linear = true;
  bool repeat = false;
};
Texture MakeTexture(glm::ivec2 size, TextureSettings settings = {});

// A place to draw: colour (a texture, or multisampled storage) and depth.
// Multisampled targets are resolved into a plain one before they are read.
class Target {
 public:
  Target() = default;
  // samples 0: colour is a texture that can be sampled; otherwise renderbuffers that must be resolved.
  static Target Make(glm::ivec2 size, int samples, bool depth = true, GLenum colourFormat = GL_RGBA8, int levels = 1);
  // A depth-only target that samples with comparison, for shadow maps.
  static Target MakeDepth(glm::ivec2 size);
  GLuint Frame() const { return frame_.Id(); }
  GLuint Colour() const { return colour_.Id(); }  // the texture (none when multisampled)
  GLuint Depth() const { return depthTexture_.Id(); }
  glm::ivec2 Size() const { return size_; }
  int Samples() const { return samples_; }
  explicit operator bool() const { return bool(frame_); }
  void Bind() const;  // binds for drawing and sets the viewport
  // Copies colour into `to` (resolving samples), scaling with linear filtering when the sizes differ.
  void BlitTo(GLuint toFrame, glm::ivec2 toSize) const;

 private:
  Framebuffer frame_;
  Texture colour_, depthTexture_;
  Renderbuffer colourBuffer_, depthBuffer_;
  glm::ivec2 size_{0};
  int samples_ = 0;
};

// Gives the buffer bound to `target` new storage of `bytes` and fills it from `data`, in pieces small enough that
// a driver running GL on a thread of its own copies them into its queue instead of waiting for the drawing
// queued before; a frame's stream of instances or vertices then never holds up the caller.
void Stream(GLenum target, const void* data, size_t bytes);

// Reads the bound framebuffer's pixels, top row first, as RGBA.
std::vector<uint8_t> ReadPixels(glm::ivec2 size);
// Writes RGBA pixels, top row first, to a PNG file; false if it cannot.
bool SavePng(const std::string& path, glm::ivec2 size, const std::vector<uint8_t>& rgba);

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view renderer);

// The first GL error since the last call, as text ("" when none), and `where` in front of it.
std::string Error(std::string_view where);

}  // namespace platform::gl
