/*
 * Logs each press at error level, and again if the collider under the pointer is the node's own.
 */
#include "framework/components/check_click.h"

#include "engine/base/console.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

void CheckClick::PointerDown() {
    console::Error("============click");
    const Ref<Collider> hit = Physics::OverlapPoint(Input::worldPoint());
    if (hit && hit == node().Get<Collider>()) console::Error("================= click COLLIDER");
}
