#pragma once

#include "scene/Node.h"
#include "scene/Texture2D.h"

#include <vector>

namespace engine {

// A gravity-mode particle emitter simulated in its own per-frame update. Every "Var" is a symmetric
// variance: the value drawn is base + var × [-1, 1). All randomness comes from engine::random, so a seeded
// run gives the same particles.
class ParticleSystem : public Node {
  public:
    enum class PositionType {
        FREE,     // particles stay where they were born in the world when the emitter moves
        RELATIVE, // they stay in the parent's space: they follow the parent, not the emitter
        GROUPED,  // they move with the emitter
    };

    struct Particle {
        Vec2 pos; // in this node's space, as the renderer draws it
        Color4F color;
        float size = 0;
        float rotation = 0; // degrees, clockwise
        float timeToLive = 0;

        // Simulation state.
        Vec2 offset;    // from the emitter's origin at birth, in this node's axes
        Vec2 birth;     // the emitter's origin at birth, in the space of the position type
        Vec2 direction; // velocity
        Color4F deltaColor;
        float deltaSize = 0;
        float deltaRotation = 0;
        float radialAccel = 0;
        float tangentialAccel = 0;
    };

    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;

    static RefPtr<ParticleSystem> create();
    static RefPtr<ParticleSystem> createWithTotalParticles(int count);
    const char* typeName() const override { return "ParticleSystem"; }
    bool initWithTotalParticles(int count);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- emission
    void setTotalParticles(int count);
    int getTotalParticles() const { return _totalParticles; }
    // Seconds of emission; DURATION_INFINITY emits until stopSystem().
    void setDuration(float seconds) { _duration = seconds; }
    // Particles per second.
    void setEmissionRate(float rate);
    float getEmissionRate() const { return _emissionRate; }
    bool isActive() const { return _active; }
    // Stops emitting; living particles play out.
    void stopSystem();
    // Starts emitting afresh and drops the living particles.
    void resetSystem();
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& getParticles() const;
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    void setPositionType(PositionType type) { _positionType = type; }
    // Where particles are born, in this node's space, and how far around it.
    void setSourcePosition(const Vec2& position) { _sourcePosition = position; }
    void setPosVar(const Vec2& variance) { _posVar = variance; }

    // --- each particle's life, in seconds
    void setLife(float life) { _life = life; }
    void setLifeVar(float variance) { _lifeVar = variance; }

    // --- motion: angle in degrees (90 is up), speed in points per second, accelerations in points/s²
    void setAngle(float degrees) { _angle = degrees; }
    void setAngleVar(float degrees) { _angleVar = degrees; }
    void setSpeed(float speed) { _speed = speed; }
    void setSpeedVar(float variance) { _speedVar = variance; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    void setRadialAccel(float accel) { _radialAccel = accel; }
    void setRadialAccelVar(float variance) { _radialAccelVar = variance; }
    void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    void setTangentialAccelVar(float variance) { _tangentialAccelVar = variance; }

    // --- look over a particle's life; end size START_SIZE_EQUAL_TO_END_SIZE keeps the start size
    void setStartSize(float size) { _startSize = size; }
    void setStartSizeVar(float variance) { _startSizeVar = variance; }
    void setEndSize(float size) { _endSize = size; }
    void setEndSizeVar(float variance) { _endSizeVar = variance; }
    void setStartSpin(float degrees) { _startSpin = degrees; }
    void setStartSpinVar(float degrees) { _startSpinVar = degrees; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    void setEndSpinVar(float degrees) { _endSpinVar = degrees; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    void setStartColorVar(const Color4F& variance) { _startColorVar = variance; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    void setEndColorVar(const Color4F& variance) { _endColorVar = variance; }

    // --- picture: the whole texture, or only one rectangle of it (an atlas frame)
    void setTexture(Texture2D* texture);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getTextureRect() const { return _textureRect; }
    void setBlendAdditive(bool additive) { _blendAdditive = additive; }
    bool isBlendAdditive() const { return _blendAdditive; }

  private:
    void emit(double dt);
    void addParticle();
    void advance(Particle& particle, float dt) const;
    // The emitter's origin in the space that the position type keeps particles in.
    Vec2 referencePoint() const;
    // From where particles are born (the world, the parent, the system itself) to the system.
    AffineTransform referenceToNode() const;

    int _totalParticles = 0;
    float _duration = DURATION_INFINITY;
    float _emissionRate = 0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    double _elapsed = 0;
    double _emitCounter = 0;
    PositionType _positionType = PositionType::FREE;
    Vec2 _sourcePosition, _posVar;

    float _life = 0, _lifeVar = 0;
    float _angle = 0, _angleVar = 0;
    float _speed = 0, _speedVar = 0;
    Vec2 _gravity;
    float _radialAccel = 0, _radialAccelVar = 0;
    float _tangentialAccel = 0, _tangentialAccelVar = 0;

    float _startSize = 0, _startSizeVar = 0;
    float _endSize = START_SIZE_EQUAL_TO_END_SIZE, _endSizeVar = 0;
    float _startSpin = 0, _startSpinVar = 0;
    float _endSpin = 0, _endSpinVar = 0;
    Color4F _startColor, _startColorVar{0, 0, 0, 0};
    Color4F _endColor, _endColorVar{0, 0, 0, 0};

    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    bool _blendAdditive = false;

    // Positions for the renderer are refreshed on read, after whatever moved the emitter this frame.
    mutable std::vector<Particle> _particles;
};

// A steady swirl of soft petals, emitting for ever.
class ParticleFlower : public ParticleSystem {
  public:
    static RefPtr<ParticleFlower> create();
    const char* typeName() const override { return "ParticleFlower"; }
    bool init();
};

// One short burst that removes itself once its particles are gone.
class ParticleExplosion : public ParticleSystem {
  public:
    static RefPtr<ParticleExplosion> create();
    const char* typeName() const override { return "ParticleExplosion"; }
    bool init();
};

} // namespace engine
