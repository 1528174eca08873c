#pragma once
/// The rule every subscription follows: it belongs to an object and ends with it, so
/// nothing is called on a destroyed subscriber.

#include <memory>

#include "engine/core/Ref.h"

namespace engine {

/// Watches the object a subscription belongs to.
class SubscriptionOwner {
public:
    /// Watches `owner`; nullptr names no owner, and such a subscription never ends on its own.
    explicit SubscriptionOwner(const Object* owner) : token_(owner ? owner->Token() : nullptr) {}
    /// False once the owner is destroyed.
    bool Live() const { return !token_ || token_->alive; }

private:
    std::shared_ptr<LifeToken> token_;
};

} // namespace engine
