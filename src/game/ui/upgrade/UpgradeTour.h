#pragma once
// Entry points for the screenshot tour: each puts the upgrade panel or a tutorial in the
// running game scene into a fixed state, as the player would see it. Give them about 25
// frames to slide in before the capture. Values are set in memory only, never saved.
//
//   "upgrade"          the upgrade panel on the damage tab with every tab open (a fresh player
//                      gets fire rate 5, damage 1.3 and 30 coins), the affordable ones highlighted
//   "upgrade-offer"    the panel on the coin-gain tab with the free upgrade by advertisement
//                      on offer (needs a host with the ad loaded: --host simulated, after 0.5 s)
//   "guide-card"       the first hint card at the start of level 1, the menu gone
//   "guide-upgrade"    the upgrade tutorial's first step after a won level 1: the fire-rate
//                      tab and its hand, the battle in its tutorial state
//   "guide-upgrade-free"  its second step: the free upgrade button and its hand

#include <array>
#include <string_view>

namespace game::upgrade {

inline constexpr std::array<const char*, 5> TOUR_STATES{"upgrade", "upgrade-offer", "guide-card", "guide-upgrade",
                                                        "guide-upgrade-free"};

/// Opens tour state `name`; false (with a log line) when the name is unknown or the scene
/// lacks the panel.
bool OpenTourState(std::string_view name);

} // namespace game::upgrade
