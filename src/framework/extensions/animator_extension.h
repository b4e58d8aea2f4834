// Searches in what an animator is made of: named parameters and clips.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

struct AnimationClip {
    std::string name;
};

struct Animator {
    enum class ParameterType { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type;
    };

    std::vector<Parameter> parameters;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

namespace AnimatorExtension {

bool HasParameterOfType(const Animator& animator, std::string_view paramName, Animator::ParameterType paramType);

/// Whatever the case of the name. Null if there is none.
std::shared_ptr<const AnimationClip> TryGetAnimation(const Animator& animator, std::string_view animationName);
bool ContainsAnimation(const Animator& animator, std::string_view animationName);
/// This very clip, not another of its name.
bool ContainsAnimation(const Animator& animator, const AnimationClip& clip);

}  // namespace AnimatorExtension
}  // namespace Framework
