#pragma once

namespace jumblix {

/// Mesa keeps memory in its modules' own variables, which LeakSanitizer takes for leaks once those
/// are unloaded. Called while a context exists, this keeps them to the end; otherwise than under
/// the sanitizer it does nothing.
void keepGraphicsDriverLoaded();

}  // namespace jumblix
