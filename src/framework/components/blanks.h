// Components that do nothing yet: starting points, and markers that mean something by being there.
#pragma once

#include "core/services/mono_singleton.h"

class GameManager : public MonoSingleton<GameManager> {};
class FlashManager : public MonoSingleton<FlashManager> {};
class UUIDiOS : public Component {};
class NewBehaviourScript : public Component {};

class Player : public Component {
public:
    void OnInit() {}
    void OnLoadLevel() {}
    void StartLevel() {}
};

namespace Framework {

class Invoker : public MonoSingleton<Invoker> {};

/// Marks the node that a tool should select when anything below it is picked.
class SelectionBase : public Component {};

}  // namespace Framework
