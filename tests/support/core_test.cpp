/*
 * Builds the services in a first scene, then loads the test's own scene and runs frames to bring
 * it in.
 */
#include "support/core_test.h"

#include "scenes/loading/services.h"

void CoreTest::Boot(ESaveType saveType) {
    scene::Register("Boot", [saveType](Node& root) { scenes::BuildServices(root, saveType); });
    engine->Start("Boot");
    Enter();
}

void CoreTest::Enter(const std::function<void(Node&, scenes::Interface&)>& build) {
    scene::Register("Test", [build](Node& root) {
        // Lives only while the scene is being built, so `build` must not keep the reference.
        scenes::Interface ui(root);
        if (build) build(root, ui);
    });
    scene::Load("Test").AllowActivation();
    Frames();
}
