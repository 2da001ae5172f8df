#pragma once
// A small white disc with soft edges, generated once per process: the look of a particle system
// without a sprite. Null if the texture could not be made (the particles then draw as squares).
namespace nr {

class Texture;

const Texture* ParticleDotTexture();

}  // namespace nr
