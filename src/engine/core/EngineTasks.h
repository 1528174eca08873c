#pragma once
// Internal to the engine core: the records behind step sequences and delayed calls.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct Engine::Task {
    RoutineId id = 0;
    const Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerToken;
    std::vector<Routine::Handle> stack; // nested sequences, innermost last
    bool stopped = false;

    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    }
};

struct Engine::Invocation {
    Ref<Component> target;
    std::string operation;
    float due = 0.0f;
    float repeat = -1.0f;
    int setFrame = 0;
    MessageArgs args;
    bool cancelled = false;
};

} // namespace engine
