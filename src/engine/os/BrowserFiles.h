#pragma once
/// The web build's data folder: files the game writes live in the page's memory and are
/// kept in the browser's IndexedDB, loaded before the game starts (see web/pre.js).

namespace engine {

/// Copies the data folder to the browser's storage; a copy already under way is followed
/// by one more, so the last write is always kept. Does nothing outside a browser.
struct BrowserFiles {
    static void Persist();
};

} // namespace engine
