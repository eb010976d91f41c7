/*
 * Emits particles, moves them and drops the dead ones, once a frame while the node is in a running
 * scene. update first lets emit turn elapsed time into births, then advances every particle,
 * newborns included, then erases those out of life. Simulation touches only a particle's offset
 * and never its drawn position, which getParticles works out on each read from the emitter's
 * transform at that moment. The presets at the end only fill in the settings, and their emission
 * rates follow from their particle counts.
 */
#include "scene/ParticleSystem.h"

#include "actions/Action.h"
#include "base/Log.h"
#include "base/Random.h"
#include "director/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
// One random number is drawn even when the variance is 0, so setting a variance to 0 does not
// shift the draws after it. Base 5 with variance 2 gives 3 up to just under 7.
float vary(float base, float variance) {
    return base + variance * random::minusOneToOne();
}

float unit(float f) {
    return std::clamp(f, 0.f, 1.f);
}

// Clamped after varying: the explosion's red of 0.7 with variance 0.5 could reach almost 1.2 and
// is cut to 1.
Color4F varyColor(const Color4F& base, const Color4F& variance) {
    // Draw order r, g, b, a is part of what makes a seeded run repeat.
    float r = unit(vary(base.r, variance.r));
    float g = unit(vary(base.g, variance.g));
    float b = unit(vary(base.b, variance.b));
    float a = unit(vary(base.a, variance.a));
    return {r, g, b, a};
}

// Fading alpha from 1 to 0 over 4 seconds gives -0.25. A particle born with no life gets no
// change, which avoids a division by zero.
Color4F perSecond(const Color4F& from, const Color4F& to, float seconds) {
    if (seconds <= 0) return {0, 0, 0, 0};
    return {(to.r - from.r) / seconds, (to.g - from.g) / seconds, (to.b - from.b) / seconds,
            (to.a - from.a) / seconds};
}

Vec2 centreOfWindow() {
    Size win = Director::getInstance()->getWinSize();
    return {win.width / 2, win.height / 2};
}
} // namespace

RefPtr<ParticleSystem> ParticleSystem::create() {
    return createWithTotalParticles(0);
}

RefPtr<ParticleSystem> ParticleSystem::createWithTotalParticles(int count) {
    auto system = makeRef<ParticleSystem>();
    system->initWithTotalParticles(count);
    return system;
}

bool ParticleSystem::initWithTotalParticles(int count) {
    setTotalParticles(count);
    // Reserves by the field, not by count: a negative count was refused by the setter and would
    // turn into a huge size here.
    _particles.reserve(static_cast<size_t>(_totalParticles));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::setTotalParticles(int count) {
    if (count < 0) {
        logWarn("ParticleSystem: total particles %d; kept %d", count, _totalParticles);
        return;
    }
    _totalParticles = count;
    // Births are appended and erasing keeps the order, so the oldest particles come first and
    // shrinking drops the youngest.
    if (_particles.size() > static_cast<size_t>(count)) _particles.resize(static_cast<size_t>(count));
}

void ParticleSystem::setEmissionRate(float rate) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(rate >= 0) || std::isinf(rate)) {
        logWarn("ParticleSystem: emission rate %g; kept %g", rate, _emissionRate);
        return;
    }
    _emissionRate = rate;
}

void ParticleSystem::stopSystem() {
    _active = false;
    // Only resetSystem sets the system emitting again; the living particles stay in the list for
    // update to finish.
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    Rect whole = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    setTextureWithRect(texture, whole);
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    _texture = texture;
    _textureRect = texture ? rect : Rect::ZERO;
}

// Must use the same space as referenceToNode for each position type, since getParticles maps one
// back through the other. A grouped particle is born at zero and mapped by the identity, so its
// offset alone places it.
Vec2 ParticleSystem::referencePoint() const {
    switch (_positionType) {
    case PositionType::FREE:
        return convertToWorldSpace(Vec2::ZERO);
    case PositionType::RELATIVE:
        return getNodeToParentTransform().apply(Vec2::ZERO);
    case PositionType::GROUPED:
        break;
    }
    return Vec2::ZERO;
}

AffineTransform ParticleSystem::referenceToNode() const {
    // Scaled to 0 the system shows nothing; its particles keep finite places all the same.
    AffineTransform toReference = AffineTransform::IDENTITY;
    switch (_positionType) {
    case PositionType::FREE:
        toReference = getNodeToWorldTransform();
        break;
    case PositionType::RELATIVE:
        toReference = getNodeToParentTransform();
        break;
    case PositionType::GROUPED:
        break;
    }
    return toReference.isInvertible() ? toReference.inverse() : AffineTransform::IDENTITY;
}

// For a FREE emitter born at world x 100 and since moved to 130, unrotated and unscaled, the birth
// point maps to -30; a particle with offset 5 is then drawn at -25, and so stays put in the world.
const std::vector<ParticleSystem::Particle>& ParticleSystem::getParticles() const {
    // One transform for all particles: the parent chain is walked once a call, not once a particle.
    const AffineTransform toNode = referenceToNode();
    for (auto& p : _particles)
        p.pos = toNode.apply(p.birth) + p.offset;
    return _particles;
}

void ParticleSystem::update(float dt) {
    if (_active) emit(dt);
    for (auto& p : _particles)
        advance(p, dt);
    // Must precede the finish test below, which waits for an empty list.
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0; });
    if (!_active && _particles.empty() && _autoRemoveOnFinish) {
        unscheduleUpdate();
        // The scheduler holds this node through the callback, so leaving the parent here is safe.
        removeFromParent();
    }
}

void ParticleSystem::emit(double dt) {
    if (_emissionRate > 0) {
        double interval = 1.0 / _emissionRate;
        // Time is not saved up while the system is full; otherwise a burst would follow as soon as
        // places came free.
        if (getParticleCount() < _totalParticles) _emitCounter += dt;
        // The remainder carries over to the next frame: at 10 a second, a frame of 0.25 s gives
        // two births and leaves 0.05. The small tolerance keeps rounding from delaying a birth
        // that is due.
        while (getParticleCount() < _totalParticles &&
               _emitCounter >= interval - Action::TIME_EPSILON * interval) {
            addParticle();
            _emitCounter -= interval;
        }
    }
    _elapsed += dt;
    // Infinity is stored as -1, which any elapsed time exceeds, so it has to be ruled out first.
    // Births come before this test, so the last frame still emits.
    if (_duration != DURATION_INFINITY && _elapsed >= _duration - Action::TIME_EPSILON) stopSystem();
}

// The order of the draws below decides what a seeded run produces; moving one changes every
// particle after it.
void ParticleSystem::addParticle() {
    Particle p;
    p.timeToLive = std::max(0.f, vary(_life, _lifeVar));
    float x = vary(_sourcePosition.x, _posVar.x);
    float y = vary(_sourcePosition.y, _posVar.y);
    p.offset = {x, y};
    p.birth = referencePoint();

    Color4F start = varyColor(_startColor, _startColorVar);
    Color4F end = varyColor(_endColor, _endColorVar);
    p.color = start;
    p.deltaColor = perSecond(start, end, p.timeToLive);

    float startSize = std::max(0.f, vary(_startSize, _startSizeVar));
    p.size = startSize;
    // The end size draws a random number only inside this branch, so switching to or from the
    // constant size shifts the later draws of a seeded run.
    if (_endSize != START_SIZE_EQUAL_TO_END_SIZE && p.timeToLive > 0) {
        float endSize = std::max(0.f, vary(_endSize, _endSizeVar));
        p.deltaSize = (endSize - startSize) / p.timeToLive;
    }

    float startSpin = vary(_startSpin, _startSpinVar);
    float endSpin = vary(_endSpin, _endSpinVar);
    p.rotation = startSpin;
    if (p.timeToLive > 0) p.deltaRotation = (endSpin - startSpin) / p.timeToLive;

    // With an angle of 90 the direction is (0, 1) times the speed; a variance of 360 covers the
    // full circle.
    float radians = vary(_angle, _angleVar) * std::numbers::pi_v<float> / 180;
    float speed = vary(_speed, _speedVar);
    p.direction = Vec2(std::cos(radians), std::sin(radians)) * speed;
    p.radialAccel = vary(_radialAccel, _radialAccelVar);
    p.tangentialAccel = vary(_tangentialAccel, _tangentialAccelVar);
    _particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    // A particle that has just died is left as it is, for update to erase.
    if (p.timeToLive <= 0) return;
    // Radial pulls along the line from the source, tangential turns about it.
    Vec2 fromSource = p.offset - _sourcePosition;
    float distance = fromSource.length();
    // At the source itself there is no direction to pull in, so only gravity acts there.
    Vec2 radial = distance > 0 ? fromSource / distance : Vec2::ZERO;
    // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
    Vec2 tangential(-radial.y, radial.x);
    Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _gravity;
    // Velocity changes before position, so this frame's acceleration already shows in this frame's
    // move.
    p.direction += accel * dt;
    p.offset += p.direction * dt;
    p.color = {unit(p.color.r + p.deltaColor.r * dt), unit(p.color.g + p.deltaColor.g * dt),
               unit(p.color.b + p.deltaColor.b * dt), unit(p.color.a + p.deltaColor.a * dt)};
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// --- presets

RefPtr<ParticleFlower> ParticleFlower::create() {
    auto system = makeRef<ParticleFlower>();
    system->init();
    return system;
}

bool ParticleFlower::init() {
    constexpr int COUNT = 250;
    constexpr float LIFE = 4;
    initWithTotalParticles(COUNT);
    setDuration(DURATION_INFINITY);
    setGravity(Vec2::ZERO);
    setSpeed(80);
    setSpeedVar(10);
    setRadialAccel(-60);
    setRadialAccelVar(0);
    setTangentialAccel(15);
    setTangentialAccelVar(0);
    setAngle(90);
    setAngleVar(360);
    setPosition(centreOfWindow());
    setPosVar(Vec2::ZERO);
    setLife(LIFE);
    setLifeVar(1);
    setStartSize(30);
    setStartSizeVar(10);
    setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
    setStartColor({0.5f, 0.5f, 0.5f, 1});
    setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
    setEndColor({0, 0, 0, 1});
    setEndColorVar({0, 0, 0, 0});
    // 250 / 4 = 62.5 births a second, which at the mean life of 4 seconds keeps about 250 alive,
    // just around the cap.
    setEmissionRate(COUNT / LIFE);
    setBlendAdditive(true);
    return true;
}

RefPtr<ParticleExplosion> ParticleExplosion::create() {
    auto system = makeRef<ParticleExplosion>();
    system->init();
    return system;
}

bool ParticleExplosion::init() {
    constexpr int COUNT = 700;
    constexpr float DURATION = 0.1f;
    initWithTotalParticles(COUNT);
    setDuration(DURATION);
    setGravity(Vec2::ZERO);
    setSpeed(70);
    setSpeedVar(40);
    setRadialAccel(0);
    setRadialAccelVar(0);
    setTangentialAccel(0);
    setTangentialAccelVar(0);
    setAngle(90);
    setAngleVar(360);
    setPosition(centreOfWindow());
    setPosVar(Vec2::ZERO);
    setLife(5);
    setLifeVar(2);
    setStartSize(15);
    setStartSizeVar(10);
    setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
    setStartColor({0.7f, 0.1f, 0.2f, 1});
    setStartColorVar({0.5f, 0.5f, 0.5f, 0});
    setEndColor({0.5f, 0.5f, 0.5f, 0});
    setEndColorVar({0.5f, 0.5f, 0.5f, 0});
    // 700 / 0.1 = 7000 a second, so the whole count is born within the short duration.
    setEmissionRate(COUNT / DURATION);
    setBlendAdditive(false);
    setAutoRemoveOnFinish(true);
    return true;
}

} // namespace engine
