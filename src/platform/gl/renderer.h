#pragma once
// The OpenGL ES 3.0 renderer: draws the render world's cameras (shadow pass, lit colour pass, outlines,
// particles, trails and lines), the portraits asked of the icon service, and stretches the world to the screen.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RenderWorld;
class Icons;
struct RenderTexture;
}  // namespace engine

namespace platform {

// What the last frame drew.
struct FrameStats {
  int cameras = 0;
  int meshes = 0;     // drawn in the colour passes
  int culled = 0;     // left out for being outside a camera's view
  int casters = 0;    // drawn into the shadow map
  int batches = 0;    // instanced draw calls of meshes, every pass
  int triangles = 0;  // colour and outline passes
  int particles = 0;
  int portraits = 0;
};

class GlRenderer {
 public:
  // Needs a current GL ES 3.0 context. Returns null, and the reason in `error`, when a shader fails to build.
  static std::unique_ptr<GlRenderer> Make(engine::RenderWorld& world, engine::Icons& icons, std::string& error);
  ~GlRenderer();

  // Draws a frame onto `screenFrame` (0: the window) of `screen` pixels.
  void Draw(glm::ivec2 screen, uint32_t screenFrame = 0);
  const FrameStats& Stats() const;
  glm::ivec2 WorldSize() const;  // the pixels the world was last drawn at, before stretching
  int WorldSamples() const;      // and its samples

  // The pixels of a framebuffer, top row first, RGBA; or saved as a PNG. Read before the window swaps.
  static std::vector<uint8_t> Capture(glm::ivec2 size, uint32_t frame = 0);
  static bool SavePng(const std::string& path, glm::ivec2 size, uint32_t frame = 0);
  static std::vector<uint8_t> Capture(const engine::RenderTexture& texture);
  static void Finish();  // waits until the GPU has done everything asked of it

 private:
  struct Impl;
  explicit GlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
