#pragma once

namespace jumblix {

struct DrawList;

}  // namespace jumblix
