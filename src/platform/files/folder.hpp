/*
 * Names the three roots that a relative path can have.
 */
#pragma once

namespace jumblix {

enum class Folder { resources, documents, temporary };

}  // namespace jumblix
