/*
 * Keeps each renderable in the live registry from its construction to its destruction.
 */
#include "platform/render/Renderable.h"

namespace nr {

Renderable::Renderable() : entry_(LiveRegistry<Renderable>::Add(this)) {}

Renderable::~Renderable() {
  LiveRegistry<Renderable>::Remove(entry_, [](Renderable* r) -> size_t& { return r->entry_.index; });
}

}  // namespace nr
