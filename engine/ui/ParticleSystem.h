// A small particle system: particles born at the object (rate over time, bursts by Emit),
// moving straight at a start speed in random directions of a cone, fading their colour over
// their lifetime, drawn by the ParticleSystemRenderer on the same object (sorting like any
// renderer). Randomness comes from the World's generator, so runs are repeatable by seed.
#pragma once

#include <vector>

#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector3 position;  // world
    Vector3 velocity;  // world units per second
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::white();
  float rateOverTime = 10;
  int maxParticles = 1000;
  float coneAngle = 25;  // degrees around the object's up axis; 180 = every direction
  bool fadeOut = true;   // alpha goes to 0 over the lifetime
  bool useUnscaledTime = false;

  void Play();
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Advances by `seconds` (what Update does with the frame time).
  void Simulate(float seconds);
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

class ParticleSystemRenderer : public Renderer {
 public:
  SpritePtr sprite;  // none: plain squares
  void DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) override;
};

}  // namespace engine::ui
