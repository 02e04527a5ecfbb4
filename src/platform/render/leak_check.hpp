#pragma once

namespace jumblix {

/// Mesa keeps memory in its modules' own variables, which LeakSanitizer takes for leaks once those
/// are unloaded. Called while a context exists, this keeps them to the end. It does nothing in a
/// build without the sanitizer.
void keepGraphicsDriverLoaded();

}  // namespace jumblix
