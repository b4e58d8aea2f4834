// The pieces of the home scene that have a file of their own.
#pragma once

#include <memory>

#include "home/decor/decor_panel.h"
#include "scenes/common/interface.h"

namespace scenes {

// profile.cpp
void BuildProfile(Node& screen);
void AddRenamePopup(Interface& ui);

// prepare.cpp
void AddPreparePopup(Interface& ui);

// decor.cpp
/// Goes ahead of the interface, whose tabs ask it about their dots.
void BuildDecorController(Node& root);
Decor::DecorPanel& BuildDecorPanel(Node& screen);
Template CategoryItemTemplate();
Template OptionItemTemplate();

// decor_catalogue.cpp
std::shared_ptr<const Decor::DecorAsset> ReadDecor();

}  // namespace scenes
