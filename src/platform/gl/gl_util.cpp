/*
 * Wraps the GL work the renderers share: building programs, making textures and draw targets,
 * streaming buffers and reading pixels back. The Make functions return owners that delete their GL
 * name when destroyed, so a current context is needed then as well as at creation. MakeTexture,
 * MakeStorage and MakeFrame also leave their object bound, and the Target functions rely on that
 * to configure and attach it. Program::Build passes each source through Compile, which on failure
 * has WithSource add the faulty lines to the log.
 */
#include "platform/gl/gl_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

// Symbols kept private to this file, so that another file may include the writer too.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#pragma clang diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma clang diagnostic pop

namespace platform::gl {

// These are plain functions so that they can be template arguments of Name, which calls them only
// for a nonzero id.
void FreeTexture(GLuint id) { glDeleteTextures(1, &id); }
void FreeBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void FreeVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void FreeFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void FreeRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void FreeProgram(GLuint id) { glDeleteProgram(id); }

Buffer MakeBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return Buffer(id);
}

VertexArray MakeVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return VertexArray(id);
}

namespace {

constexpr std::string_view PROLOGUE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// Must equal the number of newlines in PROLOGUE, or the excerpt in WithSource points at the wrong
// lines.
constexpr int PROLOGUE_LINES = 3;
constexpr int CONTEXT_LINES = 2;  // source lines shown on each side of a faulty one

// Drivers report "0:LINE:" or "0(LINE)"; show those lines of the source beside the log.
std::string WithSource(const std::string& log, std::string_view source) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(source)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string out = log;
  // Takes the first ':' or '(' that follows a '0' and precedes a positive number. In "ERROR:
  // 0:12:" the first colon follows an R and is passed over; the second yields 12.
  for (size_t at = 0; (at = log.find_first_of(":(", at)) != std::string::npos; at++) {
    int line = std::atoi(log.c_str() + at + 1);
    if (line <= 0 || at == 0 || log[at - 1] != '0') continue;
    int shown = line - PROLOGUE_LINES;  // the log counts the prologue
    for (int l = std::max(1, shown - CONTEXT_LINES); l <= std::min<int>(lines.size(), shown + CONTEXT_LINES); l++)
      out += fmt::format("{}{:4} | {}\n", l == shown ? ">" : " ", l, lines[l - 1]);
    break;
  }
  return out;
}

// Returns a shader the caller must delete, or 0 with the reason in error.
GLuint Compile(GLenum kind, std::string_view body, std::string& error) {
  std::string source = std::string(PROLOGUE) + std::string(body);
  const char* text = source.c_str();
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating zero. At least one byte is kept so that an absent log still
  // reads as an empty string, and the resize below drops the terminator.
  std::string log(std::max(length, 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  log.resize(std::strlen(log.c_str()));
  // Passes the body without the prologue, because WithSource already subtracts those lines.
  error = WithSource(log, body);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

Program Program::Build(std::string_view name, std::string_view vertex, std::string_view fragment, std::string& error) {
  Program p;
  std::string why;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, why);
  if (!vs) {
    error = fmt::format("{}: vertex shader does not compile:\n{}", name, why);
    return p;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, why);
  if (!fs) {
    glDeleteShader(vs);
    error = fmt::format("{}: fragment shader does not compile:\n{}", name, why);
    return p;
  }
  GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Deleting an attached shader only flags it; GL frees it together with the program, so both can
  // go whether or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    // A longer log is cut to fit, still zero-terminated.
    char log[4096] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    error = fmt::format("{}: program does not link:\n{}", name, log);
    glDeleteProgram(id);
    return p;
  }
  p.id_ = Name<FreeProgram>(id);
  return p;
}

Texture MakeTexture(glm::ivec2 size, TextureSettings settings) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Storage is immutable: size, format and level count are fixed from here on, and the contents
  // are undefined until written. The level count may not exceed the full mip chain, which is 9 for
  // 256 by 64.
  glTexStorage2D(GL_TEXTURE_2D, settings.levels, settings.format, size.x, size.y);
  GLint mag = settings.linear ? GL_LINEAR : GL_NEAREST;
  // With several levels the minifying filter reads the mip chain, which nothing here fills; that
  // is left to the user of the texture.
  GLint min = settings.levels > 1 ? (settings.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  GLint wrap = settings.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return Texture(id);
}

// With samples 0 this is ordinary single-sampled storage, which is why Target::Make can use it for
// depth in both cases.
static Renderbuffer MakeStorage(glm::ivec2 size, int samples, GLenum format) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  return Renderbuffer(id);
}

static Framebuffer MakeFrame() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  return Framebuffer(id);
}

Target Target::Make(glm::ivec2 size, int samples, bool depth, GLenum colourFormat, int levels) {
  Target t;
  t.size_ = size;
  t.samples_ = samples;
  t.frame_ = MakeFrame();
  if (samples > 0) {
    t.colourBuffer_ = MakeStorage(size, samples, colourFormat);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colourBuffer_.Id());
  } else {
    t.colour_ = MakeTexture(size, {.format = colourFormat, .levels = levels});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour_.Id(), 0);
  }
  if (depth) {
    // Uses the same sample count as colour, since a framebuffer with mixed counts is incomplete.
    t.depthBuffer_ = MakeStorage(size, samples, GL_DEPTH_COMPONENT24);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer_.Id());
  }
  return t;
}

Target Target::MakeDepth(glm::ivec2 size) {
  Target t;
  t.size_ = size;
  t.depthTexture_ = MakeTexture(size, {.format = GL_DEPTH_COMPONENT16});
  // Applies to the texture MakeTexture just left bound. Comparison is also what makes linear
  // filtering legal here: a sized depth texture filtered linearly without it counts as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  t.frame_ = MakeFrame();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depthTexture_.Id(), 0);
  GLenum none = GL_NONE;
  // There is no colour attachment, so colour output and reading are switched off. The setting is
  // stored in the framebuffer and need not be repeated at each Bind.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  return t;
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.Id());
  glViewport(0, 0, size_.x, size_.y);
}

void Target::BlitTo(GLuint toFrame, glm::ivec2 toSize) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFrame);
  // A multisampled source can only be resolved at its own size: resolving and scaling are two steps then.
  GLenum filter = toSize == size_ ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, filter);
  // Afterwards the destination is bound for both reading and drawing, while the viewport is left
  // as it was.
  glBindFramebuffer(GL_FRAMEBUFFER, toFrame);
}

std::vector<uint8_t> ReadPixels(glm::ivec2 size) {
  std::vector<uint8_t> pixels(size_t(size.x) * size.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows start at the bottom.
  size_t row = size_t(size.x) * 4;
  // Swaps rows from the outside in: of four rows, 0 trades with 3 and 1 with 2; with an odd height
  // the middle row stays.
  for (int y = 0; y < size.y / 2; y++)
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.end() - (y + 1) * row);
  return pixels;
}

bool SavePng(const std::string& path, glm::ivec2 size, const std::vector<uint8_t>& rgba) {
  // Refuses a buffer too short for the size, which the writer would otherwise read past.
  if (rgba.size() < size_t(size.x) * size.y * 4) return false;
  return stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) != 0;
}

std::string Error(std::string_view where) {
  GLenum e = glGetError();
  if (e == GL_NO_ERROR) return {};
  // GL can hold several error flags at once; draining them keeps an old one from being blamed on
  // the next place checked.
  while (glGetError() != GL_NO_ERROR) {
  }
  return fmt::format("{}: GL error 0x{:04x}", where, e);
}

}  // namespace platform::gl

namespace platform::gl {

void Stream(GLenum target, const void* data, size_t bytes) {
  constexpr size_t PIECE = 4096;
  // Fresh storage with no data lets draws already queued keep reading the old contents while the
  // new ones are written.
  glBufferData(target, GLsizeiptr(bytes), nullptr, GL_STREAM_DRAW);
  const auto* from = static_cast<const uint8_t*>(data);
  // 10000 bytes go up as 4096, 4096 and 1808; zero bytes upload nothing.
  for (size_t done = 0; done < bytes; done += PIECE)
    glBufferSubData(target, GLintptr(done), GLsizeiptr(std::min(PIECE, bytes - done)), from + done);
}

bool IsSoftwareRasteriser(std::string_view renderer) {
  std::string name(renderer);
  // The words below are lower case, so the name must be too. The cast matters because tolower is
  // undefined for negative char values.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "basic render"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace platform::gl
