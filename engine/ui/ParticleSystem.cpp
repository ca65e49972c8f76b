// Particle simulation and drawing.
#include "engine/ui/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"

namespace engine::ui {

void ParticleSystem::Awake() {
  object().GetOrAddComponent<ParticleSystemRenderer>();
}

// Enabling again while still playing keeps the running clock instead of restarting it.
void ParticleSystem::OnEnable() {
  if (playOnAwake && !playing_) Play();
}

// Restarts the clock and the emission remainder but keeps particles that are still alive.
void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
}

// Without `clear`, living particles go on moving and fading, because Simulate ages them before it
// checks playing_.
void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

// Works whether or not the system is playing; stops early at maxParticles.
void ParticleSystem::Emit(int count) {
  Random& rng = world().random();
  constexpr float kDeg = std::numbers::pi_v<float> / 180;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float tilt = rng.Range(0.0f, coneAngle) * kDeg;
    float turn = rng.Range(0.0f, 360.0f) * kDeg;
    // Local up is the cone's axis: tilt 0 gives (0, 1, 0), tilt 90 a direction lying flat, with
    // `turn` choosing the side.
    Vector3 dir{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
    Particle p;
    p.position = object().position();
    p.velocity = object().TransformDirection(dir) * startSpeed;
    // Kept above zero because Simulate divides by the lifetime.
    p.lifetime = startLifetime > 0 ? startLifetime : 0.001f;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
    // Age can pass the lifetime before the particle is erased below, so the factor is held at 0 or
    // more.
    if (fadeOut) p.color.a = startColor.a * std::max(0.0f, 1 - p.age / p.lifetime);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  time_ += dt;
  // Carries the fraction of a particle between steps: at rate 10 and dt 0.25 the debt is 2.5, so 2
  // are born and 0.5 stays; the next step reaches 3.0 and emits 3. Births refused by maxParticles
  // are not made up later.
  emitDebt_ += rateOverTime * dt;
  int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
  // Checked after emitting, so the step that reaches `duration` still gives birth to its share.
  if (!loop && time_ >= duration) playing_ = false;
}

void ParticleSystem::Update() {
  const Time& t = world().time();
  Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystemRenderer::DrawTo(render::DrawList& list, const Camera& camera,
                                    float screenHeight) {
  auto* ps = GetComponent<ParticleSystem>();
  if (!ps) return;
  const MaterialPtr& mat = sharedMaterial();
  render::TextureId tex =
      sprite ? sprite->texture : (mat ? mat->mainTexture() : render::kNoTexture);
  for (const auto& p : ps->particles()) {
    float h = p.size / 2;
    render::QuadCommand q;
    // Corners run top-left, top-right, bottom-right, bottom-left, offset along the world axes, so
    // the object's rotation does not turn the squares.
    q.corners = {ToDraw(camera, p.position + Vector3{-h, h, 0}, screenHeight),
                 ToDraw(camera, p.position + Vector3{h, h, 0}, screenHeight),
                 ToDraw(camera, p.position + Vector3{h, -h, 0}, screenHeight),
                 ToDraw(camera, p.position + Vector3{-h, -h, 0}, screenHeight)};
    if (sprite) q.uv = sprite->uv();
    q.color = {p.color.r, p.color.g, p.color.b, p.color.a};
    q.texture = tex;
    q.mode = render::DrawMode::SpriteTransparent;
    list.AddQuad(q);
  }
}

}  // namespace engine::ui
