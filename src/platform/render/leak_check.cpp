#include "platform/render/leak_check.hpp"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#ifdef __SANITIZE_ADDRESS__
/// LeakSanitizer asks this of the program: what not to report. D-Bus never frees its connection,
/// and fontconfig links its cached patterns by offsets, which the sanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

/// The sanitizer's own record of the graphics driver's dynamic thread-local storage goes wrong: the
/// leak check at exit would read a range that is not there, and crash after every test had passed.
/// Only the driver's modules keep anything there; the program's own is static, and still scanned.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

namespace jumblix {

void keepGraphicsDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
  // Only its full path finds a driver, and that differs between machines: so all that is loaded.
  using Paths = std::vector<std::string>;
  Paths modules;
  const auto note = [](dl_phdr_info* module, std::size_t /*size*/, void* paths) {
    static_cast<Paths*>(paths)->emplace_back(module->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &modules);
  for (const std::string& path : modules)
    dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace jumblix
