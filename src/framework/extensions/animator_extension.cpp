/*
 * Searches an animator's parameters and clips one by one, from the front. Names of parameters must
 * match in case, while names of clips need not.
 */
#include "framework/extensions/animator_extension.h"

#include <algorithm>

#include "framework/extensions/string_extension.h"

namespace Framework::AnimatorExtension {

bool HasParameterOfType(const Animator& animator, std::string_view paramName, Animator::ParameterType paramType) {
    // An empty name never matches, even if a parameter has one.
    return !paramName.empty() && std::ranges::any_of(animator.parameters, [&](const Animator::Parameter& parameter) {
        return parameter.type == paramType && parameter.name == paramName;
    });
}

std::shared_ptr<const AnimationClip> TryGetAnimation(const Animator& animator, std::string_view animationName) {
    for (const auto& clip : animator.clips) {
        // Of several clips whose names differ only in case, the first in the list wins.
        if (StringExtension::IsMatchWith(clip->name, animationName, EStringMatchType::Exactly_IgnoreCase)) return clip;
    }
    return nullptr;
}

bool ContainsAnimation(const Animator& animator, std::string_view animationName) {
    return TryGetAnimation(animator, animationName) != nullptr;
}

bool ContainsAnimation(const Animator& animator, const AnimationClip& clip) {
    // Compares addresses, so an equal copy does not count.
    return std::ranges::any_of(animator.clips, [&](const auto& each) { return each.get() == &clip; });
}

}  // namespace Framework::AnimatorExtension
