#pragma once
// The renderer's shader sources. Colours are used as written: no gamma step and no post-processing.
namespace platform::gl::shaders {

extern const char* const INSTANCE_READING;  // put before the vertex shaders: World(), Tint(), Glow()
extern const char* const MESH_VERTEX;     // models, placed per instance and posed per joint
extern const char* const DEPTH_VERTEX;    // the shadow pass
extern const char* const DEPTH_FRAGMENT;
extern const char* const LIGHTING;        // shared by the lit surfaces: the sun, its shadow, the shade ramp
extern const char* const GROUND_READING;  // the ground map and the waves
extern const char* const TOY_FRAGMENT;
extern const char* const GRASS_FRAGMENT;
extern const char* const SEA_FRAGMENT;
extern const char* const STUDIO_FRAGMENT;
extern const char* const INK_FRAGMENT;
extern const char* const SPRITE_VERTEX;   // particles: quads turned to the camera
extern const char* const SPRITE_FRAGMENT;
extern const char* const RIBBON_VERTEX;   // trails and lines
extern const char* const RIBBON_FRAGMENT;

}  // namespace platform::gl::shaders
