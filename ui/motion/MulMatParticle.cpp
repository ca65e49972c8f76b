// Particle materials set while editing.
#include "ui/motion/MulMatParticle.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIFieldTraits.h"

// Hands the whole material list to the particle renderer on the same object, and does nothing when
// there is no such renderer.
void MulMatParticle::Apply() {
  if (auto* r = GetComponent<engine::ui::ParticleSystemRenderer>()) r->SetMaterials(mats);
}

MulMatParticle::~MulMatParticle() = default;

ENGINE_COMPONENT(MulMatParticle, "MulMatParticle").field("mats", &MulMatParticle::mats);
