#include "platform/gl/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "platform/gl/effects.h"
#include "platform/gl/mesh_cache.h"
#include "platform/gl/shaders.h"

namespace platform {
namespace {

using engine::Surface;
using namespace platform::gl;

constexpr int SURFACES = static_cast<int>(Surface::Count);
constexpr float INK_SWELL = .038f;
constexpr float SHADOW_DEPTH = 60;        // how far above and below the ground the shadow map reaches
constexpr float TOY_BLUR = 1, GROUND_BLUR = 1.25f;  // shadow taps apart, in shadow texels
constexpr float FAR_TARGET = 40;          // where a camera looking above the horizon is taken to look
constexpr int SWEEP_EVERY = 120;          // frames between freeing meshes and targets nobody holds
// Without a ground map: deep sea and plain grass, no path, no pond, no contact shade.
constexpr glm::vec4 OPEN_GROUND{10, 5, 5, 0};
// Portraits: the model is framed to this size and seen from this far with this narrow a lens.
constexpr float PORTRAIT_FRAME = 4, PORTRAIT_DISTANCE = 23, PORTRAIT_FOV = 12;

// One mesh to draw in a pass; small, since every pass sorts them.
struct Item {
  const std::shared_ptr<const engine::Model>* model;
  const engine::MeshRenderer* posed;  // null at rest: such items share instanced draws
  Surface surface;
  uint32_t instance;  // into the frame's gathered instances
};

struct Uniforms {
  GLint view, sunView, joint, posed, ink, eye, sun, blur, shadows, screen, shadow, map, mapPlace, time;
  void Find(const Program& p) {
    view = p["uView"], sunView = p["uSunView"], joint = p["uJoint"], posed = p["uPosed"], ink = p["uInk"], eye = p["uEye"];
    sun = p["uSun"], blur = p["uBlur"], shadows = p["uShadows"], screen = p["uScreen"], shadow = p["uShadow"];
    map = p["uMap"], mapPlace = p["uMapPlace"], time = p["uTime"];
  }
};

struct Pass {
  glm::mat4 viewProjection, sunView;
  glm::vec3 eye;
  glm::vec2 screen;
  bool shadows;
};

}  // namespace

struct GlRenderer::Impl {
  engine::RenderWorld& world;
  engine::Icons& icons;
  Program depth, ink, surfaces[SURFACES];
  Uniforms depthU, inkU, surfaceU[SURFACES];
  Target shadowMap, worldTarget, resolved;
  Texture ground;
  uint64_t groundVersion = 0;
  const engine::GroundMap* groundSource = nullptr;
  glm::vec3 groundPlace{0, 0, 64};
  Buffer instances;
  MeshCache meshes;
  Effects effects;
  std::vector<Item> colour, inked, casters;
  std::vector<Instance> gathered, instanceData;
  struct Kept {
    std::weak_ptr<engine::RenderTexture> texture;
    Target target;
  };
  std::unordered_map<const engine::RenderTexture*, Kept> textures;
  FrameStats stats;
  uint64_t frames = 0;

  Impl(engine::RenderWorld& w, engine::Icons& i) : world(w), icons(i) {}

  bool Build(std::string& error) {
    depth = Program::Build("shadow", shaders::DEPTH_VERTEX, shaders::DEPTH_FRAGMENT, error);
    if (!depth) return false;
    std::string lit = std::string(shaders::LIGHTING) + shaders::GROUND_READING;
    ink = Program::Build("outline", shaders::MESH_VERTEX, lit + shaders::INK_FRAGMENT, error);
    if (!ink) return false;
    const char* bodies[SURFACES] = {shaders::TOY_FRAGMENT, shaders::GRASS_FRAGMENT, shaders::SEA_FRAGMENT,
                                    shaders::STUDIO_FRAGMENT, shaders::INK_FRAGMENT};
    const char* names[SURFACES] = {"toy", "grass", "sea", "studio", "ink"};
    for (int s = 0; s < SURFACES; s++) {
      surfaces[s] = Program::Build(names[s], shaders::MESH_VERTEX, lit + bodies[s], error);
      if (!surfaces[s]) return false;
      surfaceU[s].Find(surfaces[s]);
    }
    depthU.Find(depth);
    inkU.Find(ink);
    if (!effects.Build(error)) return false;
    shadowMap = Target::MakeDepth({engine::RenderSettings::SHADOW_MAP_SIZE, engine::RenderSettings::SHADOW_MAP_SIZE});
    instances = MakeBuffer();
    UploadGround();
    error = Error("renderer set-up");
    return error.empty();
  }

  void UploadGround() {
    const engine::GroundMap* map = world.ground.get();
    if (map == groundSource && (!map || map->version == groundVersion)) return;
    groundSource = map;
    bool usable = map && map->size > 0 && map->texels.size() >= size_t(map->size) * map->size;
    glm::ivec2 size = usable ? glm::ivec2(map->size) : glm::ivec2(1);
    ground = MakeTexture(size, {.format = GL_RGBA16F});
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_FLOAT,
                    usable ? &map->texels[0].x : &OPEN_GROUND.x);
    groundVersion = map ? map->version : 0;
    groundPlace = usable ? glm::vec3(map->centre, map->span) : glm::vec3(0, 0, 64);
  }

  // Keeps one target per render texture, remade when its size changes.
  Target& TargetFor(const std::shared_ptr<engine::RenderTexture>& texture, int samples, int levels) {
    Kept& kept = textures[texture.get()];
    if (kept.texture.lock() != texture || kept.target.Size() != texture->size) {
      kept.texture = texture;
      kept.target = Target::Make(texture->size, 0, true, GL_RGBA8, levels);
    }
    texture->texture = kept.target.Colour();
    return kept.target;
  }

  // Sorts items so that copies of one model on one surface lie together, posed ones last.
  static void Order(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.surface != b.surface) return a.surface < b.surface;
      if (a.model->get() != b.model->get()) return a.model->get() < b.model->get();
      return a.posed < b.posed;
    });
  }

  // Draws runs of items as instanced calls; `first` is where the run's instances start in the buffer.
  void Submit(const std::vector<Item>& items, size_t first, bool byProgram, const Pass& pass, Uniforms* fixed) {
    Uniforms* u = fixed;
    Surface current = Surface::Count;
    for (size_t i = 0; i < items.size();) {
      const Item& item = items[i];
      size_t run = 1;
      if (!item.posed)
        while (i + run < items.size() && !items[i + run].posed && items[i + run].model->get() == item.model->get() &&
               items[i + run].surface == item.surface)
          run++;
      if (byProgram && item.surface != current) {
        current = item.surface;
        int s = static_cast<int>(current);
        surfaces[s].Use();
        u = &surfaceU[s];
        SetUniforms(*u, pass, s == int(Surface::Toy) ? TOY_BLUR : GROUND_BLUR, 0);
      }
      glUniform1i(u->posed, item.posed != nullptr);
      if (item.posed) {
        auto joints = item.posed->JointMatrices();
        glUniformMatrix4fv(u->joint, engine::JOINT_COUNT, GL_FALSE, &joints[0][0][0]);
      }
      GpuMesh& mesh = meshes.Get(*item.model, instances.Id());
      glBindVertexArray(mesh.vao.Id());
      MeshCache::PointInstances(instances.Id(), first + i);
      glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run));
      stats.batches++;
      if (&items != &casters) stats.triangles += mesh.count / 3 * static_cast<int>(run);
      i += run;
    }
  }

  void SetUniforms(const Uniforms& u, const Pass& pass, float blur, float swell) {
    const engine::RenderSettings& s = world.settings;
    glUniformMatrix4fv(u.view, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniformMatrix4fv(u.sunView, 1, GL_FALSE, &pass.sunView[0][0]);
    glUniform3fv(u.eye, 1, &pass.eye.x);
    glm::vec3 sun = glm::normalize(s.sun);
    glUniform3fv(u.sun, 1, &sun.x);
    glUniform1f(u.blur, blur / engine::RenderSettings::SHADOW_MAP_SIZE);
    glUniform1f(u.shadows, pass.shadows ? 1.f : 0.f);
    glUniform2fv(u.screen, 1, &pass.screen.x);
    glUniform1i(u.shadow, 0);
    glUniform1i(u.map, 1);
    glUniform3fv(u.mapPlace, 1, &groundPlace.x);
    glUniform1f(u.time, static_cast<float>(engine::Time::Now()));
    glUniform1f(u.ink, swell);
  }

  static Instance InstanceOf(const engine::MeshRenderer& r) {
    return {r.GetObject().WorldMatrix(), r.material.tint, glm::vec4(r.material.emission, 0)};
  }

  glm::mat4 SunView(glm::vec3 centre) const {
    glm::vec3 sun = glm::normalize(world.settings.sun);
    glm::vec3 up = std::abs(sun.z) > .99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    glm::vec2 reach = world.settings.shadowReach;
    return glm::orthoLH_NO(-reach.x, reach.x, -reach.y, reach.y, -SHADOW_DEPTH, SHADOW_DEPTH) *
           glm::lookAtLH(centre, centre - sun, up);
  }

  // Where the camera looks at the ground: the shadow map is centred there.
  static glm::vec3 GroundTarget(glm::vec3 eye, glm::vec3 forward) {
    if (forward.y < -.05f) return eye + forward * (-eye.y / forward.y);
    return eye + forward * FAR_TARGET;
  }

  // Gathers, culls and orders what one camera sees, then draws its passes into the bound target.
  // An overlay camera draws over the cameras before it: with a see-through clear colour it clears depth only.
  void DrawCamera(const engine::Camera& camera, glm::ivec2 size, bool shadows, bool overlay = false) {
    float aspect = float(size.x) / float(size.y);
    glm::mat4 view = camera.View();
    Pass pass{camera.Projection(aspect) * view, {}, camera.Eye(), glm::vec2(size), shadows};
    pass.sunView = SunView(GroundTarget(pass.eye, camera.GetObject().Forward()));
    engine::Frustum seen(pass.viewProjection), sunSeen(pass.sunView);

    colour.clear(), inked.clear(), casters.clear(), gathered.clear();
    world.Meshes().Each([&](const engine::MeshRenderer& r) {
      if (!r.visible || !r.model || r.model->index.empty() || !camera.Sees(r.GetObject().Layer())) return;
      engine::Bounds bounds = r.WorldBounds();
      Item item{&r.model, r.Posed() ? &r : nullptr, r.material.surface, static_cast<uint32_t>(gathered.size())};
      gathered.push_back(InstanceOf(r));
      if (shadows && r.castsShadows && item.surface == Surface::Toy && sunSeen.Sees(bounds)) casters.push_back(item);
      if (!seen.Sees(bounds)) {
        stats.culled++;
        return;
      }
      colour.push_back(item);
      if (r.outlined) inked.push_back(item);
    });
    Order(colour), Order(inked), Order(casters);
    stats.meshes += static_cast<int>(colour.size());
    stats.casters += static_cast<int>(casters.size());

    instanceData.clear();
    for (auto* list : {&casters, &colour, &inked})
      for (auto& item : *list) instanceData.push_back(gathered[item.instance]);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    glBufferData(GL_ARRAY_BUFFER, instanceData.size() * sizeof(Instance), instanceData.data(), GL_STREAM_DRAW);

    GLint drawFrame = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawFrame);
    glEnable(GL_DEPTH_TEST), glEnable(GL_CULL_FACE), glDisable(GL_BLEND);
    // The world is left-handed and so is the view: faces turned to the eye wind clockwise on screen.
    glFrontFace(GL_CW);
    if (shadows) {
      shadowMap.Bind();
      glClear(GL_DEPTH_BUFFER_BIT);
      depth.Use();
      Pass sunPass = pass;
      sunPass.viewProjection = pass.sunView;
      SetUniforms(depthU, sunPass, 0, 0);
      Submit(casters, 0, false, sunPass, &depthU);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, drawFrame);
    glViewport(0, 0, size.x, size.y);
    glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, camera.clearColour.a);
    glClear(overlay && camera.clearColour.a < 1 ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE1), glBindTexture(GL_TEXTURE_2D, ground.Id());
    glActiveTexture(GL_TEXTURE0), glBindTexture(GL_TEXTURE_2D, shadowMap.Depth());
    glCullFace(GL_BACK);
    Submit(colour, casters.size(), true, pass, nullptr);
    if (!inked.empty()) {
      glCullFace(GL_FRONT);
      ink.Use();
      SetUniforms(inkU, pass, 0, INK_SWELL);
      Submit(inked, casters.size() + colour.size(), false, pass, &inkU);
      glCullFace(GL_BACK);
    }
    stats.particles += effects.Draw(world, view, pass.viewProjection, pass.eye, camera.layers);
    glBindVertexArray(0);
  }

  void DrawPortraits() {
    auto pending = icons.TakePending();
    if (pending.empty()) return;
    // The portrait camera looks along +z at the origin.
    glm::vec3 eye{0, 0, -PORTRAIT_DISTANCE};
    glm::mat4 view = glm::lookAtLH(eye, glm::vec3(0), glm::vec3(0, 1, 0));
    glm::mat4 lens = glm::perspectiveLH_NO(glm::radians(PORTRAIT_FOV), 1.f, PORTRAIT_DISTANCE * .4f,
                                           PORTRAIT_DISTANCE * 2.5f);
    for (auto& request : pending) {
      if (!request.model || request.model->verts.empty() || request.image.use_count() <= 1) continue;
      // Models face +z, away from this camera: a half turn shows their front at a turn of zero.
      glm::mat4 turned = glm::mat4_cast(engine::FromEuler(request.turn + glm::vec3(0, 180, 0)));
      glm::vec3 lo(1e9f), hi(-1e9f);
      for (auto& v : request.model->verts) {
        glm::vec3 p = turned * glm::vec4(v.pos, 1);
        lo = glm::min(lo, p), hi = glm::max(hi, p);
      }
      float size = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
      glm::mat4 world = glm::scale(glm::mat4(1), glm::vec3(PORTRAIT_FRAME / size)) *
                        glm::translate(glm::mat4(1), -(lo + hi) * .5f) * turned;
      Target& target = TargetFor(request.image, 0, MipLevels(request.image->size));
      Target multi = Target::Make(request.image->size, engine::RenderSettings::MSAA_SAMPLES);
      multi.Bind();
      DrawSingle(lens * view, eye, request.model, world, request.image->size);
      multi.BlitTo(target.Frame(), target.Size());
      glBindTexture(GL_TEXTURE_2D, target.Colour());
      glGenerateMipmap(GL_TEXTURE_2D);
      request.image->drawn++;
      stats.portraits++;
    }
  }

  static int MipLevels(glm::ivec2 size) {
    int levels = 1;
    for (int s = std::max(size.x, size.y); s > 1; s /= 2) levels++;
    return levels;
  }

  // One model, unshadowed, for portraits.
  void DrawSingle(const glm::mat4& viewProjection, glm::vec3 eye, const std::shared_ptr<const engine::Model>& model,
                  const glm::mat4& world, glm::ivec2 size) {
    Pass pass{viewProjection, glm::mat4(1), eye, glm::vec2(size), false};
    colour.assign(1, Item{&model, nullptr, Surface::Toy, 0});
    Instance one{world, glm::vec4(1), glm::vec4(0)};
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(Instance), &one, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST), glEnable(GL_CULL_FACE), glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE1), glBindTexture(GL_TEXTURE_2D, ground.Id());
    glActiveTexture(GL_TEXTURE0), glBindTexture(GL_TEXTURE_2D, shadowMap.Depth());
    Submit(colour, 0, true, pass, nullptr);
    glBindVertexArray(0);
  }

  void EnsureWorldTarget(glm::ivec2 size, int samples) {
    if (worldTarget && worldTarget.Size() == size && worldTarget.Samples() == samples) return;
    worldTarget = Target::Make(size, samples);
    resolved = samples > 0 ? Target::Make(size, 0, false) : Target{};
  }

  void Frame(glm::ivec2 screen, uint32_t screenFrame) {
    stats = {};
    UploadGround();
    DrawPortraits();
    const engine::RenderSettings& s = world.settings;

    std::vector<engine::Camera*> cameras;
    world.Cameras().Each([&](engine::Camera& c) { cameras.push_back(&c); });
    // Roster order is not kept: ties in priority fall back to a fixed order so the picture does not flicker.
    std::sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) {
      return a->priority != b->priority ? a->priority < b->priority : a->HandleSlot() < b->HandleSlot();
    });
    for (engine::Camera* c : cameras) {
      if (!c->target) continue;
      Target& target = TargetFor(c->target, 0, 1);
      target.Bind();
      DrawCamera(*c, target.Size(), s.shadows);
      c->target->drawn++;
      stats.cameras++;
    }

    glm::ivec2 size = engine::ScaledSize(screen, s.renderScale);
    EnsureWorldTarget(size, s.msaa);
    worldTarget.Bind();
    bool any = false;
    for (engine::Camera* c : cameras) {
      if (c->target) continue;
      DrawCamera(*c, size, s.shadows, any);
      any = true;
      stats.cameras++;
    }
    if (!any) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (resolved) {
      worldTarget.BlitTo(resolved.Frame(), size);
      resolved.BlitTo(screenFrame, screen);
    } else {
      worldTarget.BlitTo(screenFrame, screen);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screenFrame);
    glViewport(0, 0, screen.x, screen.y);

    // Asking for errors can stall a phone's GPU: ask now and then, with the sweep.
    if (++frames % SWEEP_EVERY == 0) {
      meshes.Sweep();
      std::erase_if(textures, [](auto& t) { return t.second.texture.expired(); });
      if (std::string e = Error("drawing"); !e.empty()) engine::Log::Error("{}", e);
    }
  }
};

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Make(engine::RenderWorld& world, engine::Icons& icons, std::string& error) {
  auto impl = std::make_unique<Impl>(world, icons);
  if (!impl->Build(error)) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

void GlRenderer::Draw(glm::ivec2 screen, uint32_t screenFrame) { impl_->Frame(glm::max(screen, glm::ivec2(1)), screenFrame); }
const FrameStats& GlRenderer::Stats() const { return impl_->stats; }
glm::ivec2 GlRenderer::WorldSize() const { return impl_->worldTarget.Size(); }
int GlRenderer::WorldSamples() const { return impl_->worldTarget.Samples(); }

std::vector<uint8_t> GlRenderer::Capture(glm::ivec2 size, uint32_t frame) {
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  return ReadPixels(size);
}

void GlRenderer::Finish() { glFinish(); }

std::vector<uint8_t> GlRenderer::Capture(const engine::RenderTexture& texture) {
  if (!texture.texture) return {};
  GLint was = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &was);
  GLuint frame = 0;
  glGenFramebuffers(1, &frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.texture, 0);
  auto pixels = ReadPixels(texture.size);
  glBindFramebuffer(GL_FRAMEBUFFER, was);
  glDeleteFramebuffers(1, &frame);
  return pixels;
}

bool GlRenderer::SavePng(const std::string& path, glm::ivec2 size, uint32_t frame) {
  auto pixels = Capture(size, frame);
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen has no see-through parts
  return gl::SavePng(path, size, pixels);
}

}  // namespace platform
