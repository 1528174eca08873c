/*
 * Keeps one shared host in a function-local slot that starts as a NoneHostActivity and gets a
 * fresh one when Set receives nullptr, so Get can dereference it unchecked.
 */
#include "game/platform/HostActivity.h"

#include "game/platform/NoneHostActivity.h"

namespace game {
namespace {

std::shared_ptr<IHostActivity>& Slot() {
    static std::shared_ptr<IHostActivity> host = std::make_shared<NoneHostActivity>();
    return host;
}

} // namespace

IHostActivity& HostActivity::Get() { return *Slot(); }

std::shared_ptr<IHostActivity> HostActivity::Shared() { return Slot(); }

void HostActivity::Set(std::shared_ptr<IHostActivity> host) {
    Slot() = host ? std::move(host) : std::make_shared<NoneHostActivity>();
}

} // namespace game
