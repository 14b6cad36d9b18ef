#include "platform/gl/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <fmt/format.h>

#include <numeric>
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
constexpr float LOWEST_GROUND = -2;       // no shadow falls below this: the sea floor under the shallows
constexpr float LOWEST_SUN = .2f;         // a sun lower than this is taken as this high, so shadows stay bounded
constexpr float SHADOW_SPARE = .5f;       // a caster's swept box grows by this for the shadow's soft edge and lift
constexpr int SWEEP_EVERY = 120;          // frames between freeing meshes and targets nobody holds
// Without a ground map: deep sea and plain grass, no path, no pond, no contact shade.
constexpr glm::vec4 OPEN_GROUND{10, 5, 5, 0};
// Portraits: the model is framed to this size and seen from this far with this narrow a lens.
constexpr float PORTRAIT_FRAME = 4, PORTRAIT_DISTANCE = 23, PORTRAIT_FOV = 12;
// A screen or an island asks for a score of portraits at once: drawn a few a frame, they do not hold up the
// first picture or make one long frame.
constexpr size_t PORTRAITS_PER_FRAME = 2;

// Runs of at least this many copies at rest of a small model are drawn as batches.
constexpr uint32_t BATCH_MIN_RUN = 8;
constexpr int MOST_COPIES = 512;            // a batch's block of instances: 48 KB
constexpr GLuint COPIES_BINDING = 0;        // the uniform block binding the batches read

// One mesh to draw in a pass; small, since they are sorted every frame.
struct Item {
  const engine::MeshRenderer* renderer;
  const engine::Model* model;
  Surface surface;
  bool posed;  // posed copies are drawn one by one with their joints; the rest share draws
  uint8_t uses;
};
constexpr uint8_t CASTS = 1, SHOWS = 2, INKED = 4;

// A draw: `count` items from `item` on, whose instances start at `first` in the frame's instance buffer.
struct Run {
  const Item* item;
  uint32_t count, first;
  GpuMesh* mesh;
  const GpuBatch* batch;  // null: an instanced draw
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

// A program with its uniforms, and what was last set on it, so that nothing is sent twice.
struct Shader {
  Program program;
  Uniforms u;
  float blur = 0, swell = 0;
  uint64_t pass = 0;  // the pass whose uniforms it holds
  int posed = -1;

  bool Build(std::string_view name, const std::string& vertex, const std::string& fragment, std::string& error) {
    program = Program::Build(name, vertex, fragment, error);
    if (!program) return false;
    u.Find(program);
    if (GLuint block = glGetUniformBlockIndex(program.Id(), "Copies"); block != GL_INVALID_INDEX)
      glUniformBlockBinding(program.Id(), block, COPIES_BINDING);
    return true;
  }
  void SetPosed(bool p) {
    if (posed == int(p)) return;
    posed = p;
    glUniform1i(u.posed, p);
  }
};

// Each program in two kinds: copies placed by instance attributes, and copies of a batch.
struct ShaderPair {
  Shader instanced, batched;
  Shader& For(bool batch) { return batch ? batched : instanced; }
};

}  // namespace

struct GlRenderer::Impl {
  engine::RenderWorld& world;
  engine::Icons& icons;
  ShaderPair depth, ink, surfaces[SURFACES];
  Target shadowMap, worldTarget, resolved;
  Texture ground;
  uint64_t groundVersion = 0;
  const engine::GroundMap* groundSource = nullptr;
  glm::vec3 groundPlace{0, 0, 64};
  Buffer instances;
  MeshCache meshes;
  Effects effects;
  std::vector<Item> items, colour, inked, casters;
  std::vector<Run> runs;
  std::vector<engine::Camera*> cameras;
  std::vector<Instance> instanceData;  // the frame's instances, kept so that a frame need not allocate
  int mostCopies = 0;        // a batch's block of instances
  uint32_t alignCopies = 1;  // a block starts at a multiple of this many instances
  uint64_t passes = 0;
  const Shader* current = nullptr;
  struct Kept {
    std::weak_ptr<engine::RenderTexture> texture;
    Target target;
  };
  std::unordered_map<const engine::RenderTexture*, Kept> textures;
  FrameStats stats;
  uint64_t frames = 0;

  Impl(engine::RenderWorld& w, engine::Icons& i) : world(w), icons(i) {}

  bool Build(std::string& error) {
    GLint blockBytes = 0, align = 1;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &blockBytes);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
    mostCopies = std::min<int>(MOST_COPIES, blockBytes / int(sizeof(Instance)));
    alignCopies = uint32_t(std::max(align, 1) / std::gcd(std::max(align, 1), int(sizeof(Instance))));
    std::string batchedReading =
        fmt::format("#define BATCHED\n#define COPIES {}\n{}", std::max(mostCopies, 1), shaders::INSTANCE_READING);
    auto both = [&](ShaderPair& pair, std::string_view name, std::string vertex, const std::string& fragment) {
      return pair.instanced.Build(name, shaders::INSTANCE_READING + vertex, fragment, error) &&
             pair.batched.Build(name, batchedReading + vertex, fragment, error);
    };
    if (!both(depth, "shadow", shaders::DEPTH_VERTEX, shaders::DEPTH_FRAGMENT)) return false;
    std::string lit = std::string(shaders::LIGHTING) + shaders::GROUND_READING;
    if (!both(ink, "outline", std::string("#define INK\n") + shaders::MESH_VERTEX, lit + shaders::INK_FRAGMENT))
      return false;
    ink.instanced.swell = ink.batched.swell = INK_SWELL;
    const char* bodies[SURFACES] = {shaders::TOY_FRAGMENT, shaders::GRASS_FRAGMENT, shaders::SEA_FRAGMENT,
                                    shaders::STUDIO_FRAGMENT, shaders::INK_FRAGMENT};
    const char* names[SURFACES] = {"toy", "grass", "sea", "studio", "ink"};
    // Ground, sea and studio take no paint from their vertices, only the tint.
    const bool plain[SURFACES] = {false, true, true, true, false};
    for (int s = 0; s < SURFACES; s++) {
      std::string vertex = std::string(plain[s] ? "#define PLAIN\n" : "") + shaders::MESH_VERTEX;
      if (!both(surfaces[s], names[s], vertex, lit + bodies[s])) return false;
      surfaces[s].instanced.blur = surfaces[s].batched.blur = s == int(Surface::Toy) ? TOY_BLUR : GROUND_BLUR;
    }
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
  static void Order(std::vector<Item>& list) {
    std::sort(list.begin(), list.end(), [](const Item& a, const Item& b) {
      if (a.surface != b.surface) return a.surface < b.surface;
      if (a.model != b.model) return a.model < b.model;
      if (a.posed != b.posed) return a.posed < b.posed;
      return a.posed && a.renderer < b.renderer;
    });
  }

  // Cuts a pass's sorted items into draws and gives each its place in the instance buffer. A batch's block of
  // instances starts where the driver lets a uniform block start.
  void Plan(const std::vector<Item>& list, uint32_t& instanceCount) {
    for (size_t i = 0; i < list.size();) {
      const Item& item = list[i];
      uint32_t run = 1;
      if (!item.posed)
        while (i + run < list.size() && !list[i + run].posed && list[i + run].model == item.model &&
               list[i + run].surface == item.surface)
          run++;
      GpuMesh& mesh = meshes.Get(item.renderer->model, instances.Id());
      const GpuBatch* batch = run >= BATCH_MIN_RUN ? meshes.Batch(mesh, *item.model, mostCopies) : nullptr;
      if (!batch) {
        runs.push_back({&item, run, instanceCount, &mesh, nullptr});
        instanceCount += run;
      } else {
        uint32_t chunk = std::max(uint32_t(batch->copies) / alignCopies * alignCopies, 1u);
        instanceCount = (instanceCount + alignCopies - 1) / alignCopies * alignCopies;
        for (uint32_t done = 0; done < run; done += chunk) {
          uint32_t count = std::min(chunk, run - done);
          runs.push_back({&item + done, count, instanceCount, &mesh, batch});
          instanceCount += count;
        }
      }
      i += run;
    }
  }

  // Writes every planned draw's instances into the buffer, which is given new storage each frame rather than
  // waited on. A batch's block always reads a whole block's worth: the buffer keeps that much spare.
  void FillInstances(uint32_t instanceCount) {
    instanceData.resize(instanceCount + size_t(std::max(mostCopies, 1)));
    for (const Run& run : runs)
      for (uint32_t k = 0; k < run.count; k++) instanceData[run.first + k] = InstanceOf(*run.item[k].renderer);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    Stream(GL_ARRAY_BUFFER, instanceData.data(), instanceData.size() * sizeof(Instance));
  }

  // Makes `shader` current, with this pass's uniforms sent to it once.
  Shader& Use(Shader& shader, const Pass& pass) {
    if (current != &shader) {
      shader.program.Use();
      current = &shader;
    }
    if (shader.pass != passes) {
      shader.pass = passes;
      SetUniforms(shader, pass);
    }
    return shader;
  }

  // Draws planned runs. `pair` is the program of the pass, or null to take each item's surface's.
  void Submit(size_t from, size_t to, ShaderPair* pair, const Pass& pass, bool counted) {
    for (size_t r = from; r < to; r++) {
      const Run& run = runs[r];
      const Item& item = *run.item;
      ShaderPair& programs = pair ? *pair : surfaces[static_cast<int>(item.surface)];
      Shader& shader = Use(programs.For(run.batch != nullptr), pass);
      shader.SetPosed(item.posed);
      if (item.posed) {
        auto joints = item.renderer->JointMatrices();
        glUniformMatrix4fv(shader.u.joint, engine::JOINT_COUNT, GL_FALSE, &joints[0][0][0]);
      }
      if (run.batch) {
        glBindBufferRange(GL_UNIFORM_BUFFER, COPIES_BINDING, instances.Id(), GLintptr(run.first * sizeof(Instance)),
                          GLsizeiptr(size_t(mostCopies) * sizeof(Instance)));
        glBindVertexArray(pair == &depth ? run.batch->shadowVao.Id() : run.batch->vao.Id());
        glDrawElements(GL_TRIANGLES, run.batch->perCopy * GLsizei(run.count), GL_UNSIGNED_SHORT, nullptr);
      } else {
        glBindVertexArray(run.mesh->vao.Id());
        MeshCache::PointInstances(instances.Id(), run.first);
        glDrawElementsInstanced(GL_TRIANGLES, run.mesh->count, GL_UNSIGNED_INT, nullptr, GLsizei(run.count));
      }
      stats.batches++;
      if (counted) stats.triangles += run.mesh->count / 3 * static_cast<int>(run.count);
    }
  }

  void SetUniforms(const Shader& shader, const Pass& pass) {
    const Uniforms& u = shader.u;
    const engine::RenderSettings& s = world.settings;
    glUniformMatrix4fv(u.view, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniformMatrix4fv(u.sunView, 1, GL_FALSE, &pass.sunView[0][0]);
    glUniform3fv(u.eye, 1, &pass.eye.x);
    glm::vec3 sun = glm::normalize(s.sun);
    glUniform3fv(u.sun, 1, &sun.x);
    glUniform1f(u.blur, shader.blur / engine::RenderSettings::SHADOW_MAP_SIZE);
    glUniform1f(u.shadows, pass.shadows ? 1.f : 0.f);
    glUniform2fv(u.screen, 1, &pass.screen.x);
    glUniform1i(u.shadow, 0);
    glUniform1i(u.map, 1);
    glUniform3fv(u.mapPlace, 1, &groundPlace.x);
    glUniform1f(u.time, static_cast<float>(engine::Time::Now()));
    glUniform1f(u.ink, shader.swell);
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

  // A box with the ground its shadow can fall on: the box swept away from the sun down to the lowest ground.
  static engine::Bounds WithShadow(const engine::Bounds& b, glm::vec3 sun) {
    glm::vec3 fall = -sun / std::max(sun.y, LOWEST_SUN) * std::max(b.max.y - LOWEST_GROUND, 0.f);
    return {glm::min(b.min, b.min + fall) - SHADOW_SPARE, glm::max(b.max, b.max + fall) + SHADOW_SPARE};
  }

  // Where the camera looks at the ground: the shadow map is centred there.
  static glm::vec3 GroundTarget(glm::vec3 eye, glm::vec3 forward) {
    if (forward.y < -.05f) return eye + forward * (-eye.y / forward.y);
    return eye + forward * FAR_TARGET;
  }

  // Gathers, culls and orders what one camera sees, then draws its passes into the bound target.
  // An overlay camera draws over the cameras before it: with a see-through clear colour it clears depth only.
  // `target` is handed in rather than asked of GL: a query can stall the pipeline.
  void DrawCamera(const engine::Camera& camera, const Target& target, bool shadows, bool overlay = false) {
    glm::ivec2 size = target.Size();
    float aspect = float(size.x) / float(size.y);
    glm::mat4 view = camera.View();
    Pass pass{camera.Projection(aspect) * view, {}, camera.Eye(), glm::vec2(size), shadows};
    pass.sunView = SunView(GroundTarget(pass.eye, camera.GetObject().Forward()));
    engine::Frustum seen(pass.viewProjection), sunSeen(pass.sunView);
    glm::vec3 sun = glm::normalize(world.settings.sun);

    items.clear(), colour.clear(), inked.clear(), casters.clear(), runs.clear();
    world.Meshes().Each([&](const engine::MeshRenderer& r) {
      if (!r.visible || !r.model || r.model->index.empty() || !camera.Sees(r.GetObject().Layer())) return;
      bool posed = r.Posed();
      engine::Bounds bounds = r.WorldBounds(posed);
      uint8_t uses = 0;
      // A caster whose shadow cannot reach the view is left out of the shadow map: the map reaches well past
      // the view's edges, and most of what stands there would be drawn for nothing.
      if (shadows && r.castsShadows && r.material.surface == Surface::Toy && sunSeen.Sees(bounds) &&
          seen.Sees(WithShadow(bounds, sun)))
        uses |= CASTS;
      if (seen.Sees(bounds))
        uses |= r.outlined ? SHOWS | INKED : SHOWS;
      else
        stats.culled++;
      if (uses) items.push_back({&r, r.model.get(), r.material.surface, posed, uses});
    });
    // One sort; each pass takes its items in that order.
    Order(items);
    for (const Item& item : items) {
      if (item.uses & CASTS) casters.push_back(item);
      if (item.uses & SHOWS) colour.push_back(item);
      if (item.uses & INKED) inked.push_back(item);
    }
    stats.meshes += static_cast<int>(colour.size());
    stats.casters += static_cast<int>(casters.size());

    uint32_t instanceCount = 0;
    Plan(casters, instanceCount);
    size_t colourRuns = runs.size();
    Plan(colour, instanceCount);
    size_t inkRuns = runs.size();
    Plan(inked, instanceCount);
    FillInstances(instanceCount);

    glEnable(GL_DEPTH_TEST), glEnable(GL_CULL_FACE), glDisable(GL_BLEND);
    // The world is left-handed and so is the view: faces turned to the eye wind clockwise on screen.
    glFrontFace(GL_CW);
    if (shadows) {
      shadowMap.Bind();
      glClear(GL_DEPTH_BUFFER_BIT);
      Pass sunPass = pass;
      sunPass.viewProjection = pass.sunView;
      passes++;
      Submit(0, colourRuns, &depth, sunPass, false);
    }

    target.Bind();
    glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, camera.clearColour.a);
    glClear(overlay && camera.clearColour.a < 1 ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE1), glBindTexture(GL_TEXTURE_2D, ground.Id());
    glActiveTexture(GL_TEXTURE0), glBindTexture(GL_TEXTURE_2D, shadowMap.Depth());
    glCullFace(GL_BACK);
    passes++;
    Submit(colourRuns, inkRuns, nullptr, pass, true);
    if (inkRuns < runs.size()) {
      glCullFace(GL_FRONT);
      Submit(inkRuns, runs.size(), &ink, pass, true);
      glCullFace(GL_BACK);
    }
    stats.particles += effects.Draw(world, view, pass.viewProjection, pass.eye, camera.layers);
    current = nullptr;  // the effects use programs of their own
    glBindVertexArray(0);
  }

  void DrawPortraits() {
    auto pending = icons.TakePending(PORTRAITS_PER_FRAME);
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
    glEnable(GL_DEPTH_TEST), glEnable(GL_CULL_FACE), glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE1), glBindTexture(GL_TEXTURE_2D, ground.Id());
    glActiveTexture(GL_TEXTURE0), glBindTexture(GL_TEXTURE_2D, shadowMap.Depth());
    runs.clear();
    FillInstances(0);
    Instance one{world, glm::vec4(1), glm::vec4(0)};
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(Instance), &one);
    GpuMesh& mesh = meshes.Get(model, instances.Id());
    passes++;
    Shader& shader = Use(surfaces[int(Surface::Toy)].instanced, pass);
    shader.SetPosed(false);
    glBindVertexArray(mesh.vao.Id());
    MeshCache::PointInstances(instances.Id(), 0);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, 1);
    stats.batches++;
    stats.triangles += mesh.count / 3;
    glBindVertexArray(0);
  }

  void EnsureWorldTarget(glm::ivec2 size, int samples) {
    if (worldTarget && worldTarget.Size() == size && worldTarget.Samples() == samples) return;
    worldTarget = Target::Make(size, samples);
    // A resolve needs the same format on both sides, which the screen need not have: resolve, then copy.
    resolved = samples > 0 ? Target::Make(size, 0, false) : Target{};
  }

  void Frame(glm::ivec2 screen, uint32_t screenFrame) {
    stats = {};
    current = nullptr;  // others draw between frames
    UploadGround();
    DrawPortraits();
    const engine::RenderSettings& s = world.settings;

    cameras.clear();
    world.Cameras().Each([&](engine::Camera& c) { cameras.push_back(&c); });
    // Roster order is not kept: ties in priority fall back to a fixed order so the picture does not flicker.
    std::sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) {
      return a->priority != b->priority ? a->priority < b->priority : a->HandleSlot() < b->HandleSlot();
    });
    for (engine::Camera* c : cameras) {
      if (!c->target) continue;
      DrawCamera(*c, TargetFor(c->target, 0, 1), s.shadows);
      c->target->drawn++;
      stats.cameras++;
    }

    glm::ivec2 size = engine::ScaledSize(screen, s.renderScale);
    EnsureWorldTarget(size, s.msaa);
    worldTarget.Bind();
    bool any = false;
    for (engine::Camera* c : cameras) {
      if (c->target) continue;
      DrawCamera(*c, worldTarget, s.shadows, any);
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

    if (++frames % SWEEP_EVERY == 0) {
      meshes.Sweep();
      std::erase_if(textures, [](auto& t) { return t.second.texture.expired(); });
#ifndef NDEBUG
      // Asking for errors waits for the GL to catch up with every frame it was given (40 ms of a software GL's
      // frame): only a debug build asks during play.
      if (std::string e = Error("drawing"); !e.empty()) engine::Log::Error("{}", e);
#endif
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
