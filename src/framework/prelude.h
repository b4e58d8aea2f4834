// What nearly every header of the game needs: the engine's basics by their short names, and the names of the
// components that its fields refer to.
#pragma once

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace engine {

class AudioSource;
class Body;
class Button;
class CanvasGroup;
class Collider;
class Image;
class NodePool;
class Particles;
class ScrollView;
class Skeleton;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;
class Text;

}  // namespace engine

using namespace engine;
