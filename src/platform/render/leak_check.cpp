#include "platform/render/leak_check.hpp"

#include <initializer_list>

#include <dlfcn.h>

#ifdef __SANITIZE_ADDRESS__
/// LeakSanitizer asks this of the program: what not to report. D-Bus never frees its connection,
/// and fontconfig links its cached patterns by offsets, which the sanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

namespace jumblix {

void keepGraphicsDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
  for (const char* module : {"swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0"}) {
    dlopen(module, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

}  // namespace jumblix
