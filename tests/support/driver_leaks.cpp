// The software GL driver keeps allocations until the process ends and is unloaded before the leak check runs,
// so its leaks would show as ours. Keep it loaded, and tell the checker to pass over its allocations. The same
// goes for the message bus the window's text input opens for the input method while a text field has the keyboard.
#include <dlfcn.h>

#include <initializer_list>

namespace {
struct KeepDriver {
  KeepDriver() {
    for (const char* driver : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(driver, RTLD_NOW | RTLD_NODELETE);
  }
} keepDriver;
}  // namespace

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\nleak:libdrm\n"
         "leak:libdbus\n";
}
