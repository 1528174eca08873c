/*
 * Moves one upgrade row's value and price between the player's fields and the preferences, through
 * the row's member and key pointers.
 */
#include "game/progress/UpgradeKinds.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/SavedValue.h"

namespace game {

void LoadUpgrade(PlayerSave& m, const UpgradeKindDef& kind) {
    // wholeValue alone picks the branch, so its matching key must be set too.
    if (kind.wholeValue) m.*kind.wholeValue = ReadSaved(*kind.wholeKey);
    else m.*kind.partValue = ReadSaved(*kind.partKey);
    m.*kind.price = ReadSaved(*kind.priceKey);
    // Runs after the read, so the stored price becomes the clamped or default one.
    if (kind.savesPriceAtLoad) SaveUpgradePrice(m, kind);
}

void SaveUpgradeValue(PlayerSave& m, const UpgradeKindDef& kind) {
    if (kind.wholeValue) engine::PlayerPrefs::SetInt(kind.wholeKey->name, m.*kind.wholeValue);
    else engine::PlayerPrefs::SetFloat(kind.partKey->name, m.*kind.partValue);
}

void SaveUpgradePrice(PlayerSave& m, const UpgradeKindDef& kind) { engine::PlayerPrefs::SetInt(kind.priceKey->name, m.*kind.price); }

} // namespace game
