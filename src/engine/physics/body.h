// Lets a node fall and be pushed about. Its shape is that of the colliders on the node and below it.
//
// The node stays in charge: put it somewhere, or move its parent, and the body goes along.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Body : public Component {
public:
    /// The colliders of a static body follow its node, as those without a body do.
    enum class Type { Dynamic, Static };

    struct Options {
        Type type = Type::Dynamic;
        float gravityScale = 1;
        float linearDamping = 0;
        float angularDamping = 0.05f;
        bool freezeRotation = false;
    };

    Body() = default;
    explicit Body(const Options& options) : _options(options) {}

    const Options& options() const { return _options; }
    Type type() const { return _options.type; }
    void SetType(Type type) { _options.type = type; }
    bool simulated() const { return _simulated; }
    /// While it is not simulated, neither the body nor its colliders take part in anything.
    void SetSimulated(bool simulated) { _simulated = simulated; }
    /// Moved by the simulation at present.
    bool moving() const { return live() && _simulated && type() == Type::Dynamic; }

    /// In units a second. A body that is deactivated, or stops moving, loses it.
    Vec2 velocity() const;

    void Enabled() override;
    void Disabled() override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Body>(*this); }

private:
    Options _options;
    bool _simulated = true;
};

}  // namespace engine
