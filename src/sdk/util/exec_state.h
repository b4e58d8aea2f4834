// How far a piece of work has come.
#pragma once

enum class ExecState { NotStarted, Processing, Succeed, Failed };

struct ExecStates {
    static constexpr bool CanStart(ExecState state) {
        return state == ExecState::NotStarted || state == ExecState::Failed;
    }
};
